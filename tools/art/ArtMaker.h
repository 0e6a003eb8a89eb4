#pragma once
// Writes the game's pictures, the image settings record that names them, and a
// manifest of sizes and 9-slice borders.

#include "tools/art/Canvas.h"
#include "tools/art/PictureCatalog.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

namespace art {

/// Draws one picture on a fresh canvas of its size.
Canvas Render(const PictureEntry& picture);

/// Writes every picture of the list as a PNG file below `imagesDir`.
void WritePictures(const std::vector<PictureEntry>& pictures,
                   const std::filesystem::path& imagesDir);

/// The image settings record: face styles, backs, backgrounds, previews, medals, plus the
/// scene pictures of the table (blank face, courts, pile bases, stock slot, burst).
nlohmann::ordered_json MakeImageSettings();

/// Name, size, transparency and 9-slice borders of every picture.
nlohmann::ordered_json MakeManifest(const std::vector<PictureEntry>& pictures);

/// Writes a JSON record with two-space indent and a final newline.
void WriteJson(const nlohmann::ordered_json& json, const std::filesystem::path& file);

} // namespace art
