/*
 * Binds each command-line switch to a field of the caller's options, so parsing writes straight
 * into that struct and a switch left out keeps the value already there. The device profiles supply
 * both the accepted names and the help text of the device switch.
 */
#include "app/AppOptions.h"

#include "platform/device/DeviceProfile.h"

#include <CLI/CLI.hpp>

#include <vector>

namespace app {

std::optional<int> ParseAppOptions(int argc, const char* const* argv, AppOptions& options) {
    CLI::App cli{"Solitaire: Klondike patience for phones, tablets and desktops."};
    std::vector<std::string> names;
    std::string help = "screen to show:";
    for (const platform::DeviceProfile& p : platform::DeviceProfiles()) {
        names.push_back(p.name);
        help += "\n  " + p.name + ": " + p.description;
    }
    // An unknown name becomes a parse error here. The default shown in the help is whatever
    // options.device holds at this point.
    cli.add_option("--device", options.device, help)
        ->check(CLI::IsMember(names))
        ->capture_default_str();
    cli.add_option("--data-dir", options.dataDir,
                   "writable data folder (default: SOLITAIRE_DATA_DIR, else the per-user folder)");
    cli.add_option("--assets", options.assets, "packaged assets folder")
        ->check(CLI::ExistingDirectory);
    cli.add_flag("--headless", options.headless,
                 "no display: offscreen window, software renderer, virtual clock");
    cli.add_option("--script", options.script,
                   "run a scripted session (steps, taps, screenshots) and quit")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot-dir", options.screenshotDir, "folder for screenshots")
        ->capture_default_str();
    cli.add_flag("--software", options.software, "draw with the software renderer in a window");
    // Zero is a seed like any other: only an absent switch leaves the optional empty.
    cli.add_option("--seed", options.seed,
                   "picks the deals, the same ones on every run (default: from the clock)")
        ->check(CLI::NonNegativeNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError.
        return cli.exit(e);
    }
    return std::nullopt;
}

} // namespace app
