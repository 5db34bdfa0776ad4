// The window system's file dialog closed while its chooser still reads a
// large folder, and then the next modal loop: another file dialog, or a
// message box. GTK's own look-ups of the folder hold the chooser for a while
// after its dialog closes (longer when the machine is busy); the test holds
// it the same way, for as long as it takes the chooser's reading to reach
// its next step. That step must find the chooser's widgets alive, never
// widgets already destroyed (the sanitizer, with G_SLICE=always-malloc, sees
// those freed), and once the hold ends the closed dialog goes.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "support/dialog_answer.h"
#include "support/relaunch.h"
#include "support/screen.h"
#include "support/widget_tree.h"
#include "toolkit/message_box.h"
#include "toolkit/std_dialogs.h"

namespace fs = std::filesystem;
using namespace zelmora::test;

namespace {

// A folder of many files, which a chooser takes well over its first half
// second to read.
const std::string& ManyFiles() {
  static const std::string folder = [] {
    const std::string f = PrivateFolder() + "/many";
    fs::create_directories(f);
    for (int i = 0; i < 3000; ++i) std::ofstream(f + "/file" + std::to_string(i) + ".txt");
    return f;
  }();
  return folder;
}

// The chooser's own widget inside its dialog (the one that reads folders).
GtkWidget* ChooserIn(GtkWidget* w) {
  return zelmora::test::FirstWidget(w, [](GtkWidget* c) {
    return GTK_IS_FILE_CHOOSER(c) && !GTK_IS_FILE_CHOOSER_DIALOG(c) &&
           !GTK_IS_FILE_CHOOSER_WIDGET(c);
  });
}

// The chooser's list of the files of its folder: the list that has no
// model while the folder is being read, or the folder's own.
GtkTreeView* FilesList(GtkWidget* w) {
  return GTK_TREE_VIEW(zelmora::test::FirstWidget(w, [](GtkWidget* c) {
    if (!GTK_IS_TREE_VIEW(c)) return false;
    GtkTreeModel* m = gtk_tree_view_get_model(GTK_TREE_VIEW(c));
    return !m || zelmora::test::IsTypeNamed(GTK_WIDGET(m), "GtkFileSystemModel");
  }));
}

// The modal loop that follows the closed dialog: it is answered once
// `ready` holds.
struct TNextLoop {
  const char* Name;
  std::function<void(const std::function<bool()>& ready)> Run;
};

void PrintTo(const TNextLoop& loop, std::ostream* out) {
  *out << loop.Name;
}

class FileDialogClosedWhileReading : public testing::TestWithParam<TNextLoop> {};

TEST_P(FileDialogClosedWhileReading, ItsChooserReadsOnlyIntoLiveWidgetsAndThenGoes) {
  const std::string many = ManyFiles();
  RememberFileFolder(many + "/file0.txt");

  GtkWidget* closed = nullptr;   // the first dialog, until it is finalised
  GtkWidget* chooser = nullptr;  // its chooser, held by the test
  GtkWidget* held = nullptr;     // the same, until it is finalised
  bool listStepRan = false;      // the chooser's reading gave its list a model
  {
    TFileDialog first(TFileDialog::Open, "Открыть файл");
    // Closed as soon as it reads the large folder, before the list shows any
    // of it (the reading takes its next step after half a second).
    AnswerOnce answer(
        GTK_TYPE_FILE_CHOOSER_DIALOG,
        {nullptr,
         [&](GtkWidget* d) {
           GtkTreeView* list = FilesList(d);
           return ChooserFolder(d) == many && list && !gtk_tree_view_get_model(list);
         },
         [&](GtkWidget* d) {
           closed = d;
           g_object_add_weak_pointer(G_OBJECT(closed), reinterpret_cast<gpointer*>(&closed));
           chooser = GTK_WIDGET(g_object_ref(ChooserIn(d)));
           held = chooser;
           g_object_add_weak_pointer(G_OBJECT(held), reinterpret_cast<gpointer*>(&held));
           g_signal_connect(FilesList(d), "notify::model",
                            G_CALLBACK(+[](GObject*, GParamSpec*, gpointer ran) {
                              *static_cast<bool*>(ran) = true;
                            }),
                            &listStepRan);
           gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_CANCEL);
         }});
    EXPECT_FALSE(first.Execute());
    ASSERT_TRUE(answer.Done());
  }
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(OpenDialogOf(GTK_TYPE_FILE_CHOOSER_DIALOG), nullptr) << "the closed dialog still shows";

  // The next loop lasts until the held chooser's reading has taken its step.
  GetParam().Run([&] { return listStepRan; });
  EXPECT_TRUE(listStepRan);

  g_object_unref(chooser);
  EXPECT_TRUE(WaitFor([&] { return !closed && !held; }))
      << "the closed dialog was kept after its chooser was released";
  if (closed) g_object_remove_weak_pointer(G_OBJECT(closed), reinterpret_cast<gpointer*>(&closed));
  if (held) g_object_remove_weak_pointer(G_OBJECT(held), reinterpret_cast<gpointer*>(&held));
}

INSTANTIATE_TEST_SUITE_P(
    NextLoops, FileDialogClosedWhileReading,
    testing::Values(TNextLoop{"AnotherFileDialog",
                              [](const std::function<bool()>& ready) {
                                const std::string small = PrivateFolder() + "/small";
                                fs::create_directories(small);
                                TFileDialog next(TFileDialog::Open, "Открыть файл");
                                next.FileName = small + "/none.txt";
                                AnswerOnce answer(GTK_TYPE_FILE_CHOOSER_DIALOG,
                                                  {nullptr, [&](GtkWidget*) { return ready(); },
                                                   [](GtkWidget* d) {
                                                     gtk_dialog_response(GTK_DIALOG(d),
                                                                         GTK_RESPONSE_CANCEL);
                                                   }});
                                EXPECT_FALSE(next.Execute());
                                EXPECT_TRUE(answer.Done());
                              }},
                    TNextLoop{"MessageBox",
                              [](const std::function<bool()>& ready) {
                                AnswerOnce answer(GTK_TYPE_MESSAGE_DIALOG,
                                                  {nullptr, [&](GtkWidget*) { return ready(); },
                                                   [](GtkWidget* d) {
                                                     gtk_dialog_response(GTK_DIALOG(d),
                                                                         GTK_RESPONSE_OK);
                                                   }});
                                ShowMessage("Файл не сохранён.", TMessageKind::Error);
                                EXPECT_TRUE(answer.Done());
                              }}),
    [](const testing::TestParamInfo<TNextLoop>& info) { return std::string(info.param.Name); });

}  // namespace
