#pragma once
// The one place the game includes coroutine support from, so a toolchain that
// only has the older experimental names can map them here.

#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
} // namespace platform::coro
#else
#include <experimental/coroutine>
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace platform::coro
#endif

// clang 14 cannot lay out the call-type check of -fsanitize=function for some coroutines
// once their code is also instrumented for coverage (the fuzz build): it stops with
// "Cannot represent a difference across sections". A coroutine it stops on is marked
// PLATFORM_COROUTINE, which leaves that one check out of it; other compilers ignore it.
#if defined(__clang__)
#define PLATFORM_COROUTINE __attribute__((no_sanitize("function")))
#else
#define PLATFORM_COROUTINE
#endif
