// A quiz whose result cannot be stored, in the real main window: the error
// box names the result file the attempt was to leave, never the hidden file
// it is written under first.
#include <regex>

#include "support/files.h"
#include "ui/error_box_watch.h"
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
  zelmora::test::ErrorBoxWatch errors;
  Answer({1});
  const bool shown = errors.ShownAndClosed(1);
  ASSERT_TRUE(shown) << errors.Texts.size();
  EXPECT_TRUE(std::regex_match(
      errors.Texts[0],
      std::regex("Не удалось сохранить файл \"\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d"
                 "\\.sv\": Это не каталог")))
      << errors.Texts[0];
  EXPECT_FALSE(Attempt().Begining);
  EXPECT_EQ(zelmora::test::ReadBytes(student), "a file where the folder belongs");
}

}  // namespace
}  // namespace quiz_test
