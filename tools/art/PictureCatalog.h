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
struct PictureSpec {
    std::string name; ///< asset name, e.g. "images/faces/classic/rank_1"
    int width = 0;    ///< size in pixels
    int height = 0;
    Alpha alpha = Alpha::Transparent;
    bool tintable = false;          ///< white and greys only, for the game to tint
    std::array<int, 4> nineSlice{}; ///< fixed borders left, top, right, bottom (all 0: none)
    std::function<void(cairo_t*, double w, double h)> draw;
};

/// Every picture, in a fixed order.
std::vector<PictureSpec> BuildCatalog();

/// The asset name's file below the images folder ("faces/classic/rank_1.png").
std::string FileOf(const std::string& assetName);

/// Asset names used by the image settings record and the scene, by part.
namespace names {
std::string Rank(const std::string& style, int rankIndex);
std::string SuitSmall(const std::string& style, int suit);
std::string SuitLarge(const std::string& style, int suit);
std::string Court(const std::string& style, int court);
std::string FacePreview(const std::string& style);
std::string CardBack(int index);
std::string Background(int index, bool portrait);
std::string Medal(int type);
std::string Burst(int suit);
std::string Icon(const std::string& icon);
std::string Ui(const std::string& part);
inline const std::string kFaceBlank = "images/cards/face_blank";
inline const std::string kPileBase = "images/cards/pile_base";
inline const std::string kStockRefresh = "images/cards/stock_refresh";
inline const std::string kStockLock = "images/cards/stock_lock";
std::string FoundationBase(int suit);
} // namespace names

} // namespace art
