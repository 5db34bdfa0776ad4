/*
 * Lists a catalog folder for display: a private helper reads each entry with a folder flag, and
 * the public listings filter that one list by kind, hidden name and ending. ListQuizRows walks the
 * topic folders and their entries, keeping each row once in the order found.
 */
#include "datastore/catalog_listing.h"

#include <algorithm>
#include <utility>

#include "datastore/line_file.h"

namespace {

// Every entry of dir but "." and "..", with whether it is a folder
// (following symbolic links).
std::vector<std::pair<std::string, bool>> Entries(const std::string& dir) {
  std::vector<std::pair<std::string, bool>> out;
  for (std::string& name : FolderEntries(dir)) {
    const bool folder = DirectoryExists(dir + "/" + name);
    out.emplace_back(std::move(name), folder);
  }
  return out;
}

}  // namespace

bool IsHiddenName(const std::string& name) {
  // Only the first two bytes decide: ".x" is hidden, while ".", ".." and "..notes" are not.
  return name.size() >= 2 && name[0] == '.' && name[1] != '.';
}

std::vector<std::string> ListSubfolders(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& [name, folder] : Entries(dir))
    if (folder && !IsHiddenName(name)) out.push_back(name);
  return out;
}

std::vector<std::string> ListFilesEndingIn(const std::string& dir, const std::string& ext) {
  std::vector<std::string> out;
  for (const auto& [name, folder] : Entries(dir))
    if (!folder && name.ends_with(ext)) out.push_back(name);
  return out;
}

std::string DropLastChars(const std::string& text, int n) {
  std::size_t end = text.size();
  for (int i = 0; i < n && end > 0; ++i) {
    --end;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  }
  return text.substr(0, end);
}

std::vector<std::string> ListQuizRows(const std::string& catalogDir) {
  std::vector<std::string> rows;
  auto add = [&rows](const std::string& row) {
    // The linear search keeps each row once, so a topic with several quiz files still gives one
    // row.
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
  };
  // The quiz list sees every entry, hidden ones included.
  for (const auto& [topic, topicIsFolder] : Entries(catalogDir)) {
    if (!topicIsFolder) continue;
    const std::string topicDir = catalogDir + "/" + topic;
    for (const auto& [entry, isFolder] : Entries(topicDir)) {
      if (isFolder) {
        if (!ListFilesEndingIn(topicDir + "/" + entry, ".v").empty()) add(topic + "/" + entry);
      } else if (entry.ends_with(".v")) {
        add(topic);
      }
    }
  }
  return rows;
}
