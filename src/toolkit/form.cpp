#include "toolkit/form.h"

#include <gdk/gdkx.h>
#include <gtkmm/main.h>

#include <memory>
#include <vector>

#include "toolkit/guard.h"

namespace {
TForm* g_main_form = nullptr;
}

void TFormClient::Paint(TCanvas& Canvas) {
  TWinControl::Paint(Canvas);
  form_.FormPaint(Canvas);
}

TForm::TForm() : client_(*this) {
  client_.SetColor(clBtnFace);
  window_.add(client_.Widget());
  client_.Widget().show();
  window_.signal_delete_event().connect(sigc::mem_fun(*this, &TForm::OnDelete), false);
}

TForm::~TForm() {
  if (g_main_form == this) g_main_form = nullptr;
  window_.hide();
}

std::string TForm::Caption() const {
  return window_.get_title();
}
void TForm::SetCaption(const std::string& caption) {
  window_.set_title(caption);
}

void TForm::SetClientSize(int width, int height) {
  width_ = width;
  height_ = height;
  if (window_.get_resizable()) {
    window_.set_default_size(width, height);
  } else {
    // A window that cannot be resized ignores its default size.
    window_.set_size_request(width, height);
  }
  window_.resize(width, height);
}

int TForm::Left() const {
  int x = 0, y = 0;
  const_cast<Gtk::Window&>(window_).get_position(x, y);
  return x;
}

int TForm::Top() const {
  int x = 0, y = 0;
  const_cast<Gtk::Window&>(window_).get_position(x, y);
  return y;
}

void TForm::SetPosition(int left, int top) {
  window_.move(left, top);
}

void TForm::CenterOnScreen() {
  Glib::RefPtr<Gdk::Screen> screen = window_.get_screen();
  SetPosition((screen->get_width() - width_) / 2, (screen->get_height() - height_) / 2);
}

void TForm::SetMinSize(int width, int height) {
  Gdk::Geometry g{};
  g.min_width = width;
  g.min_height = height;
  window_.set_geometry_hints(window_, g, Gdk::HINT_MIN_SIZE);
}

void TForm::Show() {
  if (!window_.get_resizable()) CenterOnScreen();
  FormShow();
  if (OnShow) OnShow(this);
  window_.show();
  visible_ = true;
}

namespace {

// Events that only tell how the window stands on the screen.
bool IsWindowStateEvent(GdkEventType t) {
  switch (t) {
    case GDK_EXPOSE:
    case GDK_MAP:
    case GDK_UNMAP:
    case GDK_CONFIGURE:
    case GDK_PROPERTY_NOTIFY:
    case GDK_VISIBILITY_NOTIFY:
    case GDK_WINDOW_STATE:
    case GDK_NO_EXPOSE:
    case GDK_DAMAGE:
      return true;
    default:
      return false;
  }
}

}  // namespace

void TForm::PaintNow() {
  Glib::RefPtr<Gdk::Window> win = window_.get_window();
  if (!win) return;
  // The map request and whatever the server answered to it.
  gdk_display_sync(gdk_window_get_display(win->gobj()));
  std::vector<GdkEvent*> kept;
  while (GdkEvent* e = gdk_event_get()) {
    if (IsWindowStateEvent(e->type)) {
      gtk_main_do_event(e);
      gdk_event_free(e);
    } else {
      kept.push_back(e);
    }
  }
  if (gdk_window_is_viewable(win->gobj())) {
    // Nothing is on the new window yet that could flicker: its first frame
    // goes straight to it, which spares the server a pixmap as large as the
    // window, its clearing and the copy. Later frames are buffered again.
    // GDK makes that pixmap before it asks anyone to paint, unless something
    // already draws to the window directly: a Cairo context held on it
    // meanwhile tells it so.
    Gtk::Widget& client = client_.Widget();
    const bool buffered = client.get_double_buffered();
    client.set_double_buffered(false);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> direct(gdk_cairo_create(win->gobj()),
                                                              cairo_destroy);
    gdk_window_process_all_updates();
    direct.reset();
    client.set_double_buffered(buffered);
    gdk_flush();
  }
  for (GdkEvent* e : kept) {
    gdk_event_put(e);
    gdk_event_free(e);
  }
}

void TForm::ShowAndPaintNow(const std::function<void()>& meanwhile) {
  sigc::connection bare;
  if (!window_.get_realized()) {
    // After GTK has given the new window its background.
    bare = window_.signal_realize().connect(
        [this] { gdk_window_set_back_pixmap(window_.get_window()->gobj(), nullptr, FALSE); }, true);
  }
  Show();
  bare.disconnect();
  if (meanwhile) meanwhile();
  PaintNow();
  if (Glib::RefPtr<Gdk::Window> win = window_.get_window())
    gtk_style_set_background(window_.get_style()->gobj(), win->gobj(), GTK_STATE_NORMAL);
}

void TForm::Hide() {
  visible_ = false;
  window_.hide();
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::Close() {
  if (!CloseQuery()) return;
  if (in_modal_ && modal_result_ == mrNone) modal_result_ = mrCancel;
  Hide();
  if (OnClose) OnClose(this);
  if (is_main_ && Gtk::Main::level() > 0) Gtk::Main::quit();
}

bool TForm::OnDelete(GdkEventAny*) {
  Guarded([this] { Close(); });
  return true;
}

void TForm::SetMainForm() {
  g_main_form = this;
  is_main_ = true;
}

TForm* TForm::MainForm() {
  return g_main_form;
}

void TForm::Maximize() {
  Glib::RefPtr<Gdk::Screen> screen = window_.get_screen();
  GdkScreen* s = screen->gobj();
  const bool wm_can_maximize =

      gdk_x11_screen_supports_net_wm_hint(
          s, gdk_atom_intern_static_string("_NET_WM_STATE_MAXIMIZED_VERT"));
  if (wm_can_maximize) {
    window_.maximize();
  } else {
    // No window manager: fill the monitor ourselves.
    window_.move(0, 0);
    window_.resize(screen->get_width(), screen->get_height());
  }
}

void TForm::SetDialogStyle() {
  window_.set_decorated(false);
  window_.set_resizable(false);
  window_.set_skip_taskbar_hint(true);
  window_.set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  window_.set_position(Gtk::WIN_POS_NONE);
}

int TForm::ShowModal() {
  if (TForm* owner = MainForm(); owner && owner != this) window_.set_transient_for(owner->Window());
  window_.set_modal(true);
  modal_result_ = mrNone;
  const bool outer = in_modal_;
  in_modal_ = true;
  Show();
  while (modal_result_ == mrNone && visible_) Gtk::Main::iteration(true);
  const int result = modal_result_ == mrNone ? mrCancel : modal_result_;
  Hide();
  window_.set_modal(false);
  in_modal_ = outer;
  return result;
}
