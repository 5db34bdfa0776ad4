#include "ui/main/app_windows.h"

#include <gtkmm/main.h>

#include "toolkit/font_warm_up.h"
#include "toolkit/guard.h"
#include "toolkit/label.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/dialogs/graph_constructor.h"
#include "ui/dialogs/insert_text.h"
#include "ui/dialogs/set_tool_size.h"
#include "ui/dialogs/slide_select_type.h"
#include "ui/dialogs/slide_text_and_variants.h"

TMainF* MainF = nullptr;
TSlideSelectTypeF* SlideSelectTypeF = nullptr;
TSlideTextAndVariantsF* SlideTextAndVariantsF = nullptr;
TInsertTextF* InsertTextF = nullptr;
TGraphConstructorF* GraphConstructorF = nullptr;
TSetToolSizeF* SetToolSizeF = nullptr;
TCustomDialogF* CustomDialogF = nullptr;

TAppWindows::TAppWindows() = default;

TAppWindows::~TAppWindows() {
  Destroy();
  MainF = nullptr;
  SlideSelectTypeF = nullptr;
  SlideTextAndVariantsF = nullptr;
  InsertTextF = nullptr;
  GraphConstructorF = nullptr;
  SetToolSizeF = nullptr;
  CustomDialogF = nullptr;
}

void TAppWindows::Create() {
  // Registering again is harmless; a test that makes the windows needs it too.
  RegisterCompiledResources();
  Main = std::make_unique<TMainF>();
  MainF = Main.get();
  Main->SetMainForm();
  Guarded([this] { Main->FormCreate(); });
  // The title's font loads on a thread while the window is shown and mapped.
  TFontWarmUp titleFont({{Main->MenuTextL->Font(), Main->MenuTextL->Caption()}});
  // Shown at its final size, so that it is laid out once, and painted before
  // the dialogs, which nobody sees yet, are built.
  Main->Maximize();
  Main->ShowAndPaintNow([&] { titleFont.Adopt(); });
  SlideSelectType = std::make_unique<TSlideSelectTypeF>();
  SlideSelectTypeF = SlideSelectType.get();
  SlideTextAndVariants = std::make_unique<TSlideTextAndVariantsF>();
  SlideTextAndVariantsF = SlideTextAndVariants.get();
  InsertText = std::make_unique<TInsertTextF>();
  InsertTextF = InsertText.get();
  GraphConstructor = std::make_unique<TGraphConstructorF>();
  GraphConstructorF = GraphConstructor.get();
  SetToolSize = std::make_unique<TSetToolSizeF>();
  SetToolSizeF = SetToolSize.get();
  CustomDialog = std::make_unique<TCustomDialogF>();
  CustomDialogF = CustomDialog.get();

  // The sound comes last, once everything else is set up and shown.
  Guarded([this] { Main->PlayIntroSound(); });
}

void TAppWindows::Run() {
  if (Main->Visible()) Gtk::Main::run();
  Destroy();
}

void TAppWindows::Destroy() {
  if (destroyed_ || !Main) return;
  destroyed_ = true;
  Guarded([this] { Main->FormDestroy(); });
}
