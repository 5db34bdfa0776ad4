#pragma once
// The teacher's authoring: topics and subtopics made, renamed and deleted;
// slides and quiz questions made, edited, renamed, saved, cancelled and
// deleted; the drag over the music box or the chart that turns slides.
#include "ui/authoring/authoring_links.h"
#include "ui/authoring/slide_editing.h"
#include "ui/authoring/topic_editing.h"
#include "ui/shell/area.h"

class TMainWindow;

class TAuthoringArea : public TArea {
 public:
  // Binds the buttons of the links and the drag over the window's music box
  // frame.
  TAuthoringArea(TMainWindow& w, TAuthoringLinks links);

  const TAuthoringLinks Links;
  TTopicEditing Topics;
  TSlideEditing Slides;
};
