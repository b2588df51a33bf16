// Linked into every program of a sanitizer build, so that the leak check reports only leaks of our own.
#pragma GCC visibility push(default)

extern "C" {

/// These keep their configuration until the process ends, behind pointers that the check cannot follow.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps the graphics driver loaded. Once it is unloaded, all that its globals held would look leaked.
int dlclose(void* /*library*/) {
    return 0;
}

}  // extern "C"
