// artmaker: draws every picture of the game from vector shapes and the DejaVu
// fonts, writes them as PNG files, and writes the image settings record that
// names them. The output is the same on every run.
//
//   artmaker --out assets/images --settings assets/settings/ImageSettings.json
//   artmaker --sheet /tmp/cards.png      (sample cards to look at, not packaged)
//   artmaker --board /tmp/all.png [--board-prefix images/ui/]   (every picture on a grid)
//   artmaker --table /tmp/table.png [--lying] [--look STYLE BACK BACKGROUND]
//   artmaker --window /tmp/calendar.png [--window-kind calendar|settings]
//   artmaker --app-icons platform/web/page   (the web page's home-screen icons)

#include "tools/art/AppIconPainter.h"
#include "tools/art/ArtMaker.h"
#include "tools/art/Mockups.h"
#include "tools/art/TextPainter.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Draws the game's pictures"};
    std::string out;
    std::string settings;
    std::string sheet;
    std::string board;
    std::string table;
    bool lying = false;
    std::vector<int> look{0, 0, 0};
    std::string window;
    std::string windowKind = "calendar";
    std::string boardPrefix = "images/";
    std::string appIcons;
    app.add_option("--out", out, "images folder to write (assets/images)");
    app.add_option("--settings", settings, "image settings record to write");
    app.add_option("--sheet", sheet, "contact sheet PNG to write");
    app.add_option("--board", board, "sheet of every picture to write, for looking at");
    app.add_option("--board-prefix", boardPrefix, "only pictures whose names start with this");
    app.add_option("--table", table, "table mock-up PNG to write, for looking at");
    app.add_flag("--lying", lying, "the mock-up lies (2340 x 1080) instead of standing");
    app.add_option("--look", look, "face style, back and background of the mock-up")->expected(3);
    app.add_option("--window", window, "window mock-up PNG to write, for looking at");
    app.add_option("--window-kind", windowKind, "calendar or settings")
        ->check(CLI::IsMember({"calendar", "settings"}));
    app.add_option("--app-icons", appIcons, "folder to write the web page's icons to");
    CLI11_PARSE(app, argc, argv);
    if (out.empty() && settings.empty() && sheet.empty() && board.empty() && table.empty() &&
        window.empty() && appIcons.empty()) {
        std::cerr << app.help();
        return 2;
    }
    try {
        if (!out.empty()) {
            const auto catalog = art::BuildCatalog();
            art::WritePictures(catalog, out);
            art::WriteJson(art::MakeManifest(catalog),
                           std::filesystem::path(out) / "manifest.json");
            std::cout << "artmaker: wrote " << catalog.size() << " pictures to " << out << "\n";
        }
        if (!appIcons.empty()) {
            art::WriteAppIcons(appIcons);
            std::cout << "artmaker: wrote the app icons to " << appIcons << "\n";
        }
        if (!settings.empty()) {
            art::WriteJson(art::MakeImageSettings(), settings);
            std::cout << "artmaker: wrote " << settings << "\n";
        }
        if (!sheet.empty()) {
            art::WriteContactSheet(sheet);
            std::cout << "artmaker: wrote " << sheet << "\n";
        }
        if (!board.empty()) {
            art::WritePictureBoard(art::BuildCatalog(), boardPrefix, board);
            std::cout << "artmaker: wrote " << board << "\n";
        }
        if (!table.empty()) {
            art::WriteTableMock(table, !lying, look[0], look[1], look[2]);
            std::cout << "artmaker: wrote " << table << "\n";
        }
        if (!window.empty()) {
            const art::WindowMock kind = windowKind == "settings" ? art::WindowMock::Settings
                                                                  : art::WindowMock::Calendar;
            art::WriteWindowMock(window, kind);
            std::cout << "artmaker: wrote " << window << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "artmaker: " << e.what() << "\n";
        art::ReleaseTextCaches();
        return 1;
    }
    art::ReleaseTextCaches();
    return 0;
}
