#include "ui/logins/logins.h"

#include "datastore/line_file.h"
#include "datastore/tema.h"
#include "toolkit/edit.h"
#include "toolkit/message_box.h"
#include "ui/menu/logic/menu_table.h"
#include "ui/shell/logged_in_user.h"

namespace {

const std::vector<std::string> kStudentPrompts = {"ФИО", "Класс", "Подгруппа"};
const std::vector<std::string> kTeacherPrompts = {"ФИО", "Предмет", "Пароль"};
// A name that a stored teacher or the built-in administrator has already.
constexpr const char* kTeacherNameTaken = "Учитель с таким именем уже существует в программе";

// A name that would not stand for a catalog folder of its own ("." or "..").
bool BadTeacherName(const std::string& name) {
  return !TTema::IsFolderName(name);
}

// A renamed teacher's catalog goes with him; a folder already under the new name would stop it.
bool CatalogCannotMove(const std::string& oldName, const std::string& newName) {
  if (oldName == newName) return false;
  return DirectoryExists(TeacherFolderPath(oldName)) &&
         (FileExists(TeacherFolderPath(newName)) || DirectoryExists(TeacherFolderPath(newName)));
}

}  // namespace

bool TLogins::Ask(const std::string& caption, const std::vector<std::string>& prompts,
                  std::vector<std::string>& values, const std::vector<bool>& passwords) {
  if (!ui_.InputQuery(caption, prompts, values, passwords)) return false;
  // A line break would split a list file's entry and shift every entry after it;
  // a leading U+FEFF would be lost when the list is read back.
  for (auto& v : values) v = WithoutLeadingByteOrderMark(TEdit::WithoutLineBreaks(v));
  return true;
}

bool TLogins::Applied(TListChange change, const std::string& alreadyListed,
                      const std::string& notListed) {
  // The checks before the change saw the list as it was read a moment ago;
  // another copy of the program may have changed it since.
  if (change == TListChange::Done) return true;
  ui_.ShowMessage(change == TListChange::AlreadyListed ? alreadyListed : notListed);
  return false;
}

void TLogins::ShowStudentAddDlg() {
  std::vector<std::string> v = {"", "", ""};
  if (!Ask("Добавление ученика", kStudentPrompts, v, {false, false, false})) return;
  const std::string &name = v[0], &cls = v[1], &group = v[2];
  // Checked against the list as the file holds it, with what other copies of
  // the program wrote.
  Applied(state_.Students->AddAndSave(name, group, cls),
          "Ученик с такими данными уже существует в программе", "");
}

void TLogins::ShowStudentLoginDlg() {
  std::vector<std::string> v = {"", "", ""};
  if (!Ask("Авторизация ученика", kStudentPrompts, v, {false, false, false})) return;
  const std::string &name = v[0], &cls = v[1], &group = v[2];
  state_.Students->Reload();  // he may have been added in another copy of the program
  if (!state_.Students->Find(name, group, cls)) {
    ui_.ShowMessage("Ученика с такими данными не существует в программе");
    return;
  }
  state_.UserType = utStudent;
  state_.Student = {name, group, cls};
  state_.StudentId = state_.Students->GetId(name, group, cls);
  ui_.ShowUser();
  state_.Mode = mStudentVictorina;
  ui_.ShowMode();
}

void TLogins::ShowStudentEditDlg() {
  // She is her position: the dialog starts from her entry as the list holds
  // it now, whatever another copy changed in it.
  if (FollowLoggedInStudent(state_)) ui_.ShowUser();
  std::vector<std::string> v = {state_.Student.StudentName, state_.Student.StudentClass,
                                state_.Student.StudentGroup};
  if (!Ask("Редактирование профиля ученика", kStudentPrompts, v, {false, false, false})) return;
  const std::string &name = v[0], &cls = v[1], &group = v[2];
  state_.Students->Reload();
  // Unchanged values find the student himself, so they are refused too.
  if (state_.Students->Find(name, group, cls)) {
    ui_.ShowMessage("Ученик с новыми данными уже существует в программе");
    return;
  }
  if (!Applied(state_.Students->ReplaceAtAndSave(state_.StudentId, name, group, cls),
               "Ученик с новыми данными уже существует в программе",
               "Ученика с такими данными не существует в программе"))
    return;
  state_.Student = {name, group, cls};
  ui_.ShowUser();
}

void TLogins::ShowTeacherLoginDlg() {
  std::vector<std::string> v = {"", ""};
  if (!Ask("Авторизация учителя", {"ФИО", "Пароль"}, v, {false, true})) return;
  const std::string &name = v[0], &password = v[1];
  state_.Teachers->Reload();  // he may have been added in another copy of the program
  // The stored list comes first: a stored "admin" hides the built-in profile.
  if (state_.Teachers->Find(name)) {
    // A hand-edited list may hold a name such as "..": as his catalog folder
    // it would name the data root itself, so he cannot work here.
    if (BadTeacherName(name)) {
      ui_.ShowMessage("Недопустимое имя учителя");
      return;
    }
    if (!state_.Teachers->Find(name, password)) {
      ui_.ShowMessage("Неверный пароль");
      return;
    }
    state_.UserType = utTeacher;
    state_.Teacher = {name, state_.Teachers->GetSubject(name, password), password};
    state_.TeacherId = state_.Teachers->GetIdByName(name);
    ui_.ShowUser();
    state_.Mode = mTeacherDemonstration;
    ui_.ShowMode();
    return;
  }
  if (name != AdminName) {
    ui_.ShowMessage("Учителя с такими данными не существует в программе");
    return;
  }
  if (password != AdminPassword) {
    ui_.ShowMessage("Неверный пароль");
    return;
  }
  state_.UserType = utTeacher;
  state_.Teacher = {AdminName, "-", password};
  state_.TeacherId = -1;
  ui_.ShowUser();
  state_.Mode = mNone;
  ui_.ShowMode();
}

void TLogins::ShowTeacherAddDlg() {
  std::vector<std::string> v = {"", "", ""};
  if (!Ask("Добавление учителя", kTeacherPrompts, v, {false, false, true})) return;
  const std::string &name = v[0], &subject = v[1], &password = v[2];
  state_.Teachers->Reload();
  if (state_.Teachers->Find(name) || name == AdminName) {
    ui_.ShowMessage(kTeacherNameTaken);
    return;
  }
  if (BadTeacherName(name)) {
    ui_.ShowMessage("Недопустимое имя учителя");
    return;
  }
  Applied(state_.Teachers->AddAndSave(name, subject, password), kTeacherNameTaken, "");
}

void TLogins::ShowTeacherEditDlg() {
  // He is his position: the dialog starts from his entry as the list holds
  // it now, whatever another copy changed in it.
  if (FollowLoggedInTeacher(state_)) ui_.ShowUser();
  std::vector<std::string> v = {state_.Teacher.TeacherName, state_.Teacher.TacherSubject,
                                state_.Teacher.TeacherPass};
  if (!Ask("Редактирование профиля учителя", kTeacherPrompts, v, {false, false, true})) return;
  const std::string &name = v[0], &subject = v[1], &password = v[2];
  const std::string current = state_.Teacher.TeacherName;
  if (current == AdminName) {
    ui_.ShowMessage("Этот профиль редактированию не подлежит");
    return;
  }
  state_.Teachers->Reload();
  if (name != current && state_.Teachers->Find(name)) {
    ui_.ShowMessage("Учитель с таким новым именем уже существует в программе");
    return;
  }
  // The built-in administrator's name is taken, as the add dialog says: a
  // teacher under it could log in neither as himself nor as the administrator.
  if (name != current && name == AdminName) {
    ui_.ShowMessage(kTeacherNameTaken);
    return;
  }
  if (name != current && BadTeacherName(name)) {
    ui_.ShowMessage("Недопустимое имя учителя");
    return;
  }
  if (CatalogCannotMove(current, name)) {
    ui_.ShowMessage("Каталог учителя нельзя переименовать: папка с таким именем уже существует");
    return;
  }
  if (!Applied(state_.Teachers->ReplaceAtAndSave(state_.TeacherId, name, subject, password),
               "Учитель с таким новым именем уже существует в программе",
               "Учителя с такими данными не существует в программе"))
    return;
  state_.Teacher = {name, subject, password};
  // The files of a slide in hand moved with the catalog: its save and its
  // music box find them there.
  MoveSlideInHandWithCatalog(state_, current, name);
  ui_.ShowUser();
}
