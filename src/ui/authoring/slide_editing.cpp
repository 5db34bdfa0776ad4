#include "ui/authoring/slide_editing.h"

#include <exception>

#include "datastore/file_copy.h"
#include "datastore/graph.h"
#include "datastore/line_file.h"
#include "datastore/slide.h"
#include "datastore/tema.h"
#include "toolkit/form.h"
#include "toolkit/guard.h"
#include "toolkit/jpeg.h"
#include "toolkit/tree_view.h"
#include "ui/authoring/authoring_links.h"
#include "ui/authoring/logic/slide_texts_of_kind.h"
#include "ui/common/jpeg_file.h"
#include "ui/shell/logic/modes.h"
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
  TMainState& s = W.WorkState();
  return s.SlideMaking ? *s.NewSlide : *s.Slide;
}

void TSlideEditing::TakeBrush() {
  auto& tool = W.WorkState().Board.PaintTool;
  BufTool = tool.Tool;
  tool.Tool = ptBrush;
  L.SetToolPaintToolDownAndCursor();
}

void TSlideEditing::GiveToolBack() {
  W.WorkState().Board.PaintTool.Tool = BufTool;
  L.SetToolPaintToolDownAndCursor();
}

void TSlideEditing::ListAddGBClick() {
  TMainState& s = W.WorkState();
  if (s.SlideMaking || s.SlideEditing) return;
  W.MenuHide(false);
  const std::optional<std::int32_t> kind = L.AskSlideKind();
  if (!kind) return;
  if (!L.SelectedTopicRow()) return;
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
  W.ShowSlide(&n);
}

void TSlideEditing::ListEditGBClick() {
  TMainState& s = W.WorkState();
  if (s.SlideMaking || s.SlideEditing) return;
  TTreeNode* row = L.SlideList().Selected();
  if (!row || row->Level() != 0) return;
  W.MenuHide(false);
  s.SlideMaking = false;
  s.SlideEditing = true;
  TakeBrush();
  s.Slide->Name = row->Text();
  Reload(*s.Slide, s.Teacher.TeacherName);
  SlideOldName = s.Slide->Name;
  W.ShowSlide(s.Slide.get());
}

void TSlideEditing::ListDeleteGBClick() {
  TMainState& s = W.WorkState();
  if (s.SlideMaking || s.SlideEditing) return;
  if (!L.SlideList().Selected()) return;
  TSlide& slide = *s.Slide;
  W.MenuHide(false);
  if (W.CustomMessageDlg(DeleteSlideQuestion(slide)) != mrYes) return;
  TSlide::Delete(s.Teacher.TeacherName, slide.Tema, slide.Podtema, slide.Name,
                 slide.GetExtension());
  L.LoadList(slide.Tema, slide.Podtema);
}

void TSlideEditing::EditSlideNameGBClick() {
  TMainState& s = W.WorkState();
  if (!s.SlideMaking && !s.SlideEditing) return;
  TSlide& slide = SlideInHand();
  const std::string word = SlideKindWord(slide.SlideType);
  const std::string name = L.InputBox("Изменение названия" + word, "Название" + word, slide.Name);
  if (name.empty()) return;
  // Going back to the stored name of the slide being edited is no clash:
  // that file is this slide's own.
  const bool ownStoredName = s.SlideEditing && name == SlideOldName;
  if (name != slide.Name && !ownStoredName &&
      TSlide::Exists(s.Teacher.TeacherName, slide.Tema, slide.Podtema, name,
                     slide.GetExtension())) {
    L.ShowMessage(kSlideTaken);
    return;
  }
  slide.Name = name;
  L.ShowSlideCaption(&slide);
}

void TSlideEditing::EditSlideTextAndVariantsGBClick() {
  TMainState& s = W.WorkState();
  if (!s.SlideMaking && !s.SlideEditing) return;
  TSlide& slide = SlideInHand();
  const std::optional<TSlideTexts> texts = L.AskSlideTexts(SlideTextsOf(slide));
  if (!texts) return;
  ApplySlideTexts(*texts, slide);
  L.ShowSlideTextAndVariants(&slide);
  // The text may have changed its height, and the content area with it.
  switch (slide.TypeInteraktiv) {
    case tiImage:
      L.PlaceBoardKeepingDrawing();
      break;
    case tiGraph:
      L.SetGraphBoxPosition();
      break;
    case tiMusic:
      L.SetMusicBoxPosition();
      break;
    default:
      break;
  }
  L.SetSlideEditButtonsVisible(true);
}

void TSlideEditing::SaveSlide(TSlide& SSlide) {
  TMainState& s = W.WorkState();
  const std::string teacher = s.Teacher.TeacherName;
  const std::string file =
      TSlide::GetFilePath(teacher, SSlide.Tema, SSlide.Podtema, SSlide.Name, SSlide.GetExtension());
  // The attachment lands first and the slide file last: the slide file's
  // arrival completes the slide, so a save cut short never leaves a slide
  // without its picture, graph or track, nor an edited text beside the old one.
  ForceDirectories(TTema::GetPath(teacher, SSlide.Tema, SSlide.Podtema));
  switch (SSlide.TypeInteraktiv) {
    case tiImage:
      SaveJpegFile(L.BoardPicture(), file + ".jpg");
      break;
    case tiGraph:
      s.SlideGraph->SaveToFile(file + ".g");
      break;
    case tiMusic: {
      W.MusicStop();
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

bool TSlideEditing::TrySave(TSlide& SSlide) {
  const std::string teacher = W.WorkState().Teacher.TeacherName;
  const bool existed =
      TSlide::Exists(teacher, SSlide.Tema, SSlide.Podtema, SSlide.Name, SSlide.GetExtension());
  try {
    SaveSlide(SSlide);
    return true;
  } catch (const std::exception& e) {
    // What this save wrote under a name that had no slide before would
    // take that name and refuse the next save.
    if (!existed)
      TSlide::Delete(teacher, SSlide.Tema, SSlide.Podtema, SSlide.Name, SSlide.GetExtension());
    ReportException(e);
    return false;
  }
}

void TSlideEditing::SlideSaveGBClick() {
  TMainState& s = W.WorkState();
  if (!TeacherBrowsesSlides(s.Mode)) return;
  W.HideInsertObjects();
  const std::string teacher = s.Teacher.TeacherName;
  if (s.SlideEditing) {
    TSlide& slide = *s.Slide;
    // The making or editing ends only once everything is written: a failed
    // save leaves the drawing, the texts and the name on screen.
    if (TrySave(slide)) {
      s.SlideEditing = false;
      if (slide.Name != SlideOldName)
        TSlide::Delete(teacher, slide.Tema, slide.Podtema, SlideOldName, slide.GetExtension());
      GiveToolBack();
      const std::string name = slide.Name;
      L.LoadList(slide.Tema, slide.Podtema);
      SelectListItem(name);
    }
  } else if (s.SlideMaking) {
    TSlide& slide = *s.NewSlide;
    if (TSlide::Exists(teacher, slide.Tema, slide.Podtema, slide.Name, slide.GetExtension())) {
      L.ShowMessage(kSlideTaken);
    } else if (TrySave(slide)) {
      s.SlideMaking = false;
      GiveToolBack();
      const std::string name = slide.Name;
      L.LoadList(slide.Tema, slide.Podtema);
      SelectListItem(name);
    }
  }
  W.MusicStop();
}

void TSlideEditing::SlideCancelGBClick() {
  TMainState& s = W.WorkState();
  if (!TeacherBrowsesSlides(s.Mode)) return;
  if (W.CustomMessageDlg("Отменить изменения?") != mrYes) return;
  if (s.SlideEditing) {
    s.SlideEditing = false;
    GiveToolBack();
    TTreeNode* row = L.SlideList().Selected();
    s.Slide->Name = row ? row->Text() : SlideOldName;
    Reload(*s.Slide, s.Teacher.TeacherName);
    W.ShowSlide(s.Slide.get());
  } else if (s.SlideMaking) {
    s.SlideMaking = false;
    GiveToolBack();
    L.LoadList(s.NewSlide->Tema, s.NewSlide->Podtema);
  }
  W.MusicStop();
}

void TSlideEditing::SelectListItem(const std::string& SName) {
  TTreeView& list = L.SlideList();
  TTreeNode* found = nullptr;
  for (TTreeNode* n = list.GetFirstNode(); n; n = n->GetNextSibling())
    if (n->Text() == SName) found = n;
  if (found) list.SetSelected(found);
}

void TSlideEditing::MusicBoxPMouseDown(int X, int Y) {
  if (W.ShadowVisible()) W.MenuHide(false);
  W.WorkState().Board.SlidingFlag = true;
  W.WorkState().Board.SlidingStartPos = {X, Y};
}

void TSlideEditing::MusicBoxPMouseUp(int X, int) {
  TMainState& s = W.WorkState();
  auto& b = s.Board;
  if (!b.SlidingFlag) return;
  if (TeacherBrowsesSlides(s.Mode) && !s.SlideMaking && !s.SlideEditing) {
    const int direction = SlidingDirection(b.SlidingStartPos.X, X);
    if (direction < 0)
      L.SlidePrevGBClick();
    else if (direction > 0)
      L.SlideNextGBClick();
  }
  b.SlidingFlag = false;
}
