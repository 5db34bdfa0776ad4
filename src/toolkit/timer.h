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
  // From now on the timer does not run while an error box is open: the
  // first box stops its count, and it counts its whole interval anew once
  // the last box has closed. It stays Enabled meanwhile.
  void WaitOutErrorBoxes();

  TNotifyEvent OnTimer;

 private:
  void Start();
  // Stops the count until Start, leaving the timer Enabled.
  void Hold();
  bool Tick(unsigned generation);

  unsigned interval_ = 1000;
  bool enabled_ = false;
  sigc::connection connection_;
  unsigned generation_ = 0;  // which started source is the current one
  int boxListener_ = 0;      // set while the timer waits out error boxes
};
