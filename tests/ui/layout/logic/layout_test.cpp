/*
 * Tests the pure layout formulas without a window. Each formula takes client sizes, a mode and
 * control sizes, and returns rectangles, points, tops or lefts that are checked against worked
 * numbers. ToolStackSlots gives a tool stack as a list of TToolSlot (button plus top) that starts
 * at 70 and mostly steps 33. PaintStackHasManual decides whether the paint stack gets the manual
 * button. ToolButtonInfo is the table that each button is built from, and its rules on names,
 * hints, latching and pictures are checked for every entry. The cases use a 60 pixel top bar, a 60
 * pixel tool column, a 50 pixel quiz bar and 10 pixel margins.
 */
#include "ui/layout/logic/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/shell/logic/modes.h"

namespace {

TEST(LayoutAnswerButtons, CentredWithAGapAfterEachButton) {
  struct Case {
    int barWidth;
    int count;
    std::vector<int> lefts;
  } cases[] = {
      {1000, 3, {440, 480, 520}},
      {1280, 5, {540, 580, 620, 660, 700}},
      // 1001 - 120 = 881, half 440.5 goes to 440; 1003 gives 441.5, which goes to 442.
      {1001, 3, {440, 480, 520}},
      {1003, 3, {442, 482, 522}},
      {1000, 1, {480}},
      {1000, 0, {}},
  };
  // Each button takes 40 (30 wide plus a 10 gap), so the lefts start at (barWidth - count * 40) /
  // 2 and step by 40. For example (1000 - 120) / 2 = 440. One button on 1000 gives (1000 - 40) / 2
  // = 480, and zero buttons give an empty list.
  for (const auto& c : cases)
    EXPECT_EQ(VariantButtonLefts(c.barWidth, c.count, 30), c.lefts)
        << c.barWidth << " wide, " << c.count << " buttons";
}

TEST(LayoutToolColumn, LosesTheQuizBarHeightWhenTheBarShows) {
  // The column sits under the 60 pixel top bar and spans the rest of the height, 700 - 60 = 640.
  // With the quiz bar shown it loses another 50: 700 - 60 - 50 = 590.
  EXPECT_EQ(ToolColumnBounds(700, false), Bounds(0, 60, 60, 640));
  EXPECT_EQ(ToolColumnBounds(700, true), Bounds(0, 60, 60, 590));
  EXPECT_EQ(ToolColumnBounds(1000, false), Bounds(0, 60, 60, 940));
}

// Returns the top of b's slot, or -1 when b is not in the stack. No slot lies at -1, so -1 can
// only mean the button is absent.
int TopOf(const std::vector<TToolSlot>& slots, TToolButton b) {
  for (const auto& s : slots)
    if (s.Button == b) return s.Top;
  return -1;
}

TEST(LayoutToolStacks, PaintStackTopsWithAndWithoutTheManualButton) {
  const auto plain = ToolStackSlots(tsPaint, false);
  ASSERT_EQ(plain.size(), 17u);
  EXPECT_EQ(TopOf(plain, tbPaintManual), -1);
  EXPECT_EQ(TopOf(plain, tbPaintNew), 70);
  // Undo at 209 and brush at 249 are 40 apart rather than 33, so a wider gap separates these two
  // groups.
  EXPECT_EQ(TopOf(plain, tbPaintUndo), 209);
  EXPECT_EQ(TopOf(plain, tbPaintBrush), 249);
  // Seven steps of 33 from the brush and then a gap of 40 give 249 + 231 + 40 = 520 for the colour
  // button.
  EXPECT_EQ(TopOf(plain, tbPaintColor), 249 + 7 * 33 + 40);
  EXPECT_EQ(TopOf(plain, tbPaintText), 626);

  const auto manual = ToolStackSlots(tsPaint, true);
  ASSERT_EQ(manual.size(), 18u);
  EXPECT_EQ(TopOf(manual, tbPaintManual), 249);
  // Every button from the brush on stands 33 lower; those above it stay.
  for (const auto& s : plain) {
    // With the manual button added, it takes the brush's top of 249. So each slot from 249 down
    // moves 33 lower, and the slots above 249 keep their tops.
    const int shift = s.Top >= 249 ? 33 : 0;
    EXPECT_EQ(TopOf(manual, s.Button), s.Top + shift) << ToolButtonInfo(s.Button).Name;
  }
}

TEST(LayoutToolStacks, ShortStacksInOrder) {
  struct Case {
    TToolStack stack;
    std::vector<TToolSlot> slots;
  } cases[] = {
      {tsMusic, {{tbMusic, 70}, {tbSave, 103}}},
      {tsGraph, {{tbGraph, 70}, {tbSave, 103}, {tbPrint, 136}}},
      {tsStat, {{tbResult, 70}, {tbSave, 103}, {tbPrint, 136}}},
      {tsResult, {{tbStat, 70}, {tbSave, 103}, {tbPrint, 136}, {tbResultDelete, 169}}},
      {tsAbout, {{tbSave, 70}, {tbPrint, 103}}},
  };
  // The TToolSlot lists are compared whole, so both the order and each top must match. Every short
  // stack starts at 70 and steps 33.
  for (const auto& c : cases) EXPECT_EQ(ToolStackSlots(c.stack, false), c.slots) << c.stack;
}

TEST(LayoutToolStacks, ManualButtonOnlyWhileBrowsingSlides) {
  struct Case {
    int mode;
    bool making, editing, manual;
  } cases[] = {
      {mPaint, false, false, false},
      {mTeacherDemonstration, false, false, true},
      {mTeacherDemonstration, true, false, false},
      {mTeacherVictorina, false, true, false},
      {mTeacherVictorina, false, false, true},
      {mStudentVictorina, false, false, true},
      {mStudentVictorina, true, false, true},
  };
  // In these cases mPaint never has the manual button. mTeacherDemonstration loses it while making
  // and mTeacherVictorina while editing. mStudentVictorina keeps it even with making set.
  for (const auto& c : cases)
    EXPECT_EQ(PaintStackHasManual(c.mode, c.making, c.editing), c.manual)
        << c.mode << c.making << c.editing;
}

// The table's rules: unique control names, a hint for every button, a picture
// for every button but the two that show text, pictures in table order, and
// exactly the tools and the two placing buttons latching.
TEST(LayoutToolButtons, NamesPicturesAndLatchingFollowTheirRules) {
  const std::set<TToolButton> latching = {tbPaintManual,        tbPaintBrush,   tbPaintEraser,
                                          tbPaintLine,          tbPaintVector,  tbPaintRectangle,
                                          tbPaintFillRectangle, tbPaintEllipse, tbPaintFillEllipse,
                                          tbPaintImage,         tbPaintText};
  std::set<std::string> names;
  int lastPicture = 0;
  for (int i = 0; i < kToolButtonCount; ++i) {
    const auto b = static_cast<TToolButton>(i);
    const TToolButtonInfo& info = ToolButtonInfo(b);
    const std::string name = info.Name;
    SCOPED_TRACE(name);
    // rfind from position 0 can only match at the start, so 0 means the name begins with the
    // prefix.
    EXPECT_EQ(name.rfind("Tool", 0), 0u);
    EXPECT_EQ(name.substr(name.size() - 2), "GB");
    EXPECT_TRUE(names.insert(name).second);
    EXPECT_FALSE(info.Hint.empty());
    // Latching must match membership of the set exactly, so a latching button outside the set
    // fails, and so does a set member that does not latch.
    EXPECT_EQ(info.Latching, latching.count(b) == 1);
    // These two carry no picture (-1). Every other index must exceed the one before, starting
    // above 0, so pictures rise in table order and none uses index 0.
    if (b == tbPaintColor || b == tbPaintSize) {
      EXPECT_EQ(info.ImageIndex, -1);
    } else {
      EXPECT_GT(info.ImageIndex, lastPicture);
      lastPicture = info.ImageIndex;
    }
  }
  // With one insert per entry, a set as large as kToolButtonCount means no two entries share a
  // name.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kToolButtonCount));
}

// The drawing tools' hints name the tool; the arrow's keeps its old spelling.
TEST(LayoutToolButtons, DrawingToolHintsNameTheirTool) {
  const std::pair<TToolButton, const char*> tools[] = {
      {tbPaintBrush, "кисть"},
      {tbPaintEraser, "ластик"},
      {tbPaintLine, "линия"},
      {tbPaintRectangle, "прямоугольник без заливки"},
      {tbPaintFillRectangle, "прямоугольник с заливкой"},
      {tbPaintEllipse, "эллипс без заливки"},
      {tbPaintFillEllipse, "эллипс с заливкой"},
  };
  // Each hint is the same prefix word followed by the tool's name in double quotes.
  for (auto [b, tool] : tools)
    EXPECT_EQ(ToolButtonInfo(b).Hint, std::string("Инструмент \"") + tool + "\"") << tool;
  EXPECT_EQ(ToolButtonInfo(tbPaintVector).Hint, "Интрумент \"стрелка\"");
  EXPECT_EQ(ToolButtonInfo(tbPaintNewPic).Hint, "Очистить и создать на основе файла изображения");
  EXPECT_EQ(ToolButtonInfo(tbStat).Hint, "Статистика по результатам викторин");
  EXPECT_EQ(ToolButtonInfo(tbMusic).ImageIndex, 20);
}

TEST(LayoutTopBar, MenuButtonAtTheRightAndTitleBetween) {
  // The navigation button sits 10 in and 10 down, and the menu button at 1000 - 10 - 40 = 950. The
  // title runs from 10 + 40 + 10 = 60 to 10 before the menu button: 950 - 10 - 60 = 880 wide.
  const auto p = TopBarPlaces(1000, 40, 40, 40);
  EXPECT_EQ(p.MenuP, Bounds(0, 0, 1000, 60));
  EXPECT_EQ(p.MenuNavigationGB, (TPoint{10, 10}));
  EXPECT_EQ(p.MenuGB, (TPoint{950, 10}));
  EXPECT_EQ(p.MenuTextL, Bounds(60, 10, 880, 40));
}

TEST(LayoutContentArea, ByModeAndVisibleParts) {
  struct Case {
    TContentArea area;
    int mode, W, H, S, X;
    TRect expected;
  } cases[] = {
      // Quiz taking: full width less 10 each side, 10 above the quiz bar.
      {caPaintFrame, mStudentVictorina, 1000, 700, 30, 0, Bounds(10, 100, 980, 540)},
      {caChart, mStudentVictorina, 1000, 700, 30, 0, Bounds(10, 95, 980, 540)},
      {caMusicBox, mStudentVictorina, 1000, 700, 30, 30, Bounds(10, 100, 980, 510)},
      // The free board fills everything right of the tool column and below the top bar.
      {caPaintFrame, mPaint, 1000, 700, 30, 30, Bounds(60, 60, 940, 640)},
      {caChart, mPaint, 1000, 700, 30, 0, Bounds(120, 95, 820, 590)},
      // Editing modes leave room for the side buttons; a visible text takes its height.
      {caPaintFrame, mTeacherDemonstration, 1280, 700, 30, 0, Bounds(120, 100, 1100, 590)},
      {caPaintFrame, mTeacherDemonstration, 1280, 700, 30, 30, Bounds(120, 100, 1100, 560)},
      {caChart, mTeacherVictorina, 1280, 700, 30, 30, Bounds(120, 95, 1100, 560)},
      {caMusicBox, mTeacherVictorina, 1280, 700, 24, 0, Bounds(120, 94, 1100, 596)},
  };
  // For the frame, the top is 60 + S + 10 and the height is H - top - 10 - X. For example, S = 30
  // and X = 30 give 700 - 100 - 10 - 30 = 560. Charts sit at 60 + S + 5, which is 95 here.
  for (const auto& c : cases)
    EXPECT_EQ(ContentBounds(c.area, c.mode, c.W, c.H, c.S, c.X), c.expected)
        << "area " << c.area << " mode " << c.mode << " X " << c.X;
}

TEST(LayoutSlideText, ReachesUpToJustBelowTheTitle) {
  struct Case {
    int mode, H, S, expected;
  } cases[] = {
      // 700 - 60 - 24 - 20; the text's top is then 700 - 596 - 10 = 94, 10 below the title.
      {mTeacherDemonstration, 700, 24, 596},
      {mTeacherVictorina, 700, 48, 572},
      // Above the quiz bar: 700 - 60 - 24 - 50 - 20; its top 700 - 546 - 55 = 99.
      {mStudentVictorina, 700, 24, 546},
      // No room at all: no height, never a negative one.
      {mTeacherDemonstration, 90, 24, 0},
      {mStudentVictorina, 100, 24, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SlideTextMaxHeight(c.mode, 1280, c.H, c.S), c.expected) << c.mode << " " << c.H;
    // A text that tall leaves the content area no height, never less.
    if (c.expected > 0) {
      // Passing the maximum text height back as X leaves nothing. For example 700 - 94 - 10 - 596
      // = 0.
      EXPECT_EQ(ContentBounds(caPaintFrame, c.mode, 1280, c.H, c.S, c.expected).Height(), 0);
    }
  }
}

TEST(LayoutMusicBox, ControlsAlongTheBottomAndPlayButtonCentred) {
  // The volume bar sits 125 in from the right edge and 57 above the bottom: 100 + 561 - 57 = 604.
  // The position bar runs from 120 + 25 = 145 and is 925 wide. The time label sits its own 15 plus
  // 10 above that bar: 604 - 25 = 579.
  const auto p = MusicBoxPlaces(Bounds(120, 100, 1100, 561), 32, 32, 15);
  EXPECT_EQ(p.MusicVolumeGPB, Bounds(120 + 1100 - 125, 100 + 561 - 57, 100, 32));
  EXPECT_EQ(p.MusicPositionGPB, Bounds(145, 604, 925, 32));
  // (1100 - 150) div 2 = 475, (561 - 150) div 2 = 205 (cut towards zero).
  EXPECT_EQ(p.MusicPlayGB, Bounds(595, 305, 150, 150));
  EXPECT_EQ(p.MusicTimeL, (TPoint{145, 604 - 25}));

  // A box lower than the button puts it above the box: div cuts towards zero.
  EXPECT_EQ(MusicBoxPlaces(Bounds(0, 0, 100, 49), 32, 32, 15).MusicPlayGB,
            Bounds(-25, -50, 150, 150));
}

TEST(LayoutQuizBar, AlongTheBottom) {
  // The bar is 50 high at 700 - 50 = 650. The timer sits 10 in and 10 down. Next sits at 1000 - 10
  // - 300 = 690.
  const auto p = QuizBarPlaces(1000, 700, 300);
  EXPECT_EQ(p.VictorinaP, Bounds(0, 650, 1000, 50));
  EXPECT_EQ(p.VictorinaTimerGB, (TPoint{10, 660}));
  EXPECT_EQ(p.VictorinaNextGB, (TPoint{690, 660}));
}

TEST(LayoutSideButtons, CentredInTheAreaBelowTheTopBar) {
  // The top is 60 + (H - 60 - 40) / 2, so (700 - 100) / 2 = 300. Quiz taking also drops the 50
  // pixel bar, giving 550 / 2 = 275. For 701 the half is 300.5, which lands on 300.
  EXPECT_EQ(NavButtonTop(mTeacherDemonstration, 700, 40), 60 + 300);
  EXPECT_EQ(NavButtonTop(mStudentVictorina, 700, 40), 60 + 275);
  EXPECT_EQ(NavButtonTop(mTeacherVictorina, 701, 40), 60 + 300);
  EXPECT_EQ(NavLeftButtonLeft(), 70);
  // The right button sits 10 in from the right edge: 1000 - 10 - 40 = 950.
  EXPECT_EQ(NavRightButtonLeft(1000, 40), 950);
}

TEST(LayoutResults, CaptionAndGridFillTheRest) {
  // The caption sits 60 in, 10 below the top bar, and is W - 70 = 930 wide. The grid starts at 70
  // + 20 + 10 = 100 and ends 10 above the bottom: 700 - 100 - 10 = 590.
  const auto p = StatPlaces(1000, 700, 20);
  EXPECT_EQ(p.StatL, Bounds(60, 70, 930, 20));
  EXPECT_EQ(p.StatSG, Bounds(60, 100, 930, 590));
}

TEST(LayoutEditButtons, CentredOverTheLabelAndRowsAfterTheCaption) {
  // The left is the label's left plus half the spare width: 100 + (200 - 30) / 2 = 185. A button
  // wider than its label starts left of it: (20 - 30) / 2 = -5.
  EXPECT_EQ(CentredLeft(100, 200, 30), 185);
  EXPECT_EQ(CentredLeft(100, 201, 30), 186);  // 185.5 to the even neighbour
  EXPECT_EQ(CentredLeft(100, 203, 30), 186);  // 186.5 likewise
  EXPECT_EQ(CentredLeft(0, 20, 30), -5);
  // The row starts 3 past the caption's right edge (10 + 100 + 3 = 113) and steps by each width
  // plus 3, so 35 here. An empty width list gives no lefts.
  EXPECT_EQ(RowLefts(10, 100, {32, 32, 32, 32}), (std::vector<int>{113, 148, 183, 218}));
  EXPECT_TRUE(RowLefts(10, 100, {}).empty());
}

}  // namespace
