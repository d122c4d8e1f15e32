// Mesa's software driver does not free all that it allocates. The leak check excuses that one library, which it can
// tell by name only if it is still loaded at the end.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so";
}

extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
