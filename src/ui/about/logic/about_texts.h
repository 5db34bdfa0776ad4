#pragma once
// The texts of the program information screen.
#include <string>
#include <vector>

inline constexpr const char* kProductName = "Zelmora";
inline constexpr const char* kProductVersion = "1.1";

// Seven lines: the product's name and version, then the publisher.
std::string AboutInfoText();

// The notice on the components and resources the program uses.
std::string AboutCreditsText();

// What the QR picture holds: the product's name and version.
std::string AboutQRText();

// The agreement resource (lines ended by CR LF) as the memo's lines.
std::vector<std::string> AgreementLines(const std::string& resource);
