// A quiz question's track while another copy of the program renames the
// quiz's teacher (which moves his catalog folder): the play button plays it
// from where his catalog lies now. ffplay plays into SDL's dummy driver; its
// arguments are read from the running child.
#include <cstdlib>

#include "controls/gbutton.h"
#include "support/other_copy.h"
#include "ui/music_box/ffplay_tracks.h"
#include "ui/music_box/music_box_area.h"
#include "ui/quiz_fixture.h"

namespace quiz_test {
namespace {

class QuizTrackTest : public QuizWindowTest {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  static void TearDownTestSuite() { unsetenv("SDL_AUDIODRIVER"); }
  void TearDown() override {
    if (Form) Form->MusicStop();
    EXPECT_TRUE(zelmora::test::WaitFor([] { return zelmora::test::ChildPids().empty(); }));
    QuizWindowTest::TearDown();
  }
};

TEST_F(QuizTrackTest, TheTrackPlaysFromTheCatalogOfItsTeacherRenamedInAnotherCopy) {
  ASSERT_FALSE(FindExecutableOnPath("ffplay").empty());
  SaveQuestion("Музыка", "", {"1 Мелодия", "Что звучит?", {"ля", "до"}, {true}, tiMusic});
  const auto track = [](const std::string& teacher) {
    return TSlide::GetFilePath(teacher, "Музыка", "", "1 Мелодия", ".v") + ".mp3";
  };
  fs::copy_file(zelmora::test::MakeTone("tone7.mp3", 7), track(kTeacher));
  OpenWindow();
  LogIn();
  StartQuiz("Музыка");
  ASSERT_TRUE(Attempt().Begining);
  ASSERT_EQ(S().SlideMP3FileName, track(kTeacher));

  ASSERT_EQ(zelmora::test::RenameTeacherInOtherCopy(kTeacher, "Новиков", "Физика", "pw"),
            "renamed");
  Click(*Form, *Form->MusicBox->MusicPlayGB);
  Pump();
  const auto played = zelmora::test::OneFfplay();
  ASSERT_TRUE(played);
  EXPECT_EQ(played->back(), track("Новиков"));
  EXPECT_EQ(Boxes, std::vector<std::string>{});
}

}  // namespace
}  // namespace quiz_test
