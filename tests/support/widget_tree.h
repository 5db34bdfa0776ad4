#pragma once
// Looking into the window system's own dialogs: their widgets are found by
// what they are, since GTK gives them no names.
#include <gtk/gtk.h>

#include <functional>

namespace zelmora::test {

// The first widget of w's tree (w itself, then its children, internal ones
// too, depth first) that matches, or null.
inline GtkWidget* FirstWidget(GtkWidget* w, const std::function<bool(GtkWidget*)>& matches) {
  if (matches(w)) return w;
  struct TSearch {
    const std::function<bool(GtkWidget*)>& matches;
    GtkWidget* found = nullptr;
  } search{matches};
  if (GTK_IS_CONTAINER(w))
    gtk_container_forall(
        GTK_CONTAINER(w),
        [](GtkWidget* child, gpointer data) {
          auto* s = static_cast<TSearch*>(data);
          if (!s->found) s->found = FirstWidget(child, s->matches);
        },
        &search);
  return search.found;
}

// Whether w is of the GTK type named (for GTK's private types).
inline bool IsTypeNamed(GtkWidget* w, const char* type) {
  return g_str_equal(G_OBJECT_TYPE_NAME(w), type);
}

}  // namespace zelmora::test
