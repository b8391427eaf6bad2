#pragma once

#include <QApplication>

#include "support/fake_platform.h"
#include "view/qt/form_view.h"

namespace bench {

// The reading window as the program shows it, on a form wired to fakes and a virtual clock;
// timer ticks and pointer events are handed to the view just as the real ones are.
struct ShownForm {
  testing_support::FormFixture fixture;
  view::FormView* window = nullptr;

  explicit ShownForm(bool withIntro) {
    table::frmReading& form = withIntro ? fixture.LoadWithIntro() : fixture.Load();
    window = new view::FormView(form);
    window->show();
    QApplication::processEvents();
  }
  ~ShownForm() { delete window; }
  table::frmReading& form() { return *fixture.form; }
};

}  // namespace bench
