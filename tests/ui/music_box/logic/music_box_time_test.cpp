// The music box's label and slider arithmetic, without a window.
#include "ui/music_box/logic/music_box_time.h"

#include <gtest/gtest.h>

#include <limits>

// Minutes are not wrapped into hours, so 6000 s shows as 100:00, while 215 s shows as 03:35.
TEST(MusicBoxTime, LabelShowsPositionAndDuration) {
  EXPECT_EQ(MusicTimeText(0, 215), "00:00 / 03:35");
  EXPECT_EQ(MusicTimeText(108, 215), "01:48 / 03:35");
  EXPECT_EQ(MusicTimeText(0, 0), "00:00 / 00:00");
  EXPECT_EQ(MusicTimeText(3600, 6000), "60:00 / 100:00");
}

// Progress percent of the duration, rounded half to even: 107.5 gives 108, but 106.5 gives 106.
// Full progress of the largest int returns that int.
TEST(MusicBoxTime, SeekAndPlayedPercentRoundHalfToEven) {
  struct Case {
    int progress, dur, seconds;
  } seeks[] = {
      {50, 215, 108},  // 107.5
      {50, 213, 106},  // 106.5
      {0, 215, 0},    {100, 215, 215},
      {37, 0, 0},     {100, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}};
  for (const Case& c : seeks)
    EXPECT_EQ(SeekSeconds(c.progress, c.dur), c.seconds) << c.progress << "% of " << c.dur;

  // The count as a percent of the duration, rounded the same way: 0.5 gives 0 and 1.5 gives 2. A
  // zero duration gives 0.
  struct Played {
    int ct, dur, percent;
  } played[] = {{1, 215, 0}, {2, 215, 1}, {215, 215, 100}, {1, 200, 0},  // 0.5
                {3, 200, 2},                                             // 1.5
                {5, 0, 0}};
  for (const Played& p : played)
    EXPECT_EQ(PlayedPercent(p.ct, p.dur), p.percent) << p.ct << " of " << p.dur;
}
