// The game's entry point: reads the command line and runs the game in a
// window, or a headless or scripted session that writes screenshots.
#include "app/AppOptions.h"
#include "app/AppRunner.h"

#include <filesystem>
#include <system_error>

namespace {
// The folder of the running program (to find the assets beside it).
std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        self = std::filesystem::absolute(argv0, ec);
    return self.parent_path();
}
} // namespace

int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto code = app::ParseAppOptions(argc, argv, options))
        return *code;
    return app::RunApp(options, ExecutableDir(argc > 0 ? argv[0] : "solitaire"));
}
