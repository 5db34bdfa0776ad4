/*
 * Runs the topic tree's four heading buttons: add a topic, add a subtopic, delete, and rename.
 * Each handler does nothing while a slide is being made or edited. Otherwise it closes the side
 * menu, asks for a name or a confirmation, and changes the teacher's folders through TTema while a
 * TTeacherCatalogHold is held. After that it reloads the tree and reports any failure. Whether a
 * change worked is judged by checking afterwards which folders exist, not by what Add, Rename or
 * Delete return. Creating and renaming both go through ChangeToFolder, which refuses a target that
 * is already taken.
 */
#include "ui/authoring/topic_editing.h"

#include "datastore/tema.h"
#include "toolkit/form.h"
#include "toolkit/tree_view.h"
#include "ui/authoring/authoring_links.h"
#include "ui/shell/teacher_catalog_hold.h"
#include "ui/shell/window.h"

// An empty subtopic gives just the topic: ("A", "") gives "A", and ("A", "B") gives "A/B".
std::string TopicPathText(const std::string& tema, const std::string& podtema) {
  return podtema.empty() ? tema : tema + "/" + podtema;
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

namespace {

constexpr const char* kTemaTaken = "Такая тема уже существует";
constexpr const char* kPodtemaTaken = "Такая подтема уже существует";
constexpr const char* kLeadingDot = "Имя не может начинаться с точки.";

// What a folder operation that did not happen is answered with.
std::string FailureText(const std::string& what, const std::string& tema,
                        const std::string& podtema) {
  // Whether the subtopic is empty picks the noun: FailureText("создать", "A", "") gives Не удалось
  // создать тему "A", and with subtopic "B" it gives ... подтему "A/B".
  return "Не удалось " + what + (podtema.empty() ? " тему " : " подтему ") +
         Quoted(TopicPathText(tema, podtema));
}

}  // namespace

std::optional<TTopicEditing::TFolderRow> TTopicEditing::BeginOnSelectedFolder() {
  // A busy window and a missing selection both give nothing, and the menu is left open in both
  // cases; it is hidden only once a row is known.
  if (!Idle()) return std::nullopt;
  TTreeNode* row = links_.SelectedTopicRow();
  if (!row) return std::nullopt;
  w_.MenuHide(false);
  // A level-1 row is a subtopic, whose parent row holds the topic; any other row is taken as a
  // topic with an empty subtopic.
  if (row->Level() == 1) return TFolderRow{true, row->Parent()->Text(), row->Text()};
  return TFolderRow{false, row->Text(), ""};
}

bool TTopicEditing::NameRefused(const std::string& n, const std::string& failure) {
  // "." and ".." name no folder of their own; checked first, as either of
  // them "exists".
  if (!TTema::IsFolderName(n)) {
    // failure is the caller's complete sentence, so the refusal names the operation and folder
    // that were tried.
    links_.ShowMessage(failure);
    return true;
  }
  // The topic tree hides folders whose names start with a dot, while the
  // quiz list still shows their questions.
  if (n.front() == '.') {
    links_.ShowMessage(kLeadingDot);
    return true;
  }
  return false;
}

bool TTopicEditing::Idle() {
  const TMainState& s = w_.WorkState();
  return !s.SlideMaking && !s.SlideEditing;
}

void TTopicEditing::ChangeToFolder(const std::string& tema, const std::string& podtema,
                                   const char* taken, const std::string& failure,
                                   const std::function<bool(const std::string& teacher)>& change) {
  // The block limits the hold's lifetime: both facts are taken under one teacher name, and the
  // hold ends before the tree reload and the message boxes.
  bool exists = false, done = false;
  {
    const TTeacherCatalogHold teacher(w_);
    exists = TTema::Exists(teacher.Name(), tema, podtema);
    // The short-circuit makes change run only when the target folder is absent.
    done = !exists && change(teacher.Name());
  }
  // A taken name returns before the reload, since nothing on disk was touched.
  if (exists) {
    links_.ShowMessage(taken);
    return;
  }
  links_.LoadTreeView();
  if (!done) links_.ShowMessage(failure);
}

void TTopicEditing::TreeViewAddTemaGBClick() {
  if (!Idle()) return;
  w_.MenuHide(false);
  const std::string n = links_.InputBox("Создание новой темы", "Название новой темы", "");
  // The failure text is built before validation because NameRefused shows it for "." and "..".
  const std::string failure = FailureText("создать", n, "");
  if (n.empty() || NameRefused(n, failure)) return;
  ChangeToFolder(n, "", kTemaTaken, failure, [&](const std::string& teacher) {
    TTema::Add(teacher, n, "");
    // Success means the new folder can be found afterwards, whatever Add itself did.
    return TTema::Exists(teacher, n, "");
  });
}

void TTopicEditing::TreeViewAddPodtemaGBClick() {
  if (!Idle()) return;
  TTreeNode* row = links_.SelectedTopicRow();
  // A subtopic can only be added under a top-level row; with a subtopic or no row selected, the
  // click does nothing and the menu stays open.
  if (!row || row->Level() != 0) return;
  w_.MenuHide(false);
  const std::string t = row->Text();
  const std::string n =
      links_.InputBox("Создание новой подтемы", "Название новой подтемы для темы " + Quoted(t), "");
  const std::string failure = FailureText("создать", t, n);
  if (n.empty() || NameRefused(n, failure)) return;
  ChangeToFolder(t, n, kPodtemaTaken, failure, [&](const std::string& teacher) {
    TTema::Add(teacher, t, n);
    return TTema::Exists(teacher, t, n);
  });
}

void TTopicEditing::TreeViewDeleteGBClick() {
  const std::optional<TFolderRow> row = BeginOnSelectedFolder();
  if (!row) return;
  const auto& [sub, t, s] = *row;
  const std::string question =
      (sub ? "Удалить подтему " : "Удалить тему ") + Quoted(TopicPathText(t, s)) + "?";
  // Only an explicit yes goes on; any other answer leaves the catalog untouched.
  if (w_.CustomMessageDlg(question) != mrYes) return;
  bool left = false;
  {
    const TTeacherCatalogHold teacher(w_);
    TTema::Delete(teacher.Name(), t, s);
    // The folder still existing after Delete is what turns into the failure message below.
    left = TTema::Exists(teacher.Name(), t, s);
  }
  links_.LoadTreeView();
  if (left) links_.ShowMessage(FailureText("удалить", t, s));
}

void TTopicEditing::TreeViewEditGBClick() {
  const std::optional<TFolderRow> row = BeginOnSelectedFolder();
  if (!row) return;
  const auto& [sub, t, s] = *row;
  const std::string old = sub ? s : t;
  const std::string n =
      sub ? links_.InputBox("Редактирование подтемы",
                            "Новое название для подтемы " + Quoted(TopicPathText(t, s)), s)
          : links_.InputBox("Редактирование темы", "Новое название для темы " + Quoted(t), t);
  // An empty or unchanged name ends the click silently, before any name check.
  if (n.empty() || n == old) return;
  // A topic rename targets (n, ""); a subtopic rename keeps the topic, so renaming "A/B" to "C"
  // targets ("A", "C").
  const std::string nt = sub ? t : n;
  const std::string ns = sub ? n : "";
  const std::string failure = FailureText("переименовать", t, s) + " в " + Quoted(n);
  if (NameRefused(n, failure)) return;
  ChangeToFolder(nt, ns, sub ? kPodtemaTaken : kTemaTaken, failure,
                 [&](const std::string& teacher) {
                   TTema::Rename(teacher, t, s, nt, ns);
                   // The rename counts as done only when the new folder exists and the old one is
                   // gone.
                   return TTema::Exists(teacher, nt, ns) && !TTema::Exists(teacher, t, s);
                 });
}
