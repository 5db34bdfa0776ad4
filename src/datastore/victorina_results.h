#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "datastore/line_file.h"

class TStudents;

// One stored quiz result, with the student as he is listed now.
struct TVictorinaFile {
  std::string FileName;
  std::string StudentName;
  std::string StudentGroup;
  std::string StudentClass;
  std::string TemaPodtema;         // "topic" or "topic/subtopic"
  std::string EndTime;             // as stored, "yyyy-mm-dd hh-nn-ss"
  std::int32_t TimeVictorina = 0;  // minutes
  std::int32_t QuestionCount = 0;
  std::int32_t GoodAnswerCount = 0;
  // The file's seven lines as they were read: what this entry shows. Another
  // copy may delete the file and write a new attempt under the freed name.
  TLines Lines;

  // The score as the results grid shows it and FindVictorina compares it,
  // "good / questions".
  std::string ScoreText() const;
};

// What became of a result that was to be deleted.
enum class TResultDeletion {
  Deleted,
  Gone,     // no file of that name: nothing to delete
  Changed,  // the file holds something else now, and is left as it is
  Failed,   // the file holds the result still, but could not be deleted
};

// The results of one teacher's quizzes, read from the data root's "student"
// folder.
class TVictorinaResults {
 public:
  TVictorinaResults() = default;
  virtual ~TVictorinaResults() = default;

  std::vector<TVictorinaFile> VictorinaFiles;
  std::int32_t Count = 0;
  // The files of the last load that were passed over for a malformed number
  // or a line longer than 64 KiB.
  std::vector<std::string> SkippedFiles;

  // Replaces the list with every 7-line "*.sv" file whose teacher line is
  // exactly the decimal sTeacherId, in file name order. A taken file with a
  // malformed number or an overlong line is left out and named in
  // SkippedFiles.
  void LoadVictorinaResults(const TStudents& sStudents, std::int32_t sTeacherId);
  // The position of the last entry that shows as this grid row, or -1; the
  // score is compared in its displayed form "good / questions".
  std::int32_t FindVictorina(const std::string& vtp, const std::string& vun, const std::string& vd,
                             const std::string& vuc, const std::string& vug,
                             const std::string& vgac) const;
  // Deletes the result file when it exists; false when it is still there.
  static bool Delete(const std::string& filename);
  // Deletes the entry's file only while it still holds the lines the entry
  // was read from. Throws EFileError when the file cannot be read.
  static TResultDeletion Delete(const TVictorinaFile& shown);
};
