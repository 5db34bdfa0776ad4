#include "datastore/global_path.h"

// A build may place the system folder elsewhere.
#ifndef ZELMORA_SYSTEM_DATA_ROOT
#define ZELMORA_SYSTEM_DATA_ROOT "/var/lib/zelmora/source"
#endif

// Kept in a file of its own and weak, so that a program's own definition
// replaces it at link time, before any code runs.
__attribute__((weak)) std::string SystemDataRoot() {
  return ZELMORA_SYSTEM_DATA_ROOT;
}
