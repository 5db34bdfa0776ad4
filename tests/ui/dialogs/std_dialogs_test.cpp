// The standard file and colour dialogs through the main window's helpers,
// answered from their own loops: dimming while open, the default extension,
// the chosen file and colour, and cancelling.
#include <glibmm/miscutils.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtk/gtkprintunixdialog.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "support/app_windows_suite.h"
#include "support/relaunch.h"
#include "support/widget_tree.h"
#include "toolkit/dim_layer.h"
#include "toolkit/std_dialogs.h"
#include "ui/main/app_windows.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/menu_area.h"

namespace fs = std::filesystem;
using namespace zelmora::test;

namespace {

// The shown toplevel of this GTK type, or null.
class StdDialogsTest : public zelmora::test::AppWindowsSuite {
 protected:
  void SetUp() override {
    f_ = MainF;
    ASSERT_TRUE(WaitFor([&] { return Viewable(f_->Client()); }));
  }
  TMainF* f_ = nullptr;
};

TEST_F(StdDialogsTest, SaveDialogAddsTheDefaultExtensionAndDims) {
  const std::string folder = PrivateFolder() + "/saved";
  fs::create_directories(folder);
  bool dimmed = false;
  std::string title;
  // The name is typed, and confirmed once the chooser shows it in the
  // proposed folder (it is saved into the folder shown).
  AnswerOnce answer(GTK_TYPE_FILE_CHOOSER_DIALOG,
                    {[&](GtkWidget* d) {
                       dimmed = f_->Menu->ShadowBGRA->Visible();
                       title = gtk_window_get_title(GTK_WINDOW(d));
                       gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(d), "picture");
                     },
                     [&](GtkWidget* d) {
                       return ChooserFolder(d) == folder && ChooserFile(d) == folder + "/picture";
                     },
                     [](GtkWidget* d) { gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_OK); }});
  EXPECT_TRUE(f_->ShowStandartDialog(f_->SavePictureDialog.get(), ".jpg", "Файл JPG|*.jpg",
                                     folder + "/slide.jpg", true));
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(dimmed);
  EXPECT_EQ(title, "Сохранить графический файл как...");
  EXPECT_EQ(f_->SavePictureDialog->FileName, folder + "/picture.jpg");
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
}

TEST_F(StdDialogsTest, CancelledOpenDialogGivesFalse) {
  std::string title;
  AnswerOnce answer(GTK_TYPE_FILE_CHOOSER_DIALOG, [&](GtkWidget* d) {
    title = gtk_window_get_title(GTK_WINDOW(d));
    gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_CANCEL);
  });
  EXPECT_FALSE(f_->ShowStandartDialog(f_->OpenDialog.get(), "", "Все|*", "", true));
  EXPECT_EQ(title, "Открыть файл");
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
}

// Whether the chooser has listed its folder: every list it shows has its
// rows (the list of the folder's files gets them once they are read).
bool Listed(GtkWidget* w) {
  return !zelmora::test::FirstWidget(w, [](GtkWidget* c) {
    return GTK_IS_TREE_VIEW(c) && gtk_widget_get_mapped(c) &&
           !gtk_tree_view_get_model(GTK_TREE_VIEW(c));
  });
}

TEST_F(StdDialogsTest, OpenDialogStartsInAFolderAndNeedsAChosenFile) {
  // With no folder used before, the dialog shows the home folder, never its
  // page of recent files.
  RememberFileFolder("");
  const std::string home = Glib::get_home_dir();
  std::string first;
  AnswerOnce atHome(GTK_TYPE_FILE_CHOOSER_DIALOG,
                    {nullptr, [&](GtkWidget* d) { return ChooserFolder(d) == home; },
                     [&](GtkWidget* d) {
                       first = ChooserFolder(d);
                       gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_CANCEL);
                     }});
  EXPECT_FALSE(f_->ShowStandartDialog(f_->OpenPictureDialog.get(), "", "Файл JPG|*.jpg", "", true));
  EXPECT_EQ(first, home);

  // Nothing chosen: "Open" confirms nothing. The dialog opens in the folder
  // used last, which holds no picture, so that the chooser has nothing to
  // choose by itself; it is answered once it has listed that folder.
  const std::string start = PrivateFolder() + "/start";
  fs::create_directories(start);
  std::ofstream(start + "/notes.txt") << "x";
  RememberFileFolder(start + "/notes.txt");
  std::string shown, chosen = "not asked";
  AnswerOnce none(GTK_TYPE_FILE_CHOOSER_DIALOG,
                  {nullptr, [&](GtkWidget* d) { return ChooserFolder(d) == start && Listed(d); },
                   [&](GtkWidget* d) {
                     shown = ChooserFolder(d);
                     chosen = ChooserFile(d);
                     // The chooser's own check on "Open" does not always hold
                     // (on its page of recent files it let an empty choice
                     // through): answer as it then does.
                     g_signal_handlers_block_matched(
                         d, GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
                         g_signal_lookup("response", GTK_TYPE_DIALOG), 0, nullptr, nullptr,
                         nullptr);
                     gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
                   }},
                  std::chrono::seconds(20));
  EXPECT_FALSE(f_->ShowStandartDialog(f_->OpenPictureDialog.get(), "", "Файл JPG|*.jpg", "", true))
      << f_->OpenPictureDialog->FileName;
  EXPECT_TRUE(none.Done());
  EXPECT_EQ(shown, start);
  EXPECT_EQ(chosen, "");
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());

  // A chosen file is given, and the next dialog opens in its folder.
  const std::string folder = PrivateFolder() + "/pictures";
  fs::create_directories(folder);
  const std::string file = folder + "/sea.jpg";
  std::ofstream(file) << "x";
  AnswerOnce choose(GTK_TYPE_FILE_CHOOSER_DIALOG, ChoosingFile(file));
  ASSERT_TRUE(f_->ShowStandartDialog(f_->OpenPictureDialog.get(), "", "Файл JPG|*.jpg", "", true));
  EXPECT_EQ(f_->OpenPictureDialog->FileName, file);

  std::string again;
  AnswerOnce next(GTK_TYPE_FILE_CHOOSER_DIALOG,
                  {nullptr, [&](GtkWidget* d) { return ChooserFolder(d) == folder; },
                   [&](GtkWidget* d) {
                     again = ChooserFolder(d);
                     gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_CANCEL);
                   }});
  EXPECT_FALSE(f_->ShowStandartDialog(f_->OpenDialog.get(), "", "Все|*", "", true));
  EXPECT_EQ(again, folder);
}

TEST_F(StdDialogsTest, ColourDialogStartsBlackAndGivesTheChosenColour) {
  EXPECT_EQ(f_->ColorDialog->Color, clBlack);
  GdkColor start{};
  AnswerOnce answer(GTK_TYPE_COLOR_SELECTION_DIALOG, [&](GtkWidget* d) {
    GtkWidget* sel = gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(d));
    gtk_color_selection_get_current_color(GTK_COLOR_SELECTION(sel), &start);
    GdkColor c{0, 0x4040, 0x3232, 0x2626};
    gtk_color_selection_set_current_color(GTK_COLOR_SELECTION(sel), &c);
    gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
  });
  EXPECT_TRUE(f_->ShowStandartColorDialog(true));
  EXPECT_EQ(start.red | start.green | start.blue, 0);
  EXPECT_EQ(f_->ColorDialog->Color, 0x263240u);
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
}

TEST_F(StdDialogsTest, PrintDialogCancelledOrConfirmedWithItsDimming) {
  bool dimmed = true;
  AnswerOnce cancel(GTK_TYPE_PRINT_UNIX_DIALOG, [&](GtkWidget* d) {
    dimmed = f_->Menu->ShadowBGRA->Visible();
    gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_CANCEL);
  });
  // A slide is printed from a picture of the window: no dimming then.
  EXPECT_FALSE(f_->ShowStandartPrintDialog(false));
  EXPECT_TRUE(cancel.Done());
  EXPECT_FALSE(dimmed);

  AnswerOnce ok(GTK_TYPE_PRINT_UNIX_DIALOG, [&](GtkWidget* d) {
    dimmed = f_->Menu->ShadowBGRA->Visible();
    gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
  });
  EXPECT_TRUE(f_->ShowStandartPrintDialog(true));
  EXPECT_TRUE(dimmed);
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
  EXPECT_TRUE(f_->PrintDialog->Settings);
}

}  // namespace
