// The settings and statistics record "Setting" as found in the preference store.

#include "fuzz/SettingRecordCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckSettingRecord(fuzz::Text(data, size), size % 2 == 0, static_cast<int>(size));
    return 0;
}
