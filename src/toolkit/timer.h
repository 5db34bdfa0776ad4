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

  TNotifyEvent OnTimer;

 private:
  void Start();
  bool Tick(unsigned generation);

  unsigned interval_ = 1000;
  bool enabled_ = false;
  sigc::connection connection_;
  unsigned generation_ = 0;  // which started source is the current one
};
