// An owner-drawn tree of rows: each node has a text, a height, a level, a
// picture index and an expanded state. Rows show in display order (a node,
// then its children while it is expanded), starting at TopItem, whole rows
// only; there are no built-in scroll bars.
//
// Selection changes are reported once, after the operation that made them
// has finished (from the event loop's next idle turn), for the node selected
// at that moment: filling a tree, which selects its first row, and then
// selecting another row gives one OnChange, for that row.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/control.h"

class TTreeView;

class TTreeNode {
 public:
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // The row's height; 0 means the tree's DefaultItemHeight.
  int Height() const;
  void SetHeight(int height);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  // Free for the owner; never used by the tree.
  void* Data = nullptr;

  int Level() const { return level_; }
  TTreeNode* Parent() const { return parent_; }
  TTreeView* TreeView() const { return tree_; }
  // Position among its siblings.
  int Index() const;
  int Count() const { return static_cast<int>(children_.size()); }
  bool HasChildren() const { return !children_.empty(); }
  TTreeNode* Item(int index) const { return children_[static_cast<std::size_t>(index)].get(); }
  TTreeNode* GetFirstChild() const { return children_.empty() ? nullptr : Item(0); }
  TTreeNode* GetNextSibling() const;
  // The next row in display order, null after the last.
  TTreeNode* GetNextVisible() const;

  bool Expanded() const { return expanded_; }
  // Expanding or collapsing a node that changes state fires the tree's
  // OnExpanded / OnCollapsed.
  void SetExpanded(bool expanded);
  void Expand() { SetExpanded(true); }
  void Collapse() { SetExpanded(false); }

  bool Selected() const;
  // Shown: every ancestor is expanded.
  bool IsVisible() const;
  // The row's rectangle in the tree's client coordinates (whole width, or the
  // text's part only); rows above TopItem lie at negative positions; empty
  // for a node hidden under a collapsed ancestor.
  TRect DisplayRect(bool textOnly) const;

 private:
  friend class TTreeView;
  TTreeNode(TTreeView* tree, TTreeNode* parent, std::string text);

  TTreeView* tree_;
  TTreeNode* parent_;
  std::string text_;
  int height_ = 0;
  int imageIndex_ = -1;
  int level_ = 0;
  bool expanded_ = false;
  std::vector<std::unique_ptr<TTreeNode>> children_;
};

using TTreeNodeEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
// Paints one row completely: Full is the whole row, Text its text part (the
// row's full height). What the handler paints is what shows.
using TTreeCustomDrawEvent = std::function<void(TTreeView* Sender, TCanvas& Canvas, TTreeNode* Node,
                                                const TRect& Full, const TRect& Text)>;
// Draws picture index of the tree's picture list with its top-left at (x, y).
using TTreeImageDrawer = std::function<void(TCanvas& Canvas, int Index, int X, int Y)>;

class TTreeView : public TWinControl {
 public:
  TTreeView();
  ~TTreeView() override;

  // --- nodes ---
  // Appends a top-level node, or a child of parent.
  TTreeNode* Add(const std::string& text);
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  // Removes every node; the selection becomes empty (a change to report).
  void Clear();
  // All nodes, hidden ones included.
  int Count() const;
  int TopLevelCount() const { return static_cast<int>(roots_.size()); }
  TTreeNode* TopLevel(int index) const { return roots_[static_cast<std::size_t>(index)].get(); }
  TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_[0].get(); }
  // Sorts by text as UTF-8 byte strings (code-point order, case-sensitive,
  // a prefix first), children within their parent. Stable.
  void AlphaSort();
  void FullCollapse();
  void FullExpand();
  // Painting waits until the matching EndUpdate.
  void BeginUpdate();
  void EndUpdate();

  // --- display order and scrolling ---
  // The rows in display order.
  std::vector<TTreeNode*> VisibleNodes() const;
  int VisibleCount() const;
  // The row shown at the top; null when the tree is empty.
  TTreeNode* TopItem() const;
  // Makes node (which must be shown) the top row.
  void SetTopItem(TTreeNode* node);
  // The row at client point (x, y), or null.
  TTreeNode* GetNodeAt(int x, int y) const;

  // --- selection ---
  TTreeNode* Selected() const { return selected_; }
  // Selects node (null for none); the change is reported later, once.
  void SetSelected(TTreeNode* node);
  // True while a selection change waits to be reported.
  bool ChangePending() const { return changePending_; }

  // --- look ---
  int DefaultItemHeight = 24;
  int Indent = 19;
  // A press anywhere on a row selects it; otherwise only on its text.
  bool RowSelect = false;
  // The selection is only painted while the tree has the keyboard focus.
  bool HideSelection = false;
  // A row whose text runs past the tree's right edge shows its whole text as
  // a tooltip.
  bool ToolTips = false;
  TColor SelectionColor = 0xA4A400;
  TColor SelectionFontColor = clWhite;
  // The picture list's pictures for the default painting, and their size.
  TTreeImageDrawer DrawImage;
  int ImageWidth = 0;
  int ImageHeight = 0;

  // --- events ---
  TTreeNodeEvent OnChange;
  TTreeNodeEvent OnExpanded;
  TTreeNodeEvent OnCollapsed;
  TTreeCustomDrawEvent OnAdvancedCustomDrawItem;

  void Paint(TCanvas& Canvas) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool MouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
  // With ToolTips: the whole text of the row at (X, Y) when it is cut off,
  // over that row.
  std::string ItemHintAt(int X, int Y, TRect& Area) const override;

  // Whether the tree has the keyboard focus.
  bool Focused() const;

 private:
  friend class TTreeNode;
  void NodeChanged();
  void NodeExpandedChanged(TTreeNode* node);
  int TopIndex() const;
  TRect TextRectOf(const TTreeNode* node, const TRect& full) const;
  int TextWidthOf(const TTreeNode* node) const;
  void PaintDefault(TCanvas& canvas, TTreeNode* node, const TRect& full, const TRect& text);
  bool ReportChange();

  std::vector<std::unique_ptr<TTreeNode>> roots_;
  TTreeNode* selected_ = nullptr;
  TTreeNode* top_ = nullptr;
  bool changePending_ = false;
  sigc::connection changeIdle_;
  int updating_ = 0;
};
