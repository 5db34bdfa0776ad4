// Saving to files, printing and packages in the real main window: the file
// and print dialogs are answered by the test (their helpers are tested with
// the dialogs themselves), printing goes through the real print operation
// into PDF files, and every file written is read back.
#include "ui/saving/saving_area.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <sstream>

#include "audio/audio_player.h"
#include "controls/gbutton.h"
#include "datastore/graph.h"
#include "datastore/line_file.h"
#include "datastore/package.h"
#include "datastore/slide.h"
#include "datastore/students.h"
#include "datastore/teachers.h"
#include "support/command.h"
#include "support/files.h"
#include "support/other_copy.h"
#include "support/relaunch.h"
#include "support/screen.h"
#include "toolkit/bitmap.h"
#include "toolkit/chart.h"
#include "toolkit/guard.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/printer.h"
#include "toolkit/resources.h"
#include "toolkit/std_dialogs.h"
#include "toolkit/string_grid.h"
#include "toolkit/tree_view.h"
#include "ui/about/about_area.h"
#include "ui/catalog/catalog_area.h"
#include "ui/chart/chart_area.h"
#include "ui/common/draw_text.h"
#include "ui/common/jpeg_file.h"
#include "ui/drawing/drawing_area.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/menu_area.h"
#include "ui/music_box/music_box_area.h"
#include "ui/placed/placed_area.h"
#include "ui/placed/placed_image.h"
#include "ui/results/results_area.h"
#include "ui/saving/logic/csv_table.h"
#include "ui/saving/logic/print_layout.h"
#include "ui/saving/logic/save_rules.h"
#include "ui/shown_main_window.h"

namespace fs = std::filesystem;
using zelmora::test::PdfInfoField;
using zelmora::test::PdfPageText;
using zelmora::test::Pump;
using zelmora::test::ReadBytes;

namespace {

// The teacher name every Enter logs in with; the names the save dialogs suggest end in it, and the
// catalog folders the package tests write under teacher/ are named after it.
constexpr const char* kTeacher = "Иван";

// One call to the ChooseFile link as the fixture records it: dialog kind, default extension,
// filter and suggested name. These are kept in choices_ in call order, whether or not the dialog
// was answered.
struct TChoice {
  TFileDialogKind Dialog;
  std::string Ext, Filter, Name;
};

class SavingWindow : public zelmora::test::ShownMainWindow {
 protected:
  // The base SetUp must run first, because Saving() dereferences main_. Every test then starts
  // with an empty out_ folder and with links that record their calls instead of opening dialogs.
  void SetUp() override {
    ShownMainWindow::SetUp();
    out_ = zelmora::test::PrivateFolder() + "/out";
    fs::remove_all(out_);
    fs::create_directories(out_);
    TSavingLinks& l = Saving().Links;
    // Kept so that a test can put the real GTK file chooser back, as
    // AFailedSaveFromTheDialogKeepsTheNextDialogInItsFolder does.
    realChooseFile_ = l.ChooseFile;
    // Every call is recorded before the answer is chosen, so a cancelled dialog still adds one
    // entry to choices_. An empty answer_ returns nullopt, which the saving code takes as a
    // cancel.
    l.ChooseFile = [this](TFileDialogKind d, const std::string& ext, const std::string& filter,
                          const std::string& name) -> std::optional<std::string> {
      choices_.push_back({d, ext, filter, name});
      if (answer_.empty()) return std::nullopt;
      return answer_;
    };
    // The shadow flag passed by the saving code is recorded on every call. With pdf_ set, the
    // printer's ExportFileName is pointed at it, so the real print operation writes a PDF there.
    // Returning false is a cancelled print dialog.
    l.ChoosePrinter = [this](bool shadow) {
      printShadows_.push_back(shadow);
      if (pdf_.empty()) return false;
      Printer().ExportFileName = pdf_;
      return true;
    };
    // Messages are collected instead of shown, so the tests compare their exact texts and counts.
    l.ShowMessage = [this](const std::string& m) { messages_.push_back(m); };
    // The original loader is copied before the link is replaced; capturing l.LoadTreeView itself
    // would make the new lambda call itself. The wrapper counts reloads and still runs the
    // original, so the catalog tree really refreshes.
    auto reload = l.LoadTreeView;
    l.LoadTreeView = [this, reload] {
      ++reloads_;
      reload();
    };
  }
  // ExportFileName is cleared before the base teardown, so a print in a later test cannot go to a
  // file named by this one.
  void TearDown() override {
    Printer().ExportFileName.clear();
    ShownMainWindow::TearDown();
  }

  TSavingArea& Saving() { return *main_->Saving; }
  TMainState& S() { return main_->State; }
  void Enter(std::int32_t mode) { ShownMainWindow::Enter(mode, kTeacher); }
  // A shown slide of this kind, as slide display leaves it.
  void ShowSlideOfKind(std::int32_t kind) {
    Enter(mTeacherDemonstration);
    S().Slide->TypeInteraktiv = kind;
    main_->SlideNameL->SetBounds(100, 100, 300, 30);
    main_->SlideNameL->Show();
  }
  // The board filled with one colour.
  void FillBoard(TColor c) {
    TBitmap& b = main_->Drawing->PaintBox->Picture();
    b.Canvas().Brush.Color = c;
    b.Canvas().FillRect(0, 0, b.Width(), b.Height());
    main_->Drawing->PaintBox->Invalidate();
    Pump();
  }
  // The results grid, shown with these rows.
  TStringGrid& ShowGrid(const std::vector<std::vector<std::string>>& rows) {
    TStringGrid& g = *main_->Results->StatSG;
    g.SetBounds(100, 100, 1000, 400);
    g.SetColCount(static_cast<int>(rows[0].size()));
    g.SetRowCount(static_cast<int>(rows.size()));
    for (int c = 0; c < g.ColCount(); ++c) g.SetColWidths(c, c == 0 ? 400 : 100);
    for (int r = 0; r < g.RowCount(); ++r)
      for (int c = 0; c < g.ColCount(); ++c) g.SetCells(c, r, rows[r][c]);
    g.Show();
    return g;
  }
  // Page pixel (x, y) of a PDF page rendered at 30 dots per inch.
  TColor PdfPixel(const std::string& pdf, int page, double fx, double fy) {
    const std::string png = out_ + "/page";
    zelmora::test::CommandOutput("pdftoppm -r 30 -png -singlefile -f " + std::to_string(page) +
                                 " -l " + std::to_string(page) + " '" + pdf + "' '" + png + "'");
    cairo_surface_t* s = cairo_image_surface_create_from_png((png + ".png").c_str());
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    TColor c = clNone;
    if (w > 0 && h > 0) {
      // cairo needs a flush before its pixel data is read directly.
      cairo_surface_flush(s);
      const auto* row = cairo_image_surface_get_data(s) +
                        static_cast<int>(fy * (h - 1)) * cairo_image_surface_get_stride(s);
      // Each pixel is one 32-bit word with red in bits 16–23, green in 8–15 and blue in 0–7, the
      // layout of cairo image surfaces.
      const std::uint32_t p =
          reinterpret_cast<const std::uint32_t*>(row)[static_cast<int>(fx * (w - 1))];
      c = RGBToColor((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    cairo_surface_destroy(s);
    return c;
  }

  std::string out_;
  decltype(TSavingLinks::ChooseFile) realChooseFile_;  // the window's own dialogs
  std::string answer_;  // the file the next dialog gives; empty: cancelled
  std::string pdf_;     // where the next print job goes; empty: cancelled
  std::vector<TChoice> choices_;
  std::vector<bool> printShadows_;
  std::vector<std::string> messages_;
  int reloads_ = 0;
};

// The blank-separated words of a text.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// The thresholds leave room for JPEG loss and PDF rendering, which rarely give pure colours back.
bool IsRed(TColor c) {
  return Red(c) > 200 && Green(c) < 60 && Blue(c) < 60;
}
bool IsWhite(TColor c) {
  return Red(c) > 240 && Green(c) > 240 && Blue(c) > 240;
}

// ------------------------------------------------------------------ saving

TEST_F(SavingWindow, TheBoardSavesAsAJpegOfItsSizeWhateverSlideWasShown) {
  // A music slide is shown first; in paint mode the board must still be what is saved, not the
  // slide's track.
  ShowSlideOfKind(tiMusic);
  Enter(mPaint);
  FillBoard(clRed);
  answer_ = out_ + "/board.jpg";
  Saving().ToolSaveGBClick();
  ASSERT_EQ(choices_.size(), 1u);
  EXPECT_EQ(choices_[0].Dialog, fdSavePicture);
  EXPECT_EQ(choices_[0].Ext, ".jpg");
  EXPECT_EQ(choices_[0].Filter, "Файл JPG|*.jpg");
  EXPECT_EQ(choices_[0].Name, "Изображение");
  TBitmap read;
  JpegLoadFromFile(answer_, read);
  EXPECT_EQ(read.Width(), main_->Drawing->PaintBox->Picture().Width());
  EXPECT_EQ(read.Height(), main_->Drawing->PaintBox->Picture().Height());
  EXPECT_TRUE(IsRed(read.Pixel(read.Width() / 2, read.Height() / 2)));
  // The message names only the file, without its folder.
  EXPECT_EQ(messages_, std::vector<std::string>{"Файл \"board.jpg\" сохранен."});

  // Cancelled: nothing written, nothing said.
  answer_.clear();
  // The cancelled dialog still adds a second entry to choices_, but no message follows.
  Saving().ToolSaveGBClick();
  EXPECT_EQ(messages_.size(), 1u);
}

// A graph slide shown in its chart, as slide display shows it.
TEST_F(SavingWindow, AGraphSlideShownInTheChartSavesTheChartAsItShows) {
  Enter(mTeacherDemonstration);
  TGraph g;
  g.Data[1][2] = "Январь";
  g.Data[2][1] = "Осадки";
  g.Data[2][2] = "40";
  TSlide& s = *S().Slide;
  s.ClearAndSetType(stDemonstration);
  s.Tema = "Тема";
  s.Name = "График";
  s.TypeInteraktiv = tiGraph;
  // The slide is saved first because saving sets FileName. The graph data is written beside it as
  // FileName + ".g", where ShowSlide reads it into the chart.
  s.SaveToFile(kTeacher, s.Tema, s.Podtema, s.Name, s.GetExtension());
  g.SaveToFile(s.FileName + ".g");
  main_->ShowSlide(&s);
  Pump();
  TControl* chart = main_->Chart->GraphC.get();
  ASSERT_TRUE(chart && chart->Visible());
  answer_ = out_ + "/graph.jpg";
  Saving().ToolSaveGBClick();
  TBitmap read;
  JpegLoadFromFile(answer_, read);
  EXPECT_EQ(read.Width(), chart->Width());
  EXPECT_EQ(read.Height(), chart->Height());
  // The picture is the chart's own painting: compare a few points.
  TBitmap painted(chart->Width(), chart->Height());
  chart->PaintTo(painted.Canvas());
  // The tolerance of 40 per channel absorbs JPEG compression. The sampled points are fractions of
  // the size, so they fall at the same place in both bitmaps.
  for (auto [fx, fy] : {std::pair{0.02, 0.02}, {0.5, 0.5}, {0.3, 0.8}}) {
    const int x = static_cast<int>(fx * (read.Width() - 1));
    const int y = static_cast<int>(fy * (read.Height() - 1));
    const TColor a = read.Pixel(x, y), b = painted.Pixel(x, y);
    EXPECT_NEAR(Red(a), Red(b), 40) << x << "," << y;
    EXPECT_NEAR(Green(a), Green(b), 40) << x << "," << y;
    EXPECT_NEAR(Blue(a), Blue(b), 40) << x << "," << y;
  }
  EXPECT_EQ(messages_.back(), "Файл \"graph.jpg\" сохранен.");
}

// A picture placed over the board is settled before the board is written:
// here, with no question dialog to ask, it is drawn into the board.
TEST_F(SavingWindow, APlacedPictureIsSettledOntoTheBoardBeforeSaving) {
  Enter(mPaint);
  FillBoard(clWhite);
  TBitmap blue(200, 200);
  blue.Canvas().Brush.Color = clBlue;
  blue.Canvas().FillRect(0, 0, 200, 200);
  SaveJpegFile(blue, out_ + "/blue.jpg");
  main_->Placed->PlaceInsertImage(out_ + "/blue.jpg", true);
  TPlacedImage& placed = *main_->Placed->InsertImageI;
  ASSERT_TRUE(placed.Visible());
  // The placed picture's centre is taken in window coordinates and shifted by the paint box's
  // offset into board coordinates, where the saved JPEG is read.
  const TPoint centre{placed.Left() + placed.Width() / 2 - main_->Drawing->PaintBox->Left(),
                      placed.Top() + placed.Height() / 2 - main_->Drawing->PaintBox->Top()};
  answer_ = out_ + "/placed.jpg";
  Saving().ToolSaveGBClick();
  // Settling the picture hides it; its pixels must then appear in the written file.
  EXPECT_FALSE(placed.Visible());
  TBitmap read;
  JpegLoadFromFile(answer_, read);
  const TColor c = read.Pixel(centre.X, centre.Y);
  EXPECT_GT(Blue(c), 200);
  EXPECT_LT(Red(c), 60);
}

TEST_F(SavingWindow, AGraphSlideSavesItsChartAtItsOnScreenSize) {
  ShowSlideOfKind(tiGraph);
  TControl& chart = *main_->Chart->GraphC;
  // The chart's on-screen size, 420×260, is what the saved JPEG must have.
  chart.SetBounds(200, 150, 420, 260);
  chart.Show();
  answer_ = out_ + "/chart.jpg";
  Saving().ToolSaveGBClick();
  ASSERT_EQ(choices_.size(), 1u);
  EXPECT_EQ(choices_[0].Name, "График");
  TBitmap read;
  JpegLoadFromFile(answer_, read);
  EXPECT_EQ(read.Width(), 420);
  EXPECT_EQ(read.Height(), 260);
  EXPECT_EQ(messages_.back(), "Файл \"chart.jpg\" сохранен.");

  // A new graph slide being made counts, not the slide shown before it; with
  // no chart on screen the board is written.
  chart.Hide();
  // A 300×200 board makes the fallback visible: the saved file must be 300 wide.
  main_->Drawing->PaintBox->Picture().SetSize(300, 200);
  S().Slide->TypeInteraktiv = tiImage;
  S().NewSlide->TypeInteraktiv = tiGraph;
  // While SlideMaking is set, NewSlide's graph kind picks the suggested name, even though the
  // shown slide is now an image slide.
  S().SlideMaking = true;
  answer_ = out_ + "/new.jpg";
  Saving().ToolSaveGBClick();
  EXPECT_EQ(choices_.back().Name, "График");
  JpegLoadFromFile(answer_, read);
  EXPECT_EQ(read.Width(), 300);
  S().SlideMaking = false;
}

TEST_F(SavingWindow, TheTrackIsCopiedButNeverOntoItself) {
  ShowSlideOfKind(tiMusic);
  // With no track, no dialog opens and only the missing-track message is shown.
  S().SlideMP3FileName.clear();
  Saving().ToolSaveGBClick();
  EXPECT_TRUE(choices_.empty());
  EXPECT_EQ(messages_, std::vector<std::string>{"У слайда отсутствует аудиодорожка"});

  fs::create_directories(out_ + "/tracks");
  const std::string track = out_ + "/tracks/song.mp3";
  // The length argument keeps the embedded zero bytes, which a plain literal would cut at its
  // first \0.
  const std::string bytes("ID3\x03\0\0track", 12);
  zelmora::test::WriteBytes(track, bytes);
  S().SlideMP3FileName = track;
  // The same file by another spelling.
  answer_ = out_ + "/tracks/../tracks/./song.mp3";
  Saving().ToolSaveGBClick();
  EXPECT_EQ(choices_.back().Name, "song.mp3");
  EXPECT_EQ(choices_.back().Ext, ".mp3");
  EXPECT_EQ(messages_.back(), "Выбран один и тот же файл");
  EXPECT_EQ(ReadBytes(track), bytes);

  answer_ = out_ + "/copy.mp3";
  Saving().ToolSaveGBClick();
  EXPECT_EQ(ReadBytes(answer_), bytes);
  EXPECT_EQ(messages_.back(), "Файл \"copy.mp3\" сохранен.");

  // A copy that fails is reported, not followed by the saved-file message.
  fs::remove(track);
  answer_ = out_ + "/again.mp3";
  const std::size_t said = messages_.size();
  EXPECT_FALSE(Guarded([&] { Saving().ToolSaveGBClick(); }));
  EXPECT_EQ(messages_.size(), said);
  EXPECT_FALSE(fs::exists(answer_));
  // The error this failure recorded is expected here, so it is cleared.
  errors_.clear();
}

// An audio slide shown as slide display shows it, its track playing: saving
// stops the track and copies the file the music box plays.
TEST_F(SavingWindow, SavingAPlayingTrackStopsItAndCopiesIt) {
  // The dummy SDL driver lets the player run without a sound device. It is unset at the end of the
  // test.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Enter(mTeacherDemonstration);
  const std::string folder = zelmora::test::DataRoot() + "/music";
  fs::create_directories(folder);
  TSlide& slide = *S().Slide;
  slide.ClearAndSetType(stDemonstration);
  slide.Name = "Тон";
  slide.TypeInteraktiv = tiMusic;
  slide.FileName = folder + "/Тон.d";
  // ffmpeg writes a 5-second 440 Hz mono tone at FileName + ".mp3", the name ShowSlide looks for
  // as the slide's track.
  zelmora::test::CommandOutput(
      "ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=frequency=440:duration=5 -ac 1 "
      "-b:a 32k '" +
      slide.FileName + ".mp3'");
  main_->ShowSlide(&slide);
  ASSERT_EQ(S().SlideMP3FileName, slide.FileName + ".mp3");
  main_->MusicBox->MusicPlayGBClick();
  ASSERT_TRUE(S().AudioPlayer->IsPlaying());

  answer_ = out_ + "/Тон.mp3";
  Saving().ToolSaveGBClick();
  EXPECT_FALSE(S().AudioPlayer->IsPlaying());
  ASSERT_EQ(choices_.size(), 1u);
  // The suggested name is the track file's own name, including the slide's ".d".
  EXPECT_EQ(choices_.back().Name, "Тон.d.mp3");
  EXPECT_EQ(ReadBytes(answer_), ReadBytes(S().SlideMP3FileName));
  EXPECT_EQ(messages_.back(), "Файл \"Тон.mp3\" сохранен.");
  unsetenv("SDL_AUDIODRIVER");
}

TEST_F(SavingWindow, TheAgreementSavesAsALineFile) {
  Enter(mAbout);
  answer_ = out_ + "/Лицензия.txt";
  Saving().ToolSaveGBClick();
  ASSERT_EQ(choices_.size(), 1u);
  EXPECT_EQ(choices_[0].Dialog, fdSave);
  EXPECT_EQ(choices_[0].Filter, "Текстовый файл TXT|*.txt");
  EXPECT_EQ(choices_[0].Name, "Лицензия");
  // The file read back line by line must equal the memo's lines.
  EXPECT_EQ(ReadLineFile(answer_), main_->About->AgreementM->Lines());
  const std::string bytes = ReadBytes(answer_);
  // Lines end with a bare "\n", including the last one.
  EXPECT_EQ(bytes.find('\r'), std::string::npos);
  EXPECT_EQ(bytes.back(), '\n');
  EXPECT_EQ(messages_, std::vector<std::string>{"Файл \"Лицензия.txt\" сохранен."});
}

// Where nothing can be written, not even by root.
constexpr const char* kUnwritableFolder = "/proc";

// Every kind of saving: a failed write leaves the folder the next file dialog
// opens in as it was, a written file moves it to its own folder.
TEST_F(SavingWindow, OnlyAWrittenFileMovesTheDialogsFolder) {
  // The package case needs a non-empty catalog. With an empty one, export only reports and writes
  // nothing, so it would not throw into /proc.
  const std::string root = zelmora::test::DataRoot() + "/teacher/";
  fs::create_directories(root + kTeacher + "/Дроби");
  zelmora::test::WriteBytes(root + kTeacher + "/Дроби/Сложение.d", "a\n");
  struct Case {
    const char* what;
    const char* file;
    std::function<void()> save;
  };
  // Each case enters its own mode, so any case can run after the one before it.
  const std::vector<Case> cases = {
      {"board", "board.jpg",
       [&] {
         Enter(mPaint);
         Saving().ToolSaveGBClick();
       }},
      {"agreement", "Лицензия.txt",
       [&] {
         Enter(mAbout);
         Saving().ToolSaveGBClick();
       }},
      {"grid", "table.csv",
       [&] {
         Enter(mTeacherVictorinaStat);
         ShowGrid({{"a", "b"}, {"1", "2"}});
         Saving().ToolSaveGBClick();
       }},
      {"package", "pack.pac",
       [&] {
         Enter(mTeacherDemonstration);
         main_->Menu->MenuActions.at("ShowExportPackageDlg")();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = out_ + "/before";
    // Remembering a file sets the dialogs' folder to that file's folder, out_/before.
    RememberFileFolder(before + "/old.txt");
    // Writing into /proc fails, so every case must throw and leave the folder alone.
    answer_ = std::string(kUnwritableFolder) + "/" + c.file;
    EXPECT_ANY_THROW(c.save());
    EXPECT_EQ(FileDialogFolder(), before);

    const std::string good = out_ + "/" + c.what;
    fs::create_directories(good);
    answer_ = good + "/" + c.file;
    c.save();
    EXPECT_TRUE(fs::exists(answer_));
    // After a good write, the folder moves to where the file went.
    EXPECT_EQ(FileDialogFolder(), good);
  }
}

// The same through the window's own save dialog, answered as a user would.
TEST_F(SavingWindow, AFailedSaveFromTheDialogKeepsTheNextDialogInItsFolder) {
  Saving().Links.ChooseFile = realChooseFile_;
  Enter(mAbout);
  // This sets the folder to out_, which the failed save below must keep.
  RememberFileFolder(out_ + "/Лицензия.txt");
  {
    // AnswerOnce answers the next GTK file chooser with this folder and name. The block scope ends
    // each answerer before the next one is set up.
    zelmora::test::AnswerOnce answer(GTK_TYPE_FILE_CHOOSER_DIALOG,
                                     zelmora::test::SavingAs(kUnwritableFolder, "Лицензия.txt"));
    EXPECT_ANY_THROW(Saving().ToolSaveGBClick());
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(FileDialogFolder(), out_);

  const std::string good = out_ + "/kept";
  fs::create_directories(good);
  {
    zelmora::test::AnswerOnce answer(GTK_TYPE_FILE_CHOOSER_DIALOG,
                                     zelmora::test::SavingAs(good, "Лицензия.txt"));
    Saving().ToolSaveGBClick();
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_TRUE(fs::exists(good + "/Лицензия.txt"));
  EXPECT_EQ(FileDialogFolder(), good);
}

TEST_F(SavingWindow, TheGridSavesAsCsvInItsOrder) {
  Enter(mTeacherVictorinaStat);
  // The second and third rows hold the cases the CSV writer treats specially. Leading "=" or "-"
  // gets a "'" prefix. A field holding ";" or quotes is quoted, with its quotes doubled. A comma
  // is left bare, and an empty cell gives an empty field.
  const std::vector<std::vector<std::string>> rows = {
      {"Ученик", "Класс", "Тема", "Оценка"},
      {"=cmd()", "5;А", "Тема \"1\"", ""},
      {"Петров, Пётр", "5 Б", "", "-1"},
      {"Адамов", "5А", "Дроби", "7"},
  };
  ShowGrid(rows);
  S().StatMode = smResults;
  answer_ = out_ + "/results.csv";
  Saving().ToolSaveGBClick();
  ASSERT_EQ(choices_.size(), 1u);
  EXPECT_EQ(choices_[0].Name, "Результаты викторин_Иван");
  EXPECT_EQ(choices_[0].Filter, "Файл таблицы CSV|*.csv");
  EXPECT_EQ(ReadBytes(answer_),
            "Ученик;Класс;Тема;Оценка\n"
            "'=cmd();\"5;А\";\"Тема \"\"1\"\"\";\n"
            "Петров, Пётр;5 Б;;'-1\n"
            "Адамов;5А;Дроби;7\n");
  // The statistics mode changes only the suggested name. answer_ is still set, so results.csv is
  // simply written again.
  S().StatMode = smStatistion;
  Saving().ToolSaveGBClick();
  EXPECT_EQ(choices_.back().Name, "Статистика по результатам викторин_Иван");
  main_->Results->StatSG->Hide();
}

// The results grid as the results mode shows it, sorted by a header click.
TEST_F(SavingWindow, TheResultsGridSavesAndPrintsInItsPresentOrder) {
  TTeachers teachers;
  teachers.AddAndSave(kTeacher, "Математика", "pw");
  TStudents students;
  students.AddAndSave("Борис", "2", "5А");
  students.AddAndSave("=Аня", "1", "5А");
  students.AddAndSave("Вера; Петровна", "1", "6Б");
  fs::create_directories(zelmora::test::DataRoot() + "/student");
  // Students 0, 1 and 2 get times 9, 3 and 12, in result files r1.sv to r3.sv.
  for (const auto& [student, minutes] : std::vector<std::pair<int, int>>{{0, 9}, {1, 3}, {2, 12}}) {
    const std::string n = std::to_string(student + 1);
    zelmora::test::WriteBytes(zelmora::test::DataRoot() + "/student/r" + n + ".sv",
                              std::to_string(student) + "\n0\nДроби\n2024-03-0" + n +
                                  " 10-00-00\n" + std::to_string(minutes) + "\n5\n3\n");
  }
  S().Teachers->Load();
  S().Students->Load();
  Enter(mTeacherVictorinaStat);
  TStringGrid& grid = *main_->Results->StatSG;
  ASSERT_EQ(grid.RowCount(), 4);
  // A click on the time column's header sorts it descending.
  const TRect header = grid.CellRect(6, 0);
  zelmora::test::ClickAt(grid, (header.Left + header.Right) / 2, header.Top + 10);
  Pump();
  // Sorting is by text, so descending gives "9", "3", "12": "12" comes last because '1' sorts
  // below '3'.
  ASSERT_EQ(grid.Cells(6, 1), "9");

  answer_ = out_ + "/results.csv";
  Saving().ToolSaveGBClick();
  const std::string csv = ReadBytes(answer_);
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = csv.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(csv.substr(at, end - at));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], CsvLine(grid.Rows(0)));
  // Six separators mean seven columns in the header line.
  EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), ';'), 6);
  // Times 9, 3 and 12 in the grid's text order, descending.
  EXPECT_NE(lines[1].find(";Борис;"), std::string::npos);
  // The leading "=" gets the "'" prefix, and the name containing ";" is quoted, as in
  // TheGridSavesAsCsvInItsOrder.
  EXPECT_NE(lines[2].find(";'=Аня;"), std::string::npos);
  EXPECT_NE(lines[3].find(";\"Вера; Петровна\";"), std::string::npos);
  EXPECT_EQ(lines[3].substr(lines[3].size() - 3), ";12");

  pdf_ = out_ + "/results.pdf";
  Saving().ToolPrintGBClick();
  EXPECT_EQ(PdfInfoField(pdf_, "Pages"), "1");
  const std::string page = PdfPageText(pdf_, 1);
  EXPECT_NE(page.find("Результаты викторин"), std::string::npos);
  EXPECT_NE(page.find(grid.Cells(1, 0)), std::string::npos);
  // The printed page keeps the same sorted order as the saved file.
  EXPECT_LT(page.find("Борис"), page.find("Вера"));
}

// ---------------------------------------------------------------- printing

TEST_F(SavingWindow, ABoardWiderThanThePageFillsItsWidth) {
  Enter(mPaint);
  FillBoard(clRed);
  // The board's width-to-height ratio must exceed 2480:3508; the sides are cross-multiplied to
  // stay in integers.
  ASSERT_GT(main_->Drawing->PaintBox->Width() * 2480, main_->Drawing->PaintBox->Height() * 3508);
  pdf_ = out_ + "/board.pdf";
  Saving().ToolPrintGBClick();
  // The board is printed with the shadow flag false; the grid and the agreement pass true.
  EXPECT_EQ(printShadows_, std::vector<bool>{false});
  EXPECT_EQ(PdfInfoField(pdf_, "Pages"), "1");
  // A page wider than it is tall: the board is printed in landscape.
  EXPECT_EQ(PdfInfoField(pdf_, "Page size").substr(0, 16), "841.89 x 595.276");
  EXPECT_TRUE(IsRed(PdfPixel(pdf_, 1, 0.02, 0.02)));
  EXPECT_TRUE(IsRed(PdfPixel(pdf_, 1, 0.98, 0.05)));
  // Top corners are red, so the picture starts at the page's top and spans its width. The bottom
  // middle is white, because the scaled picture ends above the page's bottom.
  EXPECT_TRUE(IsWhite(PdfPixel(pdf_, 1, 0.5, 0.98)));
}

TEST_F(SavingWindow, ASlideTallerThanThePageFillsItsHeight) {
  ShowSlideOfKind(tiImage);
  pdf_ = out_ + "/slide.pdf";
  Saving().ToolPrintGBClick();
  EXPECT_EQ(PdfInfoField(pdf_, "Pages"), "1");
  // From the caption's top to the window's bottom, 300 wide: 300 x 600.
  const TColor background = PdfPixel(pdf_, 1, 0.1, 0.98);
  // The bottom-left corner holds the slide's background. The right middle stays white, because the
  // height sets the scale and the picture ends short of the page's right edge.
  EXPECT_FALSE(IsWhite(background));
  EXPECT_TRUE(IsWhite(PdfPixel(pdf_, 1, 0.9, 0.5)));
}

TEST_F(SavingWindow, AGridNeedingExactlyTwoPagesPrintsTwo) {
  Enter(mTeacherVictorinaStat);
  S().StatMode = smResults;
  // The height of one printed row, measured as the print job measures it.
  TPrinter& p = Printer();
  p.Orientation = poLandscape;
  p.BeginDoc();
  p.Canvas().Font.Name = "Times New Roman";
  p.Canvas().Font.Size = p.FontPixels(9);
  const int h = DrawText(p.Canvas(), "строка", Rect(0, 0, 500, 1000));
  p.Canvas().Font.Style = fsBold;
  const int h0 = DrawText(p.Canvas(), "Ученик", Rect(0, 0, 500, 1000));
  const int PH = p.PageHeight();
  // Abort ends the measuring job without producing output.
  p.Abort();
  // Rows until one ends within the bottom reserve of the second page, so
  // that ending a page after every such row would start a third.
  int Y = kPrintFirstRowTop, pages = 1, count = 0;
  // NextRow's pagination is replayed row by row, with row 0 using the header height. The loop
  // stops at the first row on page 2 that would reach into the bottom reserve. After the break,
  // count includes that row, so the grid has count rows, header included, with the last one on the
  // second page.
  for (;; ++count) {
    const int rowH = count == 0 ? h0 : h;
    if (pages == 2 && PH < Y + rowH + kPrintBottomReserve) {
      ++count;
      break;
    }
    const TNextRow n = NextRow(Y, rowH, PH, true);
    if (n.NewPage) ++pages;
    Y = n.Y;
  }
  std::vector<std::vector<std::string>> rows = {{"Ученик", "Балл"}};
  for (int i = 1; i < count; ++i) rows.push_back({"строка " + std::to_string(i), "5"});
  ShowGrid(rows);
  pdf_ = out_ + "/grid.pdf";
  Saving().ToolPrintGBClick();
  // Printing the grid passes the shadow flag true.
  EXPECT_EQ(printShadows_, std::vector<bool>{true});
  EXPECT_EQ(PdfInfoField(pdf_, "Pages"), "2");
  EXPECT_EQ(PdfInfoField(pdf_, "Title"), "Результаты викторин");
  const std::string first = PdfPageText(pdf_, 1), second = PdfPageText(pdf_, 2);
  EXPECT_NE(first.find("Результаты викторин"), std::string::npos);
  EXPECT_NE(first.find("Ученик"), std::string::npos);
  // The title and the header row are printed on the first page only.
  EXPECT_EQ(second.find("Результаты викторин"), std::string::npos);
  EXPECT_EQ(second.find("Ученик"), std::string::npos);
  EXPECT_NE(second.find("строка " + std::to_string(count - 1)), std::string::npos);
  main_->Results->StatSG->Hide();
}

TEST_F(SavingWindow, TheAgreementPrintsOnPortraitPagesAndACancelPrintsNothing) {
  Enter(mAbout);
  // pdf_ is still empty, so this print dialog is cancelled: the call is recorded and nothing is
  // printed.
  Saving().ToolPrintGBClick();  // cancelled
  EXPECT_EQ(printShadows_, std::vector<bool>{true});
  pdf_ = out_ + "/agreement.pdf";
  Saving().ToolPrintGBClick();
  // The agreement is printed in portrait, the board's page size turned around.
  EXPECT_EQ(PdfInfoField(pdf_, "Page size").substr(0, 16), "595.276 x 841.89");
  EXPECT_EQ(PdfInfoField(pdf_, "Title"), "Лицензионное соглашение");
  EXPECT_GE(std::stoi(PdfInfoField(pdf_, "Pages")), 2);
  EXPECT_NE(PdfPageText(pdf_, 1).find("Лицензионное соглашение"), std::string::npos);
  // The title appears on the first page only.
  EXPECT_EQ(PdfPageText(pdf_, 2).find("Лицензионное соглашение"), std::string::npos);
  const std::string last = main_->About->AgreementM->Lines().back();
  const std::string lastPage = PdfPageText(pdf_, std::stoi(PdfInfoField(pdf_, "Pages")));
  EXPECT_NE(lastPage.find(last.substr(0, 20)), std::string::npos);

  // The pages carry the agreement's words in their order, each paragraph
  // wrapped to the page's width.
  std::string printed;
  for (int page = 1; page <= std::stoi(PdfInfoField(pdf_, "Pages")); ++page)
    printed += PdfPageText(pdf_, page) + " ";
  std::string agreement = "Лицензионное соглашение";
  for (const std::string& line : main_->About->AgreementM->Lines()) agreement += " " + line;
  // The title followed by the memo's lines must give the same words as all pages joined. This
  // shows no word was lost or repeated by wrapping or page breaks.
  EXPECT_EQ(Words(printed), Words(agreement));
}

// ---------------------------------------------------------------- packages

TEST_F(SavingWindow, PackagesGoOutAndComeInFromTheMenu) {
  const std::string root = zelmora::test::DataRoot() + "/teacher/";
  fs::create_directories(root + kTeacher + "/Дроби");
  zelmora::test::WriteBytes(root + kTeacher + "/Дроби/Сложение.d", "a\n");
  Enter(mTeacherDemonstration);
  answer_ = out_ + "/pack.pac";
  main_->Menu->MenuActions.at("ShowExportPackageDlg")();
  ASSERT_EQ(choices_.size(), 1u);
  // The suggested package name ends in the logged-in teacher's name.
  EXPECT_EQ(choices_[0].Name, "Пакет_Иван");
  EXPECT_EQ(choices_[0].Filter, "Файл пакета PAC|*.pac");
  EXPECT_TRUE(fs::exists(answer_));
  EXPECT_EQ(messages_.back(), "Пакет \"pack.pac\" сохранен.");

  // Into another teacher's catalog: the tree shows the topic at once in
  // lecture editing, and is left alone in the results.
  S().Teacher.TeacherName = "Пётр";
  // The mode is set directly, without Enter, so that only the reload rule changes between the two
  // imports.
  S().Mode = mTeacherVictorinaStat;
  main_->Menu->MenuActions.at("ShowImportPackageDlg")();
  EXPECT_EQ(choices_.back().Dialog, fdOpen);
  EXPECT_EQ(choices_.back().Name, "");
  // In the results mode the import writes the catalog but does not reload the tree.
  EXPECT_EQ(reloads_, 0);
  EXPECT_TRUE(fs::exists(root + "Пётр/Дроби/Сложение.d"));
  EXPECT_EQ(messages_.back(), "Пакет \"pack.pac\" загружен.");
  // The imported folder is removed so that the second import must create it again.
  fs::remove_all(root + "Пётр");
  S().Mode = mTeacherDemonstration;
  main_->Menu->MenuActions.at("ShowImportPackageDlg")();
  // In lecture mode the import reloads the tree once, and the topic shows at once.
  EXPECT_EQ(reloads_, 1);
  std::vector<std::string> topics;
  for (TTreeNode* n : main_->Catalog->TreeViewTV->VisibleNodes()) topics.push_back(n->Text());
  EXPECT_EQ(topics, std::vector<std::string>{"Дроби"});
}

TEST_F(SavingWindow, ExportingWithoutACatalogSaysSoAndWritesNothing) {
  Enter(mTeacherDemonstration);
  // No catalog folder was created in this test, so export must stop with the empty-catalog message
  // and write nothing.
  answer_ = out_ + "/empty.pac";
  main_->Menu->MenuActions.at("ShowExportPackageDlg")();
  EXPECT_FALSE(fs::exists(answer_));
  EXPECT_EQ(messages_, std::vector<std::string>{"Каталог лекций пуст: пакет не создан."});
}

// Another copy renamed the logged-in teacher: the package he exports holds
// his catalog and is offered under his new name, and so are the tables.
TEST_F(SavingWindow, ThePackageAndTheTablesFollowARenameInAnotherCopy) {
  const std::string root = zelmora::test::DataRoot();
  fs::create_directories(root + "/teacher/" + kTeacher + "/Дроби");
  // The teachers file is written directly and loaded into a fresh TTeachers, so the logged-in
  // teacher is entry 0.
  zelmora::test::WriteBytes(root + "/teachers", std::string(kTeacher) + "\nФизика\npw\n");
  zelmora::test::WriteBytes(root + "/teacher/" + kTeacher + "/Дроби/Сложение.d", "a\n");
  S().Teachers = std::make_unique<TTeachers>();
  S().Teachers->Load();
  Enter(mTeacherDemonstration);
  S().TeacherId = 0;  // as the login leaves him
  // The helper must report "renamed"; everything after it depends on the rename having happened in
  // the other copy.
  ASSERT_EQ(zelmora::test::RenameTeacherInOtherCopy(kTeacher, "Иван Петрович", "Физика", "pw"),
            "renamed");

  answer_ = out_ + "/pack.pac";
  main_->Menu->MenuActions.at("ShowExportPackageDlg")();
  ASSERT_EQ(choices_.size(), 1u);
  EXPECT_EQ(choices_[0].Name, "Пакет_Иван Петрович");
  EXPECT_EQ(messages_, std::vector<std::string>{"Пакет \"pack.pac\" сохранен."});
  // The exported package must still hold the catalog: importing it gives back the file's content.
  TPackage::ImportPac("Пётр", answer_);
  EXPECT_EQ(ReadBytes(root + "/teacher/Пётр/Дроби/Сложение.d"), "a\n");

  ShowGrid({{"Ученик", "Класс"}, {"Адамов", "5А"}});
  S().StatMode = smResults;
  // The dialog is cancelled here; only the suggested name is checked.
  answer_.clear();
  Saving().ToolSaveGBClick();
  EXPECT_EQ(choices_.back().Name, "Результаты викторин_Иван Петрович");
  main_->Results->StatSG->Hide();
  // The menu label shows the new name and the subject, separated by a blank line.
  EXPECT_EQ(main_->Menu->UserNameL->Caption(), "Иван Петрович\n\nФизика");
  // The login state set up for this test is reset before it ends.
  S().TeacherId = -1;
  S().UserType = utNone;
}

}  // namespace
