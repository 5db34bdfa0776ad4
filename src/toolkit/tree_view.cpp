/*
 * Keeps a forest of text nodes, each owned through unique_ptr by its parent or by the tree, and
 * paints, scrolls and selects among the rows not hidden under a collapsed ancestor. The rows are
 * found by walking GetNextVisible from the first node or from top_, the row scrolled to the top,
 * so row positions are summed from node heights rather than stored. Node edits call NodeChanged,
 * which repaints unless a BeginUpdate is open; expanding or collapsing also lifts top_ out of a
 * collapsed branch and fires OnExpanded or OnCollapsed. Selection changes reach OnChange later,
 * from an idle callback, not from the call that made them.
 */
#include "toolkit/tree_view.h"

#include <glibmm/main.h>

#include <algorithm>

#include "toolkit/ellipsis.h"
#include "toolkit/guard.h"

// --- TTreeNode ---

TTreeNode::TTreeNode(TTreeView* tree, TTreeNode* parent, std::string text)
    : tree_(tree),
      parent_(parent),
      text_(std::move(text)),
      level_(parent ? parent->level_ + 1 : 0) {}

void TTreeNode::SetText(const std::string& text) {
  text_ = text;
  // Every node setter ends in NodeChanged, so changes made between BeginUpdate and EndUpdate
  // repaint once, at the end.
  tree_->NodeChanged();
}

int TTreeNode::Height() const {
  // A height of zero or less follows DefaultItemHeight, read at each call, so changing that value
  // resizes such rows.
  return height_ > 0 ? height_ : tree_->DefaultItemHeight;
}

void TTreeNode::SetHeight(int height) {
  height_ = height;
  tree_->NodeChanged();
}

void TTreeNode::SetImageIndex(int index) {
  imageIndex_ = index;
  tree_->NodeChanged();
}

int TTreeNode::Index() const {
  const auto& siblings = parent_ ? parent_->children_ : tree_->roots_;
  // A linear search of the sibling list; -1 when the node is not found there.
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

TTreeNode* TTreeNode::GetNextSibling() const {
  const auto& siblings = parent_ ? parent_->children_ : tree_->roots_;
  const int next = Index() + 1;
  return next < static_cast<int>(siblings.size()) ? siblings[static_cast<std::size_t>(next)].get()
                                                  : nullptr;
}

TTreeNode* TTreeNode::GetNextVisible() const {
  // Pre-order step: the first child of an expanded node, else the next sibling of this node or of
  // its nearest ancestor that has one; null after the last visible row.
  if (expanded_ && !children_.empty()) return children_.front().get();
  for (const TTreeNode* n = this; n; n = n->parent_)
    if (TTreeNode* sibling = n->GetNextSibling()) return sibling;
  return nullptr;
}

void TTreeNode::SetExpanded(bool expanded) {
  if (expanded_ == expanded) return;
  expanded_ = expanded;
  tree_->NodeExpandedChanged(this);
}

bool TTreeNode::Selected() const {
  return tree_->selected_ == this;
}

bool TTreeNode::IsVisible() const {
  // Only ancestors count: the node's own expanded state does not decide whether it is shown.
  for (const TTreeNode* p = parent_; p; p = p->parent_)
    if (!p->expanded_) return false;
  return true;
}

TRect TTreeNode::DisplayRect(bool textOnly) const {
  if (!IsVisible()) return {};
  const std::vector<TTreeNode*> rows = tree_->VisibleNodes();
  const int topIndex = tree_->TopIndex();
  int y = 0;
  const int self = static_cast<int>(std::find(rows.begin(), rows.end(), this) - rows.begin());
  // y is measured from the top row, so rows above it get a negative Top; with rows 20 pixels high,
  // top index 2 and this node at 0, y is -40.
  if (self < topIndex)
    for (int i = self; i < topIndex; ++i) y -= rows[static_cast<std::size_t>(i)]->Height();
  else
    for (int i = topIndex; i < self; ++i) y += rows[static_cast<std::size_t>(i)]->Height();
  const TRect full = Rect(0, y, tree_->Width(), y + Height());
  // With textOnly the rectangle narrows to the part TextRectOf gives the text.
  return textOnly ? tree_->TextRectOf(this, full) : full;
}

// --- TTreeView ---

TTreeView::TTreeView() {
  SetColor(clWhite);
  Widget().set_can_focus(true);
  // Both focus handlers repaint because PaintDefault shows the selection according to Focused when
  // HideSelection is set.
  Widget().signal_focus_in_event().connect([this](GdkEventFocus*) {
    Invalidate();
    return false;
  });
  Widget().signal_focus_out_event().connect([this](GdkEventFocus*) {
    Invalidate();
    return false;
  });
}

TTreeView::~TTreeView() {
  // A pending idle call to ReportChange is dropped so it never runs on a destroyed tree.
  changeIdle_.disconnect();
}

TTreeNode* TTreeView::Add(const std::string& text) {
  // Nodes are held by unique_ptr, so the returned pointer survives later pushes that move the
  // vector.
  roots_.push_back(std::unique_ptr<TTreeNode>(new TTreeNode(this, nullptr, text)));
  NodeChanged();
  return roots_.back().get();
}

TTreeNode* TTreeView::AddChild(TTreeNode* parent, const std::string& text) {
  // A null parent adds a root.
  if (!parent) return Add(text);
  parent->children_.push_back(std::unique_ptr<TTreeNode>(new TTreeNode(this, parent, text)));
  NodeChanged();
  return parent->children_.back().get();
}

void TTreeView::Clear() {
  if (roots_.empty()) return;
  // top_ and the selection are dropped before the nodes are freed, so neither points into freed
  // nodes; clearing the selection schedules OnChange with null.
  top_ = nullptr;
  if (selected_) SetSelected(nullptr);
  roots_.clear();
  NodeChanged();
}

int TTreeView::Count() const {
  int n = 0;
  std::function<void(const TTreeNode&)> count = [&](const TTreeNode& node) {
    ++n;
    for (const auto& c : node.children_) count(*c);
  };
  for (const auto& r : roots_) count(*r);
  return n;
}

void TTreeView::AlphaSort() {
  std::function<void(std::vector<std::unique_ptr<TTreeNode>>&)> sort =
      [&](std::vector<std::unique_ptr<TTreeNode>>& nodes) {
        // std::string compares like memcmp: unsigned bytes, which for UTF-8
        // is code-point order.
        std::stable_sort(nodes.begin(), nodes.end(),
                         [](const auto& a, const auto& b) { return a->text_ < b->text_; });
        // Children are sorted only among their own siblings, and the stable sort keeps equal texts
        // in their present order.
        for (auto& n : nodes) sort(n->children_);
      };
  sort(roots_);
  NodeChanged();
}

void TTreeView::FullCollapse() {
  std::function<void(TTreeNode&)> collapse = [&](TTreeNode& node) {
    // Children are collapsed before their parent, deepest first.
    for (auto& c : node.children_) collapse(*c);
    node.Collapse();
  };
  for (auto& r : roots_) collapse(*r);
}

void TTreeView::FullExpand() {
  std::function<void(TTreeNode&)> expand = [&](TTreeNode& node) {
    // Each parent is expanded before its children, top down.
    node.Expand();
    for (auto& c : node.children_) expand(*c);
  };
  for (auto& r : roots_) expand(*r);
}

void TTreeView::BeginUpdate() {
  ++updating_;
}

void TTreeView::EndUpdate() {
  // An EndUpdate with no open BeginUpdate does nothing; only the outermost one repaints.
  if (updating_ > 0 && --updating_ == 0) Invalidate();
}

std::vector<TTreeNode*> TTreeView::VisibleNodes() const {
  std::vector<TTreeNode*> rows;
  // Rebuilt at each call, so its cost is the number of visible rows.
  for (TTreeNode* n = GetFirstNode(); n; n = n->GetNextVisible()) rows.push_back(n);
  return rows;
}

int TTreeView::VisibleCount() const {
  return static_cast<int>(VisibleNodes().size());
}

TTreeNode* TTreeView::TopItem() const {
  // A null top_ means the view starts at the first node.
  return top_ ? top_ : GetFirstNode();
}

int TTreeView::TopIndex() const {
  const TTreeNode* top = TopItem();
  int i = 0;
  for (TTreeNode* n = GetFirstNode(); n; n = n->GetNextVisible(), ++i)
    if (n == top) return i;
  // 0 when the top node is not among the visible rows.
  return 0;
}

void TTreeView::SetTopItem(TTreeNode* node) {
  // A node of another tree, or one hidden under a collapsed ancestor, is refused; null scrolls
  // back to the first node.
  if (node && (node->tree_ != this || !node->IsVisible())) return;
  if (top_ == node) return;
  top_ = node;
  Invalidate();
}

TTreeNode* TTreeView::GetNodeAt(int x, int y) const {
  if (x < 0 || x >= Width() || y < 0) return nullptr;
  int top = 0;
  // Walks from the top row only until the bottom edge, so a point below the last row gives null.
  for (TTreeNode* n = TopItem(); n && top < Height(); n = n->GetNextVisible()) {
    if (y < top + n->Height()) return n;
    top += n->Height();
  }
  return nullptr;
}

void TTreeView::SetSelected(TTreeNode* node) {
  if (node && node->tree_ != this) return;
  // Selecting the node already selected schedules no OnChange.
  if (selected_ == node) return;
  selected_ = node;
  Invalidate();
  changePending_ = true;
  // Several changes before the idle call give one OnChange with the latest node, and only one idle
  // source is connected at a time.
  if (!changeIdle_.connected())
    changeIdle_ = Glib::signal_idle().connect(sigc::mem_fun(*this, &TTreeView::ReportChange));
}

// The source stays connected for another turn only when OnChange itself changed the selection;
// SetSelected then sees it connected and adds none.
bool TTreeView::ReportChange() {
  Guarded([this] {
    if (!changePending_) return;
    changePending_ = false;
    if (OnChange) OnChange(this, selected_);
  });
  // A selection made by the handler itself is reported on the next turn.
  return changePending_;
}

void TTreeView::NodeChanged() {
  if (updating_ == 0) Invalidate();
}

void TTreeView::NodeExpandedChanged(TTreeNode* node) {
  // The top row may have been hidden under the collapsed node.
  if (top_ && !top_->IsVisible()) {
    TTreeNode* shown = top_;
    while (!shown->IsVisible()) shown = shown->parent_;
    top_ = shown;
  }
  NodeChanged();
  if (node->expanded_) {
    if (OnExpanded) OnExpanded(this, node);
  } else if (OnCollapsed) {
    OnCollapsed(this, node);
  }
}

bool TTreeView::Focused() const {
  // Widget() is non-const, hence the cast.
  return const_cast<TTreeView*>(this)->Widget().has_focus();
}

int TTreeView::TextWidthOf(const TTreeNode* node) const {
  // The text's width in the tree's font, measured on a scratch surface.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  int width = 0;
  {
    TCanvas canvas(cr);
    canvas.Font = Font();
    width = canvas.TextWidth(node->text_);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return width;
}

TRect TTreeView::TextRectOf(const TTreeNode* node, const TRect& full) const {
  // One Indent per level plus one for the expand button column: with Indent 16 at level 2 and no
  // image, the text part starts at 48.
  int left = Indent * (node->level_ + 1);
  if (DrawImage && node->imageIndex_ >= 0) left += ImageWidth + 4;
  // The right edge is the text width plus 4, but never past the row's right edge.
  return Rect(left, full.Top, std::min(full.Right, left + TextWidthOf(node) + 4), full.Bottom);
}

std::string TTreeView::ItemHintAt(int X, int Y, TRect& Area) const {
  if (!ToolTips) return {};
  TTreeNode* node = GetNodeAt(X, Y);
  if (!node) return {};
  const TRect full = node->DisplayRect(false);
  // The text is painted from 2 pixels into its part of the row.
  const int textLeft = TextRectOf(node, full).Left + 2;
  // A tip is given only when the text, painted from textLeft, runs past the row; its area is the
  // whole row.
  if (textLeft + TextWidthOf(node) <= full.Right) return {};
  Area = full;
  return node->text_;
}

void TTreeView::Paint(TCanvas& Canvas) {
  Canvas.Brush.Color = Color();
  Canvas.Brush.Style = bsSolid;
  Canvas.FillRect(ClientRect());
  int top = 0;
  // Painting stops at the first row that starts at or below the bottom edge.
  for (TTreeNode* n = TopItem(); n && top < Height(); n = n->GetNextVisible()) {
    const TRect full = Rect(0, top, Width(), top + n->Height());
    const TRect text = TextRectOf(n, full);
    // A custom draw handler paints the whole row in place of the default.
    if (OnAdvancedCustomDrawItem)
      OnAdvancedCustomDrawItem(this, Canvas, n, full, text);
    else
      PaintDefault(Canvas, n, full, text);
    top = full.Bottom;
  }
}

void TTreeView::PaintDefault(TCanvas& canvas, TTreeNode* node, const TRect& full,
                             const TRect& text) {
  // The selection shows unless HideSelection is set and the tree lacks the focus.
  const bool showSelected = node == selected_ && (!HideSelection || Focused());
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = showSelected ? SelectionColor : Color();
  canvas.FillRect(full);
  if (DrawImage && node->imageIndex_ >= 0)
    DrawImage(canvas, node->imageIndex_, Indent * (node->level_ + 1),
              full.Top + (full.Height() - ImageHeight) / 2);
  canvas.Font = Font();
  if (showSelected) canvas.Font.Color = SelectionFontColor;
  canvas.Brush.Style = bsClear;
  // The text is centred vertically in the row by its measured height.
  const int textHeight = canvas.TextHeight(node->text_);
  // A row cut off at the edge says so with "…"; its tooltip has the whole text.
  const std::string shown =
      EllipsizedText(node->text_, full.Right - (text.Left + 2),
                     [&canvas](const std::string& s) { return canvas.TextWidth(s); });
  // Clipped from the text's left edge to the row's right edge.
  canvas.TextRect(Rect(text.Left, full.Top, full.Right, full.Bottom), text.Left + 2,
                  full.Top + (full.Height() - textHeight) / 2, shown);
}

void TTreeView::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Any press takes the focus when the widget can have it.
  if (Widget().get_can_focus()) Widget().grab_focus();
  if (TTreeNode* node = GetNodeAt(X, Y)) {
    const int buttonLeft = Indent * node->level_;
    // A left press in the button column, the Indent to the left of the text, toggles expansion;
    // other presses select only over the text unless RowSelect is set.
    if (Button == mbLeft && node->HasChildren() && X >= buttonLeft && X < buttonLeft + Indent) {
      node->SetExpanded(!node->expanded_);
    } else {
      const TRect full = node->DisplayRect(false);
      const TRect text = TextRectOf(node, full);
      if (RowSelect || (X >= text.Left && X < text.Right)) SetSelected(node);
    }
  }
  // The base handling runs after the tree has changed its selection or expansion.
  TWinControl::MouseDown(Button, Shift, X, Y);
}

bool TTreeView::MouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  // A wheel handler in the base class takes precedence over the default scrolling.
  if (TWinControl::MouseWheel(Shift, WheelDelta, MousePos)) return true;
  // Without a handler the wheel moves three rows a notch, as far as the
  // last row.
  const std::vector<TTreeNode*> rows = VisibleNodes();
  if (rows.empty()) return false;
  int fit = 0;
  // Counts the rows from the bottom that fit whole: with Height 100 and rows 30 high, three fit,
  // so the last top index is the row count less 3.
  for (int h = 0, i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
    h += rows[static_cast<std::size_t>(i)]->Height();
    if (h > Height()) break;
    ++fit;
  }
  const int last = std::max(0, static_cast<int>(rows.size()) - std::max(fit, 1));
  // 120 per notch and up is positive: +120 moves up 3 rows and -240 moves down 6, held between the
  // first row and the last top.
  const int index = std::clamp(TopIndex() - WheelDelta * 3 / 120, 0, last);
  SetTopItem(rows[static_cast<std::size_t>(index)]);
  return true;
}
