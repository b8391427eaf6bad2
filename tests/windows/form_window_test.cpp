// The Win32 reading window against the form's records, under Wine: its size in both layouts, the
// native text box, and what the back buffer shows of the stacking and of hidden controls.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "support/fake_platform.h"
#include "table/device_geometry.h"
#include "view/win32/form_window.h"

namespace {

using table::PointerEvent;

// The program as wWinMain wires it, with fakes for the machine and a virtual clock.
struct Program {
  testing_support::FakeDisplay display;
  testing_support::FakeShortcut shortcut;
  testing_support::FakePictures pictures;
  testing_support::SeededRandom random;
  testing_support::VirtualClock clock;
  std::unique_ptr<table::frmReading> form;
  std::unique_ptr<view::win32::FormWindow> window;

  explicit Program(int ppi) {
    display.pixelsPerInch = ppi;
    display.applied = platform::AppliedDpi::Number(ppi);
    form = std::make_unique<table::frmReading>(
        table::FormServices{display, display, shortcut, pictures, random, clock, std::filesystem::path("C:\\vv")});
    form->Load();
    window = std::make_unique<view::win32::FormWindow>(GetModuleHandleW(nullptr), *form);
    clock.SetTickHandler([this](table::TimerId id) { window->Tick(id); });
    window->Show(SW_SHOWNOACTIVATE);
    form->StartTitleIntro();
    window->Sync();
  }

  void WaitOutIntro() { clock.Advance(testing_support::kTitleIntroMs); }

  int Pixels(int twips) const { return table::DeviceGeometry{display.pixelsPerInch, 1.0}.ToView(twips); }

  // A click in the middle of a control, through the window's own mouse messages.
  void Click(int control) {
    const RECT box = window->ClientBox(control);
    const LPARAM at = MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    SendMessageW(window->Handle(), WM_MOUSEMOVE, 0, at);
    SendMessageW(window->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(window->Handle(), WM_LBUTTONUP, 0, at);
  }

  // The colour the window paints at a point of its client area.
  COLORREF PixelAt(POINT at) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, at.x + 1, at.y + 1);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    window->PaintInto(dc, {0, 0, at.x + 1, at.y + 1});
    const COLORREF colour = GetPixel(dc, at.x, at.y);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return colour;
  }
};

POINT Middle(const RECT& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

constexpr COLORREF kTable = RGB(128, 64, 0);

class BothLayouts : public testing::TestWithParam<int> {};

// The form's sizes are those of the whole window, frame included, collapsed and widened alike.
TEST_P(BothLayouts, WindowHasTheFormsWholeSize) {
  Program program(GetParam());
  program.WaitOutIntro();
  auto expectSize = [&program](const char* when) {
    RECT outer;
    GetWindowRect(program.window->Handle(), &outer);
    EXPECT_EQ(outer.right - outer.left, program.Pixels(program.form->window.Width)) << when;
    EXPECT_EQ(outer.bottom - outer.top, program.Pixels(program.form->window.Height)) << when;
  };
  expectSize("at start-up");
  program.Click(program.form->Command3);  // Help widens the window over the side panel
  EXPECT_EQ(program.form->window.Width, program.form->Constants().windowWidthExpanded);
  expectSize("with the help panel");
}

// The side panel's text is a native text box: it takes the record's place and text, and shows
// where the form says its widget shows.
TEST_P(BothLayouts, NativeTextBoxFollowsItsRecord) {
  Program program(GetParam());
  program.WaitOutIntro();
  const int text1 = program.form->Text1;
  HWND box = program.window->TextBoxOf(text1);
  ASSERT_NE(box, nullptr);
  auto expectInLine = [&](const char* when) {
    // Out of sight (the side panel beyond the collapsed window) it is hidden from screen readers too.
    EXPECT_EQ(IsWindowVisible(box) != FALSE, program.form->WidgetShown(text1)) << when;
    RECT place;
    GetWindowRect(box, &place);
    MapWindowPoints(nullptr, program.window->Handle(), reinterpret_cast<POINT*>(&place), 2);
    const RECT expected = program.window->ClientBox(text1);
    EXPECT_TRUE(EqualRect(&place, &expected)) << when << ": at " << place.left << "," << place.top << " "
                                              << place.right - place.left << "x" << place.bottom - place.top;
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
    // Line breaks become CR LF; the words are the record's.
    std::string narrow;
    for (wchar_t c : text) {
      if (c != L'\r') narrow += static_cast<char>(c < 128 ? c : '?');
    }
    std::string record;
    for (unsigned char c : program.form->controls[text1].Caption) {
      if (c < 128) record += static_cast<char>(c);
      if (c >= 0xC0) record += '?';
    }
    EXPECT_EQ(narrow, record) << when;
  };
  program.Click(program.form->Command3);
  EXPECT_NE(program.form->controls[text1].Caption, "");
  expectInLine("with the help text");
  program.Click(program.form->Command7);
  expectInLine("after Exit Text");
}

// The intro canvas lies over the whole table until it slides away; controls that are hidden are
// not painted, and a back dropped on a position shows there, over the empty pile's place.
TEST_P(BothLayouts, PaintsTheRecordsInTheirStackingOrder) {
  Program program(GetParam());
  table::frmReading& form = *program.form;
  // The part of the row's last back that no other back covers: the boxes of the backs are wider
  // than their pictures in the Large layout, so just inside its picture's right edge.
  const RECT lastBack = program.window->ClientBox(form.imgBack[25]);
  const POINT back{lastBack.left + table::kBackPixelWidth - 3, (lastBack.top + lastBack.bottom) / 2};
  program.clock.Advance(200);
  EXPECT_EQ(program.PixelAt(back), kTable) << "the intro's canvas covers the backs";
  program.WaitOutIntro();
  EXPECT_NE(program.PixelAt(back), kTable) << "the table is uncovered";

  const int hiddenPile = form.imgPile[5];  // The Three-Card Spread has three positions
  ASSERT_FALSE(form.controls[hiddenPile].Visible);
  const RECT pileBox = program.window->ClientBox(form.imgPile[0]);
  EXPECT_EQ(program.PixelAt(Middle(pileBox)), kTable) << "an empty pile shows the table through it";

  // Dragged by hand onto position 1: the pile now shows the back, over every control beneath.
  const RECT backBox = program.window->ClientBox(form.imgBack[25]);
  const HWND window = program.window->Handle();
  const int dx = pileBox.left - backBox.left + 3, dy = pileBox.top - backBox.top + 3;
  const POINT grab{backBox.left + 5, backBox.top + 5};
  SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(grab.x, grab.y));
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grab.x, grab.y));
  EXPECT_EQ(GetCapture(), window) << "the window holds the mouse while a back is carried";
  SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grab.x + dx / 2, grab.y + dy / 2));
  SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grab.x + dx, grab.y + dy));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(grab.x + dx, grab.y + dy));
  EXPECT_NE(GetCapture(), window);
  EXPECT_FALSE(form.controls[form.imgBack[25]].Visible);
  EXPECT_EQ(program.PixelAt(back), kTable) << "the dragged back left its row";
  EXPECT_NE(program.PixelAt(Middle(pileBox)), kTable) << "position 1 shows a face-down card";
}

// A whole reading by keyboard: the keys go to the control the form gives the focus, and the native
// text box hands Tab back to the form.
TEST(Keyboard, WholeReadingByKeyboard) {
  Program program(96);
  program.WaitOutIntro();
  table::frmReading& form = *program.form;
  const HWND window = program.window->Handle();
  SetForegroundWindow(window);
  SetActiveWindow(window);
  auto press = [&](WPARAM key) {
    const HWND target = GetFocus() != nullptr ? GetFocus() : window;
    SendMessageW(target, WM_KEYDOWN, key, 1);
    SendMessageW(target, WM_KEYUP, key, 1u << 31 | 1u << 30 | 1);
  };
  auto tabTo = [&](int control) {
    for (int n = 0; n < 40 && form.Focus() != control; ++n) press(VK_TAB);
    return form.Focus() == control;
  };
  EXPECT_EQ(form.Focus(), form.InitialFocus());
  ASSERT_TRUE(tabTo(form.imgBack[0]));
  for (int n = 0; n < 3; ++n) press(VK_RETURN);  // each places the back that has the focus
  ASSERT_TRUE(tabTo(form.Command1));
  press(VK_SPACE);  // Open
  program.clock.Advance(1000);
  EXPECT_TRUE(form.reveal.CardsOpened);
  ASSERT_TRUE(tabTo(form.Command4));
  press(VK_RETURN);  // Outcome
  EXPECT_EQ(form.Focus(), form.Command6);
  EXPECT_EQ(form.controls[form.Label5].Caption, "1");
  ASSERT_TRUE(tabTo(form.Text1));
  EXPECT_EQ(GetFocus(), program.window->TextBoxOf(form.Text1)) << "the native text box has the keys";
  press(VK_TAB);
  EXPECT_EQ(form.Focus(), form.Command7);
  EXPECT_EQ(GetFocus(), window);
  press(VK_SPACE);  // Exit Text
  EXPECT_EQ(form.window.Width, form.Constants().windowWidthCollapsed);
}

INSTANTIATE_TEST_SUITE_P(Dpi, BothLayouts, testing::Values(96, 120), [](const testing::TestParamInfo<int>& info) {
  return info.param == 96 ? std::string("Standard") : std::string("Large");
});

}  // namespace
