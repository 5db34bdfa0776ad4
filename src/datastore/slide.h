#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

// Slide kinds (SlideType) and their file extensions.
constexpr std::int32_t stNone = 0;
constexpr std::int32_t stVictorina = 1;      // a quiz question, ".v"
constexpr std::int32_t stDemonstration = 2;  // a demonstration slide, ".d"

// Attachment kinds (TypeInteraktiv).
constexpr std::int32_t tiNone = 0;
constexpr std::int32_t tiImage = 1;  // slide file + ".jpg"
constexpr std::int32_t tiGraph = 2;  // slide file + ".g"
constexpr std::int32_t tiMusic = 3;  // slide file + ".mp3"

// Five values for the answer variants A to E, indexed 1 to 5 as the variants
// are numbered everywhere else; any other index throws std::out_of_range.
template <typename T>
class TFive {
 public:
  T& operator[](int i) { return items_.at(Slot(i)); }
  const T& operator[](int i) const { return items_.at(Slot(i)); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  bool operator==(const TFive&) const = default;

 private:
  static size_t Slot(int i) {
    if (i < 1 || i > 5) throw std::out_of_range("variant index " + std::to_string(i));
    return static_cast<size_t>(i - 1);
  }
  std::array<T, 5> items_{};
};

// One demonstration slide or quiz question and its 13-line slide file.
class TSlide {
 public:
  TSlide() = default;
  virtual ~TSlide() = default;

  std::string FileName;  // full path once loaded from or saved to a file
  std::int32_t SlideType = stNone;
  std::string Tema;
  std::string Podtema;  // empty for a slide directly in its topic
  std::string Name;     // file name without the extension
  std::int32_t TypeInteraktiv = tiNone;
  std::string Text;
  TFive<std::string> Variants;
  TFive<bool> GoodAnswer;

  // Every field as after construction, then SlideType := stype.
  void ClearAndSetType(std::int32_t stype);
  // ".v", ".d" or "" by SlideType.
  std::string GetExtension() const;

  // The names are taken by value: callers pass this slide's own Tema, Name,
  // ... and the load clears them before it uses them.
  void LoadFromFile(const std::string& TeacherName, std::string sTema, std::string sPodtema,
                    std::string sName, std::string sExtension);
  // Takes a full slide file path apart into topic, subtopic, name and
  // extension, then loads it as above.
  void LoadFromFile(const std::string& TeacherName, const std::string& sfilename);
  void SaveToFile(const std::string& TeacherName, const std::string& sTema,
                  const std::string& sPodtema, const std::string& sName,
                  const std::string& sExtension);

  // Deletes the slide file and its ".jpg", ".g" and ".mp3" attachments, each
  // where it exists; failures are ignored.
  static void Delete(const std::string& TeacherName, const std::string& sTema,
                     const std::string& sPodtema, const std::string& sName,
                     const std::string& sExtension);
  static bool Exists(const std::string& TeacherName, const std::string& sTema,
                     const std::string& sPodtema, const std::string& sName,
                     const std::string& sExtension);
  // Topic and subtopic of a slide folder path that ends in "/".
  static std::string GetTema(const std::string& TeacherName, const std::string& sdirname);
  static std::string GetPodema(const std::string& TeacherName, const std::string& sdirname);

  // The slide file path: the topic (or subtopic) folder + "/" + name + extension.
  static std::string GetFilePath(const std::string& TeacherName, const std::string& sTema,
                                 const std::string& sPodtema, const std::string& sName,
                                 const std::string& sExtension);
};
