// The program body: registers the compiled-in resources, creates the seven
// windows in their order and runs the event loop until the main window closes.
#include <gtkmm/main.h>

#include "datastore/stale_temporaries.h"
#include "ui/main/app_windows.h"

int main(int argc, char* argv[]) {
  RegisterCompiledResources();
  RemoveStaleTemporaries();
  Gtk::Main kit(argc, argv);
  TAppWindows windows;
  windows.Create();
  windows.Run();
  return 0;
}
