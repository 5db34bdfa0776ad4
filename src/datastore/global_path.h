#pragma once
#include <string>

// The data root, without a trailing "/". Worked out again at every call: the
// fixed system folder when it exists, otherwise "source" beside the program.
std::string GetGlobalPath();

// The same choice for a given fixed folder and executable path, so that both
// branches can be exercised without touching the system folder.
std::string GlobalPathFrom(const std::string& fixedFolder, const std::string& executablePath);
