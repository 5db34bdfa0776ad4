#pragma once
// The pill scroll bars (TGScrollBar) beside the catalog trees, the agreement
// text and the text dialog's memo: the rows and lines they count, and a bar
// updated from or applied to its tree or memo. updating is the window's one
// flag that keeps an update from re-entering through the bar's own events;
// while it is set, these calls do nothing.
#include <cstdint>

class TGScrollBar;
class TMemo;
class TTreeNode;
class TTreeView;

// A tree's rows as the bars count them.
std::int32_t GetTotalNodeHeight(TTreeNode* Node);
std::int32_t GetTotalVisibleHeight(TTreeView* TV);
std::int32_t GetTotalNodeCount(TTreeView* TV);
std::int32_t GetTotalVisibleNodeCount(TTreeView* TV);

// A memo's lines as the bars count them.
std::int32_t GetVisibleLinesCount(TMemo* M);
std::int32_t GetTotalLinesCount(TMemo* M);
std::int32_t GetLineStart(TMemo* M, std::int32_t LineNumber);

void UpdateTreeViewScrollBar(TTreeView* TV, TGScrollBar* TVScrollBar, bool& updating);
void SetTreeViewScrollPosition(TTreeView* TV, TGScrollBar* TVScrollBar, std::int32_t NewPosition,
                               bool& updating);
void UpdateMemoScrollBar(TMemo* M, TGScrollBar* MScrollBar, bool& updating);
void SetMemoScrollPosition(TMemo* M, TGScrollBar* MScrollBar, std::int32_t NewPosition,
                           bool& updating);
