// The music box of a teacher's audio slide while another copy of the program
// on the same data root renames him (which moves his catalog folder): the
// real window's play button, and a restart from the volume slider during
// playback, play the track from where his catalog lies now. ffplay plays into
// SDL's dummy driver; its arguments are read from the running child.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "audio/audio_player.h"
#include "controls/gbutton.h"
#include "controls/gprogressbar.h"
#include "datastore/slide.h"
#include "support/child_pids.h"
#include "support/other_copy.h"
#include "toolkit/label.h"
#include "ui/authoring/authoring_fixture.h"
#include "ui/music_box/ffplay_tracks.h"
#include "ui/music_box/music_box_area.h"

using namespace zelmora::test;

namespace {

class RenamedTeacherMusicBoxTest : public AuthoringTest {
 protected:
  static void SetUpTestSuite() {
    // SDL plays into nothing, in real time, on a machine without sound.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AuthoringTest::SetUpTestSuite();
  }
  static void TearDownTestSuite() {
    AuthoringTest::TearDownTestSuite();
    unsetenv("SDL_AUDIODRIVER");
  }

  void SetUp() override {
    AuthoringTest::SetUp();
    ASSERT_FALSE(FindExecutableOnPath("ffplay").empty());
    ListTwoTeachers();
    TSlide a;
    a.ClearAndSetType(stDemonstration);
    a.TypeInteraktiv = tiMusic;
    a.SaveToFile(kAuthor, "T", "", "Песня", a.GetExtension());
    fs::copy_file(MakeTone("tone30.mp3", 30), catalog_ + "/T/Песня.d.mp3");
  }
  void TearDown() override {
    f_->MusicStop();
    EXPECT_TRUE(WaitFor([] { return ChildPids().empty(); })) << "a child was left behind";
    AuthoringTest::TearDown();
  }

  static std::string Track(const std::string& teacher) {
    return DataRoot() + "/teacher/" + teacher + "/T/Песня.d.mp3";
  }
  static void RenameInOtherCopy(const std::string& from, const std::string& to) {
    ASSERT_EQ(RenameTeacherInOtherCopy(from, to, "Физика", "pw"), "renamed");
    ASSERT_TRUE(fs::exists(Track(to)));
  }
  TMusicBoxArea& Box() { return *f_->MusicBox; }
  TAudioPlayer& Player() { return *f_->State.AudioPlayer; }
};

TEST_F(RenamedTeacherMusicBoxTest, PlayAndARestartFollowHisCatalogToItsNewName) {
  Enter(mTeacherDemonstration);
  ASSERT_EQ(f_->State.TeacherId, 0);
  SelectTopic("T");
  SelectSlide("Песня");
  ASSERT_EQ(f_->State.SlideMP3FileName, Track(kAuthor));
  ASSERT_EQ(Box().MusicTimeL->Caption(), "00:00 / 00:30");

  // Renamed after the slide was shown; then the play button.
  RenameInOtherCopy(kAuthor, "Сидоров");
  ClickMiddle(*Box().MusicPlayGB);
  Pump();
  auto played = OneFfplay();
  ASSERT_TRUE(played);
  EXPECT_EQ(played->back(), Track("Сидоров"));
  EXPECT_EQ(Player().Duration(), 30) << "the track was measured where it lies";
  EXPECT_EQ(f_->State.SlideMP3FileName, Track("Сидоров"));
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Сидоров\n\nФизика");

  // Renamed again while it plays; a click on the volume slider restarts it.
  RenameInOtherCopy("Сидоров", "Орлов");
  TGProgressBar& volume = *Box().MusicVolumeGPB;
  ClickAt(f_->Client(), volume.Left() + 16 + (volume.Width() - 32) / 4, volume.Top() + 16);
  ASSERT_TRUE(WaitFor([&] { return !Box().RestartPending(); }));
  auto restarted = OneFfplay();
  ASSERT_TRUE(restarted);
  EXPECT_EQ(restarted->back(), Track("Орлов"));
  EXPECT_EQ(ArgAfter(*restarted, "-volume"), std::to_string(volume.Progress()));
  EXPECT_TRUE(Player().IsPlaying());
  EXPECT_EQ(Player().Duration(), 30);
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

}  // namespace
