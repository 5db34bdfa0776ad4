/*
 * Tests TTreeView through its public methods on a fixture tree of five rows, each 50 high, with
 * three children under the second row. The GTK loop is pumped wherever a test needs the deferred
 * change report to arrive. The tests cover display order as rows expand and collapse, and expand
 * and collapse events. They cover UTF-8 byte-order sorting, selection reports, top-row scrolling
 * and hit testing. They also cover mouse presses and the wheel, painting through the handler and
 * by default, and tooltips for cut-off rows.
 */
#include "toolkit/tree_view.h"

#include <gtest/gtest.h>
#include <gtkmm/main.h>

#include <memory>

namespace {

// Runs every pending GTK event without blocking; OnChange reports are queued, not called directly,
// so they only arrive during this loop.
void Pump() {
  while (Gtk::Main::events_pending()) Gtk::Main::iteration(false);
}

// VisibleNodes lists rows in display order, so children of a collapsed node never appear here.
std::vector<std::string> Texts(const TTreeView& tree) {
  std::vector<std::string> out;
  for (TTreeNode* n : tree.VisibleNodes()) out.push_back(n->Text());
  return out;
}

// A tree 200 x 226 with topics of 50; "B" has three subtopics.
class TreeViewTest : public ::testing::Test {
 protected:
  // A height of 226 holds four whole 50-pixel rows (200) and 26 pixels of a fifth, which the
  // scrolling and painting tests rely on.
  void SetUp() override {
    tree.SetBounds(0, 0, 200, 226);
    for (const char* t : {"A", "B", "C", "D", "E"}) {
      TTreeNode* n = tree.Add(t);
      n->SetHeight(50);
    }
    // TopLevel(1) is "B"; its children start collapsed, as the first test shows.
    for (const char* s : {"b1", "b2", "b3"}) tree.AddChild(tree.TopLevel(1), s)->SetHeight(50);
    // A null node is recorded as "(none)" so that a report of a cleared selection is visible too.
    tree.OnChange = [this](TObject*, TTreeNode* n) { reports.push_back(n ? n->Text() : "(none)"); };
    Pump();
    // Setup may leave a report pending; pumping and clearing keeps it out of each test's
    // expectations.
    reports.clear();
  }
  // Depth-first search over siblings and their children, collapsed ones included; the first match
  // wins and nullptr means no row has that text.
  TTreeNode* Row(const std::string& text) {
    std::function<TTreeNode*(TTreeNode*)> find = [&](TTreeNode* n) -> TTreeNode* {
      for (; n; n = n->GetNextSibling()) {
        if (n->Text() == text) return n;
        if (TTreeNode* c = find(n->GetFirstChild())) return c;
      }
      return nullptr;
    };
    return find(tree.GetFirstNode());
  }

  TTreeView tree;
  std::vector<std::string> reports;
};

TEST_F(TreeViewTest, DisplayOrderFollowsExpandedState) {
  EXPECT_EQ(Texts(tree), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  Row("B")->Expand();
  EXPECT_EQ(Texts(tree), (std::vector<std::string>{"A", "B", "b1", "b2", "b3", "C", "D", "E"}));
  EXPECT_EQ(Row("b2")->Level(), 1);
  EXPECT_EQ(Row("b2")->Parent(), Row("B"));
  // Count includes hidden nodes (five topics plus three children), while VisibleCount after the
  // collapse gives only the five topics.
  EXPECT_EQ(tree.Count(), 8);
  tree.FullCollapse();
  EXPECT_EQ(tree.VisibleCount(), 5);
}

// Repeating an Expand or FullCollapse on a node already in that state must fire no second event.
TEST_F(TreeViewTest, ExpandAndCollapseReportOnlyRealChanges) {
  std::vector<std::string> events;
  tree.OnExpanded = [&](TObject*, TTreeNode* n) { events.push_back("+" + n->Text()); };
  tree.OnCollapsed = [&](TObject*, TTreeNode* n) { events.push_back("-" + n->Text()); };
  Row("B")->Expand();
  Row("B")->Expand();
  tree.FullCollapse();
  tree.FullCollapse();
  EXPECT_EQ(events, (std::vector<std::string>{"+B", "-B"}));
}

// The expected order is plain UTF-8 byte order: ASCII capitals before small letters, and "a/b"
// before "ab" because '/' is below 'b'. All Cyrillic sorts after ASCII, and "Ё" (D0 81) comes
// before "А" (D0 90). "я" (D1 8F) comes before "ё" (D1 91). The children y and z are sorted under
// "я" and shown between it and "ё".
TEST(TreeViewSort, ComparesUtf8BytesChildrenWithinParents) {
  TTreeView tree;
  for (const char* t : {"я", "b", "Б", "ё", "a", "А", "Ё", "B", "ab", "a/b"}) tree.Add(t);
  TTreeNode* parent = tree.TopLevel(0);  // "я"
  for (const char* t : {"z", "y"}) tree.AddChild(parent, t);
  tree.AlphaSort();
  tree.FullExpand();
  EXPECT_EQ(Texts(tree), (std::vector<std::string>{"B", "a", "a/b", "ab", "b", "Ё", "А", "Б", "я",
                                                   "y", "z", "ё"}));
}

// Two selections before the loop runs give one report, for the last row only.
TEST_F(TreeViewTest, SelectionIsReportedOnceForTheRowSelectedAtTheEnd) {
  tree.SetSelected(tree.GetFirstNode());
  tree.SetSelected(Row("C"));
  EXPECT_TRUE(reports.empty()) << "reported before the operation ended";
  EXPECT_TRUE(tree.ChangePending());
  Pump();
  EXPECT_EQ(reports, (std::vector<std::string>{"C"}));

  // Refilling drops the selection and selects anew: still one report.
  reports.clear();
  // Clear drops the selection, but the new selection made before pumping still yields a single
  // report.
  tree.Clear();
  TTreeNode* first = tree.Add("X");
  tree.Add("Y");
  tree.SetSelected(first);
  Pump();
  EXPECT_EQ(reports, (std::vector<std::string>{"X"}));

  // Selecting the row already selected is no change.
  reports.clear();
  tree.SetSelected(first);
  Pump();
  EXPECT_TRUE(reports.empty());
}

// A selection made inside OnChange queues a fresh report, which the same Pump delivers after the
// first.
TEST_F(TreeViewTest, SelectionMadeByTheHandlerIsReportedToo) {
  tree.OnChange = [this](TObject*, TTreeNode* n) {
    reports.push_back(n->Text());
    if (n->Text() == "A") tree.SetSelected(Row("D"));
  };
  tree.SetSelected(Row("A"));
  Pump();
  EXPECT_EQ(reports, (std::vector<std::string>{"A", "D"}));
}

// The report queued by SetSelected must not reach the handler once the tree is destroyed before
// the loop runs.
TEST_F(TreeViewTest, ReportIsDroppedWhenTheTreeGoesFirst) {
  auto shortLived = std::make_unique<TTreeView>();
  int calls = 0;
  shortLived->OnChange = [&](TObject*, TTreeNode*) { ++calls; };
  shortLived->SetSelected(shortLived->Add("x"));
  shortLived.reset();
  Pump();
  EXPECT_EQ(calls, 0);
}

TEST_F(TreeViewTest, TopItemScrollsByWholeRows) {
  Row("B")->Expand();
  // With B expanded, b2 is the fourth visible row, so the view shifts by 3 × 50 = 150. A then lies
  // at −150..−100, and C, two rows below b2, lies at 100..150.
  tree.SetTopItem(Row("b2"));
  EXPECT_EQ(tree.TopItem(), Row("b2"));
  EXPECT_EQ(tree.GetNodeAt(10, 0), Row("b2"));
  EXPECT_EQ(tree.GetNodeAt(10, 149), Row("C"));
  // y = 225 falls in the fifth row from the top (225 / 50 = 4), which is E: b2, b3, C, D, E.
  EXPECT_EQ(tree.GetNodeAt(10, 225), Row("E"));
  EXPECT_EQ(Row("A")->DisplayRect(false), Rect(0, -150, 200, -100));
  EXPECT_EQ(Row("C")->DisplayRect(false), Rect(0, 100, 200, 150));

  // Collapsing hides the top row: its parent takes its place.
  Row("B")->Collapse();
  EXPECT_EQ(tree.TopItem(), Row("B"));
  EXPECT_TRUE(Row("b2")->DisplayRect(false).IsEmpty());
  // A hidden node cannot become the top row.
  tree.SetTopItem(Row("b1"));
  EXPECT_EQ(tree.TopItem(), Row("B"));
  // An empty tree has no top row and no row under any point.
  tree.Clear();
  EXPECT_EQ(tree.TopItem(), nullptr);
  EXPECT_EQ(tree.GetNodeAt(10, 10), nullptr);
}

TEST_F(TreeViewTest, PressTogglesButtonsAndSelectsTextOrWholeRows) {
  TTreeNode* b = Row("B");
  // y = 60 is in B's row (50..99), and a press in the button area only toggles expansion,
  // selecting nothing.
  tree.MouseDown(mbLeft, ssLeft, 5, 60);  // the button area of B
  EXPECT_TRUE(b->Expanded());
  EXPECT_EQ(tree.Selected(), nullptr);

  tree.MouseDown(mbLeft, ssLeft, 199, 10);  // right of A's text
  EXPECT_EQ(tree.Selected(), nullptr);
  const TRect text = Row("A")->DisplayRect(true);
  // A right-button press on the text selects too; the left press right of the text did not.
  tree.MouseDown(mbRight, ssRight, text.Left + 1, 10);
  EXPECT_EQ(tree.Selected(), Row("A"));

  tree.RowSelect = true;
  // Once B is expanded, rows are A, B, b1, and y = 110 lies in b1 (100..149). RowSelect makes the
  // whole row width selectable.
  tree.MouseDown(mbLeft, ssLeft, 199, 110);  // b1's row, far right
  EXPECT_EQ(tree.Selected(), Row("b1"));
  Pump();
  EXPECT_EQ(reports, (std::vector<std::string>{"b1"}));
}

TEST_F(TreeViewTest, WheelHandlerWinsOverTheDefaultScroll) {
  // With five collapsed rows the top stops at B, since B..E fill 200 of the 226 pixels and
  // starting at C would leave rows empty. A larger scroll therefore stays at B.
  EXPECT_TRUE(tree.MouseWheel(0, -120, Point(5, 5)));
  EXPECT_EQ(tree.TopItem(), Row("B"));  // three rows, held so the last rows still fill
  tree.MouseWheel(0, -360, Point(5, 5));
  EXPECT_EQ(tree.TopItem(), Row("B"));
  // A positive delta scrolls back up, stopping at the first row.
  tree.MouseWheel(0, 600, Point(5, 5));
  EXPECT_EQ(tree.TopItem(), Row("A"));

  int delta = 0;
  // Once the handler sets handled, MouseWheel still returns true but the default scroll is
  // skipped.
  tree.OnMouseWheel = [&](TObject*, TShiftState, int d, TPoint, bool& handled) {
    delta = d;
    handled = true;
  };
  EXPECT_TRUE(tree.MouseWheel(0, -120, Point(5, 5)));
  EXPECT_EQ(delta, -120);
  EXPECT_EQ(tree.TopItem(), Row("A"));
}

TEST_F(TreeViewTest, PaintsRowsFromTheTopItemThroughTheHandler) {
  std::vector<std::pair<std::string, TRect>> painted;
  tree.SetColor(0x646400);
  tree.OnAdvancedCustomDrawItem = [&](TTreeView*, TCanvas& c, TTreeNode* n, const TRect& full,
                                      const TRect& text) {
    painted.push_back({n->Text(), full});
    EXPECT_EQ(text.Top, full.Top);
    EXPECT_EQ(text.Bottom, full.Bottom);
    c.Brush.Color = n->Selected() ? clRed : clBlue;
    c.FillRect(full);
  };
  // With B at the top, B, C, D and E take 0..50, 50..100, 100..150 and 150..200. Below 200 only
  // the background is painted, and E is the fourth row drawn.
  tree.SetTopItem(Row("B"));
  tree.SetSelected(Row("C"));
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 226);
  cairo_t* cr = cairo_create(s);
  {
    TCanvas canvas(cr);
    tree.PaintTo(canvas);
    EXPECT_EQ(canvas.Pixel(100, 25), clBlue);
    EXPECT_EQ(canvas.Pixel(100, 75), clRed);
    EXPECT_EQ(canvas.Pixel(100, 220), 0x646400u);  // below the last row
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  ASSERT_EQ(painted.size(), 4u);
  EXPECT_EQ(painted[0].first, "B");
  EXPECT_EQ(painted[3].second, Rect(0, 150, 200, 200));
}

TEST_F(TreeViewTest, DefaultPaintingShowsSelectionUnlessHiddenWithoutFocus) {
  tree.SetColor(0x646400);
  tree.SelectionColor = 0xA4A400;
  tree.SetSelected(Row("B"));
  // (195, 52) lies in B's row (50..99) near the right edge, far from the text, so it shows the row
  // fill.
  auto pixelOfB = [&] {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 226);
    cairo_t* cr = cairo_create(s);
    TColor c;
    {
      TCanvas canvas(cr);
      tree.PaintTo(canvas);
      c = canvas.Pixel(195, 52);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return c;
  };
  EXPECT_EQ(pixelOfB(), 0xA4A400u);
  // Without focus, HideSelection makes the selected row paint like any other.
  tree.HideSelection = true;  // never focused here
  EXPECT_EQ(pixelOfB(), 0x646400u);
}

TEST_F(TreeViewTest, ToolTipShowsTheWholeTextOfACutOffRowOnly) {
  const std::string longText = "A row whose text runs far past the right edge of the tree";
  Row("C")->SetText(longText);
  // A sentinel rect lets the test see that ItemHintAt leaves the area unchanged when it returns no
  // hint.
  TRect area{-1, -1, -1, -1};
  EXPECT_EQ(tree.ItemHintAt(100, 110, area), "") << "tooltips are off";
  tree.ToolTips = true;
  EXPECT_EQ(tree.ItemHintAt(100, 110, area), longText);
  // C is the third row, so its area is 100..150 across the full tree width.
  EXPECT_EQ(area, Rect(0, 100, 200, 150));
  // A row whose text fits has none, and a point beside the tree none either.
  area = TRect{-1, -1, -1, -1};
  EXPECT_EQ(tree.ItemHintAt(100, 60, area), "");
  EXPECT_EQ(tree.ItemHintAt(-1, 110, area), "");
  EXPECT_EQ(area, (TRect{-1, -1, -1, -1}));
  // The same text in a tree wide enough for it has no tooltip either.
  tree.SetBounds(0, 0, 2000, 226);
  EXPECT_EQ(tree.ItemHintAt(100, 110, area), "");
}

// A cut-off row ends in "…": the last ink of the row is a dot low in the
// line, not the cut edge of a letter.
TEST_F(TreeViewTest, CutOffRowEndsWithAnEllipsis) {
  // The ink test counts pixels whose green channel exceeds 0xB0, which the white text reaches.
  tree.SetColor(0x646400);
  tree.Font().Color = clWhite;
  tree.Font().Style = fsBold;
  Row("C")->SetText("Управление результатами викторин и многое другое");
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 226);
  cairo_t* cr = cairo_create(s);
  int lastColumn = -1, top = 0, bottom = -1;
  {
    TCanvas canvas(cr);
    tree.PaintTo(canvas);
    auto ink = [&](int x, int y) { return Green(canvas.Pixel(x, y)) > 0xB0; };
    // Finds the rightmost column carrying any ink in C's row (y 100..149).
    for (int x = 0; x < 200; ++x)
      for (int y = 100; y < 150; ++y)
        if (ink(x, y)) lastColumn = x;
    ASSERT_GE(lastColumn, 0);
    top = 150;
    // Measures how far the ink in that last column reaches from top to bottom.
    for (int y = 100; y < 150; ++y)
      if (ink(lastColumn, y)) {
        top = std::min(top, y);
        bottom = y;
      }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  // Ink stopping short of column 199 shows the text was ended before the edge rather than clipped
  // there.
  EXPECT_LT(lastColumn, 199);
  EXPECT_LE(bottom - top, 3) << "a letter cut off, not a dot";
  EXPECT_GT(top, 125) << "the dot stands on the line";
}

}  // namespace
