// A quiz whose result cannot be stored, in the real main window: the error
// box names the result file the attempt was to leave, never the hidden file
// it is written under first.
#include <gtkmm/messagedialog.h>

#include <regex>

#include "support/files.h"
#include "toolkit/guard.h"
#include "ui/quiz_fixture.h"

namespace quiz_test {
namespace {

class QuizResultErrorTest : public QuizWindowTest {
 protected:
  void SetUp() override {
    QuizWindowTest::SetUp();
    SaveQuestion("Механика", "", {"Скорость", "Сколько?", {"10", "20"}, {true}});
    OpenWindow();
    LogIn();
  }
};

TEST_F(QuizResultErrorTest, TheErrorNamesTheResultFile) {
  const std::string student = zelmora::test::DataRoot() + "/student";
  zelmora::test::WriteBytes(student, "a file where the folder belongs");
  StartQuiz("Механика");
  ASSERT_TRUE(Attempt().Begining);

  // The program's own error box, answered as the student would.
  const TErrorReporter collector = SetErrorReporter({});
  std::vector<std::string> errors;
  zelmora::test::WhenReady box(
      [] {
        for (Gtk::Window* w : Gtk::Window::list_toplevels())
          if (auto* d = dynamic_cast<Gtk::MessageDialog*>(w); d && d->get_visible()) return true;
        return false;
      },
      [&] {
        for (Gtk::Window* w : Gtk::Window::list_toplevels())
          if (auto* d = dynamic_cast<Gtk::MessageDialog*>(w); d && d->get_visible()) {
            errors.push_back(d->property_text().get_value());
            d->response(Gtk::RESPONSE_OK);
          }
      });
  Answer({1});
  const bool shown = PumpUntil([&] { return box.Done(); }, 5000);
  Pump();
  SetErrorReporter(collector);

  ASSERT_TRUE(shown);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(std::regex_match(
      errors[0], std::regex("Не удалось сохранить файл \"\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d"
                            "\\.sv\": Это не каталог")))
      << errors[0];
  EXPECT_FALSE(Attempt().Begining);
  EXPECT_EQ(zelmora::test::ReadBytes(student), "a file where the folder belongs");
}

}  // namespace
}  // namespace quiz_test
