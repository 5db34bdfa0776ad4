// The plain message box and the error box over the program's windows answer
// the Enter key, sent as the keyboard sends it: to the window that has the
// keyboard, through GDK's normal dispatch.
#include "toolkit/message_box.h"

#include <gdk/gdkkeysyms.h>
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtkmm/messagedialog.h>

#include <functional>
#include <string>

#include "support/app_windows_suite.h"
#include "toolkit/guard.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/main/app_windows.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"

namespace {

// The message dialog on the screen, or null.
Gtk::MessageDialog* ShownBox() {
  for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
    auto* box = dynamic_cast<Gtk::MessageDialog*>(w);
    if (box && box->get_mapped()) return box;
  }
  return nullptr;
}

// The toplevel that has the keyboard, or null.
GdkWindow* KeyboardWindow() {
  for (Gtk::Window* w : Gtk::Window::list_toplevels())
    if (gtk_window_is_active(w->gobj())) return w->get_window()->gobj();
  return nullptr;
}

void PressEnter(GdkWindow* w) {
  GdkEvent* e = gdk_event_new(GDK_KEY_PRESS);
  e->key.window = GDK_WINDOW(g_object_ref(w));
  e->key.send_event = TRUE;
  e->key.keyval = GDK_Return;
  e->key.time = GDK_CURRENT_TIME;
  // Key bindings go by the key's code, as a real keyboard sends it.
  GdkKeymapKey* keys = nullptr;
  gint n = 0;
  if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_default(), GDK_Return, &keys, &n) && n > 0)
    e->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
  g_free(keys);
  e->key.string = g_strdup("\r");
  e->key.length = 1;
  gdk_event_put(e);
  gdk_event_free(e);
}

// Runs show(), which shows a window and waits for it to close, while Enter is
// pressed once the window is up (up() tells) and has taken the keyboard from
// the main window (on a busy machine the server moves the keyboard a while
// after the window is shown); close() closes it by force after 3 s more.
// True when Enter closed it.
bool ClosedByEnter(const std::function<void()>& show, const std::function<bool()>& up,
                   const std::function<void()>& close) {
  bool pressed = false, forced = false;
  GdkWindow* main = MainF->Window().get_window()->gobj();
  sigc::connection force;
  sigc::connection press = Glib::signal_timeout().connect(
      [&] {
        if (pressed || !up()) return true;
        if (!force)
          force = Glib::signal_timeout().connect(
              [&] {
                if (up()) {
                  forced = true;
                  close();
                }
                return true;
              },
              3000);
        GdkWindow* keyboard = KeyboardWindow();
        if (!keyboard || keyboard == main) return true;
        pressed = true;
        PressEnter(keyboard);
        return true;
      },
      20);
  show();
  press.disconnect();
  force.disconnect();
  EXPECT_TRUE(pressed) << "the window never took the keyboard";
  return pressed && !forced;
}

bool BoxUp() {
  return ShownBox() != nullptr;
}
void CloseBox() {
  ShownBox()->response(Gtk::RESPONSE_OK);
}

class MessageBoxTest : public zelmora::test::AppWindowsSuite {};

TEST_F(MessageBoxTest, EnterClosesTheMessageAndTheErrorBox) {
  ASSERT_TRUE(zelmora::test::WaitFor([] { return gtk_window_is_active(MainF->Window().gobj()); }));
  EXPECT_TRUE(ClosedByEnter([] { ShowMessage("Пакет \"Физика\" загружен."); }, BoxUp, CloseBox));
  // The test runner's own reporter set aside: the program's error box.
  const TErrorReporter runner = SetErrorReporter({});
  EXPECT_TRUE(
      ClosedByEnter([] { ReportError("Файл \"a.jpg\" не удалось прочитать"); }, BoxUp, CloseBox));
  SetErrorReporter(runner);
}

TEST_F(MessageBoxTest, EnterClosesTheStyledMessageButAnswersNoQuestion) {
  TCustomDialogF* d = CustomDialogF;
  auto up = [d] { return d->Visible() && zelmora::test::Viewable(d->Client()); };
  auto close = [d] { d->NoGBClick(); };
  EXPECT_TRUE(ClosedByEnter([] { MainF->CustomShowMessage("Викторина завершена"); }, up, close));
  // A yes/no question is not answered by a key pressed in passing.
  int answer = -1;
  EXPECT_FALSE(
      ClosedByEnter([&] { answer = MainF->CustomMessageDlg("Удалить слайд?"); }, up, close));
  EXPECT_EQ(answer, mrNo);
}

}  // namespace
