#pragma once
// Which row of a tree a press or a move falls on, for the main menu and the
// slide list: the row under the point, but none on the line where one row
// ends and the next begins.
class TTreeView;
class TTreeNode;

TTreeNode* RowInside(const TTreeView& Tree, int X, int Y);
