#include "ui/authoring/slide_editing.h"

#include <exception>

#include "datastore/file_copy.h"
#include "datastore/graph.h"
#include "datastore/line_file.h"
#include "datastore/slide.h"
#include "datastore/tema.h"
#include "toolkit/form.h"
#include "toolkit/guard.h"
#include "toolkit/tree_view.h"
#include "ui/authoring/authoring_links.h"
#include "ui/authoring/logic/slide_texts_of_kind.h"
#include "ui/common/jpeg_file.h"
#include "ui/common/logic/error_of.h"
#include "ui/shell/logic/modes.h"
#include "ui/shell/teacher_catalog_hold.h"
#include "ui/shell/window.h"

namespace {

constexpr const char* kSlideTaken = "Слайд с таким названием уже существует";

// Loads the slide afresh from its folder under its current name.
void Reload(TSlide& slide, const std::string& teacher) {
  // Copies: loading clears the fields that would otherwise be the arguments.
  const std::string tema = slide.Tema, podtema = slide.Podtema, name = slide.Name;
  slide.LoadFromFile(teacher, tema, podtema, name, slide.GetExtension());
}

}  // namespace

TSlide& TSlideEditing::SlideInHand() {
  TMainState& s = w_.WorkState();
  return s.SlideMaking ? *s.NewSlide : *s.Slide;
}

void TSlideEditing::TakeBrush() {
  auto& tool = w_.WorkState().Board.PaintTool;
  BufTool = tool.Tool;
  tool.Tool = ptBrush;
  links_.SetToolPaintToolDownAndCursor();
}

void TSlideEditing::GiveToolBack() {
  w_.WorkState().Board.PaintTool.Tool = BufTool;
  links_.SetToolPaintToolDownAndCursor();
}

void TSlideEditing::ListAddGBClick() {
  TMainState& s = w_.WorkState();
  if (s.SlideMaking || s.SlideEditing) return;
  w_.MenuHide(false);
  const std::optional<std::int32_t> kind = links_.AskSlideKind();
  if (!kind) return;
  if (!links_.SelectedTopicRow()) return;
  TSlide& n = *s.NewSlide;
  n.ClearAndSetType(s.Slide->SlideType);
  n.Tema = s.Slide->Tema;
  n.Podtema = s.Slide->Podtema;
  SetNewSlideTexts(n);
  n.TypeInteraktiv = *kind;
  if (*kind == tiGraph) s.SlideGraph->Clear();
  s.SlideMaking = true;
  s.SlideEditing = false;
  TakeBrush();
  w_.ShowSlide(&n);
}

void TSlideEditing::ListEditGBClick() {
  TMainState& s = w_.WorkState();
  if (s.SlideMaking || s.SlideEditing) return;
  TTreeNode* row = links_.SlideList().Selected();
  if (!row || row->Level() != 0) return;
  w_.MenuHide(false);
  s.Slide->Name = row->Text();
  // Read before editing begins, under the teacher's current name: a slide
  // file that cannot be read is not edited, its error is shown and browsing
  // goes on.
  {
    const TTeacherCatalogHold teacher(w_);
    Reload(*s.Slide, teacher.Name());
  }
  s.SlideMaking = false;
  s.SlideEditing = true;
  TakeBrush();
  SlideOldName = s.Slide->Name;
  w_.ShowSlide(s.Slide.get());
}

void TSlideEditing::ListDeleteGBClick() {
  TMainState& s = w_.WorkState();
  if (s.SlideMaking || s.SlideEditing) return;
  if (!links_.SlideList().Selected()) return;
  TSlide& slide = *s.Slide;
  w_.MenuHide(false);
  if (w_.CustomMessageDlg(DeleteSlideQuestion(slide)) != mrYes) return;
  {
    const TTeacherCatalogHold teacher(w_);
    TSlide::Delete(teacher.Name(), slide.Tema, slide.Podtema, slide.Name, slide.GetExtension());
  }
  links_.LoadList(slide.Tema, slide.Podtema);
}

void TSlideEditing::EditSlideNameGBClick() {
  TMainState& s = w_.WorkState();
  if (!s.SlideMaking && !s.SlideEditing) return;
  TSlide& slide = SlideInHand();
  const std::string word = SlideKindWord(slide.SlideType);
  const std::string name =
      links_.InputBox("Изменение названия" + word, "Название" + word, slide.Name);
  if (name.empty()) return;
  // Going back to the stored name of the slide being edited is no clash:
  // that file is this slide's own.
  const bool ownStoredName = s.SlideEditing && name == SlideOldName;
  bool taken = false;
  if (name != slide.Name && !ownStoredName) {
    const TTeacherCatalogHold teacher(w_);
    taken = TSlide::Exists(teacher.Name(), slide.Tema, slide.Podtema, name, slide.GetExtension());
  }
  if (taken) {
    links_.ShowMessage(kSlideTaken);
    return;
  }
  slide.Name = name;
  links_.ShowSlideCaption(&slide);
}

void TSlideEditing::EditSlideTextAndVariantsGBClick() {
  TMainState& s = w_.WorkState();
  if (!s.SlideMaking && !s.SlideEditing) return;
  TSlide& slide = SlideInHand();
  const std::optional<TSlideTexts> texts = links_.AskSlideTexts(SlideTextsOf(slide));
  if (!texts) return;
  ApplySlideTexts(*texts, slide);
  links_.ShowSlideTextAndVariants(&slide);
  // The text may have changed its height, and the content area with it.
  switch (slide.TypeInteraktiv) {
    case tiImage:
      links_.PlaceBoardKeepingDrawing();
      break;
    case tiGraph:
      links_.SetGraphBoxPosition();
      break;
    case tiMusic:
      links_.SetMusicBoxPosition();
      break;
    default:
      break;
  }
  links_.SetSlideEditButtonsVisible(true);
}

void TSlideEditing::SaveSlide(TSlide& SSlide, const std::string& teacher) {
  TMainState& s = w_.WorkState();
  const std::string file =
      TSlide::GetFilePath(teacher, SSlide.Tema, SSlide.Podtema, SSlide.Name, SSlide.GetExtension());
  // The attachment lands first and the slide file last: the slide file's
  // arrival completes the slide, so a save cut short never leaves a slide
  // without its picture, graph or track, nor an edited text beside the old one.
  ForceDirectories(TTema::GetPath(teacher, SSlide.Tema, SSlide.Podtema));
  switch (SSlide.TypeInteraktiv) {
    case tiImage:
      SaveJpegFile(links_.BoardPicture(), file + ".jpg");
      break;
    case tiGraph:
      s.SlideGraph->SaveToFile(file + ".g");
      break;
    case tiMusic: {
      w_.MusicStop();
      const std::string track = file + ".mp3";
      // The very same file (reached by another spelling of its path) is
      // never copied onto itself, which would empty it.
      if (!s.SlideMP3FileName.empty() && !SameFile(s.SlideMP3FileName, track))
        CopyFileWhole(s.SlideMP3FileName, track);
      break;
    }
    default:
      break;
  }
  SSlide.SaveToFile(teacher, SSlide.Tema, SSlide.Podtema, SSlide.Name, SSlide.GetExtension());
}

TSlideEditing::TSaved TSlideEditing::TrySave(TSlide& SSlide, bool making) {
  TMainState& s = w_.WorkState();
  std::exception_ptr error;
  {
    // The whole save, with the checks and the clean-up around it, lands
    // under the teacher's current name: another copy's rename of him, which
    // moves his catalog, waits for it or comes before it.
    const TTeacherCatalogHold hold(w_);
    const std::string& teacher = hold.Name();
    const bool existed =
        TSlide::Exists(teacher, SSlide.Tema, SSlide.Podtema, SSlide.Name, SSlide.GetExtension());
    if (making && existed) return TSaved::NameTaken;
    try {
      SaveSlide(SSlide, teacher);
      // An edited slide given a new name leaves its stored name.
      if (s.SlideEditing && SSlide.Name != SlideOldName)
        TSlide::Delete(teacher, SSlide.Tema, SSlide.Podtema, SlideOldName, SSlide.GetExtension());
      return TSaved::Saved;
    } catch (const std::exception&) {
      // What this save wrote under a name that had no slide before would
      // take that name and refuse the next save.
      if (!existed)
        TSlide::Delete(teacher, SSlide.Tema, SSlide.Podtema, SSlide.Name, SSlide.GetExtension());
      error = std::current_exception();
    }
  }
  // Shown once the hold is let go: the box waits for the user.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    ReportException(e);
  }
  return TSaved::Failed;
}

void TSlideEditing::SlideSaveGBClick() {
  TMainState& s = w_.WorkState();
  if (!TeacherBrowsesSlides(s.Mode)) return;
  w_.HideInsertObjects();
  if (s.SlideEditing || s.SlideMaking) {
    TSlide& slide = SlideInHand();
    // The making or editing ends only once everything is written: a failed
    // save leaves the drawing, the texts and the name on screen.
    const TSaved saved = TrySave(slide, s.SlideMaking);
    if (saved == TSaved::NameTaken) links_.ShowMessage(kSlideTaken);
    if (saved == TSaved::Saved) {
      s.SlideEditing = false;
      s.SlideMaking = false;
      GiveToolBack();
      const std::string name = slide.Name;
      links_.LoadList(slide.Tema, slide.Podtema);
      SelectListItem(name);
    }
  }
  w_.MusicStop();
}

void TSlideEditing::SlideCancelGBClick() {
  TMainState& s = w_.WorkState();
  if (!TeacherBrowsesSlides(s.Mode)) return;
  if (w_.CustomMessageDlg("Отменить изменения?") != mrYes) return;
  std::exception_ptr readError;
  if (s.SlideEditing) {
    s.SlideEditing = false;
    GiveToolBack();
    TTreeNode* row = links_.SlideList().Selected();
    s.Slide->Name = row ? row->Text() : SlideOldName;
    // A slide file changed on disk meanwhile so that it cannot be read: what
    // could be read is shown for browsing, and only then the error.
    readError = ErrorOf([&] {
      const TTeacherCatalogHold teacher(w_);
      Reload(*s.Slide, teacher.Name());
    });
    w_.ShowSlide(s.Slide.get());
  } else if (s.SlideMaking) {
    s.SlideMaking = false;
    GiveToolBack();
    links_.LoadList(s.NewSlide->Tema, s.NewSlide->Podtema);
  }
  w_.MusicStop();
  if (readError) std::rethrow_exception(readError);
}

void TSlideEditing::SelectListItem(const std::string& SName) {
  TTreeView& list = links_.SlideList();
  TTreeNode* found = nullptr;
  for (TTreeNode* n = list.GetFirstNode(); n; n = n->GetNextSibling())
    if (n->Text() == SName) found = n;
  if (found) list.SetSelected(found);
}

void TSlideEditing::MusicBoxPMouseDown(int X, int Y) {
  if (w_.ShadowVisible()) w_.MenuHide(false);
  w_.WorkState().Board.SlidingFlag = true;
  w_.WorkState().Board.SlidingStartPos = {X, Y};
}

void TSlideEditing::MusicBoxPMouseUp(int X, int) {
  TMainState& s = w_.WorkState();
  auto& b = s.Board;
  if (!b.SlidingFlag) return;
  if (TeacherBrowsesSlides(s.Mode) && !s.SlideMaking && !s.SlideEditing) {
    const int direction = SlidingDirection(b.SlidingStartPos.X, X);
    if (direction < 0)
      links_.SlidePrevGBClick();
    else if (direction > 0)
      links_.SlideNextGBClick();
  }
  b.SlidingFlag = false;
}

bool TSlideEditing::AskToEndMakingOrEditing() {
  const TMainState& s = w_.WorkState();
  // Only the teacher's slide modes have a slide in hand.
  if (!TeacherBrowsesSlides(s.Mode) || (!s.SlideMaking && !s.SlideEditing)) return true;
  // An object placed over the board is settled first, as the save button
  // does: «Нет» draws it into the slide that the next question may keep.
  w_.HideInsertObjects();
  SlideCancelGBClick();
  return !s.SlideMaking && !s.SlideEditing;
}
