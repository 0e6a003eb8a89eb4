// fontconfig keeps a few hundred bytes of configuration for the life of the
// process even after pango's font map is released (ReleaseTextCaches); tell
// the leak checker that this one library's cache is not ours. Leaks anywhere
// else, cairo and pango included, still fail the tests.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
