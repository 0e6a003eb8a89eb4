// The preference store's file as found at start. Whatever the file holds, the store opens,
// takes a new value and saves; a file it cannot read in full is kept aside unchanged, so
// nothing the player earned is lost, and the saved file opens again with the new value.

#include "common/TempFolder.h"
#include "fuzz/FuzzInput.h"
#include "platform/prefs/FilePrefsStore.h"

#include <fstream>
#include <sstream>

namespace {

std::string ReadBack(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testutil::TempFolder folder;
    fuzz::ClearFolder(folder.Path());
    const std::filesystem::path file = folder.Path() / platform::kPrefsFileName;
    const std::string text = fuzz::Text(data, size);
    {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    {
        platform::FilePrefsStore store(file);
        if (store.KeptAside())
            fuzz::Require(ReadBack(*store.KeptAside()) == text,
                          "a file not read in full is kept aside as it was");
        store.SetInt("fuzzCounter", 7);
        store.SetString("fuzzName", "kept");
        fuzz::Require(store.Save(), "a store in a writable folder saves");
    }
    platform::FilePrefsStore again(file);
    fuzz::Require(!again.KeptAside(), "a file the store wrote reads in full");
    fuzz::Require(again.GetInt("fuzzCounter") == 7 && again.GetString("fuzzName") == "kept",
                  "the saved values read back");
    return 0;
}
