// A text block placed over the board of a slide being made, not yet fixed,
// when the user takes a way that gives the slide up: the real window asks
// «Отменить вставку объекта?» before «Отменить изменения?» on every such
// way. «Нет» to both draws the block into the slide and keeps it in hand;
// «Да» to both drops the block and then the slide.
#include <gdk/gdk.h>
#include <glibmm/main.h>
#include <gtk/gtk.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/image.h"
#include "toolkit/memo.h"
#include "ui/dialogs/insert_text.h"
#include "ui/drawing/drawing_area.h"
#include "ui/placed/placed_area.h"
#include "ui/placed/placed_image.h"
#include "ui/placed/placed_slide_fixture.h"

using namespace zelmora::test;

namespace {

constexpr const char* kDropObject = "Отменить вставку объекта?";
constexpr const char* kDropChanges = "Отменить изменения?";

// Answers every question of the styled dialog with a click on its button,
// «Да» for the captions given true and «Нет» for any other; records the
// captions in the order they were asked.
class Questions {
 public:
  explicit Questions(std::map<std::string, bool> yes) : yes_(std::move(yes)) {
    conn_ = Glib::signal_timeout().connect(
        [this] {
          TCustomDialogF* d = CustomDialogF;
          if (d && d->Visible() && Viewable(d->Client()) && d->ModalResult() == mrNone) {
            Asked.push_back(d->ACaption);
            const auto answer = yes_.find(d->ACaption);
            const TGButton& b = answer != yes_.end() && answer->second ? *d->YesGB : *d->NoGB;
            ClickAt(d->Client(), b.Left() + 20, b.Top() + 10);
          }
          return true;
        },
        10);
  }
  ~Questions() { conn_.disconnect(); }
  Questions(const Questions&) = delete;
  Questions& operator=(const Questions&) = delete;
  std::vector<std::string> Asked;

 private:
  std::map<std::string, bool> yes_;
  sigc::connection conn_;
};

// One way of giving the slide in hand up.
struct TWay {
  const char* Name;
  // The menu's row; empty for the window manager's close request.
  std::string Item;
  // The mode after «Да»; -1 where «Да» is not tried (it ends the program).
  std::int32_t ModeAfterYes;
  bool Import = false;  // the row chooses a readable package first
};

class PlacedBeforeSlideGivenUpTest : public PlacedOnSlideTest {
 protected:
  void SetUp() override {
    PlacedOnSlideTest::SetUp();
    out_ = PrivateFolder() + "/given_up";
    fs::remove_all(out_);
    fs::create_directories(out_);
    pack_ = MakePackage(out_);
  }

  // Lecture editing in topic T and a new picture slide made.
  void MakeSlide() {
    fs::remove_all(catalog_);
    fs::create_directories(catalog_ + "/T");
    Enter(mTeacherDemonstration);
    SelectTopic("T");
    Make(0);
    ASSERT_TRUE(f_->State.SlideMaking);
  }
  // A text block on a red background placed with the text tool's button.
  void PlaceText() {
    TInsertTextF& d = *InsertTextF;
    WhenReady answer([&] { return d.Visible(); },
                     [&] {
                       FillRedTextBlock(d);
                       d.OKGBClick();
                     });
    ASSERT_TRUE(f_->Layout->ToolPaintTextGB->Visible());
    ClickMiddle(*f_->Layout->ToolPaintTextGB);
    Pump();
    ASSERT_TRUE(answer.Done());
    ASSERT_TRUE(f_->Placed->InsertTextI->Visible());
  }
  // Red pixels drawn into the board.
  int RedOnBoard() { return CountNear(f_->Drawing->PaintBox->Picture(), kRed); }

  // Takes the way, the questions answered as `yes` says.
  std::vector<std::string> Take(const TWay& way, bool yes) {
    Questions questions({{kDropObject, yes}, {kDropChanges, yes}});
    std::optional<AnswerOnce> chooser;
    std::optional<MessageAnswer> box;
    if (way.Import) {
      chooser.emplace(GTK_TYPE_FILE_CHOOSER_DIALOG, ChoosingFile(pack_));
      if (yes) box.emplace();
    }
    if (way.Item.empty()) {
      // The window manager's close request, through GDK's dispatch.
      GdkEvent* e = NewEvent(GDK_DELETE, f_->Window().get_window()->gobj());
      gdk_event_put(e);
      gdk_event_free(e);
      Pump();
    } else {
      Choose(way.Item);
    }
    WaitFor([&] { return questions.Asked.size() >= 2; });
    if (chooser) {
      EXPECT_TRUE(chooser->Done());
    }
    if (box) {
      EXPECT_TRUE(WaitFor([&] { return box->Done(); }));
    }
    Settle();
    return questions.Asked;
  }

  std::string out_, pack_;
};

TEST_F(PlacedBeforeSlideGivenUpTest, ThePlacedObjectIsAskedAboutBeforeTheSlideOnEveryWay) {
  const std::vector<TWay> ways = {
      {"another mode", "Доска для свободного рисования", mPaint},
      {"the quizzes", "Управление викторинами", mTeacherVictorina},
      {"the results", "Управление результатами викторин", mTeacherVictorinaStat},
      {"the information screen", "Информация о программе", mAbout},
      {"the end of the teacher's work", "Завершить работу учителя", mNone},
      {"a package imported", "Загрузить лекции из пакета", mTeacherDemonstration, true},
      {"the menu's close", "Закрыть программу", -1},
      {"the window manager's close", "", -1},
  };
  const std::vector<std::string> inOrder = {kDropObject, kDropChanges};
  for (const TWay& way : ways) {
    SCOPED_TRACE(way.Name);
    MakeSlide();
    PlaceText();
    ASSERT_EQ(RedOnBoard(), 0);

    // «Нет» to both: the block is drawn into the slide, which stays in hand.
    EXPECT_EQ(Take(way, false), inOrder);
    EXPECT_FALSE(f_->Placed->Shown());
    EXPECT_GT(RedOnBoard(), 1000);
    EXPECT_TRUE(f_->Visible());
    EXPECT_EQ(f_->State.Mode, mTeacherDemonstration);
    EXPECT_TRUE(f_->State.SlideMaking);
    EXPECT_TRUE(f_->Layout->SlideSaveGB->Visible());
    if (way.ModeAfterYes < 0) continue;

    // «Да» to both: the block, then the slide, are dropped.
    PlaceText();
    EXPECT_EQ(Take(way, true), inOrder);
    EXPECT_FALSE(f_->Placed->Shown());
    EXPECT_EQ(f_->State.Mode, way.ModeAfterYes);
    EXPECT_FALSE(f_->State.SlideMaking);
    EXPECT_FALSE(f_->Layout->SlideSaveGB->Visible());
    EXPECT_FALSE(fs::exists(catalog_ + "/T/Новый демонстрационный слайд.d"));
    if (way.Import) {
      EXPECT_TRUE(fs::exists(catalog_ + "/Импорт/Урок.d"));
    }
  }
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

}  // namespace
