#pragma once
// Saving what is on screen to a file and printing it (the tool column's
// save and print buttons), and the teacher's package export and import.
#include <functional>
#include <optional>
#include <string>

#include "ui/shell/area.h"

class TControl;
class TGButton;
class TImage;
class TMainWindow;
class TMemo;
class TStringGrid;
class TWinControl;
struct TMainState;

// The file dialogs of the window that saving uses.
enum TFileDialogKind { fdSave, fdSavePicture, fdOpen };

// What saving needs of the window and the other areas.
struct TSavingLinks {
  // The tool column's save and print buttons, which the area binds.
  TGButton* ToolSaveGB = nullptr;
  TGButton* ToolPrintGB = nullptr;
  // A file chosen in one of the window's file dialogs (dimmed), or nothing
  // when the dialog was closed without OK.
  std::function<std::optional<std::string>(TFileDialogKind Dialog, const std::string& Ext,
                                           const std::string& Filter, const std::string& Name)>
      ChooseFile;
  // The print dialog; true when the user confirmed a printer.
  std::function<bool(bool ShadowBackground)> ChoosePrinter;
  // The plain message box.
  std::function<void(const std::string& Text)> ShowMessage;
  // The shown slide's caption, the board, the chart, the results grid and
  // the agreement text; null while the area that owns one has none.
  std::function<TControl*()> SlideNameL;
  std::function<TImage*()> PaintBox;
  std::function<TControl*()> GraphC;
  std::function<TStringGrid*()> StatSG;
  std::function<TMemo*()> AgreementM;
  // Reads the topic tree again.
  std::function<void()> LoadTreeView;
  // Asks before a slide being made or edited is dropped; true when none is
  // in hand any more (none was, or the user let it go).
  std::function<bool()> AskToEndMakingOrEditing;
};

class TSavingArea : public TArea {
 public:
  // host: the window's client area, which a printed slide is copied from.
  TSavingArea(TMainWindow& w, TWinControl& host, TSavingLinks links);

  void ToolSaveGBClick();
  void ToolPrintGBClick();
  void PrintSlide();
  void PrintGrid();
  void PrintAgreement();
  void ShowExportPackageDlg();
  void ShowImportPackageDlg();

  // Public, so a test can answer the dialogs and collect the messages.
  TSavingLinks Links;

 private:
  TMainState& S();
  bool SlideAreaShown();
  void ReportSaved(const std::string& path);
  void SavePicture(const std::string& path);
  void SaveChart();
  void SaveTrack();
  void SaveAgreement();
  void SaveGrid(TStringGrid& grid);

  TMainWindow& w_;
  TWinControl& host_;
};
