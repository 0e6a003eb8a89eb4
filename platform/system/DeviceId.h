#pragma once
// The device's unique id: 32 lowercase hexadecimal digits, made once from a
// random source and kept in the data folder, so it stays the same across runs
// (and across the debug reset, which keeps its file).

#include <filesystem>
#include <string>

namespace platform {

/// The file in the data folder that keeps the device id.
inline constexpr const char* kDeviceIdFileName = "device_id.txt";

/// True for the id's form: 32 digits 0-9, a-f.
bool IsDeviceId(const std::string& text);

/// The id kept in the folder, made and written there when missing; a damaged file is kept aside
/// and replaced. When nothing can be written the new id still serves this run (logged).
std::string LoadOrMakeDeviceId(const std::filesystem::path& dataFolder);

} // namespace platform
