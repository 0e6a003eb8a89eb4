// soundmaker: synthesises every sound clip of the game from noise, tones and
// envelopes, levels them, writes them as WAV files, and writes the sound
// settings record that names them. The same seed makes the same files.
//
//   soundmaker --out assets/sounds --settings assets/settings/SoundSettings.json [--seed 1]
//   soundmaker --report                (each clip's kind, length, peak and level)

#include "tools/sound/SoundCatalog.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Makes the game's sound clips"};
    std::string out;
    std::string settings;
    std::uint64_t seed = 1;
    bool report = false;
    app.add_option("--out", out, "sounds folder to write (assets/sounds)");
    app.add_option("--settings", settings, "sound settings record to write");
    app.add_option("--seed", seed, "the seed every clip's noise starts from");
    app.add_flag("--report", report, "print each clip's length and level");
    CLI11_PARSE(app, argc, argv);
    if (out.empty() && settings.empty() && !report) {
        std::cerr << app.help();
        return 2;
    }
    try {
        const auto catalog = sound::BuildSoundCatalog();
        if (!out.empty())
            std::cout << "soundmaker: wrote " << sound::WriteSounds(catalog, seed, out)
                      << " clips to " << out << "\n";
        if (!settings.empty()) {
            std::ofstream file(settings, std::ios::binary);
            file << sound::MakeSoundSettings(catalog).dump(2) << "\n";
            if (!file)
                throw std::runtime_error("cannot write " + settings);
            std::cout << "soundmaker: wrote " << settings << "\n";
        }
        if (report) {
            for (const auto& e : catalog) {
                const sound::Wave w = sound::MakeClip(e, seed);
                const sound::Level l = sound::Measure(w);
                std::cout << fmt::format("{:<24} {:<17} {:5.2f} s  peak {:6.1f} dBFS  loudest 50 ms {:6.1f} dBFS\n",
                                         e.name, e.kind, w.Seconds(), l.peakDb, l.loudestDb);
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "soundmaker: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
