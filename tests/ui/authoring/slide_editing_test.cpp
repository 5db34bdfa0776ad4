// Slides and quiz questions made, renamed, saved, edited, cancelled and
// deleted through the real buttons of the main window, with the files of the
// folder checked after each step.
#include "ui/authoring/slide_editing.h"
#include "ui/authoring/authoring_area.h"
#include "ui/catalog/catalog_area.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "datastore/line_file.h"
#include "datastore/slide.h"
#include "support/files.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/memo.h"
#include "toolkit/shape.h"
#include "ui/authoring/authoring_fixture.h"
#include "ui/dialogs/slide_select_type.h"
#include "ui/dialogs/slide_text_and_variants.h"
#include "ui/error_box_watch.h"

using namespace zelmora::test;

namespace {

using TStrings = std::vector<std::string>;

int DarkPixels(const TBitmap& b) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += Dark(b.Pixel(x, y));
  return n;
}

class SlideEditingTest : public AuthoringTest {
 protected:
  // Renames the slide in hand through its edit button; returns the prompt.
  std::string Rename(const std::string& caption, const std::string& name) {
    DialogAnswer answer(caption, name, true);
    Press(*f_->Layout->EditSlideNameGB);
    EXPECT_TRUE(answer.Done());
    initial_ = answer.Initial;
    return answer.Prompt;
  }
  std::string RenameRefused(const std::string& caption, const std::string& name) {
    MessageAnswer box;
    Rename(caption, name);
    EXPECT_TRUE(WaitFor([&] { return box.Done(); }));
    return box.Text;
  }
  // Opens the text dialog, lets `fill` change it and presses OK (or Cancel).
  void Texts(const std::function<void(TSlideTextAndVariantsF&)>& fill, bool ok = true) {
    WhenReady answer(
        [] {
          return SlideTextAndVariantsF->Visible() && Viewable(SlideTextAndVariantsF->Client());
        },
        [&] {
          TSlideTextAndVariantsF& d = *SlideTextAndVariantsF;
          fill(d);
          TGButton& b = ok ? *d.OKGB : *d.CancelGB;
          ClickAt(d.Client(), b.Left() + 20, b.Top() + 10);
        });
    Press(*f_->Layout->EditSlideTextAndVariantsGB);
    EXPECT_TRUE(answer.Done());
  }
  void Save() { Press(*f_->Layout->SlideSaveGB); }
  std::string SaveRefused() {
    MessageAnswer box;
    Save();
    EXPECT_TRUE(WaitFor([&] { return box.Done(); }));
    return box.Text;
  }
  void Cancel() {
    DialogAnswer yes("Отменить изменения?", std::nullopt, true);
    Press(*f_->Layout->SlideCancelGB);
    EXPECT_TRUE(yes.Done());
  }
  void Stroke(int x1, int y1, int x2, int y2) {
    TImage* b = f_->Drawing->PaintBox.get();
    f_->Drawing->PaintBoxMouseDown(b, mbLeft, 0, x1, y1);
    f_->Drawing->PaintBoxMouseMove(b, 0, (x1 + x2) / 2, (y1 + y2) / 2);
    f_->Drawing->PaintBoxMouseMove(b, 0, x2, y2);
    f_->Drawing->PaintBoxMouseUp(b, mbLeft, 0, x2, y2);
  }
  std::string Selected() {
    TTreeNode* row = f_->Catalog->ListTV->Selected();
    return row ? row->Text() : "(none)";
  }
  TLines SlideFile(const std::string& path) { return ReadLineFile(path); }

  TSlide& Slide() { return *f_->State.Slide; }
  TSlide& NewSlide() { return *f_->State.NewSlide; }
  std::string initial_;
};

TEST_F(SlideEditingTest, PictureSlideIsMadeRenamedSavedEditedCancelledAndDeleted) {
  fs::create_directories(catalog_ + "/T");
  const std::string dir = catalog_ + "/T";
  Enter(mTeacherDemonstration);
  auto& s = f_->State;
  ASSERT_EQ(s.Board.PaintTool.Tool, ptManual);
  EXPECT_EQ(f_->Layout->ListAddGB->Hint(), "Создать слайд");
  EXPECT_EQ(f_->Layout->ListDeleteGB->Hint(), "Удалить слайд");
  EXPECT_EQ(f_->Layout->ListEditGB->Hint(), "Правка слайда");

  // Making: the default texts, the brush, save and cancel at the sides.
  OpenCatalog();
  Make(0);
  EXPECT_FALSE(f_->Menu->NavidationMenuPanel->Visible());
  ASSERT_TRUE(s.SlideMaking);
  EXPECT_FALSE(s.SlideEditing);
  EXPECT_EQ(NewSlide().Name, "Новый демонстрационный слайд");
  EXPECT_EQ(NewSlide().Text, "Текст слайда");
  EXPECT_EQ(NewSlide().TypeInteraktiv, tiImage);
  EXPECT_EQ(NewSlide().Tema, "T");
  EXPECT_EQ(s.Board.PaintTool.Tool, ptBrush);
  EXPECT_EQ(f_->Authoring->Slides.BufTool, ptManual);
  EXPECT_TRUE(f_->Layout->SlideSaveGB->Visible());
  EXPECT_TRUE(f_->Layout->SlideCancelGB->Visible());
  EXPECT_TRUE(f_->Layout->EditSlideNameGB->Visible());
  EXPECT_EQ(f_->SlideNameL->Caption(),
            "Предпросмотр слайда демонстрации: T / Новый демонстрационный слайд");

  // The making buttons of the list do nothing now.
  {
    NothingAsked none;
    Press(*f_->Layout->ListAddGB);
    Press(*f_->Layout->ListEditGB);
    Press(*f_->Layout->ListDeleteGB);
    EXPECT_EQ(none.Count, 0);
  }

  Stroke(100, 100, 300, 100);
  ASSERT_GT(DarkPixels(f_->Drawing->PaintBox->Picture()), 0);

  EXPECT_EQ(Rename("Изменение названия слайда", "Слайд 1"), "Название слайда");
  EXPECT_EQ(initial_, "Новый демонстрационный слайд");
  EXPECT_EQ(f_->SlideNameL->Caption(), "Предпросмотр слайда демонстрации: T / Слайд 1");
  EXPECT_TRUE(Files(dir).empty());

  // A new text keeps the drawing in the re-placed board.
  Texts([](TSlideTextAndVariantsF& d) { d.TextM->SetText("первая\nвторая"); });
  EXPECT_EQ(NewSlide().Text, "первая вторая");
  EXPECT_EQ(f_->SlideTextAndVariantsL->Caption(), "первая вторая");
  EXPECT_GT(DarkPixels(f_->Drawing->PaintBox->Picture()), 0);
  EXPECT_TRUE(f_->Layout->EditSlideTextAndVariantsGB->Visible());

  // Saving writes the slide and its picture, selects its row and shows it from its files.
  const TBitmap drawn(f_->Drawing->PaintBox->Picture());
  Save();
  EXPECT_FALSE(s.SlideMaking);
  EXPECT_EQ(s.Board.PaintTool.Tool, ptManual);
  EXPECT_EQ(Files(dir), (TStrings{"Слайд 1.d", "Слайд 1.d.jpg"}));
  EXPECT_EQ(Selected(), "Слайд 1");
  EXPECT_EQ(Slide().Name, "Слайд 1");
  EXPECT_EQ(Slide().Text, "первая вторая");
  EXPECT_EQ(SlideFile(dir + "/Слайд 1.d")[1], "1");
  TBitmap jpeg;
  JpegLoadFromFile(dir + "/Слайд 1.d.jpg", jpeg);
  EXPECT_EQ(jpeg.Width(), drawn.Width());
  EXPECT_EQ(jpeg.Height(), drawn.Height());
  int agree = 0, ink = 0;
  for (int y = 0; y < drawn.Height(); y += 2)
    for (int x = 0; x < drawn.Width(); x += 2) {
      ink += Dark(drawn.Pixel(x, y));
      agree += Dark(drawn.Pixel(x, y)) && Dark(jpeg.Pixel(x, y));
    }
  EXPECT_GT(ink, 0);
  EXPECT_GE(agree, ink * 9 / 10);
  EXPECT_EQ(f_->SlideNameL->Caption(), "Просмотр слайда демонстрации: T / Слайд 1\n1 / 1");

  // Editing and renaming: one slide file under the new name, the old ones gone.
  Press(*f_->Layout->ListEditGB);
  ASSERT_TRUE(s.SlideEditing);
  EXPECT_EQ(f_->Authoring->Slides.SlideOldName, "Слайд 1");
  EXPECT_GT(DarkPixels(f_->Drawing->PaintBox->Picture()), 0);
  Rename("Изменение названия слайда", "Слайд 2");
  Save();
  EXPECT_FALSE(s.SlideEditing);
  EXPECT_EQ(Files(dir), (TStrings{"Слайд 2.d", "Слайд 2.d.jpg"}));
  EXPECT_EQ(Selected(), "Слайд 2");
  EXPECT_EQ(Slide().Name, "Слайд 2");

  // Renamed away and back to its own stored name: no clash. Cancelled, all
  // stays as stored.
  Press(*f_->Layout->ListEditGB);
  Rename("Изменение названия слайда", "Другое");
  {
    MessageAnswer refusal;
    Rename("Изменение названия слайда", "Слайд 2");
    Pump();
    EXPECT_FALSE(refusal.Done()) << refusal.Text;
  }
  EXPECT_EQ(Slide().Name, "Слайд 2");
  Rename("Изменение названия слайда", "Другое");
  Texts([](TSlideTextAndVariantsF& d) { d.TextM->SetText("не то"); });
  Cancel();
  EXPECT_FALSE(s.SlideEditing);
  EXPECT_EQ(s.Board.PaintTool.Tool, ptManual);
  EXPECT_EQ(Slide().Name, "Слайд 2");
  EXPECT_EQ(Slide().Text, "первая вторая");
  EXPECT_EQ(Files(dir), (TStrings{"Слайд 2.d", "Слайд 2.d.jpg"}));

  // Deleting asks with the slide's path; "Да" removes it with its picture.
  {
    DialogAnswer yes("Удалить слайд лекционного материала \"T/Слайд 2\"?", std::nullopt, true);
    Press(*f_->Layout->ListDeleteGB);
    EXPECT_TRUE(yes.Done());
  }
  EXPECT_TRUE(Files(dir).empty());
  EXPECT_EQ(f_->Catalog->ListTV->TopLevelCount(), 0);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(SlideEditingTest, AddingWithNoFolderSelectedAsksTheKindAndMakesNothing) {
  Enter(mTeacherDemonstration);
  ASSERT_EQ(f_->Catalog->TreeViewTV->Selected(), nullptr);
  Make(2);
  EXPECT_FALSE(f_->State.SlideMaking);
  EXPECT_EQ(f_->State.Board.PaintTool.Tool, ptManual);
  EXPECT_FALSE(f_->Layout->SlideSaveGB->Visible());
  EXPECT_EQ(Files(catalog_), TStrings{});
}

TEST_F(SlideEditingTest, QuizQuestionWithThreeVariantsAndAGraphIsSavedUnderAFreeName) {
  const std::string dir = catalog_ + "/T/S";
  fs::create_directories(dir);
  TSlide other;
  other.SlideType = stVictorina;
  other.SaveToFile(kAuthor, "T", "S", "Новый вопрос викторины", ".v");
  Enter(mTeacherVictorina);
  SelectTopic("T", "S");
  ASSERT_EQ(Selected(), "Новый вопрос викторины");

  Make(1);
  ASSERT_TRUE(f_->State.SlideMaking);
  EXPECT_EQ(NewSlide().TypeInteraktiv, tiGraph);
  EXPECT_EQ(NewSlide().Podtema, "S");
  EXPECT_EQ(NewSlide().Text, "Текст вопроса викторины");
  EXPECT_EQ(NewSlide().Variants[1], "Первый вариант ответа");
  EXPECT_EQ(NewSlide().Variants[4], "Четвертый вариант ответа");
  EXPECT_EQ(NewSlide().Variants[5], "Пятый вариант ответа");
  EXPECT_EQ(NewSlide().GoodAnswer, TFive<bool>());

  // Cancelling the text dialog after a refusal leaves the question as it was.
  const TSlide before = NewSlide();
  Texts(
      [](TSlideTextAndVariantsF& d) {
        for (int i = 2; i <= 5; ++i) d.VariantEdit(i)->SetText("");
        d.TextM->SetText("изменено");
        MessageAnswer box;
        ClickAt(d.Client(), d.OKGB->Left() + 20, d.OKGB->Top() + 10);
        WaitFor([&] { return box.Done(); });
      },
      false);
  EXPECT_EQ(NewSlide().Text, before.Text);
  EXPECT_EQ(NewSlide().Variants, before.Variants);
  EXPECT_EQ(NewSlide().GoodAnswer, before.GoodAnswer);

  // Three variants, B marked.
  Texts([](TSlideTextAndVariantsF& d) {
    d.TextM->SetText("Сколько?");
    d.VariantEdit(4)->SetText("");
    d.VariantEdit(5)->SetText("");
    ClickAt(*d.VariantsP, d.VariantToggle(2)->Left() + 5, d.VariantToggle(2)->Top() + 5);
  });
  EXPECT_EQ(f_->SlideTextAndVariantsL->Caption(),
            "Сколько?\nA. Первый вариант ответа\n> B. Второй вариант ответа\nC. Третий вариант "
            "ответа");

  // Its default name is taken in this folder: refused, the making goes on.
  EXPECT_EQ(SaveRefused(), "Слайд с таким названием уже существует");
  EXPECT_TRUE(f_->State.SlideMaking);
  EXPECT_EQ(Files(dir), (TStrings{"Новый вопрос викторины.v"}));
  // So is renaming it to the name of the other question.
  Rename("Изменение названия вопроса викторины", "Вопрос 1");
  EXPECT_EQ(RenameRefused("Изменение названия вопроса викторины", "Новый вопрос викторины"),
            "Слайд с таким названием уже существует");
  EXPECT_EQ(NewSlide().Name, "Вопрос 1");
  Save();
  EXPECT_FALSE(f_->State.SlideMaking);
  EXPECT_EQ(Files(dir), (TStrings{"Вопрос 1.v", "Вопрос 1.v.g", "Новый вопрос викторины.v"}));
  EXPECT_EQ(Selected(), "Вопрос 1");
  const TLines lines = SlideFile(dir + "/Вопрос 1.v");
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines, (TLines{"1", "2", "Сколько?", "Первый вариант ответа", "Второй вариант ответа",
                           "Третий вариант ответа", "", "", "0", "-1", "0", "0", "0"}));
  EXPECT_EQ(ReadLineFile(dir + "/Вопрос 1.v.g").size(), 44u);
  EXPECT_EQ(Slide().Name, "Вопрос 1");

  // Cancelling a new question drops it; the list shows the folder again.
  Make(2);
  ASSERT_TRUE(f_->State.SlideMaking);
  Cancel();
  EXPECT_FALSE(f_->State.SlideMaking);
  EXPECT_EQ(Files(dir).size(), 3u);
  {
    DialogAnswer yes("Удалить вопрос викторины \"T/S/Вопрос 1\"?", std::nullopt, true);
    SelectSlide("Вопрос 1");
    Press(*f_->Layout->ListDeleteGB);
    EXPECT_TRUE(yes.Done());
  }
  EXPECT_EQ(Files(dir), (TStrings{"Новый вопрос викторины.v"}));
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(SlideEditingTest, FailedSaveKeepsTheMakingWithItsDrawingAndNameAndNothingOnDisk) {
  const std::string dir = catalog_ + "/T";
  // A folder where the picture would go: the picture cannot be written.
  fs::create_directories(dir + "/Рисунок.d.jpg");
  Enter(mTeacherDemonstration);
  Make(0);
  Stroke(50, 50, 250, 150);
  Rename("Изменение названия слайда", "Рисунок");
  const TBitmap drawn(f_->Drawing->PaintBox->Picture());
  Save();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("Рисунок.d.jpg"), std::string::npos) << errors_[0];
  EXPECT_TRUE(f_->State.SlideMaking);
  EXPECT_EQ(NewSlide().Name, "Рисунок");
  EXPECT_EQ(f_->State.Board.PaintTool.Tool, ptBrush);
  EXPECT_TRUE(f_->Layout->SlideSaveGB->Visible());
  EXPECT_EQ(f_->Drawing->PaintBox->Picture().Width(), drawn.Width());
  EXPECT_EQ(DarkPixels(f_->Drawing->PaintBox->Picture()), DarkPixels(drawn));
  // The slide file written before the picture is taken back: the name stays free.
  EXPECT_EQ(Files(dir), TStrings{});

  // Once the way is clear, the same save succeeds.
  fs::remove(dir + "/Рисунок.d.jpg");
  Save();
  EXPECT_FALSE(f_->State.SlideMaking);
  EXPECT_EQ(Files(dir), (TStrings{"Рисунок.d", "Рисунок.d.jpg"}));
  EXPECT_EQ(errors_.size(), 1u);
}

// The order in which names appear in a folder while a save runs, read from
// inotify: a file written whole lands by a rename onto its name.
class FolderArrivals {
 public:
  explicit FolderArrivals(const std::string& dir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) inotify_add_watch(fd_, dir.c_str(), IN_MOVED_TO | IN_CREATE);
  }
  ~FolderArrivals() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Watching() const { return fd_ >= 0; }
  // Every name that arrived so far, in order; hidden temporaries left out.
  std::vector<std::string> Names() {
    alignas(inotify_event) char buf[64 * 1024];
    for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;)
      for (char* p = buf; p < buf + n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(p);
        if (e->len > 0 && e->name[0] != '.') names_.push_back(e->name);
        p += sizeof(inotify_event) + e->len;
      }
    return names_;
  }

 private:
  int fd_;
  std::vector<std::string> names_;
};

TEST_F(SlideEditingTest, SaveLandsTheAttachmentBeforeTheSlideFile) {
  // The slide file's arrival completes a slide: a save cut short at any
  // instant leaves no slide file without its attachment.
  const std::string dir = catalog_ + "/T";
  fs::create_directories(dir);
  const std::string track = catalog_ + "/track.mp3";
  WriteBytes(track, std::string(5000, 'm'));
  struct Case {
    int kindRow;
    const char* name;
    const char* attachment;
  } cases[] = {{0, "Рисунок", ".jpg"}, {1, "График", ".g"}, {2, "Мелодия", ".mp3"}};
  Enter(mTeacherDemonstration);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make(c.kindRow);
    ASSERT_TRUE(f_->State.SlideMaking);
    Rename("Изменение названия слайда", c.name);
    if (c.kindRow == 2) f_->State.SlideMP3FileName = track;
    FolderArrivals arrivals(dir);
    ASSERT_TRUE(arrivals.Watching());
    Save();
    ASSERT_FALSE(f_->State.SlideMaking);
    const std::string slide = std::string(c.name) + ".d";
    EXPECT_EQ(arrivals.Names(), (TStrings{slide + c.attachment, slide}));
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(SlideEditingTest, FailedSaveOfAnEditedSlideLeavesItsStoredFileAsItWas) {
  const std::string dir = catalog_ + "/T";
  TSlide stored;
  stored.SlideType = stDemonstration;
  stored.TypeInteraktiv = tiImage;
  stored.Text = "старый текст";
  stored.SaveToFile(kAuthor, "T", "", "Рисунок", ".d");
  const std::string before = ReadBytes(dir + "/Рисунок.d");
  // A folder where the picture would go: the picture cannot be written.
  fs::create_directories(dir + "/Рисунок.d.jpg");
  Enter(mTeacherDemonstration);
  ASSERT_EQ(Selected(), "Рисунок");
  Press(*f_->Layout->ListEditGB);
  ASSERT_TRUE(f_->State.SlideEditing);
  Texts([](TSlideTextAndVariantsF& d) { d.TextM->SetText("новый текст"); });
  Save();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_TRUE(f_->State.SlideEditing);
  // The new text never reached the slide file: it still goes with the old picture.
  EXPECT_EQ(ReadBytes(dir + "/Рисунок.d"), before);
}

// The error box of a failed save speaks Russian and names the file without
// its folder; the log keeps the full path and the system's own words.
TEST_F(SlideEditingTest, FailedSaveShowsARussianErrorBoxNamingTheFile) {
  const std::string dir = catalog_ + "/T";
  fs::create_directories(dir + "/Итоги.d");  // a folder where the slide file goes
  Enter(mTeacherDemonstration);
  Make(0);
  Rename("Изменение названия слайда", "Итоги");

  // The program's own error box, not the fixture's collector.
  ErrorBoxWatch boxes;
  testing::internal::CaptureStderr();
  Save();
  const std::string log = testing::internal::GetCapturedStderr();

  ASSERT_TRUE(boxes.ShownAndClosed(1)) << boxes.Texts.size() << " boxes";
  EXPECT_EQ(boxes.Texts[0], "Не удалось сохранить файл \"Итоги.d\": Это каталог");
  EXPECT_NE(log.find(dir + "/Итоги.d\": Is a directory"), std::string::npos) << log;
  EXPECT_TRUE(f_->State.SlideMaking);
  EXPECT_TRUE(fs::is_directory(dir + "/Итоги.d"));
}

TEST_F(SlideEditingTest, AudioTrackIsNeverCopiedOntoItselfAndFollowsARename) {
  const std::string dir = catalog_ + "/T";
  TSlide a;
  a.SlideType = stDemonstration;
  a.TypeInteraktiv = tiMusic;
  a.SaveToFile(kAuthor, "T", "", "Песня", ".d");
  const std::string track = dir + "/Песня.d.mp3";
  const std::string bytes(100000, 'm');
  WriteBytes(track, bytes);
  fs::create_symlink(track, catalog_ + "/link.mp3");
  Enter(mTeacherDemonstration);
  ASSERT_EQ(Selected(), "Песня");

  // The track as the music box holds it, spelt in other ways than the slide's own.
  for (const std::string& spelling : {dir + "/./Песня.d.mp3", catalog_ + "/link.mp3",
                                      catalog_ + "/../" + kAuthor + "/T/Песня.d.mp3"}) {
    Press(*f_->Layout->ListEditGB);
    ASSERT_TRUE(f_->State.SlideEditing);
    f_->State.SlideMP3FileName = spelling;
    Save();
    EXPECT_FALSE(f_->State.SlideEditing) << spelling;
    EXPECT_EQ(ReadBytes(track), bytes) << spelling;
  }

  // A track that cannot be read is reported; the editing stays open.
  Press(*f_->Layout->ListEditGB);
  f_->State.SlideMP3FileName = dir + "/missing.mp3";
  Save();
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_TRUE(f_->State.SlideEditing);
  EXPECT_EQ(ReadBytes(track), bytes);

  Cancel();

  // Shown, the slide's track is the music box's; renamed, the track goes
  // with the slide and the old files go.
  Press(*f_->Layout->ListEditGB);
  EXPECT_EQ(f_->State.SlideMP3FileName, track);
  Rename("Изменение названия слайда", "Мелодия");
  Save();
  EXPECT_FALSE(f_->State.SlideEditing);
  EXPECT_EQ(Files(dir), (TStrings{"Мелодия.d", "Мелодия.d.mp3"}));
  EXPECT_EQ(ReadBytes(dir + "/Мелодия.d.mp3"), bytes);
  EXPECT_EQ(Files(dir + "/..").size(), 1u);  // the link, now dangling
}

TEST_F(SlideEditingTest, ResizeWhileMakingKeepsTheDrawing) {
  fs::create_directories(catalog_ + "/T");
  Enter(mTeacherDemonstration);
  Make(0);
  Stroke(40, 40, 400, 300);
  const int ink = DarkPixels(f_->Drawing->PaintBox->Picture());
  ASSERT_GT(ink, 0);
  const int w0 = f_->ClientWidth(), h0 = f_->ClientHeight();
  f_->Window().resize(1100, 800);
  ASSERT_TRUE(WaitFor([&] { return f_->ClientWidth() == 1100 && f_->ClientHeight() == 800; }));
  EXPECT_TRUE(f_->State.SlideMaking);
  EXPECT_LE(f_->Drawing->PaintBox->Width(), f_->PaintBoxP->Width());
  EXPECT_GT(DarkPixels(f_->Drawing->PaintBox->Picture()), ink / 3);
  EXPECT_TRUE(f_->Layout->SlideSaveGB->Visible());
  f_->Window().resize(w0, h0);
  ASSERT_TRUE(WaitFor([&] { return f_->ClientWidth() == w0 && f_->ClientHeight() == h0; }));
  EXPECT_GT(DarkPixels(f_->Drawing->PaintBox->Picture()), ink / 3);
}

TEST_F(SlideEditingTest, DragOverTheMusicBoxTurnsSlidesOnlyWhileBrowsing) {
  for (const char* name : {"a", "b", "c"}) {
    TSlide s;
    s.SlideType = stDemonstration;
    s.TypeInteraktiv = tiMusic;
    s.SaveToFile(kAuthor, "T", "", name, ".d");
  }
  Enter(mTeacherDemonstration);
  ASSERT_EQ(Selected(), "a");
  TShape& box = *f_->MusicBoxP;
  ASSERT_TRUE(box.Visible());
  auto drag = [&](int x1, int x2) {
    box.OnMouseDown(&box, mbLeft, 0, x1, 50);
    box.OnMouseUp(&box, mbLeft, 0, x2, 90);
    Settle();
  };
  drag(300, 100);  // to the left: the next slide
  EXPECT_EQ(Selected(), "b");
  drag(100, 179);  // 79 pixels turn nothing
  EXPECT_EQ(Selected(), "b");
  drag(100, 180);  // 80 to the right: back
  EXPECT_EQ(Selected(), "a");
  drag(100, 300);  // nothing before the first
  EXPECT_EQ(Selected(), "a");
  EXPECT_FALSE(f_->State.Board.SlidingFlag);
  // A mouse up without its mouse down turns nothing.
  box.OnMouseUp(&box, mbLeft, 0, 0, 0);
  Settle();
  EXPECT_EQ(Selected(), "a");

  Press(*f_->Layout->ListEditGB);
  ASSERT_TRUE(f_->State.SlideEditing);
  drag(300, 100);
  EXPECT_EQ(Selected(), "a");
  EXPECT_EQ(Slide().Name, "a");
}

}  // namespace
