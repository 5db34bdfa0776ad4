// The catalog's trees bound to their pill scroll bars (ui/common/scroll_bars.h).
#include "ui/common/logic/scrolling.h"
#include "controls/gscrollbar.h"
#include "toolkit/tree_view.h"
#include "toolkit/types.h"
#include "ui/catalog/catalog_area.h"
#include "ui/common/scroll_bars.h"
#include "ui/shell/window.h"

// Every handler here dereferences the trees and bars, so this must run after CreateCatalogControls
// has made them.
void TCatalogArea::BindCatalogScrolling() {
  // The bars report a press or a drag step after storing their new
  // position, which the handlers apply to the trees.
  auto bindBar = [this](TTreeView* tv, TGScrollBar* bar) {
    bar->OnMouseDown = [this, tv, bar](TObject*, TMouseButton, TShiftState, int, int) {
      // Bar events are not applied while FUpdatingScrollBar is set.
      if (!S().FUpdatingScrollBar)
        SetTreeViewScrollPosition(tv, bar, bar->Position(), S().FUpdatingScrollBar);
    };
    bar->OnMouseMove = [this, tv, bar](TObject*, TShiftState shift, int, int) {
      // A move counts only while the left button is held, that is, during a drag.
      if ((shift & ssLeft) && !S().FUpdatingScrollBar)
        SetTreeViewScrollPosition(tv, bar, bar->Position(), S().FUpdatingScrollBar);
    };
  };
  bindBar(ListTV.get(), ListGSB.get());
  bindBar(TreeViewTV.get(), TreeViewGSB.get());

  // Opening or closing rows and resizing the list only recount its bar.
  auto updateList = [this](TObject*, TTreeNode*) {
    UpdateTreeViewScrollBar(ListTV.get(), ListGSB.get(), S().FUpdatingScrollBar);
  };
  ListTV->OnCollapsed = updateList;
  ListTV->OnExpanded = updateList;
  ListTV->OnResize = [this](TObject*) {
    UpdateTreeViewScrollBar(ListTV.get(), ListGSB.get(), S().FUpdatingScrollBar);
  };
  // A topic opened or closed keeps the tree's position as far as it can.
  auto keepTopic = [this](TObject*, TTreeNode*) {
    // The position is read before the bar is recounted and applied again afterwards.
    const int position = TreeViewGSB->Position();
    UpdateTreeViewScrollBar(TreeViewTV.get(), TreeViewGSB.get(), S().FUpdatingScrollBar);
    SetTreeViewScrollPosition(TreeViewTV.get(), TreeViewGSB.get(), position,
                              S().FUpdatingScrollBar);
  };
  TreeViewTV->OnCollapsed = keepTopic;
  TreeViewTV->OnExpanded = keepTopic;
  TreeViewTV->OnResize = [this](TObject*) {
    UpdateTreeViewScrollBar(TreeViewTV.get(), TreeViewGSB.get(), S().FUpdatingScrollBar);
  };
  ListTV->OnMouseWheel = [this](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    // The new position comes from the bar's current position, the wheel delta and a divisor; the
    // list and the topic tree use different divisors.
    SetTreeViewScrollPosition(ListTV.get(), ListGSB.get(),
                              WheelScrollPosition(ListGSB->Position(), delta, kListWheelDivisor),
                              S().FUpdatingScrollBar);
    // Marking the wheel event handled keeps the tree's own wheel scrolling from running as well.
    handled = true;
  };
  TreeViewTV->OnMouseWheel = [this](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    SetTreeViewScrollPosition(
        TreeViewTV.get(), TreeViewGSB.get(),
        WheelScrollPosition(TreeViewGSB->Position(), delta, kTopicWheelDivisor),
        S().FUpdatingScrollBar);
    handled = true;
  };
}
