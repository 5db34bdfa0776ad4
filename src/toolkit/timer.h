#pragma once
// A timer that calls OnTimer every Interval milliseconds on the main loop
// while Enabled; it keeps ticking inside nested (modal) loops.
#include <sigc++/connection.h>

#include <functional>

#include "toolkit/types.h"

class TTimer : public TObject {
 public:
  TTimer() = default;
  ~TTimer() override;
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  unsigned Interval() const { return interval_; }
  // A new interval restarts a running timer from now.
  void SetInterval(unsigned ms);
  bool Enabled() const { return enabled_; }
  // Switching on a running timer changes nothing; the count starts anew only
  // when it was off.
  void SetEnabled(bool on);
  // From now on what OnTimer does waits while an error box is open, and the
  // timer keeps its pace meanwhile, as under any other dialog: OnCount runs
  // at every tick, but OnTimer only at a tick with no error box open. When
  // ticks came under boxes, OnTimer runs once, at once, after the last one
  // has closed (while the timer is still Enabled).
  void WaitOutErrorBoxes();

  // Runs at every tick, before OnTimer.
  TNotifyEvent OnCount;
  TNotifyEvent OnTimer;

 private:
  void Start();
  bool Tick(unsigned generation);
  // The OnTimer of ticks that came under error boxes, once they are closed.
  bool RunWaiting();
  void DropWaiting();

  unsigned interval_ = 1000;
  bool enabled_ = false;
  sigc::connection connection_;
  unsigned generation_ = 0;  // which started source is the current one
  int boxListener_ = 0;      // set while the timer waits out error boxes
  bool waiting_ = false;     // a tick's OnTimer waits for the boxes to close
  sigc::connection waitingRun_;
};
