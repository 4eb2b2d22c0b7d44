// Linked into every program of the checked build, so that none needs settings in its environment.

extern "C" {

// g++ 12's runtime now and then misreads the thread-local storage of a loaded library, and the leak check crashes on
// it.
const char* __asan_default_options() {
    return "handle_abort=1:intercept_tls_get_addr=0";
}
const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Fontconfig keeps its tables behind offsets, which the leak check cannot follow, and SDL never shuts D-Bus down.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}
}
