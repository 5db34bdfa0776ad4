#include "toolkit/timer.h"

#include <glibmm/main.h>

#include "toolkit/guard.h"

TTimer::~TTimer() {
  RemoveErrorBoxListener(boxListener_);
  connection_.disconnect();
  waitingRun_.disconnect();
}

void TTimer::WaitOutErrorBoxes() {
  if (boxListener_ != 0) return;
  boxListener_ = AddErrorBoxListener([this](bool open) {
    // Run from the loop rather than from the closing box's own frames, in
    // the order the timers were told, and before any further tick.
    if (!open && waiting_ && enabled_ && !waitingRun_.connected())
      waitingRun_ = Glib::signal_timeout().connect(sigc::mem_fun(*this, &TTimer::RunWaiting), 0,
                                                   Glib::PRIORITY_HIGH);
  });
}

void TTimer::SetInterval(unsigned ms) {
  interval_ = ms;
  if (enabled_) Start();
}

void TTimer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) {
    Start();
  } else {
    connection_.disconnect();
    DropWaiting();
  }
}

void TTimer::Start() {
  connection_.disconnect();
  ++generation_;
  if (interval_ == 0) return;
  connection_ = Glib::signal_timeout().connect(
      sigc::bind(sigc::mem_fun(*this, &TTimer::Tick), generation_), interval_);
}

bool TTimer::Tick(unsigned generation) {
  if (OnCount) Guarded([this] { OnCount(this); });
  // OnCount may have switched the timer off.
  if (generation == generation_ && enabled_) {
    if (boxListener_ != 0 && ErrorBoxOpen()) {
      waiting_ = true;
    } else {
      DropWaiting();
      if (OnTimer) Guarded([this] { OnTimer(this); });
    }
  }
  // The handlers may have switched the timer off or restarted it with a new
  // source; this source goes on only while it is still the current one.
  return generation == generation_ && enabled_;
}

bool TTimer::RunWaiting() {
  waitingRun_ = sigc::connection();  // this source ends as it returns
  // A box that opened meanwhile keeps it waiting for its own close.
  if (!waiting_ || !enabled_ || ErrorBoxOpen()) return false;
  waiting_ = false;
  if (OnTimer) Guarded([this] { OnTimer(this); });
  return false;
}

void TTimer::DropWaiting() {
  waiting_ = false;
  waitingRun_.disconnect();
}
