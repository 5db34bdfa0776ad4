/*
 * Tests for the teacher and student lists, each stored as a line file of fixed groups: a teacher
 * is name, subject and password, and a student is name, subgroup and class. Each test starts from
 * a cleared data root and works through TTeachers or TStudents. It then checks the bytes on disk,
 * the in-memory lookups and, where nothing should be written, the file's inode. Together the tests
 * cover partial groups being dropped, exact and first-match lookups, replacing every match in
 * place, moving a teacher's catalog folder with a rename, refusals that leave list and file
 * unchanged, and list files that are symbolic links.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "datastore/errors.h"
#include "datastore/line_file.h"
#include "datastore/students.h"
#include "datastore/teachers.h"
#include "support/relaunch.h"
#include "test_files.h"

using zelmora::test::PutBytes;
using zelmora::test::ReadBytes;

namespace {

class UserListsTest : public ::testing::Test {
 protected:
  // Clearing the root before each test keeps files written by one test from reaching the next.
  void SetUp() override { zelmora::test::ClearDataRoot(); }
  const std::string root = zelmora::test::DataRoot();
  const std::string teachersFile = root + "/teachers";
  const std::string studentsFile = root + "/students";

  // The file's inode: an atomic rewrite replaces it, so an unchanged inode
  // shows that nothing was written at all.
  static ino_t Inode(const std::string& path) {
    struct stat st {};
    // The result of stat is not checked, so a missing file yields the zero-initialized inode 0.
    stat(path.c_str(), &st);
    return st.st_ino;
  }
};

TEST_F(UserListsTest, TeachersLoadCompleteGroupsOfThreeAndAppend) {
  // Seven lines hold two complete groups plus the single line "обрывок", which does not make a
  // third group and is dropped; the CR before the LF after "Химия" is not part of the subject.
  PutBytes(teachersFile, "Иванов\nФизика\n123\nПетрова\nХимия\r\nqwe\nобрывок\n");
  TTeachers t;
  t.Load();
  ASSERT_EQ(t.Count(), 2);
  EXPECT_EQ(t.GetById(1).TeacherName, "Петрова");
  EXPECT_EQ(t.GetById(1).TacherSubject, "Химия");
  EXPECT_EQ(t.GetById(1).TeacherPass, "qwe");
  t.Load();  // loading again appends every entry once more
  EXPECT_EQ(t.Count(), 4);
  EXPECT_EQ(t.GetIdByName("Петрова"), 1);

  // The next rewrite no longer holds the leftover line.
  TTeachers u;
  u.Load();
  u.AddAndSave("Сидоров", "", "p");
  // The written file shows the CR gone, the leftover line gone, and an empty subject stored as an
  // empty line.
  EXPECT_EQ(ReadBytes(teachersFile), "Иванов\nФизика\n123\nПетрова\nХимия\nqwe\nСидоров\n\np\n");
}

// A missing teachers file and an empty students file both load as empty lists; then every lookup
// falls back to -1, an entry with empty fields, an empty subject or false.
TEST_F(UserListsTest, MissingOrEmptyFilesGiveEmptyLists) {
  TTeachers t;
  TStudents s;
  t.Load();
  s.Load();
  PutBytes(studentsFile, "");
  s.Load();
  EXPECT_EQ(t.Count(), 0);
  EXPECT_EQ(s.Count(), 0);
  EXPECT_EQ(t.GetIdByName(""), -1);
  EXPECT_EQ(s.GetIdByName(""), -1);
  EXPECT_EQ(t.GetById(0).TeacherName, "");
  EXPECT_EQ(s.GetById(0).StudentName, "");
  EXPECT_EQ(t.GetSubject("", ""), "");
  EXPECT_FALSE(t.Find(""));
}

TEST_F(UserListsTest, TeacherLookUpsAreExactAndTheFirstMatchWins) {
  // Four entries: "Иванов" at positions 0, 2 and 3 (passwords 123, 123, 999) and "Ivanov " with a
  // trailing space at 1.
  PutBytes(teachersFile,
           "Иванов\nФизика\n123\nIvanov \nИнформатика\n1\nИванов\nАстрономия\n123\n"
           "Иванов\nХимия\n999\n");
  TTeachers t;
  t.Load();
  EXPECT_TRUE(t.Find("Иванов"));
  EXPECT_FALSE(t.Find("иванов"));
  EXPECT_FALSE(t.Find("Ivanov"));
  EXPECT_TRUE(t.Find("Ivanov "));
  // With two arguments Find matches name and password; with three, name, subject and password.
  EXPECT_TRUE(t.Find("Иванов", "999"));
  EXPECT_FALSE(t.Find("Иванов", "999 "));
  EXPECT_TRUE(t.Find("Иванов", "Астрономия", "123"));
  EXPECT_FALSE(t.Find("Иванов", "Астрономия", "999"));
  // Positions 0 and 2 both match Иванов with password 123; position 0 comes first, so its subject
  // is returned rather than Астрономия.
  EXPECT_EQ(t.GetSubject("Иванов", "123"), "Физика");
  EXPECT_EQ(t.GetSubject("Иванов", "999"), "Химия");
  EXPECT_EQ(t.GetSubject("Иванов", "000"), "");
  EXPECT_EQ(t.GetIdByName("Иванов"), 0);
  EXPECT_EQ(t.GetIdByName("Ivanov "), 1);
  // Both -1 and Count() fall outside 0..Count()-1 and give an entry with empty fields.
  EXPECT_EQ(t.GetById(-1).TeacherName, "");
  EXPECT_EQ(t.GetById(t.Count()).TeacherName, "");
  EXPECT_EQ(t.GetById(t.Count() - 1).TacherSubject, "Химия");
}

TEST_F(UserListsTest, AddingATeacherCreatesTheDataRootAndWritesTheWholeList) {
  TTeachers t;
  // The first add creates the data root and the list file; the empty password of the second entry
  // is written as an empty line.
  t.AddAndSave("Иванов", "Физика", "123");
  t.AddAndSave("Петрова", "Химия", "");
  EXPECT_EQ(ReadBytes(teachersFile), "Иванов\nФизика\n123\nПетрова\nХимия\n\n");
  EXPECT_EQ(t.Count(), 2);
  EXPECT_FALSE(DirectoryExists(root + "/teacher"));  // no catalog is made in advance
}

TEST_F(UserListsTest, TeacherReplaceChangesEveryMatchInPlaceAndMovesTheCatalog) {
  // A list edited by hand may name one teacher twice.
  PutBytes(teachersFile, "Иванов\nФизика\n1\nПетрова\nХимия\n2\nИванов\nАстрономия\n3\n");
  TTeachers t;
  t.Load();
  PutBytes(root + "/teacher/Иванов/Тема/Ток/a.d", "slide");

  // The entries at positions 0 and 2 both match, and both are rewritten where they stand, so
  // Петрова stays at position 1; the teacher/Иванов folder is renamed to teacher/Сидоров with its
  // contents.
  t.ReplaceAndSave("Иванов", "Сидоров", "Математика", "4");
  EXPECT_EQ(ReadBytes(teachersFile),
            "Сидоров\nМатематика\n4\nПетрова\nХимия\n2\nСидоров\nМатематика\n4\n");
  EXPECT_EQ(t.GetIdByName("Сидоров"), 0);
  EXPECT_FALSE(t.Find("Иванов"));
  EXPECT_EQ(ReadBytes(root + "/teacher/Сидоров/Тема/Ток/a.d"), "slide");
  EXPECT_FALSE(DirectoryExists(root + "/teacher/Иванов"));
}

TEST_F(UserListsTest, TeacherReplaceThatKeepsTheNameOrHasNoCatalogMovesNoFolder) {
  TTeachers t;
  t.AddAndSave("Иванов", "Физика", "1");
  t.AddAndSave("Петрова", "Химия", "2");
  PutBytes(root + "/teacher/Иванов/Тема/a.d", "slide");
  // The name is kept, so only the subject and password change and the catalog stays where it was.
  t.ReplaceAndSave("Иванов", "Иванов", "Астрономия", "new");
  EXPECT_EQ(ReadBytes(teachersFile), "Иванов\nАстрономия\nnew\nПетрова\nХимия\n2\n");
  EXPECT_EQ(ReadBytes(root + "/teacher/Иванов/Тема/a.d"), "slide");

  // Петрова has no catalog, so the rename creates no folder for the new name.
  t.ReplaceAndSave("Петрова", "Смирнова", "Химия", "2");
  EXPECT_EQ(ReadBytes(teachersFile), "Иванов\nАстрономия\nnew\nСмирнова\nХимия\n2\n");
  EXPECT_FALSE(DirectoryExists(root + "/teacher/Смирнова"));
}

TEST_F(UserListsTest, TeacherReplaceOfAnUnknownNameWritesAndMovesNothing) {
  TTeachers t;
  t.AddAndSave("Иванов", "Физика", "1");
  // The inode is taken before the replace, so a rewrite with identical bytes would still be
  // noticed.
  const ino_t before = Inode(teachersFile);
  PutBytes(root + "/teacher/иванов/a.d", "x");
  // Names are compared case-sensitively, so "иванов" matches no entry: nothing is written, and the
  // folder that happens to have that name is not moved.
  t.ReplaceAndSave("иванов", "Петров", "Химия", "2");
  EXPECT_EQ(Inode(teachersFile), before);
  EXPECT_EQ(ReadBytes(teachersFile), "Иванов\nФизика\n1\n");
  EXPECT_EQ(ReadBytes(root + "/teacher/иванов/a.d"), "x");
}

TEST_F(UserListsTest, TeacherRenameOntoAnExistingCatalogFailsAndChangesNothing) {
  TTeachers t;
  t.AddAndSave("Иванов", "Физика", "1");
  t.AddAndSave("Петров", "Химия", "2");
  PutBytes(root + "/teacher/Иванов/Тема/a.d", "mine");
  PutBytes(root + "/teacher/Петров/Тема/b.d", "his");
  PutBytes(root + "/teacher/Сидоров/Тема/c.d", "nobody's");
  const std::string before = ReadBytes(teachersFile);

  // A folder of that name that no listed teacher owns stops the move.
  EXPECT_THROW(t.ReplaceAndSave("Иванов", "Сидоров", "Физика", "1"), EFileError);
  // The name of another listed teacher is refused before anything moves.
  EXPECT_EQ(t.ReplaceAndSave("Иванов", "Петров", "Физика", "1"), TListChange::AlreadyListed);
  // An empty name, "." and ".." would not name a folder of their own under teacher, so they are
  // refused with a file error.
  for (const std::string bad : {"", ".", ".."})
    EXPECT_THROW(t.ReplaceAndSave("Иванов", bad, "Физика", "1"), EFileError) << bad;

  // None of the refused replaces touched the file, the list order or any of the three folders.
  EXPECT_EQ(ReadBytes(teachersFile), before);
  EXPECT_EQ(t.GetById(0).TeacherName, "Иванов");
  EXPECT_EQ(t.GetIdByName("Петров"), 1);
  EXPECT_EQ(ReadBytes(root + "/teacher/Иванов/Тема/a.d"), "mine");
  EXPECT_EQ(ReadBytes(root + "/teacher/Петров/Тема/b.d"), "his");
  EXPECT_EQ(ReadBytes(root + "/teacher/Сидоров/Тема/c.d"), "nobody's");
}

// The catalog is renamed before the list is written; when the write then fails, the folder goes
// back under the old name and the in-memory entry keeps its old values.
TEST_F(UserListsTest, AFailedListWriteMovesTheCatalogBack) {
  TTeachers t;
  t.AddAndSave("Иванов", "Физика", "1");
  PutBytes(root + "/teacher/Иванов/a.d", "mine");
  // A non-empty folder in place of the list file makes the rewrite fail.
  DeleteTree(teachersFile);
  // Putting a file inside makes the folder non-empty, so the list file cannot be replaced.
  PutBytes(teachersFile + "/block", "x");
  EXPECT_THROW(t.ReplaceAndSave("Иванов", "Петров", "Химия", "2"), EFileError);
  EXPECT_EQ(ReadBytes(root + "/teacher/Иванов/a.d"), "mine");
  EXPECT_FALSE(DirectoryExists(root + "/teacher/Петров"));
  EXPECT_EQ(t.GetById(0).TeacherName, "Иванов");
  EXPECT_EQ(t.GetById(0).TacherSubject, "Физика");
}

// A CR or LF inside a value would split one entry across lines and shift every later group, so any
// add or replace carrying one throws before the list or the file changes.
TEST_F(UserListsTest, AValueWithALineBreakNeverReachesTheListOrItsFile) {
  TTeachers t;
  TStudents s;
  t.AddAndSave("Иванов", "Физика", "1");
  s.AddAndSave("Аня", "1", "5А");
  const std::string teachersBefore = ReadBytes(teachersFile);
  const std::string studentsBefore = ReadBytes(studentsFile);
  EXPECT_THROW(t.AddAndSave("Петров", "Хи\nмия", "2"), EFileError);
  EXPECT_THROW(t.ReplaceAndSave("Иванов", "Иванов", "Физика", "1\r"), EFileError);
  EXPECT_THROW(s.AddAndSave("Боря\n", "1", "5А"), EFileError);
  EXPECT_THROW(s.ReplaceAndSave("Аня", "1", "5А", "Аня", "1", "5\nА"), EFileError);
  EXPECT_EQ(t.Count(), 1);
  EXPECT_EQ(s.Count(), 1);
  EXPECT_EQ(t.GetById(0).TeacherPass, "1");
  EXPECT_EQ(s.GetById(0).StudentClass, "5А");
  EXPECT_EQ(ReadBytes(teachersFile), teachersBefore);
  EXPECT_EQ(ReadBytes(studentsFile), studentsBefore);
}

// A name starting with the byte order mark is refused on add and on replace; a failed first add
// does not even create the list file.
TEST_F(UserListsTest, AFirstNameStartingWithAByteOrderMarkIsRefusedAndTheListStaysAsTheFile) {
  const std::string bom(kByteOrderMark);
  TTeachers t;
  EXPECT_THROW(t.AddAndSave(bom + "Иванов", "Физика", "1"), EFileError);
  EXPECT_EQ(t.Count(), 0);
  EXPECT_FALSE(FileExists(teachersFile));
  TStudents s;
  s.AddAndSave("Аня", "1", "5А");
  EXPECT_THROW(s.ReplaceAndSave("Аня", "1", "5А", bom + "Аня", "1", "5А"), EFileError);
  EXPECT_EQ(s.GetById(0).StudentName, "Аня");
  EXPECT_EQ(ReadBytes(studentsFile), "Аня\n1\n5А\n");
  // After the first value it reads back unchanged, so such a name is found again.
  s.AddAndSave(bom + "Боря", "1", "5А");
  TStudents again;
  // A fresh load from the file shows the mark kept as part of the second entry's name.
  again.Load();
  EXPECT_TRUE(again.Find(bom + "Боря", "1", "5А"));
}

TEST_F(UserListsTest, ListFilesThatAreLinksStayLinksAndTheirTargetsReceiveTheChanges) {
  const std::string shared = zelmora::test::PrivateFolder() + "/shared";
  // The shared folder sits beside the data root, as the relative link "../shared/teachers" shows,
  // so SetUp does not clear it; it is removed before the test and again at its end.
  DeleteTree(shared);
  PutBytes(shared + "/teachers", "Иванов\nФизика\n1\n");
  PutBytes(shared + "/students", "");
  // symlink needs the root folder to exist before a link can be made in it.
  ForceDirectories(root);
  // A relative link, and an absolute link to a second link.
  ASSERT_EQ(symlink("../shared/teachers", teachersFile.c_str()), 0);
  ASSERT_EQ(symlink("students", (shared + "/students-link").c_str()), 0);
  ASSERT_EQ(symlink((shared + "/students-link").c_str(), studentsFile.c_str()), 0);

  TTeachers t;
  t.Load();
  t.AddAndSave("Петров", "Химия", "2");
  TStudents s;
  s.AddAndSave("Аня", "1", "5А");

  for (const std::string& link : {teachersFile, studentsFile, shared + "/students-link"}) {
    struct stat st {};
    ASSERT_EQ(lstat(link.c_str(), &st), 0) << link;
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
  }
  EXPECT_EQ(ReadBytes(shared + "/teachers"), "Иванов\nФизика\n1\nПетров\nХимия\n2\n");
  EXPECT_EQ(ReadBytes(shared + "/students"), "Аня\n1\n5А\n");
  // Three entries: the two targets and students-link.
  EXPECT_EQ(FolderEntries(shared).size(), 3u);  // no temporary left beside the targets
  // Beside the two links only the lists' lock files.
  EXPECT_EQ(FolderEntries(root).size(), 4u);
  EXPECT_TRUE(IsRegularFile(root + "/.teachers-lock"));
  EXPECT_TRUE(IsRegularFile(root + "/.students-lock"));
  DeleteTree(shared);
}

// Students match on all three fields exactly and in file order; one name with another class is a
// separate student.
TEST_F(UserListsTest, StudentsAreStoredAsNameSubgroupClassAndLookedUpExactly) {
  TStudents s;
  s.AddAndSave("Петров Пётр", "2", "7Б");
  s.AddAndSave("Петров Пётр", "2", "8А");  // same name, another class: a second student
  s.AddAndSave("петров пётр", "2", "7Б");
  EXPECT_EQ(ReadBytes(studentsFile),
            "Петров Пётр\n2\n7Б\nПетров Пётр\n2\n8А\nпетров пётр\n2\n7Б\n");
  EXPECT_EQ(s.Count(), 3);
  EXPECT_EQ(s.GetIdByName("Петров Пётр"), 0);
  // Lookups are case-sensitive, so the lowercase name is its own entry at position 2, and with the
  // trailing space it matches nothing.
  EXPECT_EQ(s.GetIdByName("петров пётр"), 2);
  EXPECT_EQ(s.GetIdByName("Петров Пётр "), -1);
  EXPECT_TRUE(s.Find("Петров Пётр", "2", "8А"));
  EXPECT_FALSE(s.Find("Петров Пётр", "8А", "2"));  // subgroup and class in file order
  EXPECT_FALSE(s.Find("Петров Пётр", "2", "7б"));
  EXPECT_EQ(s.GetById(1).StudentClass, "8А");
  EXPECT_EQ(s.GetById(1).StudentGroup, "2");
  EXPECT_EQ(s.GetById(3).StudentName, "");
  EXPECT_EQ(s.GetById(-1).StudentName, "");

  TStudents loaded;
  // Two extra lines make only part of a group, so the load still finds three students.
  PutBytes(studentsFile, ReadBytes(studentsFile) + "обрывок\n2\n");
  loaded.Load();
  EXPECT_EQ(loaded.Count(), 3);
  EXPECT_EQ(loaded.GetById(2).StudentName, "петров пётр");
}

// Adding a student who already exists with the same three fields neither changes the count nor
// rewrites the file; the unchanged inode shows that no atomic rewrite happened.
TEST_F(UserListsTest, AddingAStudentWhoIsListedLeavesTheFileUntouched) {
  TStudents s;
  s.AddAndSave("Аня", "1", "5А");
  s.AddAndSave("Боря", "2", "5А");
  const std::string bytes = ReadBytes(studentsFile);
  const ino_t inode = Inode(studentsFile);
  s.AddAndSave("Аня", "1", "5А");
  EXPECT_EQ(s.Count(), 2);
  EXPECT_EQ(ReadBytes(studentsFile), bytes);
  EXPECT_EQ(Inode(studentsFile), inode);
}

TEST_F(UserListsTest, StudentReplaceChangesEveryExactMatchInPlace) {
  PutBytes(studentsFile, "Аня\n1\n5А\nБоря\n2\n5А\nАня\n1\n5А\nАня\n2\n5А\n");
  TStudents s;
  s.Load();
  // Positions 0 and 2 match all three fields; Аня with subgroup 2 at position 3 does not, so she
  // keeps her entry and becomes the first "Аня".
  s.ReplaceAndSave("Аня", "1", "5А", "Анна", "1", "6А");
  EXPECT_EQ(ReadBytes(studentsFile), "Анна\n1\n6А\nБоря\n2\n5А\nАнна\n1\n6А\nАня\n2\n5А\n");
  EXPECT_EQ(s.GetIdByName("Анна"), 0);
  EXPECT_EQ(s.GetIdByName("Аня"), 3);

  const ino_t inode = Inode(studentsFile);
  // The first replace left no Аня/1/5А entry, so this one finds nothing and does not write.
  s.ReplaceAndSave("Аня", "1", "5А", "X", "Y", "Z");  // no longer listed
  EXPECT_EQ(Inode(studentsFile), inode);
  EXPECT_FALSE(s.Find("X", "Y", "Z"));
}

}  // namespace
