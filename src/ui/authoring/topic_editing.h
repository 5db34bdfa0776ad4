#pragma once
// The four buttons of the topic tree's heading: a teacher creates, deletes
// and renames the topic and subtopic folders of his catalog.
#include <functional>
#include <optional>
#include <string>

class TMainWindow;
struct TAuthoringLinks;

// The name of a subtopic as its prompts show it: topic "/" subtopic.
std::string TopicPathText(const std::string& tema, const std::string& podtema);
// The text in double quotes, as every prompt and message names a folder.
std::string Quoted(const std::string& text);

class TTopicEditing {
 public:
  TTopicEditing(TMainWindow& window, const TAuthoringLinks& links) : w_(window), links_(links) {}

  void TreeViewAddTemaGBClick();
  void TreeViewAddPodtemaGBClick();
  void TreeViewDeleteGBClick();
  void TreeViewEditGBClick();

 private:
  // The folder of the selected row: a topic, or a subtopic with its topic.
  struct TFolderRow {
    bool Sub;
    std::string Tema, Podtema;
  };
  // The selected row's folder, the side panel closed; nothing while a slide
  // is made or edited or when no row is selected.
  std::optional<TFolderRow> BeginOnSelectedFolder();
  // Shows why n cannot name a topic or subtopic (failure, for a name that is
  // no folder of its own) and returns true; false when it can.
  bool NameRefused(const std::string& n, const std::string& failure);
  // False while a slide is made or edited: then the buttons do nothing.
  bool Idle();
  // Makes or renames folder (tema, podtema) of the teacher's catalog: unless
  // it exists already (taken is shown), change(teacher) runs and says whether
  // it came about (failure is shown when not), whole under his current name,
  // so another copy's rename of him never falls in its middle. The tree is
  // read again once the change was tried, and the boxes come after that.
  void ChangeToFolder(const std::string& tema, const std::string& podtema, const char* taken,
                      const std::string& failure,
                      const std::function<bool(const std::string& teacher)>& change);

  TMainWindow& w_;
  const TAuthoringLinks& links_;
};
