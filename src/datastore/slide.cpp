/*
 * Reads, writes, deletes and locates one slide's 13-line file inside a teacher's topic or subtopic
 * folder. Paths are built by GetFilePath from the topic folder, while GetTema and GetPodema take a
 * slide folder path apart again, so the path-based LoadFromFile can split a full file path and
 * hand the parts to the field-based one. Loading clears the object first but keeps SlideType, so a
 * failed or partial load leaves the type and the given names.
 */
#include "datastore/slide.h"

#include <unistd.h>

#include "datastore/errors.h"
#include "datastore/line_file.h"
#include "datastore/tema.h"

namespace {

// Two numbers, the text, five variants and five answer flags: 2 + 1 + 5 + 5.
constexpr size_t kSlideLines = 13;

// The folder part of a slide folder path after the teacher's folder and its
// "/", without the final "/". Only lengths are used; a path too short to hold
// that part gives the empty text.
std::string FolderPart(const std::string& TeacherName, const std::string& sdirname) {
  // Example: a 4-character teacher folder path and "/d/t/Math/Alg/" (14 characters) give start 5
  // and substr(5, 8), which is "Math/Alg".
  const size_t start = TeacherFolderPath(TeacherName).size() + 1;
  if (sdirname.size() <= start) return std::string();
  return sdirname.substr(start, sdirname.size() - 1 - start);
}

}  // namespace

void TSlide::ClearAndSetType(std::int32_t stype) {
  *this = TSlide();
  SlideType = stype;
}

std::string TSlide::GetExtension() const {
  if (SlideType == stDemonstration) return ".d";
  if (SlideType == stVictorina) return ".v";
  return std::string();
}

std::string TSlide::GetFilePath(const std::string& TeacherName, const std::string& sTema,
                                const std::string& sPodtema, const std::string& sName,
                                const std::string& sExtension) {
  return TTema::GetPath(TeacherName, sTema, sPodtema) + "/" + sName + sExtension;
}

void TSlide::LoadFromFile(const std::string& TeacherName, std::string sTema, std::string sPodtema,
                          std::string sName, std::string sExtension) {
  const std::string path = GetFilePath(TeacherName, sTema, sPodtema, sName, sExtension);
  // Clears the fields and keeps the current type, so a missing or short file still leaves a slide
  // of that type.
  ClearAndSetType(SlideType);
  Name = sName;
  Tema = sTema;
  Podtema = sPodtema;
  // Neither case is an error: the slide keeps only its names and no FileName.
  if (!FileExists(path) || (sExtension != ".d" && sExtension != ".v")) return;

  const TLines lines = ReadLineFile(path);
  FileName = path;
  // A file of any other length is kept as FileName but leaves every other field cleared.
  if (lines.size() != kSlideLines) return;

  // Assigned in file order: a bad line stops here and keeps what came before.
  try {
    SlideType = StrToInt(Trim(lines[0]));
    TypeInteraktiv = StrToInt(Trim(lines[1]));
    Text = lines[2];
    for (int i = 1; i <= 5; ++i) Variants[i] = lines[2 + i];
    for (int i = 1; i <= 5; ++i) GoodAnswer[i] = StrToBool(lines[7 + i]);
  } catch (const EConvertError& e) {
    // Rethrown with the file path, so the message names the slide file.
    throw EConvertError(e, path);
  }
}

void TSlide::LoadFromFile(const std::string& TeacherName, const std::string& sfilename) {
  const size_t slash = sfilename.rfind('/');
  // The folder keeps its final "/", the form GetTema and GetPodema expect.
  const std::string folder = slash == std::string::npos ? "" : sfilename.substr(0, slash + 1);
  const std::string file = slash == std::string::npos ? sfilename : sfilename.substr(slash + 1);
  const size_t dot = file.rfind('.');
  const std::string name = dot == std::string::npos ? file : file.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : file.substr(dot);
  LoadFromFile(TeacherName, GetTema(TeacherName, folder), GetPodema(TeacherName, folder), name,
               extension);
}

void TSlide::SaveToFile(const std::string& TeacherName, const std::string& sTema,
                        const std::string& sPodtema, const std::string& sName,
                        const std::string& sExtension) {
  const std::string path = GetFilePath(TeacherName, sTema, sPodtema, sName, sExtension);
  // Same order as LoadFromFile reads, 13 lines in all.
  TLines lines{IntToStr(SlideType), IntToStr(TypeInteraktiv), Text};
  for (const auto& variant : Variants) lines.push_back(variant);
  for (bool good : GoodAnswer) lines.push_back(BoolToStr(good));
  // The topic or subtopic folder is made first, so saving into a new subtopic works.
  ForceDirectories(TTema::GetPath(TeacherName, sTema, sPodtema));
  WriteLineFile(path, lines);
  FileName = path;
}

void TSlide::Delete(const std::string& TeacherName, const std::string& sTema,
                    const std::string& sPodtema, const std::string& sName,
                    const std::string& sExtension) {
  const std::string path = GetFilePath(TeacherName, sTema, sPodtema, sName, sExtension);
  for (const char* suffix : {"", ".jpg", ".g", ".mp3"}) {
    const std::string file = path + suffix;
    // The unlink result is not checked.
    if (FileExists(file)) ::unlink(file.c_str());
  }
}

bool TSlide::Exists(const std::string& TeacherName, const std::string& sTema,
                    const std::string& sPodtema, const std::string& sName,
                    const std::string& sExtension) {
  return FileExists(GetFilePath(TeacherName, sTema, sPodtema, sName, sExtension));
}

std::string TSlide::GetTema(const std::string& TeacherName, const std::string& sdirname) {
  const std::string part = FolderPart(TeacherName, sdirname);
  // Without a separator the whole part is the topic: "Math/Alg" and "Math" both give "Math".
  return part.substr(0, part.find_first_of("/\\"));
}

std::string TSlide::GetPodema(const std::string& TeacherName, const std::string& sdirname) {
  const std::string part = FolderPart(TeacherName, sdirname);
  const size_t separator = part.find_first_of("/\\");
  // "Math/Alg" gives "Alg"; "Math" gives "", a slide directly in its topic.
  return separator == std::string::npos ? std::string() : part.substr(separator + 1);
}
