/*
 * Turns the window's client size and what is currently visible into pixel places for the top bar,
 * the tool column, the content frames, the music box, the quiz bar, the side buttons and the
 * statistics view. The only state is the tool button table, built once. ToolButtonInfo reads that
 * table by enum value, and ToolStackSlots picks a stack's buttons and stacks them down the column.
 * SlideTextMaxHeight reuses ContentBounds, so the two always agree.
 */
#include "ui/layout/logic/layout.h"

#include <algorithm>
#include <array>

#include "ui/shell/logic/modes.h"

namespace {

std::string ToolHint(const char* name) {
  return std::string("Инструмент \"") + name + "\"";
}

const std::array<TToolButtonInfo, kToolButtonCount>& ToolButtonTable() {
  // A function-local static, built on the first call. Its rows follow the TToolButton enum order
  // exactly, because ToolButtonInfo indexes it by enum value. The colour and size entries have
  // ImageIndex -1, and the drawing tools and the manual button are the latching ones.
  static const std::array<TToolButtonInfo, kToolButtonCount> table{{
      {"ToolPaintNewGB", 1, "Очистить область рисования", false},
      {"ToolPaintNewPicGB", 2, "Очистить и создать на основе файла изображения", false},
      {"ToolSaveGB", 3, "Сохранить в файл", false},
      {"ToolPrintGB", 4, "Распечатать", false},
      {"ToolPaintUndoGB", 5, "Отменить последнее действие", false},
      {"ToolPaintManualGB", 6, "Ручной режим перелистывания слайдов", true},
      {"ToolPaintBrushGB", 7, ToolHint("кисть"), true},
      {"ToolPaintEraserGB", 8, ToolHint("ластик"), true},
      {"ToolPaintLineGB", 9, ToolHint("линия"), true},
      // This hint has always been spelt with one letter fewer.
      {"ToolPaintVectorGB", 10, "Интрумент \"стрелка\"", true},
      {"ToolPaintRectangleGB", 11, ToolHint("прямоугольник без заливки"), true},
      {"ToolPaintFillRectangleGB", 12, ToolHint("прямоугольник с заливкой"), true},
      {"ToolPaintEllipseGB", 13, ToolHint("эллипс без заливки"), true},
      {"ToolPaintFillEllipseGB", 14, ToolHint("эллипс с заливкой"), true},
      {"ToolPaintColorGB", -1, "Цвет линии/текста", false},
      {"ToolPaintSizeGB", -1, "Толщина линий", false},
      {"ToolPaintImageGB", 15, "Вставить изображение", true},
      {"ToolPaintTextGB", 16, "Вставить текст", true},
      {"ToolGraphGB", 17, "Конструктор интерактивного графика", false},
      {"ToolResultDeleteGB", 18, "Удалить результат викторины", false},
      {"ToolMusicGB", 20, "Выбрать аудио файл", false},
      {"ToolResultGB", 21, "Результаты викторин", false},
      {"ToolStatGB", 22, "Статистика по результатам викторин", false},
  }};
  return table;
}

struct TStackEntry {
  TToolButton Button;
  int Gap;  // above the button; ignored for the first
};

}  // namespace

const TToolButtonInfo& ToolButtonInfo(TToolButton b) {
  // Any value outside the 23 entries, kToolButtonCount included, makes at() throw
  // std::out_of_range.
  return ToolButtonTable().at(b);
}

bool PaintStackHasManual(int Mode, bool SlideMaking, bool SlideEditing) {
  // The free board never carries the manual button. Any other mode drops it only while a
  // teacher-browsing mode is making or editing a slide.
  if (Mode == mPaint) return false;
  return !(TeacherBrowsesSlides(Mode) && (SlideMaking || SlideEditing));
}

std::vector<TToolSlot> ToolStackSlots(TToolStack stack, bool withManual) {
  std::vector<TStackEntry> entries;
  switch (stack) {
    case tsPaint:
      entries = {{tbPaintNew, 0}, {tbPaintNewPic, 3}, {tbSave, 3}, {tbPrint, 3}, {tbPaintUndo, 10}};
      // Exactly one of manual and brush takes the 10-pixel group gap after Undo, so the group
      // break stays the same either way.
      if (withManual) {
        entries.push_back({tbPaintManual, 10});
        entries.push_back({tbPaintBrush, 3});
      } else {
        entries.push_back({tbPaintBrush, 10});
      }
      entries.insert(entries.end(), {{tbPaintEraser, 3},
                                     {tbPaintLine, 3},
                                     {tbPaintVector, 3},
                                     {tbPaintRectangle, 3},
                                     {tbPaintFillRectangle, 3},
                                     {tbPaintEllipse, 3},
                                     {tbPaintFillEllipse, 3},
                                     {tbPaintColor, 10},
                                     {tbPaintSize, 3},
                                     {tbPaintImage, 10},
                                     {tbPaintText, 3}});
      break;
    case tsMusic:
      entries = {{tbMusic, 0}, {tbSave, 3}};
      break;
    case tsGraph:
      entries = {{tbGraph, 0}, {tbSave, 3}, {tbPrint, 3}};
      break;
    case tsStat:
      entries = {{tbResult, 0}, {tbSave, 3}, {tbPrint, 3}};
      break;
    case tsResult:
      entries = {{tbStat, 0}, {tbSave, 3}, {tbPrint, 3}, {tbResultDelete, 3}};
      break;
    case tsAbout:
      entries = {{tbSave, 0}, {tbPrint, 3}};
      break;
  }
  std::vector<TToolSlot> slots;
  // Example for the paint stack without manual: New is at 70, NewPic at 70+30+3=103, Save at 136,
  // Print at 169, Undo at 169+30+10=209 and Brush at 249.
  int top = kTopBarHeight + 10;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The first entry's Gap is never read; it always stands at the starting top.
    if (i > 0) top += kToolButtonSize + entries[i].Gap;
    slots.push_back({entries[i].Button, top});
  }
  return slots;
}

TTopBarPlaces TopBarPlaces(int W, int navWidth, int menuWidth, int textHeight) {
  TTopBarPlaces p;
  p.MenuP = Bounds(0, 0, W, kTopBarHeight);
  p.MenuNavigationGB = {10, 10};
  p.MenuGB = {W - menuWidth - 10, 10};
  const int textLeft = p.MenuNavigationGB.X + navWidth + 10;
  // The caption fills the space between the navigation button and the menu button. With W=800,
  // navWidth=40 and menuWidth=40, MenuGB.X is 750, textLeft is 60 and the width is 680.
  p.MenuTextL = Bounds(textLeft, 10, p.MenuGB.X - textLeft - 10, textHeight);
  return p;
}

TRect ToolColumnBounds(int H, bool quizBarVisible) {
  // With H=600 the column is 540 high, or 490 while the quiz bar shows.
  return Bounds(0, kTopBarHeight, kToolColumnWidth,
                H - kTopBarHeight - (quizBarVisible ? kQuizBarHeight : 0));
}

TRect ContentBounds(TContentArea area, int Mode, int W, int H, int S, int X) {
  const int T = kTopBarHeight;
  // The chart stands 5 pixels higher than the frame and the music box, with the same height.
  const int top = T + S + (area == caChart ? 5 : 10);
  // In the student quiz the content spans the whole width with 10-pixel margins and also keeps
  // clear of the quiz bar.
  if (Mode == mStudentVictorina)
    return Bounds(10, top, W - 20, H - T - S - kQuizBarHeight - 20 - X);
  // The free board's paint frame fills everything right of the tool column and below the top bar,
  // ignoring S and X.
  if (Mode == mPaint && area == caPaintFrame)
    return Bounds(kToolColumnWidth, T, W - kToolColumnWidth, H - T);
  const int left = kToolColumnWidth + kSideButtonWidth + 20;
  // Example with W=1000, H=700, S=30 and X=0: left is 120, top is 100, width is 820 and height is
  // 590.
  return Bounds(left, top, W - left - kSideButtonWidth - 20, H - T - S - 20 - X);
}

int SlideTextMaxHeight(int Mode, int W, int H, int S) {
  // X is passed as 0, so this is the frame's full height below the title, clamped at 0.
  return std::max(0, ContentBounds(caPaintFrame, Mode, W, H, S, 0).Height());
}

TMusicBoxPlaces MusicBoxPlaces(const TRect& box, int volumeHeight, int positionHeight,
                               int timeHeight) {
  TMusicBoxPlaces p;
  const int L = box.Left, Tp = box.Top, Wb = box.Width(), Hb = box.Height();
  // The volume bar is 100 wide, sitting 25 in from the right and bottom. The position bar runs
  // from 25 in on the left to 25 short of the volume bar.
  p.MusicVolumeGPB = Bounds(L + Wb - 100 - 25, Tp + Hb - volumeHeight - 25, 100, volumeHeight);
  p.MusicPositionGPB = Bounds(L + 25, Tp + Hb - positionHeight - 25, Wb - 100 - 75, positionHeight);
  p.MusicPlayGB = Bounds(L + (Wb - kMusicPlaySize) / 2, Tp + (Hb - kMusicPlaySize) / 2,
                         kMusicPlaySize, kMusicPlaySize);
  // The time label sits 10 above the position bar.
  p.MusicTimeL = {L + 25, p.MusicPositionGPB.Top - timeHeight - 10};
  return p;
}

TQuizBarPlaces QuizBarPlaces(int W, int H, int nextWidth) {
  TQuizBarPlaces p;
  p.VictorinaP = Bounds(0, H - kQuizBarHeight, W, kQuizBarHeight);
  p.VictorinaTimerGB = {10, p.VictorinaP.Top + 10};
  p.VictorinaNextGB = {W - nextWidth - 10, p.VictorinaP.Top + 10};
  return p;
}

std::vector<int> VariantButtonLefts(int barWidth, int visibleCount, int buttonWidth) {
  // The centring counts a 10-pixel gap after the last button too, so the row sits 5 pixels left of
  // centre. For example, barWidth 800 with three 100-wide buttons gives lefts 235, 345 and 455.
  const int x0 = Round((barWidth - visibleCount * (buttonWidth + 10)) * 0.5);
  std::vector<int> lefts;
  for (int k = 0; k < visibleCount; ++k) lefts.push_back(x0 + k * (buttonWidth + 10));
  return lefts;
}

int NavButtonTop(int Mode, int H, int buttonHeight) {
  // The button is centred vertically between the top bar and the bottom of the window, or the quiz
  // bar in the student quiz.
  const int A = H - kTopBarHeight - (Mode == mStudentVictorina ? kQuizBarHeight : 0);
  return kTopBarHeight + (A - buttonHeight) / 2;
}

int NavLeftButtonLeft() {
  return kToolColumnWidth + 10;
}

int NavRightButtonLeft(int W, int buttonWidth) {
  return W - buttonWidth - 10;
}

TStatPlaces StatPlaces(int W, int H, int captionHeight) {
  TStatPlaces p;
  // The caption starts right at the tool column's edge with no margin. The grid sits 10 below the
  // caption and ends 10 above the bottom.
  p.StatL = Bounds(kToolColumnWidth, kTopBarHeight + 10, W - kToolColumnWidth - 10, captionHeight);
  const int gridTop = p.StatL.Top + captionHeight + 10;
  p.StatSG = Bounds(p.StatL.Left, gridTop, p.StatL.Width(), H - gridTop - 10);
  return p;
}

int CentredLeft(int labelLeft, int labelWidth, int ownWidth) {
  // For example, a 30-wide button over a label at 50 that is 100 wide gets Round(50+35) = 85.
  return Round(labelLeft + (labelWidth - ownWidth) * 0.5);
}

std::vector<int> RowLefts(int labelLeft, int labelWidth, const std::vector<int>& widths) {
  std::vector<int> lefts;
  // For example, a label at 10 that is 50 wide, with widths {20, 30}, gives lefts 63 and 86.
  int left = labelLeft + labelWidth + 3;
  for (int w : widths) {
    lefts.push_back(left);
    left += w + 3;
  }
  return lefts;
}
