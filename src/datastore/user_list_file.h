#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "datastore/line_file.h"

// The "teachers" and "students" files share one form: three lines per person.
using TUserLines = std::array<std::string, 3>;

// Every complete group of three lines of the data root's file; none when the
// file is missing.
std::vector<TUserLines> ReadUserListFile(const std::string& fileName);

// Rewrites the data root's file from the groups, whole or not at all.
void WriteUserListFile(const std::string& fileName, const std::vector<TUserLines>& entries);

// Throws EFileError, naming the data root's file, when a value holds a line
// break, so the list in memory is refused the value before it changes.
void RequireOneLineValues(const std::string& fileName,
                          std::initializer_list<const std::string*> values);
