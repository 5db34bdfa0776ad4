/*
 * Builds, lays out, fills and draws the catalog panel: the two stock thumbnails, the splitter, and
 * the tree and list with their headings and scroll panels. The loaders empty both trees through
 * ResetTrees, read folder names under a TTeacherCatalogHold, then sort the rows. ShowFromFirstRow
 * then selects the first row. That selection fires TreeViewTVChange, which loads the slide or quiz
 * list. Selecting a slide row in turn fires ListTVChange, which loads and shows that slide. Layout
 * is recomputed whenever the panel resizes or the splitter is dragged, and both trees are
 * owner-drawn.
 */
#include "ui/catalog/catalog.h"

#include <algorithm>
#include <set>
#include <utility>

#include "controls/gbutton.h"
#include "controls/gscrollbar.h"
#include "datastore/catalog_listing.h"
#include "datastore/global_path.h"
#include "datastore/line_file.h"
#include "datastore/slide.h"
#include "datastore/teacher_rename_record.h"
#include "datastore/teachers.h"
#include "datastore/tema.h"
#include "toolkit/guard.h"
#include "toolkit/image_list.h"
#include "toolkit/jpeg.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/tree_view.h"
#include "ui/catalog/catalog_area.h"
#include "ui/catalog/thumbnail.h"
#include "ui/common/draw_text.h"
#include "ui/common/scroll_bars.h"
#include "ui/common/slide_kind_glyphs.h"
#include "ui/palette.h"
#include "ui/shell/teacher_catalog_hold.h"
#include "ui/shell/window.h"
#include "ui/tree_rows.h"

// ------------------------------------------------------------ pictures

namespace {

// Every stock picture starts as a thumbnail-sized bitmap filled with the window colour; draw then
// paints over it with antialiasing on.
TBitmap StockPicture(const std::function<void(TCanvas&)>& draw) {
  TBitmap bmp(kThumbnailWidth, kThumbnailHeight);
  TCanvas& c = bmp.Canvas();
  c.Brush.Color = kWindowColor;
  c.Brush.Style = bsSolid;
  c.FillRect(0, 0, kThumbnailWidth, kThumbnailHeight);
  c.Antialias = true;
  draw(c);
  bmp.Changed();
  return bmp;
}

}  // namespace

TBitmap GraphSlidePicture() {
  return StockPicture([](TCanvas& c) {
    // The glyph coordinates are pixels inside the thumbnail bitmap.
    DrawBarsGlyph(c, {.AxisX = 22,
                      .AxisTop = 8,
                      .AxisRight = 80,
                      .Baseline = 52,
                      .BarLeft = 30,
                      .BarStep = 16,
                      .BarWidth = 12,
                      .BarBase = 50,
                      .Heights = {24, 38, 16}});
  });
}

TBitmap AudioSlidePicture() {
  return StockPicture([](TCanvas& c) {
    DrawNotesGlyph(c, {.FirstHead = Rect(34, 38, 48, 50),
                       .SecondHead = Rect(56, 34, 70, 46),
                       .Stems = {Point(46, 44), Point(46, 12), Point(68, 8), Point(68, 40)},
                       .HeadPenWidth = 1,
                       .StemPenWidth = 3});
  });
}

// ------------------------------------------------------------ splitter

TSplitter::TSplitter() {
  // The north-south sizing cursor matches the bar's vertical-only drag.
  SetCursor(crSizeNS);
  SetColor(clTeal);
}

void TSplitter::Paint(TCanvas& Canvas) {
  Canvas.Brush.Color = Color();
  Canvas.FillRect(ClientRect());
}

void TSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    dragging_ = true;
    // grabY_ is the press point in the splitter's own coordinates, so later moves are measured
    // against where it was grabbed.
    grabY_ = Y;
  }
  TGraphicControl::MouseDown(Button, Shift, X, Y);
}

void TSplitter::MouseMove(TShiftState Shift, int X, int Y) {
  // The splitter does not move itself; it reports a new top, and the handler re-lays the panel.
  // For example, Top 200, grabbed at Y 3, pointer now at Y 13 reports 210.
  if (dragging_ && Y != grabY_ && OnMoved) OnMoved(Top() + Y - grabY_);
  TGraphicControl::MouseMove(Shift, X, Y);
}

void TSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Releasing any button ends the drag.
  dragging_ = false;
  TGraphicControl::MouseUp(Button, Shift, X, Y);
}

// ------------------------------------------------------------ the area

namespace {

// Row heights for topic or teacher rows, slide rows (tall enough for a thumbnail), and quiz rows.
constexpr int kTopicRowHeight = 50;
constexpr int kSlideRowHeight = 70;
constexpr int kQuizRowHeight = 50;
// Panel geometry: the back button's row, headings 32 high, the bars 15 wide.
constexpr int kCatalogMargin = 10;
constexpr int kCatalogTop = 52;
constexpr int kHeadingHeight = 32;
constexpr int kBarWidth = 15;
constexpr int kSplitterHeight = 6;
constexpr int kMinTreeHeight = 50;

void SetupTree(TTreeView& tv) {
  tv.SetColor(kPanelColor);
  tv.DefaultItemHeight = 24;
  tv.Indent = 19;
  tv.Font().Name = "Segoe UI";
  tv.Font().Size = 16;
  tv.Font().Color = clWhite;
  tv.SelectionColor = kSelectColor;
}

std::shared_ptr<TLabel> Heading(TWinControl* parent) {
  auto l = std::make_shared<TLabel>();
  l->SetParent(parent);
  l->Font().Style = fsBold;
  l->Font().Size = 13;
  l->Font().Color = kLightText;
  l->Layout = tlCenter;
  l->SetHeight(kHeadingHeight);
  return l;
}

}  // namespace

void TCatalogArea::CreateCatalogControls() {
  // An existing topic tree means the controls were built already, so repeated calls from the
  // loaders are harmless.
  if (TreeViewTV) return;
  TPanel* panel = links_.CatalogPanel;
  TreeViewL = Heading(panel);
  ListL = Heading(panel);

  TreeViewTV = std::make_shared<TTreeView>();
  TreeViewTV->SetParent(panel);
  SetupTree(*TreeViewTV);
  // RowSelect is set only on the topic tree.
  TreeViewTV->RowSelect = true;
  ListTV = std::make_shared<TTreeView>();
  ListTV->SetParent(panel);
  SetupTree(*ListTV);

  TreeViewScrollP = std::make_shared<TPanel>();
  TreeViewScrollP->SetParent(panel);
  TreeViewScrollP->SetColor(clTeal);
  ListScrollP = std::make_shared<TPanel>();
  ListScrollP->SetParent(panel);
  ListScrollP->SetColor(clTeal);
  TreeViewGSB = std::make_shared<TGScrollBar>();
  TreeViewGSB->SetParent(TreeViewScrollP.get());
  ListGSB = std::make_shared<TGScrollBar>();
  ListGSB->SetParent(ListScrollP.get());

  HSplitter = std::make_shared<TSplitter>();
  HSplitter->SetParent(panel);
  HSplitter->OnMoved = [this](int top) {
    // The splitter's top is turned into a tree height by subtracting the tree's own top
    // (kCatalogTop + kHeadingHeight = 84); a top of 284 gives 200, which the layout then clamps.
    CatalogTreeHeight = top - (kCatalogTop + kHeadingHeight);
    SetCatalogControlsPosition();
  };

  ListCashIL = std::make_shared<TImageList>(kThumbnailWidth, kThumbnailHeight);
  ListIL = std::make_shared<TImageList>(kThumbnailWidth, kThumbnailHeight);
  // The blank picture at index 0 puts the graph picture at index 1 and the audio picture at index
  // 2, the indices LoadList draws.
  ListIL->Add(TBitmap(kThumbnailWidth, kThumbnailHeight));
  ListIL->Add(GraphSlidePicture());
  ListIL->Add(AudioSlidePicture());

  TreeViewTV->OnChange = [this](TObject*, TTreeNode* n) { TreeViewTVChange(n); };
  TreeViewTV->OnAdvancedCustomDrawItem = [this](TTreeView*, TCanvas& c, TTreeNode* n,
                                                const TRect& full, const TRect& text) {
    TreeViewTVAdvancedCustomDrawItem(c, n, full, text);
  };
  ListTV->OnChange = [this](TObject*, TTreeNode* n) { ListTVChange(n); };
  ListTV->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    ListTVMouseDown(b, s, x, y);
  };
  ListTV->OnClick = [this](TObject*) { ListTVClick(); };
  // A double-click on a quiz row starts that quiz.
  ListTV->OnDblClick = [this](TObject*) { links_.ListTVDblClick(); };
  ListTV->OnAdvancedCustomDrawItem = [this](TTreeView*, TCanvas& c, TTreeNode* n, const TRect& full,
                                            const TRect& text) {
    ListTVAdvancedCustomDrawItem(c, n, full, text);
  };
  // Binding dereferences both trees and both bars, so it must come after they are made.
  BindCatalogScrolling();

  panel->OnResize = [this](TObject*) { SetCatalogControlsPosition(); };
  SetCatalogControlsPosition();
}

void TCatalogArea::SetCatalogControlsPosition() {
  // Resize events before the controls exist are ignored.
  if (!TreeViewTV) return;
  TPanel* panel = links_.CatalogPanel;
  const int width = panel->Width();
  const int height = panel->Height();
  // Each tree leaves room for both margins, the scroll bar and a 5-pixel gap.
  const int treeWidth = width - 2 * kCatalogMargin - kBarWidth - 5;
  // Both trees share what the headings and the splitter leave: two fifths
  // to the topics unless the splitter was dragged.
  const int free =
      std::max(0, height - kCatalogTop - 2 * kHeadingHeight - kSplitterHeight - kCatalogMargin);
  int treeHeight = CatalogTreeHeight > 0 ? CatalogTreeHeight : free * 2 / 5;
  // The tree keeps at least 50 pixels (or all of free if less), and the list keeps 50 when there
  // is room; the upper bound is never below the lower one, as std::clamp requires. For height 600,
  // free is 468, the default is 187, and it stays inside [50, 418].
  treeHeight = std::clamp(treeHeight, std::min(kMinTreeHeight, free),
                          std::max(std::min(kMinTreeHeight, free), free - kMinTreeHeight));
  int top = kCatalogTop;
  TreeViewL->SetBounds(kCatalogMargin, top, TreeViewL->Width(), kHeadingHeight);
  top += kHeadingHeight;
  TreeViewTV->SetBounds(kCatalogMargin, top, treeWidth, treeHeight);
  TreeViewScrollP->SetBounds(width - kCatalogMargin - kBarWidth, top, kBarWidth, treeHeight);
  TreeViewGSB->SetBounds(0, 0, kBarWidth, treeHeight);
  top += treeHeight;
  HSplitter->SetBounds(0, top, width, kSplitterHeight);
  top += kSplitterHeight;
  ListL->SetBounds(kCatalogMargin, top, ListL->Width(), kHeadingHeight);
  top += kHeadingHeight;
  // The list takes whatever is left down to the bottom margin, and never a negative height.
  const int listHeight = std::max(0, height - kCatalogMargin - top);
  ListTV->SetBounds(kCatalogMargin, top, treeWidth, listHeight);
  ListScrollP->SetBounds(width - kCatalogMargin - kBarWidth, top, kBarWidth, listHeight);
  ListGSB->SetBounds(0, 0, kBarWidth, listHeight);
  // The edit rows follow their headings.
  links_.PlaceEditRows();
}

namespace {

// The heading's width follows its caption, so the edit buttons beside it
// line up after the text.
void SetHeading(TLabel& label, const std::string& caption) {
  label.SetCaption(caption);
  // The height is set again after autosize is turned on, keeping the heading kHeadingHeight high.
  label.SetAutoSize(true);
  label.SetHeight(kHeadingHeight);
}

}  // namespace

void TCatalogArea::ResetTrees(const std::string& treeHeading, const std::string& listHeading,
                              bool editRows) {
  CreateCatalogControls();
  SetHeading(*TreeViewL, treeHeading);
  SetHeading(*ListL, listHeading);
  links_.SetEditRowsVisible(editRows);
  // The shown slide is cleared along with the trees, so no slide from the old rows stays on
  // screen.
  w_.ShowSlide(nullptr);
  TreeViewTV->Clear();
  ListTV->Clear();
}

void TCatalogArea::ShowFromFirstRow(TTreeView& TV, TGScrollBar& bar) {
  // The bar is updated first; selecting the first row then fires the tree's OnChange, which loads
  // what that row stands for.
  UpdateTreeViewScrollBar(&TV, &bar, S().FUpdatingScrollBar);
  // An empty tree selects nothing, which leaves the list empty too.
  if (TV.TopLevelCount() > 0) TV.SetSelected(TV.GetFirstNode());
}

void TCatalogArea::LoadTreeView() {
  ResetTrees("  ТЕМЫ", "  СЛАЙДЫ", true);
  {
    // Read whole under the teacher's current name.
    const TTeacherCatalogHold teacher(w_);
    const std::string catalog = TeacherFolderPath(teacher.Name());
    // A teacher without a catalog folder gets an empty topic tree.
    if (DirectoryExists(catalog)) {
      for (const std::string& topic : ListSubfolders(catalog)) {
        TTreeNode* t = TreeViewTV->Add(topic);
        t->SetHeight(kTopicRowHeight);
        // Only two levels are read: topics and their subtopics.
        for (const std::string& sub : ListSubfolders(catalog + "/" + topic))
          TreeViewTV->AddChild(t, sub)->SetHeight(kTopicRowHeight);
      }
    }
  }
  TreeViewTV->AlphaSort();
  // Sorting and collapsing come before the first row is selected, so the first alphabetical topic
  // is the one loaded.
  TreeViewTV->FullCollapse();
  ShowFromFirstRow(*TreeViewTV, *TreeViewGSB);
}

void TCatalogArea::LoadVictorinaTreeView() {
  ResetTrees("  УЧИТЕЛЯ", "  ВИКТОРИНЫ", false);
  // The teachers as the list holds them now, each that has a catalog folder
  // (where another copy's rename of him may have moved it meanwhile): a
  // folder that no listed teacher has is nobody's quiz catalog.
  TTeachers& teachers = *S().Teachers;
  teachers.Reload();
  std::set<std::string> shown;
  for (std::int32_t i = 0; i < teachers.Count(); ++i) {
    const std::string name = teachers.GetById(i).TeacherName;
    // Names that cannot be folders, and names already listed, are skipped.
    if (!TTema::IsFolderName(name) || shown.count(name) != 0) continue;
    // The folder is looked up under TeacherCatalogName of the name, while the row shows the name
    // itself; LoadVictorinaList makes the same lookup from the row text.
    if (!DirectoryExists(TeacherFolderPath(TeacherCatalogName(name)))) continue;
    shown.insert(name);
    TreeViewTV->Add(name)->SetHeight(kTopicRowHeight);
  }
  TreeViewTV->AlphaSort();
  TreeViewTV->FullCollapse();
  ShowFromFirstRow(*TreeViewTV, *TreeViewGSB);
}

void TCatalogArea::CatalogOpening() {
  if (S().Mode != mStudentVictorina) return;
  // Both choices are read before the reload, which clears both trees.
  const std::optional<std::string> teacher = SelectedTreeRowText();
  const std::optional<std::string> quiz = SelectedListTopRowText();
  // keptQuiz_ is set only after this reload, so the automatic load of the first teacher does not
  // consume it.
  LoadVictorinaTreeView();
  if (!teacher) return;
  // The student's choice stays chosen while her teacher and quiz are there:
  // the quiz once her teacher's quizzes are listed again.
  if (quiz) keptQuiz_ = {*teacher, *quiz};
  for (TTreeNode* n = TreeViewTV->GetFirstNode(); n; n = n->GetNextSibling())
    if (n->Text() == *teacher) TreeViewTV->SetSelected(n);
}

void TCatalogArea::LoadList(const std::string& tema, const std::string& podtema) {
  CreateCatalogControls();
  w_.ShowSlide(nullptr);
  ListTV->Clear();
  ListCashIL->Clear();
  // Lectures list .d files and quizzes list .v files.
  const std::string ext = S().Mode == mTeacherDemonstration ? ".d" : ".v";
  std::string folder;
  std::vector<std::string> files;
  {
    // The slides listed under the teacher's current name. Their pictures are
    // read after: a rename meanwhile costs a thumbnail, never a row.
    const TTeacherCatalogHold teacher(w_);
    folder = TTema::GetPath(teacher.Name(), tema, podtema);
    files = ListFilesEndingIn(folder, ext);
  }
  // A picture that cannot be decoded leaves its row an empty thumbnail; the
  // list is still filled, sorted and selected, and the error shown.
  std::string pictureError, pictureDetail;
  int badPictures = 0;
  ListTV->BeginUpdate();
  for (const std::string& file : files) {
    // The two-character extension is dropped from the row text: "intro.d" shows as "intro".
    TTreeNode* row = ListTV->Add(DropLastChars(file, 2));
    row->SetHeight(kSlideRowHeight);
    const std::string path = folder + "/" + file;
    TBitmap thumb(kThumbnailWidth, kThumbnailHeight);
    // Filled with the key colour first, so AddMasked makes unpainted parts transparent.
    thumb.Canvas().Brush.Color = kThumbnailKeyColor;
    thumb.Canvas().FillRect(0, 0, kThumbnailWidth, kThumbnailHeight);
    if (FileExists(path + ".jpg")) {
      try {
        MakeThumbnail(path + ".jpg", thumb);
      } catch (const EJpegError& e) {
        // All failures are counted, but only the first one's text is kept.
        if (badPictures++ == 0) {
          pictureError = e.what();
          pictureDetail = e.Detail();
        }
      }
    }
    // A .g file puts the graph picture (1) over the thumbnail and an .mp3 file puts the audio
    // picture (2) over it, each drawn on a cleared canvas; with both, the audio picture is the one
    // left.
    for (int stock : {1, 2}) {
      if (!FileExists(path + (stock == 1 ? ".g" : ".mp3"))) continue;
      thumb.Canvas().FillRect(0, 0, kThumbnailWidth, kThumbnailHeight);
      ListIL->Draw(thumb.Canvas(), 0, 0, stock);
    }
    // Each row keeps its own image index, so the sort below does not separate rows from their
    // thumbnails.
    row->SetImageIndex(ListCashIL->AddMasked(thumb, kThumbnailKeyColor));
  }
  ListTV->AlphaSort();
  ListTV->EndUpdate();
  // Reported before the first row is selected: the error box runs the event
  // loop, which would otherwise show that slide, and any error of its own,
  // while this box is still open.
  if (badPictures > 0) {
    // Three bad pictures give the first error with " (+2)" added.
    const std::string more = badPictures == 1 ? "" : " (+" + std::to_string(badPictures - 1) + ")";
    ReportError(pictureError + more, pictureDetail + more);
  }
  ShowFromFirstRow(*ListTV, *ListGSB);
}

void TCatalogArea::LoadVictorinaList(const std::string& FTeacher) {
  CreateCatalogControls();
  w_.ShowSlide(nullptr);
  ListTV->Clear();
  for (const std::string& row : ListQuizRows(TeacherFolderPath(TeacherCatalogName(FTeacher))))
    ListTV->Add(row)->SetHeight(kQuizRowHeight);
  ListTV->AlphaSort();
  ShowFromFirstRow(*ListTV, *ListGSB);
  // std::exchange clears the kept pair on every load, so it is used at most once, and only for the
  // teacher it was kept for.
  const std::optional<std::pair<std::string, std::string>> kept = std::exchange(keptQuiz_, {});
  if (!kept || kept->first != FTeacher) return;
  for (TTreeNode* n = ListTV->GetFirstNode(); n; n = n->GetNextSibling())
    if (n->Text() == kept->second) ListTV->SetSelected(n);
}

void TCatalogArea::TreeViewTVChange(TTreeNode* Node) {
  auto& s = S();
  if (!Node) return;
  if (TeacherBrowsesSlides(s.Mode)) {
    // While a slide is made or edited, clicking another topic does not redirect that slide's
    // topic.
    if (s.SlideMaking || s.SlideEditing) return;
    if (Node->Level() == 1) {
      s.Slide->Tema = Node->Parent()->Text();
      s.Slide->Podtema = Node->Text();
    } else {
      s.Slide->Tema = Node->Text();
      s.Slide->Podtema.clear();
    }
    // The new list has no slide chosen until its first row is selected.
    s.Slide->Name.clear();
    LoadList(s.Slide->Tema, s.Slide->Podtema);
  } else if (s.Mode == mStudentVictorina && Node->Level() == 0) {
    LoadVictorinaList(Node->Text());
  }
}

void TCatalogArea::ListTVChange(TTreeNode* Node) {
  auto& s = S();
  if (!Node || !TeacherBrowsesSlides(s.Mode) || Node->Level() != 0) return;
  if (s.SlideMaking || s.SlideEditing) return;
  s.Slide->Name = Node->Text();
  // Copies: loading clears the slide whose fields would otherwise be the
  // arguments.
  const std::string tema = s.Slide->Tema, podtema = s.Slide->Podtema, name = s.Slide->Name;
  {
    const TTeacherCatalogHold teacher(w_);
    // The slide file is read under the hold, and shown only after the hold ends.
    s.Slide->LoadFromFile(teacher.Name(), tema, podtema, name, s.Slide->GetExtension());
  }
  w_.ShowSlide(s.Slide.get());
}

void TCatalogArea::ListTVMouseDown(TMouseButton, TShiftState, int X, int Y) {
  // The press position is kept because the click event carries no coordinates.
  ListXClick = X;
  ListYClick = Y;
}

void TCatalogArea::ListTVClick() {
  // A click below the last row leaves the selection as it was.
  if (TTreeNode* n = RowInside(*ListTV, ListXClick, ListYClick)) ListTV->SetSelected(n);
}

int TCatalogArea::SelectedSlideRow() const {
  TTreeNode* row = ListTV ? ListTV->Selected() : nullptr;
  return row ? row->Index() : -1;
}

int TCatalogArea::SlideRowCount() const {
  return ListTV ? ListTV->TopLevelCount() : 0;
}

void TCatalogArea::SelectSlideBeside(int step) {
  if (!ListTV) return;
  TTreeNode* row = ListTV->Selected();
  if (!row || row->Level() != 0) return;
  // Steps outside the list do nothing: step -1 from row 0 gives k = -1.
  const int k = row->Index() + step;
  // Selecting the row makes the catalog load and show that slide.
  if (k >= 0 && k < ListTV->TopLevelCount()) ListTV->SetSelected(ListTV->TopLevel(k));
}

std::optional<std::string> TCatalogArea::SelectedListTopRowText() const {
  TTreeNode* row = ListTV ? ListTV->Selected() : nullptr;
  if (!row || row->Level() != 0) return std::nullopt;
  return row->Text();
}

std::optional<std::string> TCatalogArea::SelectedTreeRowText() const {
  TTreeNode* row = TreeViewTV ? TreeViewTV->Selected() : nullptr;
  if (!row) return std::nullopt;
  return row->Text();
}

void TCatalogArea::ListTVAdvancedCustomDrawItem(TCanvas& Canvas, TTreeNode* Node, const TRect& Full,
                                                const TRect& Text) {
  const int mode = S().Mode;
  Canvas.Brush.Style = bsSolid;
  // A selected row is filled with the selection colour, any other row with the list's background.
  Canvas.Brush.Color = Node->Selected() ? kSelectColor : ListTV->Color();
  Canvas.FillRect(Full);
  Canvas.Font = ListTV->Font();
  Canvas.Font.Style = fsBold;
  Canvas.Font.Color = clWhite;
  const int width = ListTV->Width();
  if (TeacherBrowsesSlides(mode)) {
    // The text stops 110 pixels short of the right edge, leaving room for the thumbnail drawn at
    // width - 105.
    DrawText(Canvas, Node->Text(),
             Rect(ListTV->Indent, Text.Top + 5, width - 110, Text.Bottom - 5));
    if (Node->Level() == 0) ListCashIL->Draw(Canvas, width - 105, Text.Top + 5, Node->ImageIndex());
  } else if (mode == mStudentVictorina) {
    // Quiz rows have no thumbnail, so their text runs almost to the edge.
    DrawText(Canvas, Node->Text(), Rect(ListTV->Indent, Text.Top + 5, width - 5, Text.Bottom - 5));
  }
}

void TCatalogArea::TreeViewTVAdvancedCustomDrawItem(TCanvas& Canvas, TTreeNode* Node,
                                                    const TRect& Full, const TRect& Text) {
  const TColor rowColor = Node->Selected() ? kSelectColor : TreeViewTV->Color();
  Canvas.Brush.Style = bsSolid;
  Canvas.Brush.Color = rowColor;
  Canvas.FillRect(Full);
  Canvas.Pen.Color = clWhite;
  Canvas.Brush.Color = clWhite;
  Canvas.Font = TreeViewTV->Font();
  // Topics are drawn bold and subtopics plain.
  Canvas.Font.Style = Node->Level() == 0 ? fsBold : 0;
  // Only a topic with subtopics gets a triangle: it points down when expanded and right when
  // collapsed.
  if (Node->Level() == 0 && Node->HasChildren()) {
    const int l = Full.Left, t = Full.Top;
    if (Node->Expanded())
      Canvas.Polygon({Point(l + 2, t + 9), Point(l + 12, t + 9), Point(l + 8, t + 19)});
    else
      Canvas.Polygon({Point(l + 2, t + 9), Point(l + 12, t + 15), Point(l + 2, t + 19)});
  }
  // The brush returns to the row colour so the text background matches the row, not the white
  // triangle.
  Canvas.Brush.Color = rowColor;
  Canvas.Font.Color = clWhite;
  DrawText(Canvas, Node->Text(),
           Rect(TreeViewTV->Indent, Text.Top + 5, TreeViewTV->Width() - 5, Text.Bottom - 5));
}
