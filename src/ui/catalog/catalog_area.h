#pragma once
// The catalog of lectures and quizzes in the menu's side panel: the topic or
// teacher tree, the slide or quiz list with its thumbnails, the splitter
// between them and the trees' pill scroll bars (ui/common/scroll_bars.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "toolkit/types.h"
#include "ui/shell/area.h"

class TCanvas;
class TGScrollBar;
class TImageList;
class TLabel;
class TMainWindow;
class TPanel;
class TSplitter;
class TTreeNode;
class TTreeView;
struct TMainState;

// What the catalog needs of the other areas.
struct TCatalogLinks {
  // The menu's side panel, which holds the catalog.
  TPanel* CatalogPanel = nullptr;
  // A double-click on a quiz row starts that quiz.
  std::function<void()> ListTVDblClick;
  // The layout's edit rows beside the headings: shown or hidden, and placed
  // again after the headings moved, keeping whether they show.
  std::function<void(bool)> SetEditRowsVisible;
  std::function<void()> PlaceEditRows;
};

class TCatalogArea : public TArea {
 public:
  TCatalogArea(TMainWindow& w, TCatalogLinks links);
  ~TCatalogArea() override;

  // Shared pointers: their deleters are made where the types are complete.
  std::shared_ptr<TLabel> TreeViewL;
  std::shared_ptr<TLabel> ListL;
  std::shared_ptr<TTreeView> TreeViewTV;
  std::shared_ptr<TTreeView> ListTV;
  std::shared_ptr<TPanel> TreeViewScrollP;
  std::shared_ptr<TPanel> ListScrollP;
  std::shared_ptr<TGScrollBar> TreeViewGSB;
  std::shared_ptr<TGScrollBar> ListGSB;
  std::shared_ptr<TSplitter> HSplitter;
  std::shared_ptr<TImageList> ListCashIL;  // one thumbnail per slide row
  std::shared_ptr<TImageList> ListIL;      // stock pictures: 1 graph slide, 2 audio slide
  // The topic tree's height once the splitter was dragged (0: the default).
  int CatalogTreeHeight = 0;
  // Where the last press on the slide list was; the click selects the row there.
  std::int32_t ListXClick = 0;
  std::int32_t ListYClick = 0;

  // Makes the catalog panel's controls (once; the loaders call it too).
  void CreateCatalogControls();
  void SetCatalogControlsPosition();
  void LoadTreeView();
  void LoadVictorinaTreeView();
  void LoadList(const std::string& tema, const std::string& podtema);
  void LoadVictorinaList(const std::string& FTeacher);
  // The catalog panel is about to open: in quiz taking the teachers are
  // read again (another copy may have added or renamed one), the chosen
  // teacher staying chosen while he is there.
  void CatalogOpening();
  void TreeViewTVChange(TTreeNode* Node);
  void ListTVChange(TTreeNode* Node);
  void ListTVMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void ListTVClick();
  // The slide list as the shown slide's title and the side buttons see it:
  // the selected row (-1 for none) and the count of rows; selecting the row
  // step rows away from a selected top row, when there is one.
  int SelectedSlideRow() const;
  int SlideRowCount() const;
  void SelectSlideBeside(int step);
  // The text of the list's selected row when it is a top row, and of the
  // tree's selected row; nothing when there is none.
  std::optional<std::string> SelectedListTopRowText() const;
  std::optional<std::string> SelectedTreeRowText() const;
  void TreeViewTVAdvancedCustomDrawItem(TCanvas& Canvas, TTreeNode* Node, const TRect& Full,
                                        const TRect& Text);
  void ListTVAdvancedCustomDrawItem(TCanvas& Canvas, TTreeNode* Node, const TRect& Full,
                                    const TRect& Text);

  void EnterMode(std::int32_t Mode) override;

 private:
  TMainState& S() const;
  // Binds the bars, the wheel, resizing and opening or closing rows.
  void BindCatalogScrolling();
  // Empties both trees under new headings, the edit rows shown or hidden.
  void ResetTrees(const std::string& treeHeading, const std::string& listHeading, bool editRows);
  // Sets the bar of the filled tree TV and selects its first row, which
  // loads what the row stands for.
  void ShowFromFirstRow(TTreeView& TV, TGScrollBar& bar);

  TMainWindow& w_;
  TCatalogLinks links_;
  // The teacher and quiz a student had chosen when she opened the catalog
  // again, until her teacher's quizzes are listed again.
  std::optional<std::pair<std::string, std::string>> keptQuiz_;
};
