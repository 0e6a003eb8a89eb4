#pragma once
// How the tools write their output files: the whole text to a temporary beside the target,
// flushed, then renamed over it, so a failed or interrupted run (a full disk, a kill) leaves
// the old file as it was; and never over one of the run's own inputs.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// True when output names one of the inputs (the same file, however it is written).
bool IsOneOf(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs);

/// Writes text to output as above; false with the reason in error when output is one of the
/// inputs or the write failed (the old output is then untouched).
bool WriteOutput(const std::filesystem::path& output, std::string_view text,
                 const std::vector<std::filesystem::path>& inputs, std::string& error);

} // namespace tools
