#pragma once
// The dealtool command: generate, verify and demo, with their options.

namespace deal {

/// Runs dealtool with its command line; the exit code.
int DealToolMain(int argc, const char* const argv[]);

} // namespace deal
