/// What the thread sanitizer wrongly takes for races, in code that was not built for it and so hides how it
/// synchronises:
/// - The C library guards its time zone, which libzip reads, with a lock of its own.
/// - The test server's HTTP library keeps local statics, such as its set of request methods. The thread that
///   sets one up holds the compiler's guard, and a thread that meets it later checks the guard inline.
extern "C" const char* __tsan_default_suppressions() {
    return "race:tzset_internal\n"
           "race:libcpp-httplib.so\n";
}
