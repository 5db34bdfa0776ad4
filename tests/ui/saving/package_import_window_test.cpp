// Importing a package from the teacher's menu in the real main window, with
// the window system's own open dialog: a name typed into its location field
// that names no file, or a file that cannot be opened, is answered with an
// error that names the file, never with the message that it was loaded.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/dialog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "datastore/package.h"
#include "datastore/teachers.h"
#include "datastore/test_files.h"
#include "support/app_windows_suite.h"
#include "support/relaunch.h"
#include "support/widget_tree.h"
#include "toolkit/message_box.h"
#include "toolkit/std_dialogs.h"
#include "toolkit/tree_view.h"
#include "ui/error_box_watch.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/menu_area.h"

namespace fs = std::filesystem;
using zelmora::test::AnswerOnce;
using zelmora::test::DataRoot;
using zelmora::test::Pump;
using zelmora::test::WhenReady;

namespace {

constexpr const char* kTeacher = "Иван";

// The text of the location field that has the focus in the dialog d.
std::string TypedLocation(GtkWidget* d) {
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(d));
  return focus && GTK_IS_ENTRY(focus) ? gtk_entry_get_text(GTK_ENTRY(focus)) : "";
}

// Whether the chooser shows the buttons of a folder's path (it does not on
// its page of recent files, where it has no location field either).
bool ShowsFolderPath(GtkWidget* w) {
  GtkWidget* bar = zelmora::test::FirstWidget(
      w, [](GtkWidget* c) { return zelmora::test::IsTypeNamed(c, "GtkPathBar"); });
  return bar && gtk_widget_get_mapped(bar);
}

// An answer for AnswerOnce: the chooser is taken to `folder`, and there the
// path is typed into the location field (as typing "/" opens it with the
// focus) and "Open" pressed.
zelmora::test::TDialogAnswer TypingPath(const std::string& path, const std::string& folder) {
  return {[folder](GtkWidget* d) {
            zelmora::test::KeepChoiceIn(d, folder, [folder](GtkWidget* c) {
              gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(c), folder.c_str());
            });
          },
          [path, folder](GtkWidget* d) {
            if (zelmora::test::ChooserFolder(d) != folder || !ShowsFolderPath(d)) return false;
            // Typed again when a move of the chooser's own cleared it.
            if (TypedLocation(d) != path) {
              GtkWidget* chooser = zelmora::test::FirstWidget(d, [](GtkWidget* c) {
                return zelmora::test::IsTypeNamed(c, "GtkFileChooserDefault");
              });
              if (chooser) g_signal_emit_by_name(chooser, "location-popup", path.c_str());
            }
            return TypedLocation(d) == path;
          },
          [](GtkWidget* d) { gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_OK); }};
}

class PackageImportWindow : public zelmora::test::AppWindowsSuite {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    f_ = MainF;
    ASSERT_TRUE(zelmora::test::WaitFor([&] { return zelmora::test::Viewable(f_->Client()); }));
    TTeachers teachers;
    teachers.AddAndSave(kTeacher, "Математика", "pw");
    f_->State.Teachers->Load();
    f_->State.Teacher = f_->State.Teachers->GetById(0);
    f_->State.UserType = utTeacher;
    f_->State.Mode = mTeacherDemonstration;
    f_->ShowMode();
    Pump();
    // The teacher's catalog as it stands before the import.
    const std::string catalog = DataRoot() + "/teacher/" + kTeacher;
    fs::create_directories(catalog + "/Дроби");
    zelmora::test::WriteBytes(catalog + "/Дроби/Сложение.d", "a\n");
    out_ = zelmora::test::PrivateFolder() + "/packages";
    fs::remove_all(out_);
    fs::create_directories(out_);
  }
  void TearDown() override {
    f_->MenuHide(false);
    f_->State.Mode = mNone;
    f_->ShowMode();
    Pump();
  }

  // What the user was told: the error boxes, then the plain messages.
  struct TTold {
    std::vector<std::string> Errors, Messages;
  };

  // Chooses "Загрузить лекции из пакета" with a click on its menu row, types
  // path into the open dialog (shown in the folder `from`, by default the
  // path's own) and answers the box that follows.
  TTold ImportTyping(const std::string& path, std::string from = "") {
    if (from.empty()) from = fs::path(path).parent_path().string();
    TTold told;
    f_->Menu->MenuGBClick();
    Pump();
    const TTreeNode* row = nullptr;
    for (TTreeNode* n : f_->Menu->MenuTV->VisibleNodes())
      if (n->Text() == "Загрузить лекции из пакета") row = n;
    if (!row) {
      ADD_FAILURE() << "no import row in the teacher's menu";
      return told;
    }
    zelmora::test::ErrorBoxWatch errors;
    AnswerOnce chooser(GTK_TYPE_FILE_CHOOSER_DIALOG, TypingPath(path, from));
    WhenReady message([] { return OpenMessageBox() != nullptr; },
                      [&] {
                        told.Messages.push_back(LastMessageText());
                        OpenMessageBox()->response(Gtk::RESPONSE_OK);
                      });
    const TRect r = row->DisplayRect(false);
    zelmora::test::ClickAt(*f_->Menu->MenuTV, 20, (r.Top + r.Bottom) / 2);
    EXPECT_TRUE(zelmora::test::WaitFor([&] {
      return message.Done() || (!errors.Texts.empty() && errors.AllClosed());
    })) << path;
    Pump();
    EXPECT_TRUE(chooser.Done()) << path;
    told.Errors = errors.Texts;
    return told;
  }

  // Every file and folder below the teachers' catalogs, with its bytes.
  static std::map<std::string, std::string> Catalog() {
    return zelmora::test::Tree(DataRoot() + "/teacher", true);
  }

  TMainF* f_ = nullptr;
  std::string out_;
};

TEST_F(PackageImportWindow, ATypedNameOfNoFileIsAnErrorNotALoadedPackage) {
  const auto before = Catalog();
  const TTold missing = ImportTyping(out_ + "/Пакет_Петр.pac");
  EXPECT_EQ(missing.Errors,
            std::vector<std::string>{
                "Не удалось прочитать файл \"Пакет_Петр.pac\": Нет такого файла или каталога"});
  EXPECT_EQ(missing.Messages, std::vector<std::string>{});
  EXPECT_EQ(Catalog(), before);

  // A real package at the same place is then loaded, as the message says.
  TPackage::ExportPac(kTeacher, out_ + "/Пакет_Петр.pac");
  fs::remove_all(DataRoot() + "/teacher/" + kTeacher + "/Дроби");
  const TTold loaded = ImportTyping(out_ + "/Пакет_Петр.pac");
  EXPECT_EQ(loaded.Errors, std::vector<std::string>{});
  EXPECT_EQ(loaded.Messages, std::vector<std::string>{"Пакет \"Пакет_Петр.pac\" загружен."});
  EXPECT_EQ(Catalog(), before);
}

// Tests run as root, who may open anything: the import runs with the rights
// of nobody, and the package lies in a folder that nobody may enter.
TEST_F(PackageImportWindow, APackageThatCannotBeOpenedIsAnError) {
  TPackage::ExportPac(kTeacher, out_ + "/pack.pac");
  fs::create_directories(out_ + "/locked");
  fs::rename(out_ + "/pack.pac", out_ + "/locked/pack.pac");
  ::chmod(zelmora::test::PrivateFolder().c_str(), 0755);
  ::chmod(out_.c_str(), 0755);
  ASSERT_EQ(::chmod((out_ + "/locked").c_str(), 0), 0);
  // The dialog opens where nobody may look, not in root's home.
  RememberFileFolder(out_ + "/pack.pac");
  fs::remove_all(DataRoot() + "/teacher/" + kTeacher + "/Дроби");
  const auto before = Catalog();
  const bool dropped = ::geteuid() != 0 || ::seteuid(65534) == 0;
  const TTold told = ImportTyping(out_ + "/locked/pack.pac", out_);
  if (::getuid() == 0) {
    ASSERT_EQ(::seteuid(0), 0);
  }
  ::chmod((out_ + "/locked").c_str(), 0755);
  ASSERT_TRUE(dropped);
  EXPECT_EQ(told.Errors,
            std::vector<std::string>{"Не удалось прочитать файл \"pack.pac\": Отказано в доступе"});
  EXPECT_EQ(told.Messages, std::vector<std::string>{});
  EXPECT_EQ(Catalog(), before);
}

}  // namespace
