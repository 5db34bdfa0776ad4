#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>

// Removes the temporary files that writers killed in mid-write left in the
// data root, in its "student" folder and in every folder under "teacher"
// (links are not followed): only files named as this program names its temporaries, and only
// those whose writing process no longer runs. An import's journal is left to
// FinishInterruptedImports (staged_import.h), which runs first. Called once at start-up.
void RemoveStaleTemporaries();

// The same for one folder alone, its folders left out: for a folder outside
// the data root, before a writer puts a temporary of its own there.
void RemoveStaleTemporariesIn(const std::string& folder);

// True for a name made as this program names its temporaries, which the
// removal above takes for a leftover once its writer has ended.
bool IsTemporaryName(std::string_view name);

// The writer's process id in a name made as temporaries are named, or 0 for
// any other name.
pid_t TemporaryWriter(std::string_view name);

// True while the process runs; this process always does.
bool ProcessRuns(pid_t pid);
