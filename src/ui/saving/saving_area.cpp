#include "ui/saving/saving_area.h"

#include "controls/gbutton.h"
#include "datastore/file_copy.h"
#include "datastore/line_file.h"
#include "datastore/package.h"
#include "datastore/slide.h"
#include "datastore/tema.h"
#include "toolkit/bitmap.h"
#include "toolkit/error_text.h"
#include "toolkit/image.h"
#include "toolkit/memo.h"
#include "toolkit/printer.h"
#include "toolkit/std_dialogs.h"
#include "toolkit/string_grid.h"
#include "ui/common/draw_text.h"
#include "ui/common/jpeg_file.h"
#include "ui/saving/logic/csv_table.h"
#include "ui/saving/logic/print_layout.h"
#include "ui/saving/logic/save_rules.h"
#include "ui/shell/teacher_catalog_hold.h"
#include "ui/shell/window.h"

namespace {
constexpr const char* kJpgFilter = "Файл JPG|*.jpg";
constexpr int kTitlePoints = 12;
constexpr int kTextPoints = 9;

bool Shown(TControl* c) {
  return c && c->Visible();
}

// The title of a printed grid or agreement at the page's top-left corner.
void PrintTitle(TPrinter& p, const std::string& title) {
  TCanvas& c = p.Canvas();
  c.Font.Name = "Times New Roman";
  c.Font.Color = clBlack;
  c.Font.Size = p.FontPixels(kTitlePoints);
  c.Font.Style = fsBold | fsUnderline;
  c.Brush.Style = bsClear;
  c.TextRect(Rect(0, 0, p.PageWidth(), kPrintTitleHeight), 0, 0, title);
  c.Font.Size = p.FontPixels(kTextPoints);
}
}  // namespace

TSavingArea::TSavingArea(TMainWindow& w, TWinControl& host, TSavingLinks links)
    : Links(std::move(links)), w_(w), host_(host) {
  if (Links.ToolSaveGB) Links.ToolSaveGB->OnClick = [this](TObject*) { ToolSaveGBClick(); };
  if (Links.ToolPrintGB) Links.ToolPrintGB->OnClick = [this](TObject*) { ToolPrintGBClick(); };
}

TMainState& TSavingArea::S() {
  return w_.WorkState();
}

bool TSavingArea::SlideAreaShown() {
  return S().Mode == mPaint || Shown(Links.SlideNameL());
}

void TSavingArea::ToolSaveGBClick() {
  auto& s = S();
  if (SlideAreaShown()) {
    const std::int32_t kind =
        KindOnScreen(s.Mode, s.SlideMaking, s.NewSlide ? s.NewSlide->TypeInteraktiv : tiNone,
                     s.Slide ? s.Slide->TypeInteraktiv : tiNone);
    if (kind == tiImage) {
      w_.HideInsertObjects();
      if (auto path = Links.ChooseFile(fdSavePicture, ".jpg", kJpgFilter, "Изображение")) {
        SavePicture(*path);
        ReportSaved(*path);
      }
    } else if (kind == tiGraph) {
      SaveChart();
    } else if (kind == tiMusic) {
      SaveTrack();
    }
  }
  if (Shown(Links.AgreementM())) SaveAgreement();
  if (TStringGrid* grid = Links.StatSG(); Shown(grid)) SaveGrid(*grid);
}

// Only a file that was written moves the dialogs' folder: a failed write has
// thrown before this.
void TSavingArea::ReportSaved(const std::string& path) {
  RememberFileFolder(path);
  Links.ShowMessage(SavedFileMessage(path));
}

void TSavingArea::SavePicture(const std::string& path) {
  TImage* board = Links.PaintBox();
  SaveJpegFile(board ? board->Picture() : TBitmap(), path);
}

void TSavingArea::SaveChart() {
  auto path = Links.ChooseFile(fdSavePicture, ".jpg", kJpgFilter, "График");
  if (!path) return;
  TControl* chart = Links.GraphC();
  if (Shown(chart)) {
    TBitmap picture(chart->Width(), chart->Height());
    chart->PaintTo(picture.Canvas());
    SaveJpegFile(picture, *path);
  } else {
    SavePicture(*path);
  }
  ReportSaved(*path);
}

void TSavingArea::SaveTrack() {
  w_.MusicStop();
  // The track lies in the teacher's catalog, which follows his current name.
  w_.FollowLoggedInUser();
  const std::string track = S().SlideMP3FileName;
  if (track.empty()) {
    Links.ShowMessage(kNoTrackMessage);
    return;
  }
  auto path = Links.ChooseFile(fdSave, ".mp3", "Файл MP3|*.mp3", FileNameOnly(track));
  if (!path) return;
  // The same file by another spelling would be truncated by the copy.
  if (*path == track || SameFile(*path, track)) {
    Links.ShowMessage(kSameFileMessage);
    return;
  }
  CopyFileWhole(track, *path);
  ReportSaved(*path);
}

void TSavingArea::SaveAgreement() {
  auto path = Links.ChooseFile(fdSave, ".txt", "Текстовый файл TXT|*.txt", "Лицензия");
  if (!path) return;
  WriteLineFile(*path, Links.AgreementM()->Lines());
  ReportSaved(*path);
}

void TSavingArea::SaveGrid(TStringGrid& grid) {
  auto& s = S();
  // The table is named after the teacher as he is called now.
  w_.FollowLoggedInUser();
  auto path = Links.ChooseFile(fdSave, ".csv", "Файл таблицы CSV|*.csv",
                               GridFileName(s.StatMode, s.Teacher.TeacherName));
  if (!path) return;
  std::vector<TGridRow> rows;
  for (int r = 0; r < grid.RowCount(); ++r) rows.push_back(grid.Rows(r));
  WriteFileAtomically(*path, CsvTable(rows));
  ReportSaved(*path);
}

void TSavingArea::ToolPrintGBClick() {
  if (SlideAreaShown()) {
    w_.HideInsertObjects();
    // The slide is printed from the window as it shows: no dimming.
    if (Links.ChoosePrinter(false)) PrintSlide();
  }
  if (Shown(Links.StatSG()) && Links.ChoosePrinter(true)) PrintGrid();
  if (Shown(Links.AgreementM()) && Links.ChoosePrinter(true)) PrintAgreement();
}

void TSavingArea::PrintSlide() {
  TPrinter& p = Printer();
  p.Orientation = poLandscape;
  p.Title = "Zelmora";
  TRect area;
  if (S().Mode == mPaint) {
    TImage* board = Links.PaintBox();
    if (!board) return;
    area = board->BoundsRect();
  } else {
    TControl* caption = Links.SlideNameL();
    if (!caption) return;
    area =
        Rect(caption->Left(), caption->Top(), caption->Left() + caption->Width(), host_.Height());
  }
  const TBitmap picture = host_.CopyArea(area);
  p.BeginDoc();
  p.Canvas().StretchDraw(
      SlideTarget(p.PageWidth(), p.PageHeight(), picture.Width(), picture.Height()), picture);
  p.EndDoc();
}

void TSavingArea::PrintGrid() {
  TStringGrid* grid = Links.StatSG();
  if (!grid) return;
  TPrinter& p = Printer();
  p.Orientation = poLandscape;
  p.Title = GridTitle(S().StatMode);
  p.BeginDoc();
  PrintTitle(p, p.Title);
  TCanvas& c = p.Canvas();
  const int PW = p.PageWidth();
  const int PH = p.PageHeight();
  int Y = kPrintFirstRowTop;
  for (int i = 0; i < grid->RowCount(); ++i) {
    int X = PrintLeft(PW);
    int h = 0;
    c.Font.Style = i == 0 ? fsBold : 0;
    for (int j = 0; j < grid->ColCount(); ++j) {
      const int dX = PrintColumnWidth(grid->ColWidths(j), grid->Width(), PW);
      h = std::max(h, DrawText(c, grid->Cells(j, i),
                               Rect(X, Y, X + dX - kPrintColumnGap, Y + kPrintCellHeight)));
      X += dX;
    }
    const TNextRow next = NextRow(Y, h, PH, i + 1 < grid->RowCount());
    if (next.NewPage) p.NewPage();
    Y = next.Y;
  }
  p.EndDoc();
}

void TSavingArea::PrintAgreement() {
  TMemo* memo = Links.AgreementM();
  if (!memo) return;
  const std::vector<std::string> lines = memo->Lines();
  TPrinter& p = Printer();
  p.Orientation = poPortrait;
  p.Title = "Лицензионное соглашение";
  p.BeginDoc();
  PrintTitle(p, p.Title);
  TCanvas& c = p.Canvas();
  c.Font.Style = fsBold;
  const int PW = p.PageWidth();
  const int PH = p.PageHeight();
  const int X = PrintLeft(PW);
  int Y = kPrintFirstRowTop;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int h = DrawText(c, lines[i], Rect(X, Y, PW - X, Y + kPrintCellHeight));
    const TNextRow next = NextRow(Y, h, PH, i + 1 < lines.size());
    if (next.NewPage) p.NewPage();
    Y = next.Y;
  }
  p.EndDoc();
}

void TSavingArea::ShowExportPackageDlg() {
  // The package is named after the teacher as he is called now.
  w_.FollowLoggedInUser();
  auto path =
      Links.ChooseFile(fdSave, ".pac", "Файл пакета PAC|*.pac", "Пакет_" + S().Teacher.TeacherName);
  if (!path) return;
  bool noCatalog = false;
  {
    // His catalog is read whole under his current name.
    const TTeacherCatalogHold teacher(w_);
    // Without a catalog folder the export writes nothing: say so instead of
    // naming a package that was not made.
    noCatalog = !DirectoryExists(TeacherFolderPath(teacher.Name()));
    if (!noCatalog) TPackage::ExportPac(teacher.Name(), *path);
  }
  if (noCatalog) {
    Links.ShowMessage(kEmptyCatalogMessage);
    return;
  }
  RememberFileFolder(*path);
  Links.ShowMessage(PackageSavedMessage(*path));
}

void TSavingArea::ShowImportPackageDlg() {
  auto path = Links.ChooseFile(fdOpen, ".pac", "Файл пакета PAC|*.pac", "");
  if (!path) return;
  // The dialog also takes a typed name that names no file, which imports
  // nothing: that must not be reported as loaded. Opening it says why not.
  RequireFileToRead(*path);
  // Reading the topic tree again takes the slide being made or edited off
  // the screen, and the package may replace its very file: nothing is
  // imported while one is in hand.
  if (Links.AskToEndMakingOrEditing && !Links.AskToEndMakingOrEditing()) return;
  {
    // Lands whole under the teacher's current name.
    const TTeacherCatalogHold teacher(w_);
    TPackage::ImportPac(teacher.Name(), *path);
  }
  if (S().Mode == mTeacherVictorina || S().Mode == mTeacherDemonstration) Links.LoadTreeView();
  Links.ShowMessage(PackageLoadedMessage(*path));
}
