#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "datastore/slide.h"
#include "datastore/user_list_file.h"

class TTeachers;

// One question of a running attempt: its file and the correct variants A..E;
// once it has come up, also the question as it was read then.
struct TQuestion {
  std::string SlideFileName;
  TFive<bool> GoodAnswer;
  bool Read = false;
  TSlide Slide;  // what was read when it came up
};

// The student's answer to one question: locked or not, and the marked variants.
struct TAnswer {
  bool Finished = false;
  TFive<bool> Answers;
};

// One student's attempt at one quiz (the questions of one topic or subtopic
// folder): begun, answered by the quiz run, scored, and stored as a result
// file named after its start time in the data root's "student" folder.
class TStudentVictorina {
 public:
  using TClock = std::function<std::chrono::system_clock::time_point()>;

  // The clock gives the current instant; tests pass their own.
  explicit TStudentVictorina(TClock clock = std::chrono::system_clock::now);
  virtual ~TStudentVictorina() = default;

  std::int32_t StudentID = 0;
  std::int32_t TeacherID = 0;
  bool Begining = false;
  std::vector<TQuestion> Questions;
  std::vector<TAnswer> StudentAnswers;  // as long as Questions
  std::int32_t Count = 0;
  std::int32_t Index = -1;  // the current question; -1 before the first attempt

  // Begins an attempt at sTemaPodtema ("topic" or "topic/subtopic") of the
  // teacher at sTeacherID: the ".v" files of that one folder, in name order,
  // found where his catalog lies now (TeacherCatalogName).
  // A question file that cannot be read (a value that does not convert)
  // stops nothing: it is asked with five false flags, and the window shows
  // its error when it comes up. The attempt is built whole before it
  // replaces the previous one: when the folder cannot be listed, the error
  // passes on and no attempt runs.
  void BeginVictorina(const TTeachers& sTeachers, std::int32_t sStudentID, std::int32_t sTeacherID,
                      const std::string& sTemaPodtema);
  // Reads question ind as the student is to see it, once: when it first
  // comes up. Its file is looked for in the quiz folder of teacherName, the
  // quiz teacher's name as the list holds it now (another copy may have
  // renamed him since the attempt began), by the question's own file name.
  // What is read then is the question for the rest of the attempt, and its
  // correct variants are the ones read, so the answer is scored against what
  // was shown, whatever another copy writes later. A file that is missing
  // or of another length reads as a cleared slide; one whose values do not
  // convert keeps what was read before the bad value and counts with five
  // false flags. Its error passes on, from this first read only. Later calls
  // read nothing.
  void ReadQuestion(std::int32_t ind, const std::string& teacherName);
  // The same, where the folder of the teacher's catalog may move meanwhile
  // (another copy renames him): when the file is not found in teacherName's
  // folder and lookAgain gives another name for it, the file is looked for
  // there, and teacherName becomes that name.
  void ReadQuestion(std::int32_t ind, std::string& teacherName,
                    const std::function<std::string()>& lookAgain);
  // Question ind as ReadQuestion read it (a cleared slide before that or for
  // no such question), its FileName in teacherName's folder when its file
  // was found, so that its attachment is looked for where it lies now.
  TSlide ShownQuestion(std::int32_t ind, const std::string& teacherName) const;
  // Puts Questions in asking order: the paths upper-cased and collated by the
  // current locale.
  void Sort();
  // Whether question ind was answered exactly right (false for no such question).
  bool CheckStudentGoodAnswer(std::int32_t ind) const;
  std::int32_t GetGoodAnswerCount() const;
  // Whole minutes from start to end; 0 while the attempt runs.
  std::int32_t GetTimeVictorina() const;
  // Ends the running attempt and writes its result file; returns the file's
  // path. A second result of the same start second is written beside the
  // first under a free name, never over it. Without a running attempt nothing
  // is written and the result is empty. Throws EFileError.
  std::string EndVictorina();

 private:
  TClock Clock;
  std::string Tema;
  std::string Podtema;
  std::chrono::system_clock::time_point BeginTime;
  std::chrono::system_clock::time_point EndTime;
};

// Local time in the stored form "yyyy-mm-dd hh-nn-ss".
std::string FormatVictorinaTime(std::chrono::system_clock::time_point t);
