#include "datastore/student_victorina.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <cwchar>
#include <cwctype>
#include <exception>

#include "datastore/errors.h"
#include "datastore/global_path.h"
#include "datastore/line_file.h"
#include "datastore/teachers.h"
#include "datastore/tema.h"

namespace {

// The text upper-cased by the current locale's rules, as wide characters for
// wcscoll. A byte that starts no valid character stays as a code of its own,
// so every path still gets a definite place.
std::wstring UpperCaseKey(const std::string& text) {
  std::wstring out;
  out.reserve(text.size());
  std::mbstate_t state{};
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    wchar_t wc = 0;
    const std::size_t n = std::mbrtowc(&wc, p, left, &state);
    if (n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2)) {
      out += static_cast<wchar_t>(0xDC00 + static_cast<unsigned char>(*p));
      state = std::mbstate_t{};
      ++p, --left;
      continue;
    }
    const std::size_t used = n == 0 ? 1 : n;  // an embedded NUL byte
    out += static_cast<wchar_t>(std::towupper(static_cast<wint_t>(wc)));
    p += used, left -= used;
  }
  return out;
}

// Asking order: by path, case-insensitive in the locale's collation; paths
// that compare equal keep their listing order.
void SortQuestions(std::vector<TQuestion>& questions) {
  std::vector<std::pair<std::wstring, TQuestion>> keyed;
  keyed.reserve(questions.size());
  for (auto& q : questions) keyed.emplace_back(UpperCaseKey(q.SlideFileName), std::move(q));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return std::wcscoll(a.first.c_str(), b.first.c_str()) < 0;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) questions[i] = std::move(keyed[i].second);
}

// "<base>.sv", then "<base> (2).sv", "<base> (3).sv", ...
std::string ResultName(const std::string& base, int n) {
  return n == 1 ? base + ".sv" : base + " (" + std::to_string(n) + ").sv";
}

}  // namespace

std::string FormatVictorinaTime(std::chrono::system_clock::time_point t) {
  const std::time_t secs =
      std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(t));
  std::tm local{};
  ::localtime_r(&secs, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H-%M-%S", &local);
  return buf;
}

TStudentVictorina::TStudentVictorina(TClock clock) : Clock(std::move(clock)) {
  BeginTime = EndTime = Clock();
}

void TStudentVictorina::BeginVictorina(const TTeachers& sTeachers, std::int32_t sStudentID,
                                       std::int32_t sTeacherID, const std::string& sTemaPodtema) {
  const std::string teacher = sTeachers.CatalogNameOf(sTeacherID);
  const auto started = Clock();

  std::string tema = sTemaPodtema, podtema;
  if (const auto cut = sTemaPodtema.find_last_of("/\\"); cut != std::string::npos) {
    tema = sTemaPodtema.substr(0, cut);
    podtema = sTemaPodtema.substr(cut + 1);
  }

  // An unknown teacher has no catalog; his empty name would lead into the
  // "teacher" folder itself.
  std::vector<TQuestion> questions;
  if (!teacher.empty()) {
    const std::string folder = TTema::GetPath(teacher, tema, podtema);
    try {
      for (const auto& name : FilesMatching(folder, "*.v")) {
        TQuestion q;
        q.SlideFileName = folder + "/" + name;
        // A damaged question must not cost the student the whole quiz: it
        // counts as one without a correct variant, whatever flags were read
        // before its bad line, as a question of the wrong length does. Its
        // error is shown when the question is read again to be asked.
        TSlide slide;
        try {
          slide.LoadFromFile(teacher, q.SlideFileName);
          q.GoodAnswer = slide.GoodAnswer;
        } catch (const std::exception&) {
        }
        questions.push_back(std::move(q));
      }
    } catch (...) {
      // No half-built attempt may run on: a later end would store it.
      Begining = false;
      throw;
    }
  }
  SortQuestions(questions);

  StudentID = sStudentID;
  TeacherID = sTeacherID;
  Tema = tema;
  Podtema = podtema;
  BeginTime = started;
  Count = static_cast<std::int32_t>(questions.size());
  Questions = std::move(questions);
  StudentAnswers.assign(Questions.size(), TAnswer{});
  Index = 0;
  Begining = true;
}

void TStudentVictorina::ReadQuestion(std::int32_t ind, const std::string& teacherName) {
  std::string name = teacherName;
  ReadQuestion(ind, name, nullptr);
}

void TStudentVictorina::ReadQuestion(std::int32_t ind, std::string& teacherName,
                                     const std::function<std::string()>& lookAgain) {
  if (ind < 0 || static_cast<std::size_t>(ind) >= Questions.size()) return;
  TQuestion& q = Questions[static_cast<std::size_t>(ind)];
  if (q.Read) return;
  q.Read = true;
  // The path of the start may name the teacher as he was then: only the
  // quiz's folder within his catalog and the file's own name stay.
  std::string name = q.SlideFileName.substr(q.SlideFileName.find_last_of('/') + 1);
  if (name.size() >= 2 && name.ends_with(".v")) name.resize(name.size() - 2);
  TSlide slide;
  slide.ClearAndSetType(stVictorina);
  std::exception_ptr error;
  // An unknown teacher's empty name would lead into the "teacher" folder itself.
  if (!teacherName.empty()) {
    try {
      slide.LoadFromFile(teacherName, Tema, Podtema, name, ".v");
      // A rename's folder move may fall between finding the folder and
      // opening the file; the file is then where the folder went. A few
      // looks suffice: each one that misses saw the folder move once more.
      for (int look = 0; look < 3 && slide.FileName.empty() && lookAgain; ++look) {
        const std::string now = lookAgain();
        if (now == teacherName) break;
        teacherName = now;
        slide.LoadFromFile(teacherName, Tema, Podtema, name, ".v");
      }
    } catch (...) {
      error = std::current_exception();
    }
    q.SlideFileName = TSlide::GetFilePath(teacherName, Tema, Podtema, name, ".v");
  } else {
    slide.Tema = Tema;
    slide.Podtema = Podtema;
    slide.Name = name;
  }
  // A damaged question counts as one without a correct variant, as it does
  // when it is damaged before the start.
  q.GoodAnswer = error ? TFive<bool>() : slide.GoodAnswer;
  q.Slide = std::move(slide);
  if (error) std::rethrow_exception(error);
}

TSlide TStudentVictorina::ShownQuestion(std::int32_t ind, const std::string& teacherName) const {
  if (ind < 0 || static_cast<std::size_t>(ind) >= Questions.size()) return TSlide();
  TSlide slide = Questions[static_cast<std::size_t>(ind)].Slide;
  if (!slide.FileName.empty() && !teacherName.empty())
    slide.FileName = TSlide::GetFilePath(teacherName, slide.Tema, slide.Podtema, slide.Name, ".v");
  return slide;
}

void TStudentVictorina::Sort() {
  SortQuestions(Questions);
}

bool TStudentVictorina::CheckStudentGoodAnswer(std::int32_t ind) const {
  if (ind < 0 || static_cast<std::size_t>(ind) >= Questions.size() ||
      static_cast<std::size_t>(ind) >= StudentAnswers.size())
    return false;
  return Questions[ind].GoodAnswer == StudentAnswers[ind].Answers;
}

std::int32_t TStudentVictorina::GetGoodAnswerCount() const {
  std::int32_t good = 0;
  for (std::int32_t i = 0; i < Count; ++i) good += CheckStudentGoodAnswer(i) ? 1 : 0;
  return good;
}

std::int32_t TStudentVictorina::GetTimeVictorina() const {
  if (Begining) return 0;
  using namespace std::chrono;
  const auto span = EndTime > BeginTime ? EndTime - BeginTime : BeginTime - EndTime;
  // Half a millisecond more, so a reading just short of a whole minute counts it.
  return static_cast<std::int32_t>(duration_cast<minutes>(span + microseconds(500)).count());
}

std::string TStudentVictorina::EndVictorina() {
  if (!Begining) return "";
  Begining = false;
  EndTime = Clock();

  const std::string folder = GetGlobalPath() + "/student";
  const std::string base = TTema::TrimFileName(FormatVictorinaTime(BeginTime));
  const TLines lines = {IntToStr(StudentID),
                        IntToStr(TeacherID),
                        Podtema.empty() ? Tema : Tema + "/" + Podtema,
                        FormatVictorinaTime(EndTime),
                        IntToStr(GetTimeVictorina()),
                        IntToStr(Count),
                        IntToStr(GetGoodAnswerCount())};
  const std::string first = folder + "/" + ResultName(base, 1);
  // A quiz folder named with a line break would give a result of eight lines
  // that no reader lists.
  for (const auto& line : lines) RequireOneLine(first, line);

  // The whole file is written under a hidden name first and then moved to
  // the first free result name, so an earlier result of the same second is
  // never replaced and no reader ever sees half a file. Errors name the
  // result file, never the hidden one.
  ForceDirectories(folder);
  const std::string temp = WriteHiddenFileBeside(first, JoinLines(lines));
  int err = 0;
  for (int n = 1; n <= 10000; ++n) {
    const std::string target = folder + "/" + ResultName(base, n);
    if (RenameNoReplace(temp, target)) {
      SyncFolder(folder);
      return target;
    }
    err = errno;
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0) break;  // free, yet the move failed
  }
  ::unlink(temp.c_str());
  throw EFileError({TFileAction::Create, first, err});
}
