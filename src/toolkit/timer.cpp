#include "toolkit/timer.h"

#include <glibmm/main.h>

#include "toolkit/guard.h"

TTimer::~TTimer() {
  RemoveErrorBoxListener(boxListener_);
  connection_.disconnect();
}

void TTimer::WaitOutErrorBoxes() {
  if (boxListener_ != 0) return;
  boxListener_ = AddErrorBoxListener([this](bool open) {
    if (!enabled_) return;
    if (open) {
      Hold();
    } else {
      Start();
    }
  });
  if (enabled_ && ErrorBoxOpen()) Hold();
}

void TTimer::Hold() {
  ++generation_;  // a tick under way ends its source too
  connection_.disconnect();
}

void TTimer::SetInterval(unsigned ms) {
  interval_ = ms;
  if (enabled_) Start();
}

void TTimer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on)
    Start();
  else
    connection_.disconnect();
}

void TTimer::Start() {
  connection_.disconnect();
  ++generation_;
  if (interval_ == 0) return;
  // Switched on under an error box, it starts when the last one closes.
  if (boxListener_ != 0 && ErrorBoxOpen()) return;
  connection_ = Glib::signal_timeout().connect(
      sigc::bind(sigc::mem_fun(*this, &TTimer::Tick), generation_), interval_);
}

bool TTimer::Tick(unsigned generation) {
  if (OnTimer) Guarded([this] { OnTimer(this); });
  // The handler may have switched the timer off or restarted it with a new
  // source; this source goes on only while it is still the current one.
  return generation == generation_ && enabled_;
}
