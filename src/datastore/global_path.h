#pragma once
#include <string>

// The data root, without a trailing "/". Worked out again at every call: the
// fixed system folder when it exists, otherwise "source" beside the program.
std::string GetGlobalPath();

// The same choice for a given fixed folder and executable path, so that both
// branches can be exercised without touching the system folder.
std::string GlobalPathFrom(const std::string& fixedFolder, const std::string& executablePath);

// The fixed system folder that GetGlobalPath prefers while it exists. The data
// store's own definition is weak: a program may link one of its own, and every
// test program does, so that no test ever reaches an installation's data.
std::string SystemDataRoot();
