// A student whose class another copy of the program on the same data root
// changes while she is logged in here: once this copy has read its lists
// again, her results still name her by her position.
#include "support/other_copy.h"
#include "ui/quiz_fixture.h"

namespace quiz_test {
namespace {

TEST_F(QuizWindowTest, AResultNamesTheStudentByHerPositionAfterAnotherCopyChangedHerClass) {
  SaveQuestion("Оптика", "", {"Линза", "Собирает?", {"да", "нет"}, {true}});
  OpenWindow();
  LogIn();
  ASSERT_EQ(zelmora::test::InOtherCopy([] {
              TStudents s;
              s.Load();
              return s.ReplaceAndSave(kStudent, kGroup, kClass, kStudent, kGroup, "7Б") ==
                             TListChange::Done
                         ? std::string()
                         : std::string("not changed");
            }),
            "");
  // This copy reads the lists again, as its login, profile and results
  // screens do.
  S().Students->Reload();

  StartQuiz("Оптика");
  ASSERT_TRUE(Attempt().Begining);
  Answer({1});
  ASSERT_TRUE(PumpUntil([&] { return !Attempt().Begining && Shown.size() == 2; }, 4000));
  const std::vector<std::string> lines = OnlyResultLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1], "0");
  EXPECT_EQ(lines[6], "1");
}

}  // namespace
}  // namespace quiz_test
