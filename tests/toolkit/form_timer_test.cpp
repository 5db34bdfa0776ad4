// Forms and timers on the real event loop: a modal form's nested loop keeps
// timers ticking and ends with the result set or with mrCancel on close; a
// dialog form stands centred on the screen; a timer restarted or switched
// off from its own handler keeps exactly one source.
#include <gtest/gtest.h>
#include <gtkmm/main.h>

#include <chrono>

#include "toolkit/form.h"
#include "toolkit/guard.h"
#include "toolkit/timer.h"

namespace {

void RunFor(std::chrono::milliseconds d) {
  const auto end = std::chrono::steady_clock::now() + d;
  while (std::chrono::steady_clock::now() < end) {
    while (Gtk::Main::events_pending()) Gtk::Main::iteration(false);
    g_usleep(1000);
  }
}

TEST(Timer, TicksOnlyWhileEnabledAndStopsFromItsOwnHandler) {
  TTimer t;
  t.SetInterval(10);
  int ticks = 0;
  t.OnTimer = [&](TObject* sender) {
    EXPECT_EQ(sender, &t);
    if (++ticks == 3) t.SetEnabled(false);
  };
  RunFor(std::chrono::milliseconds(60));
  EXPECT_EQ(ticks, 0) << "a new timer is off";
  t.SetEnabled(true);
  RunFor(std::chrono::milliseconds(200));
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(t.Enabled());
}

TEST(Timer, RestartFromItsHandlerKeepsOneSource) {
  TTimer t;
  t.SetInterval(20);
  int ticks = 0;
  // Each tick sets the interval again: a leaked old source would double the rate.
  t.OnTimer = [&](TObject*) {
    ++ticks;
    t.SetInterval(20);
  };
  t.SetEnabled(true);
  RunFor(std::chrono::milliseconds(300));
  t.SetEnabled(false);
  EXPECT_GE(ticks, 5);
  EXPECT_LE(ticks, 16);
}

TEST(Timer, ExceptionInHandlerIsReportedAndTheTimerGoesOn) {
  TTimer t;
  t.SetInterval(10);
  int ticks = 0;
  t.OnTimer = [&](TObject*) {
    ++ticks;
    throw std::runtime_error("boom");
  };
  std::vector<std::string> errors;
  TErrorReporter old = SetErrorReporter([&](const std::string& m) { errors.push_back(m); });
  t.SetEnabled(true);
  RunFor(std::chrono::milliseconds(100));
  t.SetEnabled(false);
  SetErrorReporter(old);
  EXPECT_GE(ticks, 2);
  EXPECT_EQ(errors.size(), static_cast<std::size_t>(ticks));
  EXPECT_EQ(errors.front(), "boom");
}

TEST(Timer, OneThatWaitsOutErrorBoxesCountsUnderOneAndActsOnceAtOnceAfter) {
  // Four timers: one that waits, running when the box opens; one that
  // waits, switched on under the box; one that waits and is switched off
  // under the box; one that does not wait.
  TTimer waiting, late, dropped, plain;
  struct TTicks {
    int countsUnderBox = 0, actsUnderBox = 0, acts = 0;
    int countsAtClose = -1, countsAtFirstActAfter = -1;
    int counts = 0;
  } w, l, d, p;
  for (auto [t, n] : {std::pair{&waiting, &w}, std::pair{&late, &l}, std::pair{&dropped, &d},
                      std::pair{&plain, &p}}) {
    t->SetInterval(40);
    t->OnCount = [n = n](TObject*) {
      ++n->counts;
      if (ErrorBoxOpen()) ++n->countsUnderBox;
    };
    t->OnTimer = [n = n](TObject*) {
      if (ErrorBoxOpen()) ++n->actsUnderBox;
      if (!ErrorBoxOpen() && n->countsAtClose >= 0 && n->countsAtFirstActAfter < 0)
        n->countsAtFirstActAfter = n->counts;
      ++n->acts;
    };
  }
  waiting.WaitOutErrorBoxes();
  late.WaitOutErrorBoxes();
  dropped.WaitOutErrorBoxes();
  waiting.SetEnabled(true);
  dropped.SetEnabled(true);
  plain.SetEnabled(true);

  // A box that stays open for a while, as a user reads it.
  TErrorReporter old = SetErrorReporter([&](const std::string&) {
    EXPECT_TRUE(ErrorBoxOpen());
    late.SetEnabled(true);
    RunFor(std::chrono::milliseconds(300));
    dropped.SetEnabled(false);
  });
  const int box = AddErrorBoxListener([&](bool open) {
    if (open) return;
    for (TTicks* n : {&w, &l, &d, &p}) n->countsAtClose = n->counts;
  });
  ReportError("boom");
  SetErrorReporter(old);
  EXPECT_FALSE(ErrorBoxOpen());
  // Under the box all four keep their pace, and only the one that does not
  // wait acts.
  EXPECT_GT(w.countsUnderBox, 1);
  EXPECT_GT(l.countsUnderBox, 1);
  EXPECT_GT(d.countsUnderBox, 1);
  EXPECT_GT(p.countsUnderBox, 1);
  EXPECT_EQ(w.actsUnderBox, 0);
  EXPECT_EQ(l.actsUnderBox, 0);
  EXPECT_GT(p.actsUnderBox, 0);
  EXPECT_EQ(w.acts, 0);
  EXPECT_EQ(l.acts, 0);
  EXPECT_TRUE(waiting.Enabled());
  EXPECT_TRUE(late.Enabled());

  // Once it is closed, what the waiting ones held back happens once, before
  // any further tick, and then they act at every tick again.
  RunFor(std::chrono::milliseconds(200));
  RemoveErrorBoxListener(box);
  for (const TTicks* n : {&w, &l}) {
    EXPECT_EQ(n->countsAtFirstActAfter, n->countsAtClose);
    EXPECT_GT(n->counts, n->countsAtClose + 1);
    EXPECT_EQ(n->acts, 1 + (n->counts - n->countsAtClose));
  }
  // What waited is dropped with a timer switched off.
  EXPECT_EQ(d.acts, 0);
  EXPECT_EQ(d.counts, d.countsAtClose);
}

class TestDialog : public TForm {
 public:
  TestDialog() {
    SetDialogStyle();
    SetClientSize(300, 200);
  }
  int shows = 0;

 protected:
  void FormShow() override { ++shows; }
};

TEST(Form, ModalLoopKeepsTimersTickingUntilAResultIsSet) {
  TestDialog d;
  TTimer t;
  t.SetInterval(10);
  int ticks = 0;
  int leftSeen = -1, topSeen = -1;
  t.OnTimer = [&](TObject*) {
    if (++ticks == 3) {
      leftSeen = d.Left();
      topSeen = d.Top();
      d.SetModalResult(6);
    }
  };
  t.SetEnabled(true);
  EXPECT_EQ(d.ShowModal(), 6);
  t.SetEnabled(false);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(d.shows, 1);
  EXPECT_FALSE(d.Visible());
  EXPECT_FALSE(d.Modal());
  // Centred on the 1280 x 1024 screen.
  EXPECT_EQ(leftSeen, (1280 - 300) / 2);
  EXPECT_EQ(topSeen, (1024 - 200) / 2);
}

TEST(Form, ClosingAModalFormGivesCancel) {
  TestDialog d;
  TTimer t;
  t.SetInterval(10);
  t.OnTimer = [&](TObject*) {
    t.SetEnabled(false);
    d.Close();
  };
  t.SetEnabled(true);
  EXPECT_EQ(d.ShowModal(), 2);
  // A result set before closing is kept.
  t.OnTimer = [&](TObject*) {
    t.SetEnabled(false);
    d.SetModalResult(7);
    d.Close();
  };
  t.SetEnabled(true);
  EXPECT_EQ(d.ShowModal(), 7);
}

}  // namespace
