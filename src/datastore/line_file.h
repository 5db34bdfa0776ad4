#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A stored line file: one value per line.
using TLines = std::vector<std::string>;

// Reads a whole file and splits it at LF, CR and CRLF; a break at the very end
// starts no further line, an empty file has no lines, and a leading UTF-8
// byte-order mark is skipped. Throws EFileError when the file cannot be read.
TLines ReadLineFile(const std::string& path);

// The UTF-8 byte-order mark (U+FEFF), which a reader skips at a file's start.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
bool StartsWithByteOrderMark(std::string_view text);
// The text without the U+FEFF characters at its start, as typed names are
// stored.
std::string WithoutLeadingByteOrderMark(const std::string& text);

// True when the text holds a CR or an LF, which no line-file value may.
bool HoldsLineBreak(std::string_view text);
// Throws EFileError naming the file when the value holds a line break.
void RequireOneLine(const std::string& path, std::string_view value);

// Equal texts when ASCII letters are compared without their case.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

// Writes each line followed by one LF. Creates missing folders, then replaces
// the file whole or not at all. A line holding CR or LF would shift every
// later line, and a first line starting with U+FEFF would lose it at the next
// read, so both are refused (EFileError) before the file is touched.
void WriteLineFile(const std::string& path, const TLines& lines);
// The bytes of a line file: each line followed by one LF; not checked.
std::string JoinLines(const TLines& lines);

// Replaces the file with these bytes whole or not at all (a temporary file in
// the same folder, synced, renamed over it, then the folder synced); creates
// missing folders. A symbolic link is followed: its final target is replaced
// and the link keeps pointing at it. Throws EFileError.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
// The same without making folders: a missing folder fails (EFileError with
// the system's error number), and nothing is left behind.
void WriteFileAtomicallyInExistingFolder(const std::string& path, std::string_view bytes);

// Writes the bytes whole, synced, to a new hidden file in path's existing
// folder and returns its name, for a caller that moves it into place itself.
// Throws EFileError naming path (never the hidden name); nothing is left then.
std::string WriteHiddenFileBeside(const std::string& path, std::string_view bytes);

// Every byte of a file. Throws EFileError.
std::string ReadWholeFile(const std::string& path);
// Reads the file from start to end, handing each piece to take as it
// arrives, so that the caller need not hold the file. Throws EFileError as
// ReadWholeFile does.
void ReadFileInPieces(const std::string& path, const std::function<void(std::string_view)>& take);
// Opens a regular file for reading; anything else (a folder, a pipe, a
// device) is an EFileError, and a pipe with no writer never blocks the call.
// size, when given, receives the size of the file that was opened.
int OpenFileToRead(const std::string& path, std::uint64_t* size = nullptr);
// Throws EFileError, as OpenFileToRead does, unless path is a regular file
// that can be opened for reading.
void RequireFileToRead(const std::string& path);

// The path that a chain of symbolic links ends at (path itself when it is no
// link); a relative link is taken from the link's folder.
std::string FinalLinkTarget(const std::string& path);

// The folder part of a path: "." when it has no slash, "/" for a name in the
// root folder.
std::string ParentFolder(const std::string& path);

// The start of every temporary file's name: kTemporaryPrefix, the writer's
// process id, "-", a number and a suffix.
inline constexpr std::string_view kTemporaryPrefix = ".zelmora-";

// Creates a new hidden temporary file in path's folder, named as above, and
// opens it for writing; the name goes to temp. Leftovers are never taken for
// data: the suffix is neither a slide nor a picture extension. Returns the
// descriptor; throws EFileError.
int CreateHiddenFileBeside(const std::string& path, const std::string& suffix, std::string& temp);

// Signed 32-bit integer: blanks and tabs before it are skipped, an optional
// sign, then decimal digits or "$" with hexadecimal digits. Always in the C
// locale. Throws EConvertError for anything else or a value out of range.
std::int32_t StrToInt(const std::string& text);

// "True"/"False" in any letter case, otherwise an integer (non-zero is true).
// Throws EConvertError for anything else.
bool StrToBool(const std::string& text);

std::string IntToStr(std::int64_t value);

// "-1" for true, "0" for false.
std::string BoolToStr(bool value);

// White space and control characters removed at both ends.
std::string Trim(const std::string& text);

// True for an existing non-folder file (a link to one counts).
bool FileExists(const std::string& path);
// True for a regular file (or a link to one).
bool IsRegularFile(const std::string& path);
// True for an existing folder (a link to one counts).
bool DirectoryExists(const std::string& path);
// The names in a folder other than "." and "..", in the order the file system
// lists them; none when the folder cannot be read.
std::vector<std::string> FolderEntries(const std::string& folder);
// The names in a folder that match the shell pattern and are not folders (nor
// links to one), in byte order so that the list does not depend on the file
// system.
std::vector<std::string> FilesMatching(const std::string& folder, const std::string& pattern);
// Makes one folder; inside a group's shared folder (set-group-ID) it is made
// writable by the group too. False, with errno, when it was not made.
bool MakeFolder(const std::string& path);
// The same for a path inside the open folder dir.
bool MakeFolderAt(int dir, const std::string& path);
// Creates the folder with every missing folder above it, each as MakeFolder
// makes it; failure is ignored. Returns the highest folder it made (the folders below it on the
// path were made too, as far as they could be), or "" when it made none.
std::string ForceDirectories(const std::string& path);
// Removes, deepest first, the folders from folder up to top that are empty:
// those that ForceDirectories(folder) made when it returned top.
void RemoveFoldersMade(const std::string& folder, const std::string& top);
// Renames a file or folder in one step, never over an existing target.
// Returns false when it did not happen.
bool RenameNoReplace(const std::string& from, const std::string& to);
// Makes the folder's entries (a rename into it) durable; failure is ignored.
void SyncFolder(const std::string& folder);
// Deletes a file, folder or link; a folder goes with everything in it. Links
// are removed, never followed. Whatever cannot be deleted stays; no error.
void DeleteTree(const std::string& path);
