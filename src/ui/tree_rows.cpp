/*
 * The node under a point, null when Y lies on its edge lines.
 */
#include "ui/tree_rows.h"

#include "toolkit/tree_view.h"

TTreeNode* RowInside(const TTreeView& Tree, int X, int Y) {
  TTreeNode* n = Tree.GetNodeAt(X, Y);
  if (!n) return nullptr;
  const TRect r = n->DisplayRect(false);
  return r.Top < Y && Y < r.Bottom ? n : nullptr;
}
