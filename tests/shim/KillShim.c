/* A library preloaded into the game by the crash-safety test: it ends the process with
 * SIGKILL at a chosen file-system call, as a power cut or the system's killer would.
 *
 *   SOLITAIRE_KILL_AT=CALL:N     the Nth call of that kind (counted from 1) is never made
 *   SOLITAIRE_KILL_AT=CALL+:N    the Nth call is made, and the process dies as it returns
 *   SOLITAIRE_KILL_UNDER=FOLDER  only calls on paths inside FOLDER count (open and rename)
 *
 * CALL is open (a file made with O_CREAT), fsync or rename. Without SOLITAIRE_KILL_AT the
 * library only passes every call on. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char kind[16];
static int after;
static long target;
static long seen;
static const char* under;

static void Setup(void) {
    static int done;
    if (done)
        return;
    done = 1;
    const char* at = getenv("SOLITAIRE_KILL_AT");
    under = getenv("SOLITAIRE_KILL_UNDER");
    if (!at)
        return;
    const char* colon = strchr(at, ':');
    if (!colon || colon - at >= (long)sizeof kind)
        return;
    memcpy(kind, at, (size_t)(colon - at));
    kind[colon - at] = '\0';
    size_t n = strlen(kind);
    if (n > 0 && kind[n - 1] == '+') {
        after = 1;
        kind[n - 1] = '\0';
    }
    target = strtol(colon + 1, NULL, 10);
}

static int Inside(const char* path) {
    return !under || (path && strncmp(path, under, strlen(under)) == 0);
}

/* True when this call is the chosen one (and it is to die before the call). */
static int Counts(const char* what, const char* path) {
    Setup();
    if (target <= 0 || strcmp(kind, what) != 0 || !Inside(path))
        return 0;
    return ++seen == target;
}

static void Die(void) {
    kill(getpid(), SIGKILL);
    for (;;)
        pause();
}

static void* Real(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (!real)
        real = (int (*)(const char*, const char*))Real("rename");
    const int chosen = Counts("rename", to);
    if (chosen && !after)
        Die();
    const int result = real(from, to);
    if (chosen)
        Die();
    return result;
}

int fsync(int fd) {
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))Real("fsync");
    const int chosen = Counts("fsync", NULL);
    if (chosen && !after)
        Die();
    const int result = real(fd);
    if (chosen)
        Die();
    return result;
}

static int OpenWith(const char* name, const char* path, int flags, mode_t mode) {
    int (*real)(const char*, int, ...) = (int (*)(const char*, int, ...))Real(name);
    const int chosen = (flags & O_CREAT) && Counts("open", path);
    if (chosen && !after)
        Die();
    const int fd = real(path, flags, mode);
    if (chosen)
        Die();
    return fd;
}

/* The mode an open with O_CREAT carries after its flags. */
#define MODE_AFTER(flags, mode)                                                               \
    mode_t mode = 0;                                                                          \
    if ((flags) & O_CREAT) {                                                                  \
        va_list args;                                                                         \
        va_start(args, flags);                                                                \
        mode = (mode_t)va_arg(args, int);                                                     \
        va_end(args);                                                                         \
    }

int open(const char* path, int flags, ...) {
    MODE_AFTER(flags, mode)
    return OpenWith("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    MODE_AFTER(flags, mode)
    return OpenWith("open64", path, flags, mode);
}
