// The catalog: listing a teacher's topics and slides and the teachers'
// quizzes from the data root, and the pictures and controls of the catalog
// panel. The catalog area (catalog_area.h) builds on these.
#pragma once

#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/control.h"

// A name of two or more characters that begins with "." and whose second
// character is not ".".
bool IsHiddenName(const std::string& name);

// The subfolders of dir (symbolic links count as what they point to),
// hidden ones left out; unsorted. A missing folder gives none.
std::vector<std::string> ListSubfolders(const std::string& dir);

// The entries of dir that are not folders and whose name ends in ext
// (case-sensitive), hidden ones included; unsorted.
std::vector<std::string> ListFilesEndingIn(const std::string& dir, const std::string& ext);

// text less its last n UTF-8 characters.
std::string DropLastChars(const std::string& text, int n);

// The quiz rows of a teacher's catalog folder: a topic T when it holds a
// quiz question directly, T + "/" + S for each subtopic S that holds one.
// Each row once; unsorted. A missing folder gives none.
std::vector<std::string> ListQuizRows(const std::string& catalogDir);

// The stock pictures of the slide list, 100 x 60: a graph slide and an
// audio slide.
TBitmap GraphSlidePicture();
TBitmap AudioSlidePicture();

// A horizontal bar that parts the two catalog trees; dragging it reports the
// new top of the bar (in the parent's coordinates) through OnMoved.
class TSplitter : public TGraphicControl {
 public:
  TSplitter();
  std::function<void(int Top)> OnMoved;
  void Paint(TCanvas& Canvas) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  bool dragging_ = false;
  int grabY_ = 0;
};
