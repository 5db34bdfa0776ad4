/*
 * Builds the authoring area. It stores the links, constructs the topic and slide editors over
 * them, then wires each button present in the links and the music box's mouse events to their
 * handlers. The handlers capture the editors by reference, so they are valid only while the area
 * lives.
 */
#include "ui/authoring/authoring_area.h"

#include <functional>

#include "controls/gbutton.h"
#include "toolkit/shape.h"
#include "ui/shell/window.h"

namespace {

// A null button is skipped, and the sender argument is dropped before the handler runs.
void Bind(TGButton* b, std::function<void()> handler) {
  if (b) b->OnClick = [handler = std::move(handler)](TObject*) { handler(); };
}

}  // namespace

TAuthoringArea::TAuthoringArea(TMainWindow& w, TAuthoringLinks links)
    : Links(std::move(links)), Topics(w, Links), Slides(w, Links) {
  const TAuthoringLinks& l = Links;
  TTopicEditing& t = Topics;
  TSlideEditing& e = Slides;
  Bind(l.TreeViewAddTemaGB, [&t] { t.TreeViewAddTemaGBClick(); });
  Bind(l.TreeViewAddPodtemaGB, [&t] { t.TreeViewAddPodtemaGBClick(); });
  Bind(l.TreeViewDeleteGB, [&t] { t.TreeViewDeleteGBClick(); });
  Bind(l.TreeViewEditGB, [&t] { t.TreeViewEditGBClick(); });
  Bind(l.ListAddGB, [&e] { e.ListAddGBClick(); });
  Bind(l.ListEditGB, [&e] { e.ListEditGBClick(); });
  Bind(l.ListDeleteGB, [&e] { e.ListDeleteGBClick(); });
  Bind(l.EditSlideNameGB, [&e] { e.EditSlideNameGBClick(); });
  Bind(l.EditSlideTextAndVariantsGB, [&e] { e.EditSlideTextAndVariantsGBClick(); });
  Bind(l.SlideSaveGB, [&e] { e.SlideSaveGBClick(); });
  Bind(l.SlideCancelGB, [&e] { e.SlideCancelGBClick(); });
  // A drag over the music box turns slides while a teacher browses.
  if (TShape* box = w.Frame().MusicBoxP) {
    box->OnMouseDown = [&e](TObject*, TMouseButton, TShiftState, int X, int Y) {
      e.MusicBoxPMouseDown(X, Y);
    };
    box->OnMouseUp = [&e](TObject*, TMouseButton, TShiftState, int X, int Y) {
      e.MusicBoxPMouseUp(X, Y);
    };
  }
}
