#pragma once
// Making, editing, renaming, deleting and saving slides and quiz questions,
// and the drag over the music box or the chart that turns slides.
#include <cstdint>
#include <string>

class TMainWindow;
struct TAuthoringLinks;
class TSlide;

class TSlideEditing {
 public:
  TSlideEditing(TMainWindow& window, const TAuthoringLinks& links) : w_(window), links_(links) {}

  void ListAddGBClick();
  void ListEditGBClick();
  void ListDeleteGBClick();
  void EditSlideNameGBClick();
  void EditSlideTextAndVariantsGBClick();
  void SlideSaveGBClick();
  void SlideCancelGBClick();
  // What would drop the slide being made or edited (leaving the mode, an
  // import that reads the catalog again) first settles an object placed over
  // the board, then asks as the cancel button does, and cancels on "Да".
  // True when no slide is in hand afterwards.
  bool AskToEndMakingOrEditing();
  // Mouse down and up on the music box or the chart.
  void MusicBoxPMouseDown(int X, int Y);
  void MusicBoxPMouseUp(int X, int Y);

  // Writes the attachment, then the slide file, whose arrival completes the
  // slide, into the catalog of teacher; throws when either cannot be written.
  void SaveSlide(TSlide& SSlide, const std::string& teacher);
  // Selects the last row of the slide list named SName; none such leaves the
  // selection as it is.
  void SelectListItem(const std::string& SName);

  // The user's tool while the brush is taken for making or editing.
  std::int32_t BufTool = 0;
  // The edited slide's name as stored, before any rename.
  std::string SlideOldName;

 private:
  // The slide being made, or else the one shown.
  TSlide& SlideInHand();
  // Switches to the brush for making or editing, keeping the user's tool.
  void TakeBrush();
  // Gives the user's tool back.
  void GiveToolBack();
  enum class TSaved { Saved, NameTaken, Failed };
  // Saves under the teacher's current name (a slide being made only where
  // none is stored: NameTaken), and drops the stored name an edited slide
  // left; on failure reports the error, removes what this save wrote under a
  // name that had no slide before, and returns Failed.
  TSaved TrySave(TSlide& SSlide, bool making);

  TMainWindow& w_;
  const TAuthoringLinks& links_;
};
