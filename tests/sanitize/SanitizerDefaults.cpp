// Run-time options of the sanitizer build, compiled into every program of
// that build, so that the tests, the build-time tools and a program started
// by hand all stop at the first finding and print where it happened. Options
// set in ASAN_OPTIONS, UBSAN_OPTIONS or LSAN_OPTIONS still take precedence.

extern "C" {

const char* __asan_default_options() {
    return "detect_stack_use_after_return=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

// Leaks inside the system's own libraries that no code of ours can free.
const char* __lsan_default_options() {
    return "suppressions=" PARAVUE_LSAN_SUPPRESSIONS;
}
}
