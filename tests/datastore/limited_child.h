#pragma once
// Runs data-store work in a child process whose address space is limited, so
// that a test sees how damaged input ends without the test program itself
// running out of memory. The cap cannot hold under AddressSanitizer: a test
// that uses it starts with SKIP_WHERE_ADDRESS_SPACE_CANNOT_BE_CAPPED().
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <new>
#include <string>

#include "datastore/errors.h"
#include "support/sanitizer.h"

namespace zelmora::test {

// How the work ended in a child limited to `bytes` of address space and to
// `seconds` of time: "returned", "EFileError", "EConvertError",
// "std::bad_alloc", "another exception", or "signal N".
inline std::string OutcomeUnderLimit(const std::function<void()>& work, rlim_t bytes,
                                     unsigned seconds = 60) {
  if (kAddressSanitizer) return "no capped child under AddressSanitizer";
  const pid_t child = ::fork();
  if (child < 0) return "no child";
  if (child == 0) {
    const rlimit limit{bytes, bytes};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(9);
    ::alarm(seconds);
    int code = 0;
    try {
      work();
    } catch (const EFileError&) {
      code = 1;
    } catch (const EConvertError&) {
      code = 2;
    } catch (const std::bad_alloc&) {
      code = 3;
    } catch (...) {
      code = 4;
    }
    ::_exit(code);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return "lost child";
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  static const char* const kOutcomes[] = {"returned", "EFileError", "EConvertError",
                                          "std::bad_alloc", "another exception"};
  const int code = WEXITSTATUS(status);
  return code < 5 ? kOutcomes[code] : "exit " + std::to_string(code);
}

}  // namespace zelmora::test
