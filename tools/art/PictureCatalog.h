#pragma once
// The list of every picture the game packages: its asset name, size, how its
// transparency looks and how it is drawn. The art maker writes exactly this
// list; the image settings record refers to its names.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <cairo.h>

namespace art {

/// What the alpha channel of a picture is expected to hold.
enum class Alpha {
    Opaque,      ///< every pixel fully opaque (table backgrounds)
    Transparent, ///< a transparent ground around the drawing
};

/// One picture of the game.
struct PictureEntry {
    std::string name; ///< asset name, e.g. "images/faces/classic/rank_1"
    int width = 0;    ///< size in pixels
    int height = 0;
    Alpha alpha = Alpha::Transparent;
    bool tintable = false;          ///< white and greys only, for the game to tint
    std::array<int, 4> nineSlice{}; ///< fixed borders left, top, right, bottom (all 0: none)
    std::function<void(cairo_t*, double w, double h)> draw;
};

/// Every picture, in a fixed order.
std::vector<PictureEntry> BuildCatalog();

/// The asset name's file below the images folder ("faces/classic/rank_1.png").
std::string FileOf(const std::string& assetName);

/// Asset names used by the image settings record and the scene, by part.
namespace names {
/// Rank mark of a style, rank index 0 = ace .. 12 = king.
std::string Rank(const std::string& style, int rankIndex);
/// Small corner suit icon of a style by suit number.
std::string SuitSmall(const std::string& style, int suit);
/// Large middle suit picture of a style by suit number.
std::string SuitLarge(const std::string& style, int suit);
/// Court picture of a style: 0 jack, 1 queen, 2 king, of a suit number.
std::string Court(const std::string& style, int court, int suit);
/// The face picker's preview of a style.
std::string FacePreview(const std::string& style);
/// Card back by index.
std::string CardBack(int index);
/// Table background by index, upright or lying.
std::string Background(int index, bool portrait);
/// Medal by type, 0 none .. 3 gold.
std::string Medal(int type);
/// Foundation burst particle by suit number.
std::string Burst(int suit);
/// HUD or window icon by name.
std::string Icon(const std::string& icon);
/// Window or control part by name.
std::string Ui(const std::string& part);
/// Empty foundation place by suit number.
std::string FoundationBase(int suit);
/// The plain face every card is composed on.
inline const std::string kFaceBlank = "images/cards/face_blank";
/// An empty pile place.
inline const std::string kPileBase = "images/cards/pile_base";
/// The empty stock while the waste can be turned over.
inline const std::string kStockRefresh = "images/cards/stock_refresh";
/// The empty stock once no more turns are allowed.
inline const std::string kStockLock = "images/cards/stock_lock";
} // namespace names

} // namespace art
