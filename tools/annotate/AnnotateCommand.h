#pragma once
// The dealannotate command: options, the run and its output file.

namespace annotate {

/// Runs dealannotate with its command line; the exit code (0 when a companion was written).
int DealAnnotateMain(int argc, const char* const argv[]);

} // namespace annotate
