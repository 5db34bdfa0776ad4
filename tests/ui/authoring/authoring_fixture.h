#pragma once
// The program's windows for authoring tests: a teacher logged in on a fresh
// data root, the styled dialog and the message box answered from their own
// nested loops, and the files of a catalog read back.
#include <gtest/gtest.h>
#include <gtkmm/dialog.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/gbutton.h"
#include "datastore/package.h"
#include "datastore/slide.h"
#include "support/app_windows_suite.h"
#include "support/files.h"
#include "support/relaunch.h"
#include "toolkit/dim_layer.h"
#include "toolkit/edit.h"
#include "toolkit/guard.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "toolkit/tree_view.h"
#include "ui/catalog/catalog_area.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/dialogs/slide_select_type.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/menu_area.h"

namespace zelmora::test {

namespace fs = std::filesystem;

inline const std::string kAuthor = "Петров";
inline const std::string kTwoTeachers = "Петров\nФизика\npw\nСидорова\nХимия\npw2\n";

// Ink of a stroke, and the board's white, as read from pixels.
inline bool Dark(TColor c) {
  return Red(c) + Green(c) + Blue(c) < 300;
}
inline bool White(TColor c) {
  return Red(c) > 235 && Green(c) > 235 && Blue(c) > 235;
}

class AuthoringTest : public AppWindowsSuite {
 protected:
  void SetUp() override {
    ClearDataRoot();
    f_ = MainF;
    ASSERT_NE(f_, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Viewable(f_->Client()); }));
    catalog_ = DataRoot() + "/teacher/" + kAuthor;
    fs::create_directories(catalog_);
    previous_ = SetErrorReporter([this](const std::string& m) { errors_.push_back(m); });
  }
  void TearDown() override {
    SetErrorReporter(previous_);
    f_->MenuHide(false);
    f_->State.SlideMaking = false;
    f_->State.SlideEditing = false;
    f_->State.Mode = mNone;
    f_->ShowMode();
    Pump();
    if (!listed_) return;
    f_->State.UserType = utNone;
    f_->State.TeacherId = -1;
  }

  // This copy starts with the teachers' list as the file holds it: he at
  // position 0, another teacher after him; the test ends logged out.
  void ListTwoTeachers() {
    WriteBytes(DataRoot() + "/teachers", kTwoTeachers);
    f_->State.Teachers = std::make_unique<TTeachers>();
    f_->State.Teachers->Load();
    listed_ = true;
  }

  // Logs the teacher in (with his position, when he is listed) and enters a
  // mode as the menu does.
  void Enter(std::int32_t mode) {
    f_->State.Teacher = TTeacher{kAuthor, "Физика", "pw"};
    f_->State.TeacherId = f_->State.Teachers->GetIdByName(kAuthor);
    f_->State.UserType = utTeacher;
    f_->State.Mode = mode;
    f_->ShowMode();
    Settle();
  }
  // Lets the trees report their selection changes.
  void Settle() {
    WaitFor([&] {
      return !(f_->Catalog->TreeViewTV && f_->Catalog->TreeViewTV->ChangePending()) &&
             !(f_->Catalog->ListTV && f_->Catalog->ListTV->ChangePending());
    });
  }
  // Runs the button's click handler, as a click on it does.
  void Press(TGButton& b) {
    ASSERT_TRUE(b.OnClick) << b.Name;
    b.OnClick(&b);
    Settle();
  }
  // Presses the add button and chooses the kind's row in the kind dialog.
  void Make(int row) {
    WhenReady kind(
        [] { return SlideSelectTypeF->Visible() && Viewable(SlideSelectTypeF->Client()); },
        [row] {
          TSlideSelectTypeF& d = *SlideSelectTypeF;
          d.TypeInteractivTV->SetSelected(d.TypeInteractivTV->TopLevel(row));
          Pump();
          ClickAt(d.Client(), d.OKGB->Left() + 20, d.OKGB->Top() + 10);
        });
    Press(*f_->Layout->ListAddGB);
    EXPECT_TRUE(kind.Done());
  }
  void OpenCatalog() {
    f_->Menu->MenuNavigationGBClick();
    Pump();
  }

  // Rows of a tree: top-level texts, children as "parent/child".
  static std::vector<std::string> Rows(TTreeView& tv) {
    std::vector<std::string> out;
    for (TTreeNode* n = tv.GetFirstNode(); n; n = n->GetNextSibling()) {
      out.push_back(n->Text());
      for (int i = 0; i < n->Count(); ++i) out.push_back(n->Text() + "/" + n->Item(i)->Text());
    }
    return out;
  }
  TTreeNode* TopicRow(const std::string& tema, const std::string& podtema = "") {
    for (TTreeNode* n = f_->Catalog->TreeViewTV->GetFirstNode(); n; n = n->GetNextSibling()) {
      if (n->Text() != tema) continue;
      if (podtema.empty()) return n;
      for (int i = 0; i < n->Count(); ++i)
        if (n->Item(i)->Text() == podtema) return n->Item(i);
    }
    return nullptr;
  }
  void SelectTopic(const std::string& tema, const std::string& podtema = "") {
    TTreeNode* row = TopicRow(tema, podtema);
    ASSERT_NE(row, nullptr) << tema << "/" << podtema;
    if (row->Parent()) row->Parent()->Expand();
    f_->Catalog->TreeViewTV->SetSelected(row);
    Settle();
  }
  void SelectSlide(const std::string& name) {
    for (TTreeNode* n = f_->Catalog->ListTV->GetFirstNode(); n; n = n->GetNextSibling())
      if (n->Text() == name) f_->Catalog->ListTV->SetSelected(n);
    Settle();
  }

  // Opens the menu with a click on its button and clicks the item's row.
  void Choose(const std::string& item) {
    ClickMiddle(*f_->MenuGB);
    ASSERT_TRUE(f_->Menu->MainMenuPanel->Visible()) << item;
    const TTreeNode* row = nullptr;
    for (TTreeNode* n : f_->Menu->MenuTV->VisibleNodes())
      if (n->Text() == item) row = n;
    ASSERT_NE(row, nullptr) << item;
    const TRect r = row->DisplayRect(false);
    ClickAt(*f_->Menu->MenuTV, 20, (r.Top + r.Bottom) / 2);
    Settle();
  }
  // The slide in hand as the user sees it: the stroke on the undimmed board
  // and the save and cancel buttons beside it.
  void ExpectSlideInHand(bool editing) {
    EXPECT_EQ(f_->State.Mode, mTeacherDemonstration);
    EXPECT_EQ(f_->State.SlideMaking, !editing);
    EXPECT_EQ(f_->State.SlideEditing, editing);
    EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
    TImage& b = *f_->Drawing->PaintBox;
    ASSERT_TRUE(b.Visible());
    EXPECT_TRUE(Dark(PixelAt(*b.Parent(), b.Left() + 200, b.Top() + 100)));
    EXPECT_TRUE(White(PixelAt(*b.Parent(), b.Left() + 200, b.Top() + 200)));
    EXPECT_TRUE(f_->Layout->SlideSaveGB->Visible());
    EXPECT_TRUE(f_->Layout->SlideCancelGB->Visible());
    EXPECT_TRUE(f_->SlideNameL->Visible());
  }
  // The picture saved beside a slide file shows the stroke.
  static void ExpectStroke(const std::string& slideFile) {
    ASSERT_TRUE(fs::exists(slideFile + ".jpg")) << slideFile;
    TBitmap saved;
    JpegLoadFromFile(slideFile + ".jpg", saved);
    EXPECT_TRUE(Dark(saved.Pixel(200, 100)));
  }
  // A package of another teacher's catalog, written into folder `out`: the
  // topic "Импорт" with one slide.
  std::string MakePackage(const std::string& out) {
    const std::string other = "Иванова";
    TSlide s;
    s.ClearAndSetType(stDemonstration);
    s.TypeInteraktiv = tiImage;
    s.Text = "из пакета";
    s.SaveToFile(other, "Импорт", "", "Урок", s.GetExtension());
    const std::string pack = out + "/pack.pac";
    TPackage::ExportPac(other, pack);
    fs::remove_all(DataRoot() + "/teacher/" + other);
    return pack;
  }
  // A brush stroke across the board, from (100, 100) to (300, 100).
  void Stroke() {
    TImage* b = f_->Drawing->PaintBox.get();
    f_->Drawing->PaintBoxMouseDown(b, mbLeft, 0, 100, 100);
    f_->Drawing->PaintBoxMouseMove(b, 0, 200, 100);
    f_->Drawing->PaintBoxMouseMove(b, 0, 300, 100);
    f_->Drawing->PaintBoxMouseUp(b, mbLeft, 0, 300, 100);
    Pump();
  }
  // The author's stored audio slide "Песня" of topic T with a track of its
  // own; the track's bytes.
  std::string PutAudioSlide() {
    TSlide a;
    a.ClearAndSetType(stDemonstration);
    a.TypeInteraktiv = tiMusic;
    a.SaveToFile(kAuthor, "T", "", "Песня", a.GetExtension());
    const std::string bytes(50000, 'm');
    WriteBytes(catalog_ + "/T/Песня.d.mp3", bytes);
    return bytes;
  }

  // Files of a folder (not folders), sorted.
  static std::vector<std::string> Files(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
      if (!e.is_directory()) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  TMainF* f_ = nullptr;
  std::string catalog_;
  std::vector<std::string> errors_;
  TErrorReporter previous_;
  bool listed_ = false;  // ListTwoTeachers was called
};

// Answers the styled dialog once it shows the caption: the field gets the
// value (when one is given) and the left button ("OK", "Да") or the right
// one is pressed. Records the prompt and the field's text as it opened.
class DialogAnswer {
 public:
  DialogAnswer(std::string caption, std::optional<std::string> value, bool yes)
      : waiter_(
            [caption] {
              TCustomDialogF* d = CustomDialogF;
              return d && d->Visible() && Viewable(d->Client()) && d->ACaption == caption;
            },
            [this, value, yes] {
              TCustomDialogF* d = CustomDialogF;
              Prompt = d->Value1E->Visible() ? d->Value1L->Caption() : "";
              Initial = d->Value1E->Visible() ? d->Value1E->Text() : "";
              if (value) d->Value1E->SetText(*value);
              TGButton& b = yes ? *d->YesGB : *d->NoGB;
              ClickAt(d->Client(), b.Left() + 20, b.Top() + 10);
            }) {}
  bool Done() const { return waiter_.Done(); }
  std::string Prompt, Initial;

 private:
  WhenReady waiter_;
};

// Closes the next plain message box, keeping its text.
class MessageAnswer {
 public:
  MessageAnswer()
      : waiter_([] { return OpenMessageBox() != nullptr; },
                [this] {
                  Text = LastMessageText();
                  OpenMessageBox()->response(Gtk::RESPONSE_OK);
                }) {}
  bool Done() const { return waiter_.Done(); }
  std::string Text;

 private:
  WhenReady waiter_;
};

// Cancels any styled dialog or dialog window that opens, counting them: a
// handler that should ask nothing is caught asking.
class NothingAsked {
 public:
  NothingAsked()
      : waiter_(
            [this] {
              if (CustomDialogF && CustomDialogF->Visible()) {
                ++Count;
                CustomDialogF->SetModalResult(mrNo);
              }
              if (OpenMessageBox()) {
                ++Count;
                OpenMessageBox()->response(Gtk::RESPONSE_OK);
              }
              return false;
            },
            [] {}) {}
  int Count = 0;

 private:
  WhenReady waiter_;
};

}  // namespace zelmora::test
