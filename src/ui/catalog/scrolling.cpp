// The catalog's pill scroll bars on the trees and the agreement text.
#include <algorithm>
#include <cstdint>

#include "controls/gscrollbar.h"
#include "toolkit/bitmap.h"
#include "toolkit/memo.h"
#include "toolkit/tree_view.h"
#include "toolkit/types.h"
#include "ui/catalog/catalog_area.h"
#include "ui/catalog/logic/scrolling.h"
#include "ui/drawing/draw_text.h"
#include "ui/shell/window.h"

namespace {

// Sets a flag for as long as it lives, errors included.
class TFlagGuard {
 public:
  explicit TFlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~TFlagGuard() { flag_ = false; }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

 private:
  bool& flag_;
};

// The height of "dp" in the memo's font, measured on a scratch picture.
int MemoLineHeight(TMemo& m, TBitmap& scratch) {
  scratch.Canvas().Font = m.Font();
  return scratch.Canvas().TextHeight("dp");
}

}  // namespace

std::int32_t TCatalogArea::GetTotalNodeHeight(TTreeNode* Node) {
  std::int32_t h = Node->Height();
  if (Node->Expanded())
    for (int i = 0; i < Node->Count(); ++i) h += GetTotalNodeHeight(Node->Item(i));
  return h;
}

std::int32_t TCatalogArea::GetTotalVisibleHeight(TTreeView* TV) {
  std::int32_t h = 0;
  for (int i = 0; i < TV->TopLevelCount(); ++i) h += GetTotalNodeHeight(TV->TopLevel(i));
  return h;
}

std::int32_t TCatalogArea::GetTotalNodeCount(TTreeView* TV) {
  return TV->VisibleCount();
}

std::int32_t TCatalogArea::GetTotalVisibleNodeCount(TTreeView* TV) {
  TTreeNode* first = TV->GetFirstNode();
  return VisibleRowCount(TV->Height(), first ? first->Height() : 0);
}

void TCatalogArea::UpdateTreeViewScrollBar(TTreeView* TV, TGScrollBar* TVScrollBar) {
  auto& s = S();
  if (s.FUpdatingScrollBar) return;
  TFlagGuard guard(s.FUpdatingScrollBar);
  const int rows = TV->Count() > 0 ? GetTotalNodeCount(TV) : 0;
  const TScrollRange range = TreeScrollRange(rows, rows > 0 ? GetTotalVisibleHeight(TV) : 0,
                                             TV->Height(), GetTotalVisibleNodeCount(TV));
  TVScrollBar->SetPosition(0);
  TVScrollBar->SetMax(range.Max);
  if (range.SetGrip) TVScrollBar->SetGripPersent(range.GripPersent);
  // Back to the top; a tree that now fits shows from its first row as well.
  TV->SetTopItem(TV->GetFirstNode());
}

void TCatalogArea::SetTreeViewScrollPosition(TTreeView* TV, TGScrollBar* TVScrollBar,
                                             std::int32_t NewPosition) {
  auto& s = S();
  if (s.FUpdatingScrollBar) return;
  const int p = ClampScrollPosition(NewPosition, TVScrollBar->Max());
  TVScrollBar->SetPosition(p);
  TFlagGuard guard(s.FUpdatingScrollBar);
  TTreeNode* row = TV->GetFirstNode();
  if (!row) return;
  // Never past the last row, however the range was set.
  for (int step = 0; step < p && row->GetNextVisible(); ++step) row = row->GetNextVisible();
  TV->SetTopItem(row);
}

std::int32_t TCatalogArea::GetVisibleLinesCount(TMemo* M) {
  TBitmap scratch(1, 1);
  return MemoVisibleLines(M->Height(), MemoLineHeight(*M, scratch));
}

std::int32_t TCatalogArea::GetTotalLinesCount(TMemo* M) {
  const std::vector<std::string> lines = M->Lines();
  if (!M->WordWrap()) return static_cast<std::int32_t>(lines.size());
  TBitmap scratch(1, 1);
  scratch.Canvas().Font = M->Font();
  const TRect area = Rect(0, 0, M->Width(), M->Height());
  const int one = DrawText(scratch.Canvas(), "dp", area);
  std::int32_t total = 0;
  for (const std::string& line : lines)
    total += DisplayLines(DrawText(scratch.Canvas(), line, area), one);
  return total;
}

std::int32_t TCatalogArea::GetLineStart(TMemo* M, std::int32_t LineNumber) {
  return LineStart(M->Lines(), LineNumber);
}

void TCatalogArea::UpdateMemoScrollBar(TMemo* M, TGScrollBar* MScrollBar) {
  auto& s = S();
  if (s.FUpdatingScrollBar) return;
  TFlagGuard guard(s.FUpdatingScrollBar);
  const int lines = M->LineCount();
  const TScrollRange range =
      lines == 0 ? TScrollRange{0, 0, false}
                 : MemoScrollRange(lines, GetTotalLinesCount(M), GetVisibleLinesCount(M));
  MScrollBar->SetPosition(0);
  MScrollBar->SetMax(range.Max);
  if (range.SetGrip) {
    MScrollBar->SetGripPersent(range.GripPersent);
    M->SetSelStart(0);
    M->SetSelLength(0);
  }
}

void TCatalogArea::SetMemoScrollPosition(TMemo* M, TGScrollBar* MScrollBar,
                                         std::int32_t NewPosition) {
  auto& s = S();
  if (s.FUpdatingScrollBar) return;
  const TMemoScrollStep step =
      MemoScrollStep(NewPosition, MScrollBar->Position(), MScrollBar->Max(), M->LineCount(),
                     GetVisibleLinesCount(M));
  if (!step.Apply) return;
  MScrollBar->SetPosition(step.Position);
  TFlagGuard guard(s.FUpdatingScrollBar);
  M->SetSelStart(GetLineStart(M, step.CaretLine));
  M->SetSelLength(0);
}

void TCatalogArea::BindCatalogScrolling() {
  // The bars report a press or a drag step after storing their new
  // position, which the handlers apply to the trees.
  auto bindBar = [this](TTreeView* tv, TGScrollBar* bar) {
    bar->OnMouseDown = [this, tv, bar](TObject*, TMouseButton, TShiftState, int, int) {
      if (!S().FUpdatingScrollBar) SetTreeViewScrollPosition(tv, bar, bar->Position());
    };
    bar->OnMouseMove = [this, tv, bar](TObject*, TShiftState shift, int, int) {
      if ((shift & ssLeft) && !S().FUpdatingScrollBar)
        SetTreeViewScrollPosition(tv, bar, bar->Position());
    };
  };
  bindBar(ListTV.get(), ListGSB.get());
  bindBar(TreeViewTV.get(), TreeViewGSB.get());

  auto updateList = [this](TObject*, TTreeNode*) {
    UpdateTreeViewScrollBar(ListTV.get(), ListGSB.get());
  };
  ListTV->OnCollapsed = updateList;
  ListTV->OnExpanded = updateList;
  ListTV->OnResize = [this](TObject*) { UpdateTreeViewScrollBar(ListTV.get(), ListGSB.get()); };
  // A topic opened or closed keeps the tree's position as far as it can.
  auto keepTopic = [this](TObject*, TTreeNode*) {
    const int position = TreeViewGSB->Position();
    UpdateTreeViewScrollBar(TreeViewTV.get(), TreeViewGSB.get());
    SetTreeViewScrollPosition(TreeViewTV.get(), TreeViewGSB.get(), position);
  };
  TreeViewTV->OnCollapsed = keepTopic;
  TreeViewTV->OnExpanded = keepTopic;
  TreeViewTV->OnResize = [this](TObject*) {
    UpdateTreeViewScrollBar(TreeViewTV.get(), TreeViewGSB.get());
  };
  ListTV->OnMouseWheel = [this](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    SetTreeViewScrollPosition(ListTV.get(), ListGSB.get(),
                              WheelScrollPosition(ListGSB->Position(), delta, kListWheelDivisor));
    handled = true;
  };
  TreeViewTV->OnMouseWheel = [this](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    SetTreeViewScrollPosition(
        TreeViewTV.get(), TreeViewGSB.get(),
        WheelScrollPosition(TreeViewGSB->Position(), delta, kTopicWheelDivisor));
    handled = true;
  };
}
