#pragma once
// Writes the game's pictures, the image settings record that names them, a
// manifest of sizes and 9-slice borders, and a contact sheet of sample cards.

#include "tools/art/Canvas.h"
#include "tools/art/PictureCatalog.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

namespace art {

/// Draws one picture on a fresh canvas of its size.
Canvas Render(const PictureSpec& picture);

/// Writes every picture of the list as a PNG file below `imagesDir`.
void WritePictures(const std::vector<PictureSpec>& pictures,
                   const std::filesystem::path& imagesDir);

/// The image settings record: face styles, backs, backgrounds, previews, medals, plus the
/// scene pictures of the table (blank face, courts, pile bases, stock slot, burst).
nlohmann::ordered_json MakeImageSettings();

/// Name, size, transparency and 9-slice borders of every picture.
nlohmann::ordered_json MakeManifest(const std::vector<PictureSpec>& pictures);

/// A sheet of sample cards of every face style, the backs and the controls, for looking at.
void WriteContactSheet(const std::filesystem::path& file);

/// A sheet of every picture whose name starts with `prefix`, each fitted into a tile over a
/// checkerboard (so transparency shows), for looking at.
void WritePictureBoard(const std::vector<PictureSpec>& pictures, const std::string& prefix,
                       const std::filesystem::path& file);

/// A dealt table mock-up with the HUD, upright (1080 x 2340) or lying (2340 x 1080), using a
/// face style, back and background by index, for looking at the whole picture.
void WriteTableMock(const std::filesystem::path& file, bool portrait, int style, int back,
                    int background);

/// Writes a JSON record with two-space indent and a final newline.
void WriteJson(const nlohmann::ordered_json& json, const std::filesystem::path& file);

} // namespace art
