// Linked into every program of a sanitizer build, so that the leak check reports only leaks of our own.
#pragma GCC visibility push(default)

extern "C" {

/// These keep their configuration until the process ends, behind pointers that the check cannot follow.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

/// Without `__tls_get_addr` watched, the check finds the thread-local blocks of libraries loaded later (those of the GL
/// driver's compiler) as it finds any heap memory: through the table of them that glibc keeps for each thread. Watched,
/// they become roots of their own, with bounds that this runtime guesses from a header that glibc no longer writes.
/// When a block happens to begin 16 bytes into a page, which depends on how the threads took turns at the heap, it
/// takes the allocator's header in front of the block for those bounds, and the check dies at exit on a wild range.
/// Leaving it unwatched only drops a way of finding memory in use, so every leak is still reported.
const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

/// Keeps the graphics driver loaded. Once it is unloaded, all that its globals held would look leaked.
int dlclose(void* /*library*/) {
    return 0;
}

}  // extern "C"
