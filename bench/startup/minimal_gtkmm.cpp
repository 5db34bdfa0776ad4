// The anchor of the start-up benchmark: the least a gtkmm-2.4 program does to
// show a window as large as the screen, as Zelmora's main window is.
#include <gtkmm/main.h>
#include <gtkmm/window.h>

int main(int argc, char* argv[]) {
  Gtk::Main kit(argc, argv);
  Gtk::Window window;
  Glib::RefPtr<Gdk::Screen> screen = window.get_screen();
  window.set_default_size(screen->get_width(), screen->get_height());
  window.show();
  Gtk::Main::run(window);
  return 0;
}
