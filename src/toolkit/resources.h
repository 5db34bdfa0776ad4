#pragma once
// Resources compiled into the program (texts, pictures), found by name and
// type. The program registers them once at start-up, before any window.
#include <optional>
#include <string>
#include <string_view>

// The bytes must outlive the program run (compiled-in arrays do).
void RegisterResource(const std::string& name, const std::string& type, std::string_view bytes);
// The bytes of a registered resource, or nothing when it is unknown.
std::optional<std::string_view> FindResource(const std::string& name, const std::string& type);

// Registers every resource compiled into the program (the agreement text and
// the pictures); generated at build time from the resources folder. Calling
// it again is harmless.
void RegisterCompiledResources();
