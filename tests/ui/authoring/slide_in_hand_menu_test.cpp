// What the menu and the tool column do to a slide being made or edited, in
// the real window with real clicks on the menu's rows and real boxes: an
// import, a new mode, logging out or closing ask «Отменить изменения?»
// first and leave the slide as it was on «Нет»; the items that keep the mode
// leave it alone. Either way the screen takes clicks afterwards.
#include <gtk/gtk.h>
#include <gtk/gtkprintunixdialog.h>

#include "datastore/package.h"
#include "datastore/slide.h"
#include "datastore/test_files.h"
#include "toolkit/dim_layer.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/std_dialogs.h"
#include "ui/authoring/authoring_fixture.h"
#include "ui/drawing/drawing_area.h"
#include "ui/slides/slides_area.h"

using namespace zelmora::test;

namespace {

constexpr const char* kQuestion = "Отменить изменения?";
constexpr const char* kImportItem = "Загрузить лекции из пакета";
const std::string kMadeName = "Новый демонстрационный слайд";

class SlideInHandTest : public AuthoringTest {
 protected:
  void SetUp() override {
    AuthoringTest::SetUp();
    out_ = PrivateFolder() + "/in_hand";
    fs::remove_all(out_);
    fs::create_directories(out_);
    fs::create_directories(catalog_ + "/T");
  }

  // Lecture editing in topic T, a new picture slide made and a stroke drawn.
  void MakeWithStroke() {
    Enter(mTeacherDemonstration);
    SelectTopic("T");
    Make(0);
    ASSERT_TRUE(f_->State.SlideMaking);
    Stroke();
  }
  // The stored slide "Старый" of topic T edited, and a stroke drawn.
  void EditWithStroke() {
    TSlide s;
    s.ClearAndSetType(stDemonstration);
    s.TypeInteraktiv = tiImage;
    s.SaveToFile(kAuthor, "T", "", "Старый", s.GetExtension());
    Enter(mTeacherDemonstration);
    SelectTopic("T");
    SelectSlide("Старый");
    Press(*f_->Layout->ListEditGB);
    ASSERT_TRUE(f_->State.SlideEditing);
    Stroke();
  }

  // Imports `pack` through the menu, answering the question (when it comes)
  // with yes; returns the message shown, empty when none.
  std::string Import(const std::string& pack, bool yes, bool& asked) {
    AnswerOnce chooser(GTK_TYPE_FILE_CHOOSER_DIALOG, ChoosingFile(pack));
    DialogAnswer question(kQuestion, std::nullopt, yes);
    MessageAnswer box;
    Choose(kImportItem);
    WaitFor([&] { return box.Done(); }, std::chrono::milliseconds(500));
    EXPECT_TRUE(chooser.Done());
    asked = question.Done();
    return box.Text;
  }

  // The window answers clicks: the menu button opens the menu, and the
  // catalog button, where the mode has one, opens the catalog.
  void ExpectScreenTakesClicks() {
    ClickMiddle(*f_->MenuGB);
    EXPECT_TRUE(f_->Menu->MainMenuPanel->Visible());
    f_->MenuHide(false);
    if (f_->MenuNavigationGB->Visible()) {
      ClickMiddle(*f_->MenuNavigationGB);
      EXPECT_TRUE(f_->Menu->NavidationMenuPanel->Visible());
      f_->MenuHide(false);
    }
    Pump();
  }

  std::map<std::string, std::string> Catalog() { return Tree(DataRoot() + "/teacher", true); }

  void TakeSlideInHand(bool editing) {
    if (editing)
      EditWithStroke();
    else
      MakeWithStroke();
  }
  // A package imported through the menu while a slide is made (or edited),
  // and «Нет» to the question: nothing is imported and the slide stays in
  // hand. Returns the catalog as it stood.
  std::map<std::string, std::string> RefuseImportWhile(bool editing) {
    const std::string pack = MakePackage(out_);
    TakeSlideInHand(editing);
    const auto before = Catalog();
    bool asked = false;
    EXPECT_EQ(Import(pack, false, asked), "");
    EXPECT_TRUE(asked);
    EXPECT_EQ(Catalog(), before);
    ExpectSlideInHand(editing);
    return before;
  }

  std::string out_;
};

TEST_F(SlideInHandTest, ImportWhileMakingAsksAndNoImportsNothingAndKeepsTheSlideToSave) {
  RefuseImportWhile(false);

  // Its save button still saves it, stroke and all.
  ClickMiddle(*f_->Layout->SlideSaveGB);
  Settle();
  EXPECT_FALSE(f_->State.SlideMaking);
  const std::string file = catalog_ + "/T/" + kMadeName + ".d";
  EXPECT_TRUE(fs::exists(file));
  ExpectStroke(file);
  EXPECT_FALSE(fs::exists(catalog_ + "/Импорт"));
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(SlideInHandTest, ImportWhileEditingAsksAndNoImportsNothingAndKeepsTheEditToCancel) {
  const auto before = RefuseImportWhile(true);

  // Its cancel button still returns to browsing the stored slide.
  {
    DialogAnswer yes(kQuestion, std::nullopt, true);
    ClickMiddle(*f_->Layout->SlideCancelGB);
    Settle();
    EXPECT_TRUE(yes.Done());
  }
  EXPECT_FALSE(f_->State.SlideEditing);
  EXPECT_FALSE(f_->Layout->SlideSaveGB->Visible());
  EXPECT_EQ(f_->State.Slide->Name, "Старый");
  TImage& b = *f_->Drawing->PaintBox;
  EXPECT_TRUE(White(PixelAt(*b.Parent(), b.Left() + 200, b.Top() + 100)));
  EXPECT_EQ(Catalog(), before);
  ExpectScreenTakesClicks();
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(SlideInHandTest, ImportWhileMakingOrEditingAsksAndYesImportsIntoAWorkingBrowsingScreen) {
  const std::string pack = MakePackage(out_);
  for (const bool editing : {false, true}) {
    SCOPED_TRACE(editing ? "editing" : "making");
    fs::remove_all(catalog_ + "/Импорт");
    TakeSlideInHand(editing);
    bool asked = false;
    EXPECT_EQ(Import(pack, true, asked), "Пакет \"pack.pac\" загружен.");
    EXPECT_TRUE(asked);
    EXPECT_TRUE(fs::exists(catalog_ + "/Импорт/Урок.d"));
    // The slide in hand was let go: nothing of it stored.
    EXPECT_FALSE(fs::exists(catalog_ + "/T/" + kMadeName + ".d"));
    EXPECT_FALSE(fs::exists(catalog_ + "/T/Старый.d.jpg"));
    EXPECT_FALSE(f_->State.SlideMaking);
    EXPECT_FALSE(f_->State.SlideEditing);
    EXPECT_FALSE(f_->Layout->SlideSaveGB->Visible());
    EXPECT_FALSE(f_->Layout->SlideCancelGB->Visible());

    // The catalog opens and shows the imported topic's slide.
    ClickMiddle(*f_->MenuNavigationGB);
    ASSERT_TRUE(f_->Menu->NavidationMenuPanel->Visible());
    EXPECT_EQ(Rows(*f_->Catalog->TreeViewTV), (std::vector<std::string>{"T", "Импорт"}));
    SelectTopic("Импорт");
    EXPECT_EQ(Rows(*f_->Catalog->ListTV), std::vector<std::string>{"Урок"});
    EXPECT_EQ(f_->State.Slide->Name, "Урок");
    EXPECT_EQ(f_->State.Slide->Text, "из пакета");
    EXPECT_TRUE(f_->SlideNameL->Visible());
    f_->MenuHide(false);
    ExpectScreenTakesClicks();
  }
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

// The profile dialog renames the teacher, and his catalog moves with him,
// under the slide he edits: its track is still found for the save.
TEST_F(SlideInHandTest, RenamingHimselfWhileEditingAnAudioSlideKeepsItsTrackForTheSave) {
  f_->State.Teachers->AddAndSave(kAuthor, "Физика", "pw");
  const std::string bytes = PutAudioSlide();
  Enter(mTeacherDemonstration);
  SelectTopic("T");
  SelectSlide("Песня");
  Press(*f_->Layout->ListEditGB);
  ASSERT_TRUE(f_->State.SlideEditing);
  {
    DialogAnswer profile("Редактирование профиля учителя", "Сидоров", true);
    Choose("Редактирование профиля");
    EXPECT_TRUE(profile.Done());
  }
  ASSERT_EQ(f_->State.Teacher.TeacherName, "Сидоров");
  const std::string moved = DataRoot() + "/teacher/Сидоров/T";
  ASSERT_TRUE(fs::exists(moved + "/Песня.d.mp3"));
  EXPECT_TRUE(f_->State.SlideEditing);
  EXPECT_TRUE(f_->Layout->SlideSaveGB->Visible());

  // Shown again as a new window size does, and renamed: the track goes with
  // the slide.
  f_->Slides->Place();
  {
    DialogAnswer rename("Изменение названия слайда", "Мелодия", true);
    Press(*f_->Layout->EditSlideNameGB);
    EXPECT_TRUE(rename.Done());
  }
  ClickMiddle(*f_->Layout->SlideSaveGB);
  Settle();
  EXPECT_EQ(errors_, std::vector<std::string>{});
  EXPECT_FALSE(f_->State.SlideEditing);
  EXPECT_EQ(Files(moved), (std::vector<std::string>{"Мелодия.d", "Мелодия.d.mp3"}));
  EXPECT_TRUE(ReadBytes(moved + "/Мелодия.d.mp3") == bytes);
}

// Every other choice while a slide is made: the menu's items and the tool
// column's save and print buttons.
struct TChoiceRow {
  std::string Name;  // the menu's row, or the tool button
  // It leaves the mode (or the program): asks first.
  bool Asks;
  // The mode after «Да»; -1 where none is asked, or «Да» is not tried
  // (closing the program).
  std::int32_t ModeAfterYes;
  // The styled input dialog it opens, by its caption, or the window
  // system's dialog; each answered as a user who changes his mind (the
  // export's file dialog confirmed).
  std::string Input = "";
  GType Dialog = G_TYPE_NONE;
};

TEST_F(SlideInHandTest, EveryOtherChoiceKeepsTheSlideOrAsksAndLeavesAScreenThatTakesClicks) {
  const std::string exportItem = "Выгрузить лекции в пакет";
  const GType chooser = GTK_TYPE_FILE_CHOOSER_DIALOG;
  const std::vector<TChoiceRow> rows = {
      {"Доска для свободного рисования", true, mPaint},
      {"Управление лекциями", false, -1},
      {"Управление викторинами", true, mTeacherVictorina},
      {"Управление результатами викторин", true, mTeacherVictorinaStat},
      {"Редактирование профиля", false, -1, "Редактирование профиля учителя"},
      {"Добавить нового учителя", false, -1, "Добавление учителя"},
      {"Добавить ученика", false, -1, "Добавление ученика"},
      {exportItem, false, -1, "", chooser},
      {"Информация о программе", true, mAbout},
      {"Завершить работу учителя", true, mNone},
      {"ToolSaveGB", false, -1, "", chooser},
      {"ToolPrintGB", false, -1, "", GTK_TYPE_PRINT_UNIX_DIALOG},
      {"Закрыть программу", true, -1},
  };
  auto choose = [&](const TChoiceRow& row) {
    const bool exporting = row.Name == exportItem;
    std::optional<DialogAnswer> input;
    if (!row.Input.empty()) input.emplace(row.Input, std::nullopt, false);
    std::optional<MessageAnswer> box;
    if (exporting) {
      RememberFileFolder(out_ + "/any.pac");
      box.emplace();
    }
    // The export is saved into the folder the chooser shows: confirmed
    // once it shows the proposed name in the folder used last.
    std::optional<AnswerOnce> dialog;
    if (row.Dialog != G_TYPE_NONE)
      dialog.emplace(row.Dialog,
                     TDialogAnswer{nullptr,
                                   [this, exporting](GtkWidget* d) {
                                     return !exporting ||
                                            (ChooserFolder(d) == out_ && !ChooserFile(d).empty());
                                   },
                                   [exporting](GtkWidget* d) {
                                     gtk_dialog_response(GTK_DIALOG(d), exporting
                                                                            ? GTK_RESPONSE_OK
                                                                            : GTK_RESPONSE_CANCEL);
                                   }});
    TGButton* tool = row.Name == "ToolSaveGB"    ? f_->Layout->ToolSaveGB.get()
                     : row.Name == "ToolPrintGB" ? f_->Layout->ToolPrintGB.get()
                                                 : nullptr;
    if (tool) {
      ASSERT_TRUE(tool->Visible());
      ClickMiddle(*tool);
      Settle();
    } else {
      Choose(row.Name);
    }
    if (dialog) {
      EXPECT_TRUE(WaitFor([&] { return dialog->Done(); }));
    }
    if (input) {
      EXPECT_TRUE(input->Done());
    }
    if (box) {
      EXPECT_TRUE(WaitFor([&] { return box->Done(); }));
      EXPECT_EQ(box->Text, "Пакет \"Пакет_" + kAuthor + ".pac\" сохранен.");
      EXPECT_TRUE(fs::exists(out_ + "/Пакет_" + kAuthor + ".pac"));
    }
  };
  const std::string made = catalog_ + "/T/" + kMadeName + ".d";
  for (const TChoiceRow& row : rows) {
    SCOPED_TRACE(row.Name);
    fs::remove_all(catalog_ + "/T");
    fs::create_directories(catalog_ + "/T");
    MakeWithStroke();
    {
      DialogAnswer no(kQuestion, std::nullopt, false);
      choose(row);
      EXPECT_EQ(no.Done(), row.Asks);
    }
    ExpectSlideInHand(false);
    if (!row.Asks) {
      // The buttons of the slide still work: save stores it.
      ClickMiddle(*f_->Layout->SlideSaveGB);
      Settle();
      EXPECT_FALSE(f_->State.SlideMaking);
      EXPECT_TRUE(fs::exists(made + ".jpg"));
      EXPECT_TRUE(fs::exists(made));
      continue;
    }
    if (row.ModeAfterYes < 0) continue;
    {
      DialogAnswer yes(kQuestion, std::nullopt, true);
      choose(row);
      EXPECT_TRUE(yes.Done());
    }
    EXPECT_EQ(f_->State.Mode, row.ModeAfterYes);
    EXPECT_FALSE(f_->State.SlideMaking);
    EXPECT_FALSE(f_->State.SlideEditing);
    EXPECT_FALSE(f_->Layout->SlideSaveGB->Visible());
    EXPECT_FALSE(fs::exists(made));
    EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
    ExpectScreenTakesClicks();
  }
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

}  // namespace
