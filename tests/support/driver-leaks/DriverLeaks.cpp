// For test programs that open a window. The graphics driver keeps memory in its own globals, and is unloaded with the
// window; the leak checker then finds that memory unreachable. Keeping every library loaded ends those reports without
// suppressing any of ours.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}

// Under a real display, SDL also talks to the session bus, whose client library never frees a buffer.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so";
}

// GCC 12's leak checker guesses the bounds of a loaded library's thread-local block, and crashes when it guesses wrong.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
#endif
