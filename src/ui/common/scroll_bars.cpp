// The pill scroll bars beside the catalog trees, the agreement text and the
// text dialog's memo.
#include "ui/common/scroll_bars.h"

#include <algorithm>

#include "controls/gscrollbar.h"
#include "toolkit/bitmap.h"
#include "toolkit/memo.h"
#include "toolkit/tree_view.h"
#include "toolkit/types.h"
#include "ui/common/draw_text.h"
#include "ui/common/logic/scrolling.h"

namespace {

// Sets a flag for as long as it lives, errors included.
class TFlagGuard {
 public:
  // Sets the flag on construction and clears it on destruction. While a guard lives, the update
  // and position functions that take the same flag return at once.
  explicit TFlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~TFlagGuard() { flag_ = false; }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

 private:
  bool& flag_;
};

// The height of "dp" in the memo's font, measured on a scratch picture.
int MemoLineHeight(TMemo& m, TBitmap& scratch) {
  // Measured on a scratch canvas carrying the memo's font, so the memo's own canvas is not needed.
  scratch.Canvas().Font = m.Font();
  return scratch.Canvas().TextHeight("dp");
}

}  // namespace

// Adds the heights of the children of expanded nodes only, so a collapsed subtree counts only its
// own row.
std::int32_t GetTotalNodeHeight(TTreeNode* Node) {
  std::int32_t h = Node->Height();
  if (Node->Expanded())
    for (int i = 0; i < Node->Count(); ++i) h += GetTotalNodeHeight(Node->Item(i));
  return h;
}

std::int32_t GetTotalVisibleHeight(TTreeView* TV) {
  std::int32_t h = 0;
  for (int i = 0; i < TV->TopLevelCount(); ++i) h += GetTotalNodeHeight(TV->TopLevel(i));
  return h;
}

std::int32_t GetTotalNodeCount(TTreeView* TV) {
  return TV->VisibleCount();
}

std::int32_t GetTotalVisibleNodeCount(TTreeView* TV) {
  TTreeNode* first = TV->GetFirstNode();
  // A tree with no first node passes height 0, so VisibleRowCount falls back to the default row
  // height.
  return VisibleRowCount(TV->Height(), first ? first->Height() : 0);
}

void UpdateTreeViewScrollBar(TTreeView* TV, TGScrollBar* TVScrollBar, bool& updating) {
  if (updating) return;
  TFlagGuard guard(updating);
  // An empty tree passes 0 rows, which gives no range.
  const int rows = TV->Count() > 0 ? GetTotalNodeCount(TV) : 0;
  const TScrollRange range = TreeScrollRange(rows, rows > 0 ? GetTotalVisibleHeight(TV) : 0,
                                             TV->Height(), GetTotalVisibleNodeCount(TV));
  // Every update puts the bar back at the top to match the tree being reset to its first node.
  TVScrollBar->SetPosition(0);
  TVScrollBar->SetMax(range.Max);
  if (range.SetGrip) TVScrollBar->SetGripPersent(range.GripPersent);
  // Back to the top; a tree that now fits shows from its first row as well.
  TV->SetTopItem(TV->GetFirstNode());
}

void SetTreeViewScrollPosition(TTreeView* TV, TGScrollBar* TVScrollBar, std::int32_t NewPosition,
                               bool& updating) {
  if (updating) return;
  // The bar takes the clamped position before the guard is set.
  const int p = ClampScrollPosition(NewPosition, TVScrollBar->Max());
  TVScrollBar->SetPosition(p);
  TFlagGuard guard(updating);
  TTreeNode* row = TV->GetFirstNode();
  if (!row) return;
  // Never past the last row, however the range was set.
  for (int step = 0; step < p && row->GetNextVisible(); ++step) row = row->GetNextVisible();
  TV->SetTopItem(row);
}

std::int32_t GetVisibleLinesCount(TMemo* M) {
  TBitmap scratch(1, 1);
  return MemoVisibleLines(M->Height(), MemoLineHeight(*M, scratch));
}

std::int32_t GetTotalLinesCount(TMemo* M) {
  const std::vector<std::string> lines = M->Lines();
  // Without word wrap, each line is one display line.
  if (!M->WordWrap()) return static_cast<std::int32_t>(lines.size());
  TBitmap scratch(1, 1);
  scratch.Canvas().Font = M->Font();
  const TRect area = Rect(0, 0, M->Width(), M->Height());
  // The height of "dp" drawn in the same area serves as one line's height, since DrawText returns
  // lines times that height.
  const int one = DrawText(scratch.Canvas(), "dp", area);
  std::int32_t total = 0;
  for (const std::string& line : lines)
    total += DisplayLines(DrawText(scratch.Canvas(), line, area), one);
  return total;
}

std::int32_t GetLineStart(TMemo* M, std::int32_t LineNumber) {
  return LineStart(M->Lines(), LineNumber);
}

void UpdateMemoScrollBar(TMemo* M, TGScrollBar* MScrollBar, bool& updating) {
  if (updating) return;
  TFlagGuard guard(updating);
  const int lines = M->LineCount();
  const TScrollRange range =
      lines == 0 ? TScrollRange{0, 0, false}
                 : MemoScrollRange(lines, GetTotalLinesCount(M), GetVisibleLinesCount(M));
  MScrollBar->SetPosition(0);
  MScrollBar->SetMax(range.Max);
  // The caret goes back to the start only when the memo has a range, so the text shows from its
  // first line.
  if (range.SetGrip) {
    MScrollBar->SetGripPersent(range.GripPersent);
    M->SetSelStart(0);
    M->SetSelLength(0);
  }
}

void SetMemoScrollPosition(TMemo* M, TGScrollBar* MScrollBar, std::int32_t NewPosition,
                           bool& updating) {
  if (updating) return;
  const TMemoScrollStep step =
      MemoScrollStep(NewPosition, MScrollBar->Position(), MScrollBar->Max(), M->LineCount(),
                     GetVisibleLinesCount(M));
  // An unchanged position, or one at or past the last line, moves neither the bar nor the caret.
  if (!step.Apply) return;
  MScrollBar->SetPosition(step.Position);
  TFlagGuard guard(updating);
  // Moving the caret to the start of the target line is what scrolls the memo.
  M->SetSelStart(GetLineStart(M, step.CaretLine));
  M->SetSelLength(0);
}
