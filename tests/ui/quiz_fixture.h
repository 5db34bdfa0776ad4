#pragma once
// A main window on a small classroom data root for the slide display and
// quiz run tests: one teacher, one student, quizzes with their questions,
// the styled dialogs answered from a timer callback, and helpers that pump
// the event loop.
#include <gdk/gdk.h>
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtkmm/dialog.h>
#include <gtkmm/main.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/gbutton.h"
#include "datastore/global_path.h"
#include "datastore/slide.h"
#include "datastore/student_victorina.h"
#include "datastore/students.h"
#include "datastore/teachers.h"
#include "datastore/tema.h"
#include "support/relaunch.h"
#include "toolkit/edit.h"
#include "toolkit/message_box.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"
#include "toolkit/tree_view.h"
#include "ui/catalog/catalog_area.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/logins/logins.h"
#include "ui/main/app_windows.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/menu_area.h"
#include "ui/quiz/quiz_area.h"

namespace quiz_test {

namespace fs = std::filesystem;

inline const std::string kTeacher = "Петров";
inline const std::string kStudent = "Иванов Иван";
inline const std::string kGroup = "1";
inline const std::string kClass = "7А";

struct TQuestionSpec {
  std::string Name;
  std::string Text;
  std::vector<std::string> Variants;  // A..E, "" for an empty one
  std::vector<bool> Good;
  std::int32_t Attachment = tiNone;
};

inline void SaveQuestion(const std::string& tema, const std::string& podtema,
                         const TQuestionSpec& q, std::int32_t type = stVictorina,
                         const std::string& teacher = kTeacher) {
  TTema::Add(teacher, tema, podtema);
  TSlide s;
  s.ClearAndSetType(type);
  s.Tema = tema;
  s.Podtema = podtema;
  s.Name = q.Name;
  s.Text = q.Text;
  s.TypeInteraktiv = q.Attachment;
  for (std::size_t i = 0; i < q.Variants.size() && i < 5; ++i)
    s.Variants[static_cast<int>(i) + 1] = q.Variants[i];
  for (std::size_t i = 0; i < q.Good.size() && i < 5; ++i)
    s.GoodAnswer[static_cast<int>(i) + 1] = q.Good[i];
  s.SaveToFile(teacher, tema, podtema, q.Name, s.GetExtension());
}

// The result files of the data root's "student" folder.
inline std::vector<std::string> ResultFiles() {
  std::vector<std::string> files;
  const fs::path dir = fs::path(GetGlobalPath()) / "student";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".sv") files.push_back(e.path().string());
  return files;
}

inline std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of the one result file of the data root; none, and a failure,
// when there is not exactly one file or it has not seven lines.
inline std::vector<std::string> OnlyResultLines() {
  const std::vector<std::string> files = ResultFiles();
  EXPECT_EQ(files.size(), 1u);
  if (files.size() != 1) return {};
  std::vector<std::string> lines = ReadLines(files[0]);
  EXPECT_EQ(lines.size(), 7u) << files[0];
  return lines.size() == 7 ? lines : std::vector<std::string>();
}

using zelmora::test::Pump;

// Runs the loop until cond holds or the time is up; returns cond().
inline bool PumpUntil(const std::function<bool()>& cond, int ms = 5000) {
  return zelmora::test::PumpUntil(cond, std::chrono::milliseconds(ms),
                                  std::chrono::milliseconds(2));
}

using zelmora::test::PutButton;

// A left click in the middle of a control of the main window's client area.
inline void Click(TMainF& f, const TControl& c) {
  const int x = c.Left() + c.Width() / 2, y = c.Top() + c.Height() / 2;
  zelmora::test::ClickAt(f.Client(), x, y);
}

// The colour painted in the main window's client area at (x, y).
inline TColor PixelAt(TMainF& f, int x, int y) {
  return zelmora::test::PixelAt(f.Client(), x, y);
}

class QuizWindowTest : public ::testing::Test {
 protected:
  // One answer to a styled dialog: the field values to type (none for a
  // question) and whether to confirm.
  struct TReply {
    std::vector<std::string> Values;
    bool Yes = true;
  };

  void SetUp() override {
    zelmora::test::ClearDataRoot();
    fs::create_directories(zelmora::test::DataRoot());
    TTeachers teachers;
    teachers.AddAndSave(kTeacher, "Физика", "pw");
    TStudents students;
    // A namesake in another class comes first: the attempt must name the
    // logged-in student, not the first one of that name.
    students.AddAndSave(kStudent, "2", "8Б");
    students.AddAndSave(kStudent, kGroup, kClass);
  }

  void OpenWindow() {
    Windows = std::make_unique<TAppWindows>();
    Windows->Create();
    Form = Windows->Main.get();
    Dialog = Windows->CustomDialog.get();
    ASSERT_TRUE(PumpUntil([&] { return Form->ClientWidth() > 1000; }));
    Pump();
    Answerer = Glib::signal_timeout().connect(
        [this] {
          AnswerDialog();
          return true;
        },
        20);
  }

  void TearDown() override {
    Answerer.disconnect();
    if (Form) {
      Form->Quiz->TimerStop();
      Form->Quiz->VictorinaNextSlideTimer->SetEnabled(false);
      Form->Close();
    }
    Windows.reset();
    Pump();
  }

  // Answers the styled dialog while it runs modally: records its text, types
  // the next reply's values and presses its button.
  void AnswerDialog() {
    if (Gtk::Dialog* box = OpenMessageBox()) {
      Boxes.push_back(LastMessageText());
      box->response(Gtk::RESPONSE_OK);
      return;
    }
    if (!Dialog || !Dialog->Modal() || Dialog->ModalResult() != 0) return;
    Shown.push_back(Dialog->ACaption);
    TReply r;
    if (!Replies.empty()) {
      r = Replies.front();
      Replies.pop_front();
    }
    for (std::size_t i = 0; i < r.Values.size(); ++i)
      if (TEdit* e = Dialog->FieldByName("Value" + std::to_string(i + 1) + "E"))
        e->SetText(r.Values[i]);
    if (r.Yes)
      Dialog->YesGBClick();
    else
      Dialog->NoGBClick();
  }

  TMainState& S() { return Form->State; }
  TStudentVictorina& Attempt() { return *Form->State.StudentVictorina; }

  void LogIn() {
    Replies.push_back({{kStudent, kClass, kGroup}, true});
    Form->Logins->ShowStudentLoginDlg();
    ASSERT_EQ(S().UserType, utStudent);
    ASSERT_EQ(S().Mode, mStudentVictorina);
    Shown.clear();  // the login's own dialog
  }

  static TTreeNode* Row(TTreeView& tv, const std::string& text) {
    for (TTreeNode* n : tv.VisibleNodes())
      if (n->Text() == text) return n;
    return nullptr;
  }

  // Opens the quiz catalog, picks the teacher and the quiz row.
  void PickQuiz(const std::string& quiz, const std::string& teacherName = kTeacher) {
    Form->Menu->MenuNavigationGBClick();
    ASSERT_TRUE(Form->Catalog->TreeViewTV);
    TTreeNode* teacher = Row(*Form->Catalog->TreeViewTV, teacherName);
    ASSERT_NE(teacher, nullptr);
    Form->Catalog->TreeViewTV->SetSelected(teacher);
    ASSERT_TRUE(PumpUntil([&] { return Row(*Form->Catalog->ListTV, quiz) != nullptr; }));
    Form->Catalog->ListTV->SetSelected(Row(*Form->Catalog->ListTV, quiz));
    Pump();
  }

  // Double-clicks the picked quiz and confirms the start.
  void StartQuiz(const std::string& quiz) {
    PickQuiz(quiz);
    Replies.push_back({{}, true});
    Form->Quiz->ListTVDblClick();
  }

  // A real double click on a row of the quiz list, through GDK.
  void DoubleClickRow(const std::string& quiz) {
    TTreeNode* row = Row(*Form->Catalog->ListTV, quiz);
    ASSERT_NE(row, nullptr);
    const TRect r = row->DisplayRect(false);
    GdkWindow* w = Form->Catalog->ListTV->Widget().get_window()->gobj();
    const int x = r.Left + r.Width() / 2, y = r.Top + r.Height() / 2;
    for (GdkEventType t : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE, GDK_BUTTON_PRESS,
                           GDK_2BUTTON_PRESS, GDK_BUTTON_RELEASE})
      PutButton(w, t, x, y);
  }

  // Which of the answer buttons A to E show.
  std::vector<bool> ShownButtons() {
    std::vector<bool> v;
    for (int i = 1; i <= 5; ++i) v.push_back(Form->Quiz->VariantButton(i)->Visible());
    return v;
  }

  // The quiz bar's own colour, read between the clock and the first answer button.
  TColor BarPixel() {
    int right = Form->Quiz->VictorinaP->Left() + Form->Quiz->VictorinaP->Width();
    for (int i = 1; i <= 5; ++i)
      if (Form->Quiz->VariantButton(i)->Visible())
        right = std::min(right, Form->Quiz->VariantButton(i)->Left());
    const int left = Form->Quiz->VictorinaTimerGB->Left() + Form->Quiz->VictorinaTimerGB->Width();
    return PixelAt(*Form, (left + right) / 2,
                   Form->Quiz->VictorinaP->Top() + Form->Quiz->VictorinaP->Height() / 2);
  }

  // Locks the current answer with the given buttons pressed.
  void Answer(const std::vector<int>& pressed) {
    for (int i : pressed) Click(*Form, *Form->Quiz->VariantButton(i));
    Click(*Form, *Form->Quiz->VictorinaNextGB);
  }

  std::unique_ptr<TAppWindows> Windows;
  TMainF* Form = nullptr;
  TCustomDialogF* Dialog = nullptr;
  sigc::connection Answerer;
  std::deque<TReply> Replies;
  std::vector<std::string> Shown;  // texts of the styled dialogs, in order
  std::vector<std::string> Boxes;  // texts of the plain message boxes, in order
};

}  // namespace quiz_test
