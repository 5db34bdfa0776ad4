#pragma once
// How the sanitizers of ZELMORA_SANITIZE run in a test program (the
// environment's ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS still win).
// Included by the main of each test program, once.

// Undefined behaviour fails the test that meets it, with its stack, instead
// of leaving a line in an output nobody reads when the test passes.
extern "C" const char* __ubsan_default_options() {
  return "halt_on_error=1:print_stacktrace=1";
}

// The system libraries are built without frame pointers: the fast unwinder
// stops at their first frame, so a leak would show no more than g_malloc.
// The full unwinder follows the stack to the library that made it, which the
// suppressions below need, and to our own code when a leak is ours.
extern "C" const char* __asan_default_options() {
  return "fast_unwind_on_malloc=0";
}

// The system libraries' own leaks: memory they keep or lose by design, never
// reachable from our code and not ours to free. Each line names the
// library's own allocation, not a caller, so a leak of ours stays reported:
// - fontconfig's patterns that Pango's font cache keeps (its own threads
//   make some of them);
// - the file path that GTK's file chooser builds to save its settings as it
//   hides, and the icon names its icon theme loads for a list;
// - the note that gtkmm puts on a widget as its C++ wrapper goes while the
//   widget is finalised;
// - Xext's record of an extension on the display, which lives until the
//   display is closed (GTK never closes it).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:g_build_filename\n"
         "leak:gtk_icon_info_load_icon\n"
         "leak:disconnect_cpp_wrapper\n"
         "leak:XextAddDisplay\n";
}
