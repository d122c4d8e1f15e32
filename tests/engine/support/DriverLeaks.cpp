// Mesa's software driver does not free all that it allocates. The leak check excuses that one library, which it can
// tell by name only if it is still loaded at the end.
//
// The check also stops reading the threads' local storage: under some test runners the system's drivers leave a
// dynamic block there whose bounds are garbage, and reading it crashes the check after a passing test. The program
// keeps nothing of its own in thread-local storage, so what the drivers and the loader hold only from there is
// excused by library instead.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:_dl_map_object_deps\n"
           "leak:add_to_global_resize\n";
}

extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
