#pragma once
// Whether the test program is built with AddressSanitizer (ZELMORA_SANITIZE),
// and the one way a test skips what cannot run there.
#include <gtest/gtest.h>

namespace zelmora::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// AddressSanitizer reserves terabytes of address space for its shadow memory
// as the program starts, so a child whose address space is capped
// (setrlimit RLIMIT_AS) fails at once, whatever its work needs.
inline constexpr const char* kNoAddressSpaceCapHere =
    "AddressSanitizer reserves terabytes of address space: a child with a capped address space "
    "cannot run";

}  // namespace zelmora::test

// Skips the test under AddressSanitizer when it needs a child with a capped
// address space. Stands first in the test's body.
#define SKIP_WHERE_ADDRESS_SPACE_CANNOT_BE_CAPPED()          \
  if (::zelmora::test::kAddressSanitizer) {                  \
    GTEST_SKIP() << ::zelmora::test::kNoAddressSpaceCapHere; \
  }
