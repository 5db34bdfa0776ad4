#include "toolkit/program_end.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include "toolkit/process.h"

namespace {

XIOErrorHandler display_lost = nullptr;  // the window system's own handler

void EndOnSignal(int sig) {
  TerminateChildProcesses();
  // The program then ends as the signal would have ended it.
  signal(sig, SIG_DFL);
  raise(sig);
}

int EndOnDisplayLost(Display* display) {
  TerminateChildProcesses();
  // The window system reports the lost display and ends the program.
  if (display_lost) return display_lost(display);
  _exit(1);
}

}  // namespace

void EndChildrenWithTheProgram() {
  struct sigaction action {};
  action.sa_handler = EndOnSignal;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    // A signal ignored from the start (hang-up under nohup) stays ignored.
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(sig, &action, nullptr);
  }
  display_lost = XSetIOErrorHandler(EndOnDisplayLost);
}
