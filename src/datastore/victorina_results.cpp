#include "datastore/victorina_results.h"

#include <unistd.h>

#include <cerrno>

#include "datastore/bounded_line_file.h"
#include "datastore/errors.h"
#include "datastore/global_path.h"
#include "datastore/line_file.h"
#include "datastore/students.h"

namespace {

constexpr std::size_t kResultLines = 7;
// No line of a result comes near this; a longer one is damage, and laying
// out such a text in the results grid would stall it.
constexpr std::size_t kMaxResultLine = 64 * 1024;

}  // namespace

void TVictorinaResults::LoadVictorinaResults(const TStudents& sStudents, std::int32_t sTeacherId) {
  VictorinaFiles.clear();
  Count = 0;
  SkippedFiles.clear();
  const std::string folder = GetGlobalPath() + "/student";
  const std::string teacher = IntToStr(sTeacherId);
  for (const auto& name : FilesMatching(folder, "*.sv")) {
    const std::string path = folder + "/" + name;
    // A link to nothing (or a file gone since the listing) holds no result,
    // nor does a pipe or a device, whose reading might never end; a file
    // that is there but cannot be read is a file error.
    if (!IsRegularFile(path)) continue;
    const TBoundedLines read = ReadBoundedLineFile(path, kResultLines, kMaxResultLine);
    const TLines& lines = read.Lines;
    if (read.Count != kResultLines || lines[1] != teacher) continue;

    // A malformed number or an overlong line makes this one file
    // unreadable, not the others: it is passed over and named in
    // SkippedFiles.
    if (read.TooLong) {
      SkippedFiles.push_back(path);
      continue;
    }
    TVictorinaFile r;
    try {
      r.FileName = path;
      const TStudent student = sStudents.GetById(StrToInt(lines[0]));
      r.StudentName = student.StudentName;
      r.StudentGroup = student.StudentGroup;
      r.StudentClass = student.StudentClass;
      r.TemaPodtema = lines[2];
      r.EndTime = lines[3];
      r.TimeVictorina = StrToInt(lines[4]);
      r.QuestionCount = StrToInt(lines[5]);
      r.GoodAnswerCount = StrToInt(lines[6]);
      r.Lines = lines;
    } catch (const EConvertError&) {
      SkippedFiles.push_back(path);
      continue;
    }
    VictorinaFiles.push_back(std::move(r));
    ++Count;
  }
}

std::string TVictorinaFile::ScoreText() const {
  return IntToStr(GoodAnswerCount) + " / " + IntToStr(QuestionCount);
}

std::int32_t TVictorinaResults::FindVictorina(const std::string& vtp, const std::string& vun,
                                              const std::string& vd, const std::string& vuc,
                                              const std::string& vug,
                                              const std::string& vgac) const {
  for (std::size_t i = VictorinaFiles.size(); i-- > 0;) {
    const TVictorinaFile& r = VictorinaFiles[i];
    if (r.TemaPodtema == vtp && r.StudentName == vun && r.StudentGroup == vug &&
        r.StudentClass == vuc && r.EndTime == vd && r.ScoreText() == vgac)
      return static_cast<std::int32_t>(i);
  }
  return -1;
}

bool TVictorinaResults::Delete(const std::string& filename) {
  return !FileExists(filename) || ::unlink(filename.c_str()) == 0;
}

TResultDeletion TVictorinaResults::Delete(const TVictorinaFile& shown) {
  const std::string& path = shown.FileName;
  if (!FileExists(path)) return TResultDeletion::Gone;
  // A result is deleted only as it was shown: once another copy has deleted
  // it, a new attempt begun in the same second takes its name.
  if (!IsRegularFile(path)) return TResultDeletion::Changed;
  const TBoundedLines now = ReadBoundedLineFile(path, kResultLines, kMaxResultLine);
  if (now.TooLong || now.Count != kResultLines || now.Lines != shown.Lines)
    return TResultDeletion::Changed;
  if (::unlink(path.c_str()) == 0) return TResultDeletion::Deleted;
  return errno == ENOENT ? TResultDeletion::Gone : TResultDeletion::Failed;
}
