#include "app/qt/no_display.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace program {
namespace {

QtMessageHandler previousHandler = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // While the application object is being made, the only fatal message is the display's.
  if (type == QtFatalMsg && QCoreApplication::startingUp()) {
    std::fputs("velora-vudove: no display could be opened; it runs in a graphical desktop session.\n", stderr);
    std::_Exit(1);
  }
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

}  // namespace

void ExitPlainlyWhenNoDisplayOpens() { previousHandler = qInstallMessageHandler(Handle); }

}  // namespace program
