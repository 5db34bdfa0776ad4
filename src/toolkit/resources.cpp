/*
 * Maps each name and type pair to its registered bytes; registering a pair again replaces the
 * earlier bytes.
 */
#include "toolkit/resources.h"

#include <map>
#include <utility>

namespace {
std::map<std::pair<std::string, std::string>, std::string_view>& Registry() {
  // Built on first use, so registering works from any start-up code.
  static std::map<std::pair<std::string, std::string>, std::string_view> registry;
  return registry;
}
}  // namespace

void RegisterResource(const std::string& name, const std::string& type, std::string_view bytes) {
  Registry()[{name, type}] = bytes;
}

std::optional<std::string_view> FindResource(const std::string& name, const std::string& type) {
  auto it = Registry().find({name, type});
  if (it == Registry().end()) return std::nullopt;
  return it->second;
}
