#pragma once
// Pictures for looking at, never packaged: sample cards, every picture on a
// grid, and mock-ups of the table and of windows built from the packaged parts
// the way the screens put them together.

#include "tools/art/PictureCatalog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace art {

/// A sheet of sample cards of every face style, the backs and the controls, for looking at.
void WriteContactSheet(const std::filesystem::path& file);

/// A sheet of every picture whose name starts with `prefix`, each fitted into a tile over a
/// checkerboard (so transparency shows), for looking at.
void WritePictureBoard(const std::vector<PictureEntry>& pictures, const std::string& prefix,
                       const std::filesystem::path& file);

/// A dealt table mock-up with the HUD, upright (1080 x 2340) or lying (2340 x 1080), using a
/// face style, back and background by index, for looking at the whole picture.
void WriteTableMock(const std::filesystem::path& file, bool portrait, int style, int back,
                    int background);

/// The windows that can be mocked up over the table. The result window has no mock-up: its
/// layout follows the game's figures, so look at the game's own screenshot of it instead.
enum class WindowMock { Calendar, Settings };

/// An upright table with a window over it, built from the 9-slice panel, title bar and button
/// skins as the screens use them, for looking at.
void WriteWindowMock(const std::filesystem::path& file, WindowMock kind);

} // namespace art
