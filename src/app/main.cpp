// The program body: registers the compiled-in resources, creates the seven
// windows in their order and runs the event loop until the main window closes.
#include <gtkmm/main.h>

#include "datastore/staged_import.h"
#include "datastore/stale_temporaries.h"
#include "toolkit/font_preload.h"
#include "toolkit/program_end.h"
#include "ui/main/app_windows.h"

int main(int argc, char* argv[]) {
  // Loaded meanwhile: GTK's start and the data root's clean-up need no fonts.
  TFontPreload fonts;
  RegisterCompiledResources();
  // Imports cut off once decided are finished first: their staged files are
  // not to be taken for leftovers.
  FinishInterruptedImports();
  RemoveStaleTemporaries();
  Gtk::Main kit(argc, argv);
  // Before anything plays: a signal or a lost display ends the player too.
  EndChildrenWithTheProgram();
  fonts.Wait();
  TAppWindows windows;
  windows.Create();
  windows.Run();
  return 0;
}
