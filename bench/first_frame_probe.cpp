// Starts a program and watches the X server from outside it: how long until its first top-level
// window is mapped and until the first frame is drawn into it, and its peak resident memory by
// then. The program is not told it is watched, so it runs exactly as a person starts it.
// Usage: vv_first_frame_probe PROGRAM [ARGUMENTS...]
// Prints one line: map_ms=<ms> frame_ms=<ms> peak_rss_kib=<KiB>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The program's short-lived windows may be gone before their damage is looked at: not a failure.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreError);
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "the X server has no DAMAGE extension\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  // Every top-level window is created and mapped as a child of the root (there is no window
  // manager to reparent it), so the root's substructure shows the program's windows coming.
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }

  std::set<Window> mapped;
  double mapMs = -1, frameMs = -1;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (frameMs < 0 && MillisecondsSince(start) < 20000) {
    if (XPending(display) == 0) {
      poll(&connection, 1, 100);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      // Watched from its creation on, before it can be mapped and drawn into. Qt gives its
      // windows no background, so the server paints nothing: the first damage is the program's.
      XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
      if (mapMs < 0) mapMs = MillisecondsSince(start);
      mapped.insert(event.xmap.window);
    } else if (event.type == damageEvent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (mapped.count(damage.drawable) != 0) frameMs = MillisecondsSince(start);
      XDamageSubtract(display, damage.damage, None, None);
    }
  }

  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  XCloseDisplay(display);
  if (frameMs < 0) {
    std::fprintf(stderr, "no frame was drawn within 20 s\n");
    return 1;
  }
  std::printf("map_ms=%.1f frame_ms=%.1f peak_rss_kib=%ld\n", mapMs, frameMs, usage.ru_maxrss);
  return 0;
}
