/// What the thread sanitizer wrongly takes for a race. The C library guards its time zone, which libzip
/// reads, with a lock of its own that the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
    return "race:tzset_internal\n";
}
