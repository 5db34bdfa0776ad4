/*
 * Tests the catalog panel of the main window: the topic tree and the slide list, which rows each
 * mode lists and in what order, how rows and thumbnails paint, the scroll bars, the splitter and
 * clicks. Each test first builds files under a freshly cleared data root, then creates the window
 * through the fixture and enters a mode. Slide loading is awaited by pumping the event loop until
 * the current slide's name changes. Errors reported through the error reporter are collected in
 * errors_, and a few tests watch the real error boxes instead.
 */
#include "ui/catalog/catalog.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtkmm/main.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "controls/gbutton.h"
#include "controls/gscrollbar.h"
#include "datastore/slide.h"
#include "support/relaunch.h"
#include "support/screen.h"
#include "toolkit/bitmap.h"
#include "toolkit/guard.h"
#include "toolkit/image_list.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/tree_view.h"
#include "ui/catalog/catalog_area.h"
#include "ui/catalog/thumbnail.h"
#include "ui/common/jpeg_file.h"
#include "ui/common/scroll_bars.h"
#include "ui/error_box_watch.h"
#include "ui/layout/layout_area.h"
#include "ui/main/main_form.h"
#include "ui/menu/menu_area.h"

namespace fs = std::filesystem;

namespace {

using zelmora::test::Pump;

// Waits by pumping events until cond holds, with a three-second limit and a 2 ms interval; the
// result is false if the limit is reached first.
bool PumpUntil(const std::function<bool()>& cond) {
  return zelmora::test::PumpUntil(cond, std::chrono::seconds(3), std::chrono::milliseconds(2));
}

void Touch(const std::string& path, const std::string& content = "x") {
  // Creates the parent folders first, so a test can name a file deep in a topic that does not
  // exist yet.
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << content;
}

// A solid picture as a JPEG file.
void Picture(const std::string& path, int w, int h, TColor color) {
  fs::create_directories(fs::path(path).parent_path());
  // Fills the whole w by h bitmap with one colour, which lets the thumbnail tests find that colour
  // at any point inside the scaled picture.
  TBitmap bmp(w, h);
  bmp.Canvas().Brush.Color = color;
  bmp.Canvas().FillRect(0, 0, w, h);
  SaveJpegFile(bmp, path);
}

std::vector<std::string> RowTexts(TTreeView& tv) {
  std::vector<std::string> out;
  // Only top-level rows are walked, following siblings, so a topic's subtopics are not included.
  for (TTreeNode* n = tv.GetFirstNode(); n; n = n->GetNextSibling()) out.push_back(n->Text());
  return out;
}

// ------------------------------------------------------------ the main window

constexpr const char* kTeacher = "Иван";

class CatalogWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from an empty data root, so files from one test never reach the next.
    zelmora::test::ClearDataRoot();
    catalog_ = zelmora::test::DataRoot() + "/teacher/" + kTeacher;
    // Errors go into errors_ instead of a box; the previous reporter is kept so TearDown can put
    // it back.
    previousReporter_ = SetErrorReporter([this](const std::string& m) { errors_.push_back(m); });
  }
  void TearDown() override {
    // The window is destroyed and its pending events are pumped while this test's reporter is
    // still installed; only after that is the previous reporter restored.
    main_.reset();
    Pump();
    SetErrorReporter(previousReporter_);
  }
  TMainF& Main() {
    // The window is made lazily, so a test can write its files before the window first reads the
    // data root.
    if (!main_) {
      main_ = std::make_unique<TMainF>();
      main_->FormCreate();
      Pump();
    }
    return *main_;
  }
  // Logs the teacher in and enters a mode through ShowMode.
  void Enter(std::int32_t mode) {
    TMainF& m = Main();
    m.State.Teacher.TeacherName = kTeacher;
    m.State.UserType = utTeacher;
    m.State.Mode = mode;
    // ShowMode is the only step that applies the mode here; the teacher name and user type have to
    // be set before it, because the catalog folder depends on them.
    m.ShowMode();
    Pump();
  }
  // Counts the list's selection reports, passing them on.
  void CountListReports() {
    auto original = Main().Catalog->ListTV->OnChange;
    // The wrapper records each report, using "(none)" for a null node, and then calls the handler
    // it replaced, so selection still loads slides as usual.
    Main().Catalog->ListTV->OnChange = [this, original](TObject* s, TTreeNode* n) {
      reported_.push_back(n ? n->Text() : "(none)");
      original(s, n);
    };
  }
  TColor ListPixel(int x, int y) {
    TTreeView& tv = *Main().Catalog->ListTV;
    // The list is painted off screen onto an image surface of its own size; the pixel read back is
    // what the list draws, whether or not it is visible.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, tv.Width(), tv.Height());
    cairo_t* cr = cairo_create(s);
    TColor c;
    {
      // The canvas is scoped so that it is finished before the context and surface it draws on are
      // destroyed below.
      TCanvas canvas(cr);
      tv.PaintTo(canvas);
      c = canvas.Pixel(x, y);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return c;
  }

  std::string catalog_;
  std::unique_ptr<TMainF> main_;
  std::vector<std::string> errors_;
  std::vector<std::string> reported_;
  TErrorReporter previousReporter_;
};

TEST_F(CatalogWindow, LectureEditingListsSortedTopicsAndShowsTheFirstSlide) {
  fs::create_directories(catalog_ + "/b");
  // The hidden folder must not appear as a topic, while the hidden-looking slide ".s.d" must
  // appear; "a.v" is a quiz question, which demonstration mode does not list.
  fs::create_directories(catalog_ + "/.hidden");
  for (const char* f : {"b.d", "a.d", "Б.d", "a.v", ".s.d"}) Touch(catalog_ + "/a/" + f);
  Picture(catalog_ + "/a/a.d.jpg", 50, 30, clRed);
  fs::create_directories(catalog_ + "/a/sub2");
  fs::create_directories(catalog_ + "/a/sub1");
  Enter(mTeacherDemonstration);
  TMainF& m = Main();

  EXPECT_EQ(m.Catalog->TreeViewL->Caption(), "  ТЕМЫ");
  EXPECT_EQ(m.Catalog->ListL->Caption(), "  СЛАЙДЫ");
  EXPECT_TRUE(m.Layout->TreeViewAddTemaGB->Visible());
  EXPECT_TRUE(m.Layout->ListEditGB->Visible());
  EXPECT_EQ(m.Layout->ListAddGB->Top(), m.Catalog->ListL->Top());
  EXPECT_EQ(RowTexts(*m.Catalog->TreeViewTV), (std::vector<std::string>{"a", "b"}));
  TTreeNode* a = m.Catalog->TreeViewTV->GetFirstNode();
  ASSERT_EQ(a->Count(), 2);
  EXPECT_EQ(a->Item(0)->Text(), "sub1");
  EXPECT_FALSE(a->Expanded());
  EXPECT_EQ(a->Height(), 50);
  EXPECT_EQ(m.Catalog->TreeViewTV->Selected(), a);

  // ".s" sorts before "a", so it is the first slide, which gets loaded when the first topic is
  // selected.
  ASSERT_TRUE(PumpUntil([&] { return m.State.Slide->Name == ".s"; }));
  EXPECT_EQ(RowTexts(*m.Catalog->ListTV), (std::vector<std::string>{".s", "a", "b", "Б"}));
  EXPECT_EQ(m.Catalog->ListTV->GetFirstNode()->Height(), 70);
  EXPECT_EQ(m.State.Slide->Tema, "a");
  EXPECT_EQ(m.State.Slide->Podtema, "");
  // The cache holds four images, one per listed slide.
  EXPECT_EQ(m.Catalog->ListCashIL->Count(), 4);

  // A subtopic row lists its own folder.
  Touch(catalog_ + "/a/sub1/only.d");
  m.Catalog->TreeViewTV->SetSelected(a->Item(0));
  ASSERT_TRUE(PumpUntil([&] { return m.State.Slide->Name == "only"; }));
  EXPECT_EQ(m.State.Slide->Tema, "a");
  EXPECT_EQ(m.State.Slide->Podtema, "sub1");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(CatalogWindow, SelectingAnotherRowAfterAFillLoadsExactlyOneSlide) {
  for (const char* f : {"c.d", "a.d", "b.d", "d.d"}) Touch(catalog_ + "/T/" + f, f);
  Enter(mTeacherDemonstration);
  TMainF& m = Main();
  ASSERT_TRUE(PumpUntil([&] { return m.State.Slide->Name == "a"; }));
  CountListReports();

  // As saving a new slide does: refill, then select the saved row, which
  // sorts third.
  m.Catalog->LoadList("T", "");
  // After the refill the rows are a, b, c, d, so the third row is "c".
  TTreeNode* third = m.Catalog->ListTV->GetFirstNode()->GetNextSibling()->GetNextSibling();
  m.Catalog->ListTV->SetSelected(third);
  Pump();
  // Only one report arrives: the refill itself produces no selection report here, so only one
  // slide is loaded.
  EXPECT_EQ(reported_, (std::vector<std::string>{"c"}));
  EXPECT_EQ(m.State.Slide->Name, "c");
}

TEST_F(CatalogWindow, QuizEditingListsOnlyQuestionsAndMakingASlideFreezesTheCatalog) {
  for (const char* f : {"q2.v", "q1.v", "lecture.d"}) Touch(catalog_ + "/T/" + f);
  Touch(catalog_ + "/U/other.v");
  Enter(mTeacherVictorina);
  TMainF& m = Main();
  ASSERT_TRUE(PumpUntil([&] { return m.State.Slide->Name == "q1"; }));
  EXPECT_EQ(RowTexts(*m.Catalog->ListTV), (std::vector<std::string>{"q1", "q2"}));

  // While a slide is being made, choosing another topic or row leaves both the list and the
  // current slide as they were.
  m.State.SlideMaking = true;
  m.Catalog->TreeViewTV->SetSelected(m.Catalog->TreeViewTV->GetFirstNode()->GetNextSibling());
  m.Catalog->ListTV->SetSelected(m.Catalog->ListTV->GetFirstNode()->GetNextSibling());
  Pump();
  EXPECT_EQ(RowTexts(*m.Catalog->ListTV), (std::vector<std::string>{"q1", "q2"}));
  EXPECT_EQ(m.State.Slide->Name, "q1");
  EXPECT_EQ(m.State.Slide->Tema, "T");
}

TEST_F(CatalogWindow, QuizTakingListsTeachersAndTheirQuizzes) {
  Touch(catalog_ + "/T/q.v");
  Touch(catalog_ + "/T/S1/q.v");
  Touch(catalog_ + "/T/S2/l.d");
  fs::create_directories(zelmora::test::DataRoot() + "/teacher/Анна");
  fs::create_directories(zelmora::test::DataRoot() + "/teacher/.trash");
  // A folder that no listed teacher has is nobody's quiz catalog.
  fs::create_directories(zelmora::test::DataRoot() + "/teacher/Бывший");
  // The teachers file holds three lines per teacher. Борис is listed but has no folder, Бывший has
  // a folder but is not listed, and .trash is hidden, so only Анна and Иван appear, sorted.
  Touch(zelmora::test::DataRoot() + "/teachers",
        "Иван\nФизика\n1\nАнна\nХимия\n2\nБорис\nБиология\n3\n");
  TMainF& m = Main();
  m.State.UserType = utStudent;
  m.State.Mode = mStudentVictorina;
  m.ShowMode();
  Pump();
  EXPECT_EQ(m.Catalog->TreeViewL->Caption(), "  УЧИТЕЛЯ");
  EXPECT_EQ(m.Catalog->ListL->Caption(), "  ВИКТОРИНЫ");
  EXPECT_FALSE(m.Layout->TreeViewEditGB->Visible());
  EXPECT_FALSE(m.Layout->ListAddGB->Visible());
  EXPECT_EQ(RowTexts(*m.Catalog->TreeViewTV), (std::vector<std::string>{"Анна", "Иван"}));
  // No teacher is selected yet, so the quiz list stays empty.
  EXPECT_TRUE(PumpUntil([&] { return m.Catalog->ListTV->TopLevelCount() == 0; }));

  m.Catalog->TreeViewTV->SetSelected(m.Catalog->TreeViewTV->GetFirstNode()->GetNextSibling());
  ASSERT_TRUE(PumpUntil([&] { return m.Catalog->ListTV->TopLevelCount() == 2; }));
  // The list shows the folders holding quiz files, as paths relative to the teacher; S2 holds only
  // a lecture slide and is left out.
  EXPECT_EQ(RowTexts(*m.Catalog->ListTV), (std::vector<std::string>{"T", "T/S1"}));
  EXPECT_EQ(m.Catalog->ListTV->Selected(), m.Catalog->ListTV->GetFirstNode());
  EXPECT_EQ(m.Catalog->ListTV->GetFirstNode()->Height(), 50);
}

TEST_F(CatalogWindow, UndecodablePictureGivesAnEmptyThumbnailAndOneMessageAfterTheFill) {
  Touch(catalog_ + "/T/b.d");
  Touch(catalog_ + "/T/b.d.jpg", "not a picture");
  Touch(catalog_ + "/T/c.d");
  Touch(catalog_ + "/T/c.d.jpg", "not a picture either");
  Touch(catalog_ + "/T/a.d");
  Picture(catalog_ + "/T/a.d.jpg", 200, 120, clRed);
  Enter(mTeacherDemonstration);
  TMainF& m = Main();
  ASSERT_TRUE(PumpUntil([&] { return m.State.Slide->Name == "a"; }));
  EXPECT_EQ(RowTexts(*m.Catalog->ListTV), (std::vector<std::string>{"a", "b", "c"}));
  // Two pictures cannot be decoded, yet only one message is reported, and it arrives after the
  // fill.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find(".d.jpg"), std::string::npos) << errors_[0];

  m.Catalog->ListTV->SetBounds(0, 0, 360, 300);
  // The list is 360 wide and the thumbnail column starts 105 from its right edge, so 360 - 105 +
  // 50 = 305 lands 50 pixels into the thumbnail.
  const int thumbX = 360 - 105 + 50;
  // Row a is selected; b and c show their row colour through empty thumbnails.
  const TColor red = ListPixel(thumbX, 5 + 30);
  EXPECT_GT(Red(red), 200);
  EXPECT_LT(Green(red), 60);
  EXPECT_EQ(ListPixel(thumbX, 70 + 5 + 30), 0x646400u);
  EXPECT_EQ(ListPixel(thumbX, 140 + 5 + 30), 0x646400u);
}

using zelmora::test::ErrorBoxWatch;

TEST_F(CatalogWindow, BrokenPictureOfTheFirstSlideShowsTheListErrorThenTheSlideError) {
  Touch(catalog_ + "/T/a.d", "2\n1\n\n\n\n\n\n\n0\n0\n0\n0\n0\n");
  Touch(catalog_ + "/T/a.d.jpg", "not a picture");
  TMainF& m = Main();
  m.Show();
  // The window is shown and the test waits until it is laid out at a real size before the error
  // boxes are watched.
  ASSERT_TRUE(PumpUntil([&] { return m.ClientHeight() > 500; }));
  // The real error boxes, with their own modal loops.
  ErrorBoxWatch boxes;
  Enter(mTeacherDemonstration);
  // Both boxes must have been shown and closed, and MostOpen of 1 means the second box appeared
  // only after the first had closed.
  ASSERT_TRUE(PumpUntil([&] { return boxes.Texts.size() == 2 && boxes.AllClosed(); }))
      << boxes.Texts.size() << " boxes";
  EXPECT_EQ(boxes.MostOpen, 1u);
  // The list's box (the thumbnail) first, then the slide's (the board).
  EXPECT_NE(boxes.Texts[0].find("a.d.jpg"), std::string::npos) << boxes.Texts[0];
  EXPECT_NE(boxes.Texts[1].find("a.d.jpg"), std::string::npos) << boxes.Texts[1];
  EXPECT_EQ(m.State.Slide->Name, "a");
  EXPECT_EQ(RowTexts(*m.Catalog->ListTV), (std::vector<std::string>{"a"}));
}

TEST_F(CatalogWindow, FoldersNamedLikeASlidesPictureOrChartAreNotTakenForThem) {
  Touch(catalog_ + "/T/a.d");
  // A folder named like a slide's attachment must be ignored: no error, and no picture or chart is
  // taken from it.
  fs::create_directories(catalog_ + "/T/a.d.jpg");
  Touch(catalog_ + "/T/b.d");
  fs::create_directories(catalog_ + "/T/b.d.g");
  Enter(mTeacherDemonstration);
  TMainF& m = Main();
  ASSERT_TRUE(PumpUntil([&] { return m.State.Slide->Name == "a"; }));
  EXPECT_EQ(RowTexts(*m.Catalog->ListTV), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(errors_.empty()) << errors_.front();

  // Row b, not selected, shows its row colour through an empty thumbnail.
  m.Catalog->ListTV->SetBounds(0, 0, 360, 300);
  EXPECT_EQ(ListPixel(360 - 105 + 50, 70 + 5 + 30), 0x646400u);
}

TEST_F(CatalogWindow, RowsPaintSelectionThumbnailsAndStockPictures) {
  Touch(catalog_ + "/T/a.d");
  // At 1000 by 300 the picture is wider than the thumbnail's shape, so scaling leaves bars above
  // and below it, and those bars are checked near the thumbnail's top.
  Picture(catalog_ + "/T/a.d.jpg", 1000, 300, clBlue);  // bars above and below
  Touch(catalog_ + "/T/b.d");
  Picture(catalog_ + "/T/b.d.jpg", 100, 60, clRed);
  Touch(catalog_ + "/T/b.d.g");  // picture and graph: the graph picture
  Touch(catalog_ + "/T/c.d");
  Touch(catalog_ + "/T/c.d.g");
  Touch(catalog_ + "/T/c.d.mp3");  // graph and audio: the audio picture
  Enter(mTeacherDemonstration);
  TMainF& m = Main();
  ASSERT_TRUE(PumpUntil([&] { return m.State.Slide->Name == "a"; }));
  m.Catalog->ListTV->SetBounds(0, 0, 360, 300);
  const int left = 360 - 105, top = 5;

  EXPECT_EQ(ListPixel(5, 35), 0xA4A400u);               // selected row
  EXPECT_EQ(ListPixel(5, 70 + 35), 0x646400u);          // other rows
  // The bar is drawn in the key colour, so the selected row's colour shows through it at the
  // thumbnail's top edge.
  EXPECT_EQ(ListPixel(left + 50, top + 5), 0xA4A400u);  // the key-coloured bar lets it through
  const TColor blue = ListPixel(left + 50, top + 30);
  EXPECT_GT(Blue(blue), 200);
  EXPECT_LT(Red(blue), 60);

  TBitmap graph = GraphSlidePicture(), audio = AudioSlidePicture();
  int graphDiff = 0, audioDiff = 0;
  // Every third pixel of the 100 by 60 thumbnail in rows two and three (70 and 140 down) is
  // compared with the stock graph and audio pictures.
  for (int y = 0; y < 60; y += 3)
    for (int x = 0; x < 100; x += 3) {
      graphDiff += ListPixel(left + x, 70 + top + y) != graph.Pixel(x, y);
      audioDiff += ListPixel(left + x, 140 + top + y) != audio.Pixel(x, y);
    }
  EXPECT_EQ(graphDiff, 0);
  EXPECT_EQ(audioDiff, 0);
  // The two stock pictures differ at this point, so the two comparisons cannot both pass against
  // the same image.
  EXPECT_NE(graph.Pixel(36, 30), audio.Pixel(36, 30));
}

TEST_F(CatalogWindow, ClickBesideTheTextSelectsTheRow) {
  for (const char* f : {"a.d", "b.d", "c.d"}) Touch(catalog_ + "/T/" + f);
  Enter(mTeacherDemonstration);
  TMainF& m = Main();
  ASSERT_TRUE(PumpUntil([&] { return m.State.Slide->Name == "a"; }));
  m.Catalog->ListTV->SetBounds(0, 0, 360, 300);
  // x = 340 is on the thumbnail, away from the row text, and y = 150 falls in the third row (140
  // to 210), which is c.
  m.Catalog->ListTV->MouseDown(mbLeft, ssLeft, 340, 150);  // on c's thumbnail
  m.Catalog->ListTV->Click();
  EXPECT_EQ(m.Catalog->ListYClick, 150);
  ASSERT_TRUE(PumpUntil([&] { return m.State.Slide->Name == "c"; }));
  // A press exactly on a border between rows selects nothing new.
  m.Catalog->ListTV->MouseDown(mbLeft, ssLeft, 340, 70);
  m.Catalog->ListTV->Click();
  Pump();
  EXPECT_EQ(m.State.Slide->Name, "c");
}

TEST_F(CatalogWindow, ListBarRangeWheelAndClamping) {
  for (int i = 0; i < 10; ++i) Touch(catalog_ + "/T/s" + std::to_string(i) + ".d");
  Enter(mTeacherDemonstration);
  TMainF& m = Main();
  ASSERT_TRUE(PumpUntil([&] { return m.State.Slide->Name == "s0"; }));
  // Ten rows of 70 in a 300-high list: four whole rows fit, and the bar's range ends at 6, which
  // is 10 - 4.
  m.Catalog->ListTV->SetBounds(0, 0, 360, 300);  // resizing updates the bar
  EXPECT_EQ(m.Catalog->ListGSB->Max(), 6);
  EXPECT_EQ(m.Catalog->ListGSB->GripPersent(), 43);

  // In this list a wheel step of -120 moves down four rows and +60 moves back two.
  EXPECT_TRUE(m.Catalog->ListTV->MouseWheel(0, -120, Point(10, 10)));
  EXPECT_EQ(m.Catalog->ListGSB->Position(), 4);
  EXPECT_EQ(m.Catalog->ListTV->TopItem()->Text(), "s4");
  m.Catalog->ListTV->MouseWheel(0, 60, Point(10, 10));
  EXPECT_EQ(m.Catalog->ListGSB->Position(), 2);
  // Positions are clamped to the bar's range: -5 becomes 0 and 99 becomes 6, and the top row
  // follows the position.
  SetTreeViewScrollPosition(m.Catalog->ListTV.get(), m.Catalog->ListGSB.get(), -5,
                            m.State.FUpdatingScrollBar);
  EXPECT_EQ(m.Catalog->ListGSB->Position(), 0);
  EXPECT_EQ(m.Catalog->ListTV->TopItem()->Text(), "s0");
  SetTreeViewScrollPosition(m.Catalog->ListTV.get(), m.Catalog->ListGSB.get(), 99,
                            m.State.FUpdatingScrollBar);
  EXPECT_EQ(m.Catalog->ListGSB->Position(), 6);
  EXPECT_EQ(m.Catalog->ListTV->TopItem()->Text(), "s6");

  // A press on the bar applies the position the bar chose.
  m.Catalog->ListGSB->MouseDown(mbLeft, ssLeft, 7, 2);
  EXPECT_EQ(m.Catalog->ListTV->TopItem()->Text(),
            "s" + std::to_string(m.Catalog->ListGSB->Position()));

  // While an update runs, requests to apply a position are ignored.
  m.State.FUpdatingScrollBar = true;
  SetTreeViewScrollPosition(m.Catalog->ListTV.get(), m.Catalog->ListGSB.get(), 3,
                            m.State.FUpdatingScrollBar);
  EXPECT_NE(m.Catalog->ListGSB->Position(), 3);
  m.State.FUpdatingScrollBar = false;
}

TEST_F(CatalogWindow, TopicBarFollowsOpenedTopicsAndShortTreesStayInside) {
  for (int i = 0; i < 12; ++i) fs::create_directories(catalog_ + "/t" + std::to_string(10 + i));
  for (const char* s : {"s1", "s2", "s3"}) fs::create_directories(catalog_ + "/t11/" + s);
  Enter(mTeacherDemonstration);
  TMainF& m = Main();
  m.Catalog->TreeViewTV->SetBounds(0, 0, 360, 226);
  // Expanding t11 shows its three subtopics: 15 rows of 50 in 226 pixels, four of them whole, so
  // the range ends at 11.
  m.Catalog->TreeViewTV->GetFirstNode()->GetNextSibling()->Expand();
  EXPECT_EQ(m.Catalog->TreeViewGSB->Max(), 11);
  EXPECT_EQ(m.Catalog->TreeViewGSB->GripPersent(), 30);

  SetTreeViewScrollPosition(m.Catalog->TreeViewTV.get(), m.Catalog->TreeViewGSB.get(), 5,
                            m.State.FUpdatingScrollBar);
  m.Catalog->TreeViewTV->GetFirstNode()->Expand();  // no children: no change, no event
  m.Catalog->TreeViewTV->GetFirstNode()->GetNextSibling()->Collapse();
  // Collapsing t11 leaves 12 rows and a range of 8; position 5 still fits that range, so t15, the
  // sixth topic, stays on top.
  EXPECT_EQ(m.Catalog->TreeViewGSB->Max(), 8);
  EXPECT_EQ(m.Catalog->TreeViewGSB->Position(), 5);  // kept as far as the new range allows
  EXPECT_EQ(m.Catalog->TreeViewTV->TopItem()->Text(), "t15");
  EXPECT_TRUE(m.Catalog->TreeViewTV->MouseWheel(0, 120, Point(5, 5)));
  EXPECT_EQ(m.Catalog->TreeViewGSB->Position(), 4);

  // A tree shorter than one row: the range ends at the last row.
  m.Catalog->TreeViewTV->SetBounds(0, 0, 360, 30);
  EXPECT_EQ(m.Catalog->TreeViewGSB->Max(), 11);
  SetTreeViewScrollPosition(m.Catalog->TreeViewTV.get(), m.Catalog->TreeViewGSB.get(), 11,
                            m.State.FUpdatingScrollBar);
  EXPECT_EQ(m.Catalog->TreeViewTV->TopItem()->Text(), "t21");
}

TEST_F(CatalogWindow, DraggingTheSplitterSharesTheHeightBetweenTheTrees) {
  Enter(mTeacherDemonstration);
  TMainF& m = Main();
  m.Menu->NavidationMenuPanel->SetBounds(0, 0, 400, 700);
  const int treeHeight = m.Catalog->TreeViewTV->Height();
  const int listTop = m.Catalog->ListTV->Top();
  const int listBottom = m.Catalog->ListTV->Top() + m.Catalog->ListTV->Height();
  ASSERT_GT(treeHeight, 100);
  // The drag goes from y 2 to y 42, 40 pixels down, so the tree grows by 40 and the list's top
  // moves down 40 while its bottom stays put.
  m.Catalog->HSplitter->MouseDown(mbLeft, ssLeft, 100, 2);
  m.Catalog->HSplitter->MouseMove(ssLeft, 100, 42);
  m.Catalog->HSplitter->MouseUp(mbLeft, 0, 100, 42);
  EXPECT_EQ(m.Catalog->TreeViewTV->Height(), treeHeight + 40);
  EXPECT_EQ(m.Catalog->TreeViewGSB->Height(), treeHeight + 40);
  EXPECT_EQ(m.Catalog->ListTV->Top(), listTop + 40);
  EXPECT_EQ(m.Layout->ListAddGB->Top(), m.Catalog->ListL->Top());
  EXPECT_EQ(m.Catalog->ListTV->Top() + m.Catalog->ListTV->Height(), listBottom);
  // The list keeps a least height however far the splitter goes.
  m.Catalog->HSplitter->MouseDown(mbLeft, ssLeft, 100, 2);
  // An overlong drag must still leave the list at least 50 high.
  m.Catalog->HSplitter->MouseMove(ssLeft, 100, 2000);
  EXPECT_GE(m.Catalog->ListTV->Height(), 50);
}

// Opens the catalog through its button and picks a slide with a real click.
TEST_F(CatalogWindow, OpeningTheCatalogAndClickingARowShowsThatSlide) {
  for (const char* f : {"first.d", "second.d", "third.d"}) Touch(catalog_ + "/T/" + f, f);
  TMainF& m = Main();
  m.Show();
  Enter(mTeacherDemonstration);
  ASSERT_TRUE(PumpUntil([&] { return m.State.Slide->Name == "first"; }));
  m.Menu->MenuNavigationGBClick();
  ASSERT_TRUE(PumpUntil([&] {
    // Synthetic events need a list window that is realized and viewable at its real height, or GDK
    // has nowhere to deliver them.
    auto w = m.Catalog->ListTV->Widget().get_window();
    return m.Menu->NavidationMenuPanel->Visible() && w && gdk_window_is_viewable(w->gobj()) &&
           m.Catalog->ListTV->Height() > 200;
  }));

  GdkWindow* win = m.Catalog->ListTV->Widget().get_window()->gobj();
  auto put = [&](GdkEventType type, int x, int y) {
    GdkEvent* e = gdk_event_new(type);
    // The event takes a reference to the window and gdk_event_free drops it again, so the list's
    // own reference is kept.
    e->button.window = GDK_WINDOW(g_object_ref(win));
    e->button.send_event = TRUE;
    e->button.time = GDK_CURRENT_TIME;
    e->button.x = x;
    e->button.y = y;
    e->button.button = 1;
    e->button.device = gdk_device_get_core_pointer();
    // The release carries the button-1 mask, as a real release does while the button is still
    // held.
    if (type == GDK_BUTTON_RELEASE) e->button.state = GDK_BUTTON1_MASK;
    gdk_event_put(e);
    gdk_event_free(e);
  };
  const int x = m.Catalog->ListTV->Width() - 20;  // on the thumbnail, beside the text
  // y = 70 + 35 is the middle of the second row, so the click must pick "second".
  put(GDK_BUTTON_PRESS, x, 70 + 35);
  put(GDK_BUTTON_RELEASE, x, 70 + 35);
  EXPECT_TRUE(PumpUntil([&] { return m.State.Slide->Name == "second"; }));
  EXPECT_EQ(m.Catalog->ListTV->Selected()->Text(), "second");
  EXPECT_EQ(m.State.Slide->FileName, catalog_ + "/T/second.d");
}

}  // namespace
