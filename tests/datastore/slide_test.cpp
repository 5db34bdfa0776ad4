/*
 * Tests for TSlide that check how a slide is saved to, loaded from, found and deleted under
 * DataRoot()/teacher/<teacher>/<topic>[/<subtopic>]/<name><ext>. Every save writes exactly
 * thirteen newline-ended lines: kind, attachment kind, text, five variants, then five flags with
 * -1 for true. Loads fill the fields back and set FileName only when a regular slide file was
 * found. Tests call ClearAndSetType before filling fields, because it empties every field except
 * the kind it sets.
 */
#include "datastore/slide.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "datastore/errors.h"
#include "datastore/line_file.h"
#include "support/relaunch.h"
#include "test_files.h"

using zelmora::test::PutBytes;
using zelmora::test::ReadBytes;

namespace {

class SlideTest : public ::testing::Test {
 protected:
  // Clearing the data root before each test keeps files left by one test from satisfying another.
  void SetUp() override { zelmora::test::ClearDataRoot(); }
  const std::string root = zelmora::test::DataRoot();
  // A slide of teacher "T" in topic "Физика" with an empty subtopic lands directly in this folder;
  // a subtopic adds one more level.
  const std::string topic = root + "/teacher/T/Физика";

  // A 13-line quiz question; tests spoil single lines of it.
  static TLines QuestionLines() {
    // Index 0 is the kind, 1 the attachment kind, 2 the text, 3 to 7 variants 1 to 5, and 8 to 12
    // flags 1 to 5, so lines[9] is GoodAnswer[2].
    return {"1",
            "3",
            "Что измеряет амперметр?",
            "Ток",
            "Напряжение",
            "",
            " Сопротивление ",
            "",
            "-1",
            "0",
            "0",
            "True",
            "0"};
  }
  // The separator follows every line, the last included, so three lines with "\r\n" give six
  // separator bytes and an empty list gives "".
  static std::string Join(const TLines& lines, const std::string& eol) {
    std::string out;
    for (const auto& l : lines) out += l + eol;
    return out;
  }
};

// Unset variants become empty lines and false flags become 0; the kind and attachment here come
// out as 2 and 1.
TEST_F(SlideTest, SavesADemonstrationSlideAsExactlyThirteenLines) {
  TSlide slide;
  slide.ClearAndSetType(stDemonstration);
  slide.TypeInteraktiv = tiImage;
  slide.Text = "Закон Ома";
  slide.Tema = "Физика";
  slide.Name = "Итоги";
  // The arguments are teacher, topic, subtopic, name and extension; FileName becomes the full path
  // written.
  slide.SaveToFile("T", "Физика", "", "Итоги", slide.GetExtension());
  EXPECT_EQ(ReadBytes(topic + "/Итоги.d"), "2\n1\nЗакон Ома\n\n\n\n\n\n0\n0\n0\n0\n0\n");
  EXPECT_EQ(slide.FileName, topic + "/Итоги.d");
  EXPECT_EQ(slide.Tema, "Физика");
  EXPECT_EQ(slide.Podtema, "");

  // Even an empty slide keeps all thirteen lines.
  TSlide empty;
  // A default slide writes kind 0 and attachment 0, and the subtopic "Ток" adds a folder level
  // under the topic.
  empty.SaveToFile("T", "Физика", "Ток", "Пусто", ".v");
  EXPECT_EQ(ReadBytes(topic + "/Ток/Пусто.v"), "0\n0\n\n\n\n\n\n\n0\n0\n0\n0\n0\n");
  EXPECT_EQ(empty.Name, "");  // saving does not name the slide
}

// Spaces around the text are kept verbatim, and flags 1 and 5 are written as -1.
TEST_F(SlideTest, AQuestionRoundTripsThroughItsFileInASubtopic) {
  TSlide q;
  q.ClearAndSetType(stVictorina);
  q.TypeInteraktiv = tiGraph;
  q.Text = "  Вопрос с пробелами  ";
  q.Variants[1] = "Да";
  q.Variants[3] = "Нет";
  q.GoodAnswer[1] = true;
  q.GoodAnswer[5] = true;
  q.SaveToFile("T", "Физика", "Ток", "Вопрос 1", ".v");
  EXPECT_EQ(ReadBytes(topic + "/Ток/Вопрос 1.v"),
            "1\n2\n  Вопрос с пробелами  \nДа\n\nНет\n\n\n-1\n0\n0\n0\n-1\n");

  TSlide back;
  // Tema, Podtema and Name come from the arguments and FileName from the path they build.
  back.LoadFromFile("T", "Физика", "Ток", "Вопрос 1", ".v");
  EXPECT_EQ(back.FileName, topic + "/Ток/Вопрос 1.v");
  EXPECT_EQ(back.SlideType, stVictorina);
  EXPECT_EQ(back.TypeInteraktiv, tiGraph);
  EXPECT_EQ(back.Text, q.Text);
  EXPECT_EQ(back.Variants, q.Variants);
  EXPECT_EQ(back.GoodAnswer, q.GoodAnswer);
  EXPECT_EQ(back.Tema, "Физика");
  EXPECT_EQ(back.Podtema, "Ток");
  EXPECT_EQ(back.Name, "Вопрос 1");

  // Reloading a slide from its own fields (as cancelling an edit does).
  back.Text = "changed";
  // The arguments are the slide's own fields, which the load also overwrites, so the result must
  // still name the same file.
  back.LoadFromFile("T", back.Tema, back.Podtema, back.Name, back.GetExtension());
  EXPECT_EQ(back.Text, q.Text);
  EXPECT_EQ(back.Name, "Вопрос 1");
  EXPECT_EQ(back.FileName, topic + "/Ток/Вопрос 1.v");
}

// Only the two number lines are trimmed, while a variant keeps its spaces; a flag reads true for a
// nonzero number such as 5 or for the word True.
TEST_F(SlideTest, ReadsAnyLineEndsTrimsOnlyTheTwoNumbers) {
  TLines lines = QuestionLines();
  lines[0] = " 2 ";
  lines[1] = "\t1";
  lines[10] = "5";
  // A bare "\r" is accepted as a line end just like "\n" and "\r\n".
  for (const std::string eol : {"\n", "\r\n", "\r"}) {
    PutBytes(topic + "/q.v", Join(lines, eol));
    TSlide s;
    s.LoadFromFile("T", "Физика", "", "q", ".v");
    EXPECT_EQ(s.SlideType, 2);
    EXPECT_EQ(s.TypeInteraktiv, 1);
    EXPECT_EQ(s.Variants[4], " Сопротивление ");
    EXPECT_EQ(s.Variants[3], "");
    EXPECT_TRUE(s.GoodAnswer[1]);
    EXPECT_TRUE(s.GoodAnswer[3]);  // the number 5
    EXPECT_TRUE(s.GoodAnswer[4]);  // the word True
    EXPECT_FALSE(s.GoodAnswer[2]);
  }
}

// With 12, 14 or 0 lines the load sets FileName and the three name fields but leaves the content
// cleared, keeping the kind set before the load.
TEST_F(SlideTest, AFileOfAnotherLineCountLoadsClearedButKeepsItsFileName) {
  for (size_t count : {12u, 14u, 0u}) {
    TLines lines = QuestionLines();
    // For 14 the extra line is "0", and for 0 the file is empty.
    lines.resize(count, "0");
    PutBytes(topic + "/Ток/q.v", Join(lines, "\n"));
    TSlide s;
    s.ClearAndSetType(stDemonstration);
    s.Text = "old";
    s.TypeInteraktiv = tiMusic;
    s.LoadFromFile("T", "Физика", "Ток", "q", ".v");
    EXPECT_EQ(s.FileName, topic + "/Ток/q.v") << count;
    EXPECT_EQ(s.SlideType, stDemonstration);  // the kind it had before
    EXPECT_EQ(s.TypeInteraktiv, tiNone);
    EXPECT_EQ(s.Text, "");
    EXPECT_EQ(s.Name, "q");
    EXPECT_EQ(s.Tema, "Физика");
    EXPECT_EQ(s.Podtema, "Ток");
  }
}

// A missing file, another extension or a folder leaves FileName empty even if it held a value
// before, while Name and Tema still take the arguments.
TEST_F(SlideTest, NoFileOrNoSlideExtensionLoadsClearedWithoutFileName) {
  PutBytes(topic + "/Ом", "whatever");  // named exactly like the slide, no extension
  PutBytes(topic + "/Ом.txt", "x");
  ForceDirectories(topic + "/Папка.d");  // a folder is no slide file
  struct Case {
    std::string name, ext;
  } cases[] = {{"Ом", ""}, {"Ом", ".txt"}, {"Нет", ".d"}, {"Папка", ".d"}};
  for (const auto& c : cases) {
    TSlide s;
    s.ClearAndSetType(stVictorina);
    s.FileName = "stale";
    s.Text = "stale";
    s.LoadFromFile("T", "Физика", "", c.name, c.ext);
    EXPECT_EQ(s.FileName, "") << c.name << c.ext;
    EXPECT_EQ(s.Text, "");
    EXPECT_EQ(s.SlideType, stVictorina);
    EXPECT_EQ(s.Name, c.name);
    EXPECT_EQ(s.Tema, "Физика");
  }
}

// The load throws EConvertError at the first bad line; fields before it are already set, and those
// after it stay cleared.
TEST_F(SlideTest, ABadNumberOrFlagFailsKeepingWhatWasReadBeforeIt) {
  TLines lines = QuestionLines();
  lines[9] = "";  // GoodAnswer[2]
  PutBytes(topic + "/q.v", Join(lines, "\n"));
  TSlide s;
  EXPECT_THROW(s.LoadFromFile("T", "Физика", "", "q", ".v"), EConvertError);
  EXPECT_EQ(s.FileName, topic + "/q.v");
  EXPECT_EQ(s.SlideType, stVictorina);
  EXPECT_EQ(s.Variants[2], "Напряжение");
  EXPECT_TRUE(s.GoodAnswer[1]);
  EXPECT_FALSE(s.GoodAnswer[4]);  // after the bad line: still cleared

  lines = QuestionLines();
  // The kind line is read as 1 before the attachment line fails, so the text is never reached.
  lines[1] = "картинка";
  PutBytes(topic + "/q.v", Join(lines, "\n"));
  TSlide t;
  EXPECT_THROW(t.LoadFromFile("T", "Физика", "", "q", ".v"), EConvertError);
  EXPECT_EQ(t.SlideType, stVictorina);
  EXPECT_EQ(t.Text, "");
}

// A "\n" or "\r" in the text or in a variant would break the thirteen-line layout, so the save
// throws EFileError and leaves the old file and FileName unchanged.
TEST_F(SlideTest, ATextWithALineBreakIsRefusedAndTheOldFileStays) {
  TSlide s;
  s.ClearAndSetType(stDemonstration);
  s.Text = "one line";
  s.SaveToFile("T", "Физика", "", "s", ".d");
  const std::string before = ReadBytes(topic + "/s.d");
  s.FileName = "kept";
  s.Text = "first\nsecond";
  EXPECT_THROW(s.SaveToFile("T", "Физика", "", "s", ".d"), EFileError);
  s.Text = "ok";
  s.Variants[5] = "a\rb";
  EXPECT_THROW(s.SaveToFile("T", "Физика", "", "s", ".d"), EFileError);
  EXPECT_EQ(ReadBytes(topic + "/s.d"), before);
  EXPECT_EQ(s.FileName, "kept");
}

// A non-empty folder at the target path makes the write fail, and FileName keeps its old value.
TEST_F(SlideTest, AnUnwritableSlideFileFailsAndKeepsTheFileName) {
  ForceDirectories(topic + "/s.d/inner");  // a non-empty folder where the file should go
  TSlide s;
  s.FileName = "kept";
  EXPECT_THROW(s.SaveToFile("T", "Физика", "", "s", ".d"), EFileError);
  EXPECT_EQ(s.FileName, "kept");
}

// Delete removes name+ext and the same name with ".jpg", ".g" and ".mp3" appended, and leaves
// files with another stem or extension.
TEST_F(SlideTest, DeleteRemovesTheSlideAndAllThreeAttachmentNames) {
  for (const char* f : {"a.d", "a.d.jpg", "a.d.g", "a.d.mp3", "a", "a.jpg", "a.v", "b.d.jpg"})
    PutBytes(topic + "/" + f, f);
  // Delete is static and needs no loaded slide.
  TSlide::Delete("T", "Физика", "", "a", ".d");
  for (const char* gone : {"a.d", "a.d.jpg", "a.d.g", "a.d.mp3"})
    EXPECT_FALSE(FileExists(topic + "/" + gone)) << gone;
  for (const char* kept : {"a", "a.jpg", "a.v", "b.d.jpg"})
    EXPECT_EQ(ReadBytes(topic + "/" + kept), kept);

  // The picture goes even when the slide file itself is already gone.
  TSlide::Delete("T", "Физика", "", "b", ".d");
  EXPECT_FALSE(FileExists(topic + "/b.d.jpg"));
}

TEST_F(SlideTest, ExistsTakesFilesAndLinksToFilesButNotFolders) {
  PutBytes(topic + "/Ток/a.v", "x");
  ForceDirectories(topic + "/b.d");
  // Without the link, the check on "c" would test nothing, so a failure here stops the test.
  ASSERT_EQ(symlink((topic + "/Ток/a.v").c_str(), (topic + "/c.v").c_str()), 0);
  EXPECT_TRUE(TSlide::Exists("T", "Физика", "Ток", "a", ".v"));
  EXPECT_FALSE(TSlide::Exists("T", "Физика", "", "a", ".v"));
  EXPECT_FALSE(TSlide::Exists("T", "Физика", "Ток", "a", ".d"));
  EXPECT_FALSE(TSlide::Exists("T", "Физика", "", "b", ".d"));
  EXPECT_TRUE(TSlide::Exists("T", "Физика", "", "c", ".v"));
}

// The two-argument load splits a full path into topic, subtopic and name; only the last extension
// is removed, so "Закон 2.1.v" gives "Закон 2.1".
TEST_F(SlideTest, LoadingByFullPathTakesThePathApart) {
  TSlide q;
  q.ClearAndSetType(stVictorina);
  q.Text = "в теме";
  q.SaveToFile("T", "Физика", "", "Вопрос 1", ".v");
  q.Text = "в подтеме";
  q.SaveToFile("T", "Физика", "Ток", "Закон 2.1", ".v");

  TSlide s;
  s.LoadFromFile("T", topic + "/Вопрос 1.v");
  EXPECT_EQ(s.Tema, "Физика");
  EXPECT_EQ(s.Podtema, "");
  EXPECT_EQ(s.Name, "Вопрос 1");
  EXPECT_EQ(s.Text, "в теме");

  s.LoadFromFile("T", topic + "/Ток/Закон 2.1.v");
  EXPECT_EQ(s.Tema, "Физика");
  EXPECT_EQ(s.Podtema, "Ток");
  EXPECT_EQ(s.Name, "Закон 2.1");
  EXPECT_EQ(s.Text, "в подтеме");
  EXPECT_EQ(s.FileName, topic + "/Ток/Закон 2.1.v");
}

// Both take a folder path ending in a separator, and a backslash also splits topic from subtopic.
TEST_F(SlideTest, TopicAndSubtopicOfAFolderPath) {
  const std::string t = root + "/teacher/T/";
  EXPECT_EQ(TSlide::GetTema("T", t + "Физика/"), "Физика");
  EXPECT_EQ(TSlide::GetPodema("T", t + "Физика/"), "");
  EXPECT_EQ(TSlide::GetTema("T", t + "Физика/Ток/"), "Физика");
  EXPECT_EQ(TSlide::GetPodema("T", t + "Физика/Ток/"), "Ток");
  EXPECT_EQ(TSlide::GetTema("T", t + "Физика\\Ток/"), "Физика");
  EXPECT_EQ(TSlide::GetPodema("T", t + "Физика\\Ток/"), "Ток");
  // Paths that lie outside the catalog give empty parts rather than a crash.
  for (const std::string& odd : std::vector<std::string>{"", "/", "short/", t}) {
    EXPECT_EQ(TSlide::GetTema("T", odd), "") << odd;
    EXPECT_EQ(TSlide::GetPodema("T", odd), "") << odd;
  }
  TSlide s;
  // A path without a slash becomes the whole Name, and since no file matches, FileName stays
  // empty.
  s.LoadFromFile("T", "noslash");
  EXPECT_EQ(s.Name, "noslash");
  EXPECT_EQ(s.FileName, "");
}

// ClearAndSetType empties the strings, sets the attachment to tiNone and the variants and flags to
// their defaults; only stVictorina and stDemonstration get an extension.
TEST(SlideFieldsTest, ClearAndSetTypeAndExtensions) {
  TSlide s;
  s.FileName = "f";
  s.Tema = "t";
  s.Podtema = "p";
  s.Name = "n";
  s.Text = "x";
  s.TypeInteraktiv = tiMusic;
  s.Variants[5] = "E";
  s.GoodAnswer[1] = true;
  s.ClearAndSetType(stVictorina);
  TSlide fresh;
  fresh.SlideType = stVictorina;
  EXPECT_EQ(s.FileName + s.Tema + s.Podtema + s.Name + s.Text, "");
  EXPECT_EQ(s.TypeInteraktiv, tiNone);
  EXPECT_EQ(s.Variants, fresh.Variants);
  EXPECT_EQ(s.GoodAnswer, fresh.GoodAnswer);
  EXPECT_EQ(s.GetExtension(), ".v");
  s.ClearAndSetType(stDemonstration);
  EXPECT_EQ(s.GetExtension(), ".d");
  for (int kind : {stNone, 3, -1}) {
    s.ClearAndSetType(kind);
    EXPECT_EQ(s.GetExtension(), "") << kind;
  }
  // Variants and flags are indexed 1 to 5, and index 0 or 6 throws std::out_of_range.
  EXPECT_THROW(s.Variants[0], std::out_of_range);
  EXPECT_THROW(s.GoodAnswer[6], std::out_of_range);
}

}  // namespace
