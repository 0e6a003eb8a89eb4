#pragma once
// The picture settings of the table: face styles (rank marks, suit pictures,
// court pictures, colours and insets), card backs, table backgrounds and the
// stock slot's and the burst's pictures. Picture names are asset names.

#include "platform/render/Renderer.h"
#include "platform/scene/Vec2.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class AssetStore;
}

namespace table {

/// One face style.
struct CardFaceGroup {
    std::string nameGroup;                ///< name of the style
    std::array<std::string, 13> numbers;  ///< rank marks, 0 = ace .. 12 = king
    std::array<std::string, 4> suitLarge; ///< middle suit pictures by suit
    std::array<std::string, 4> suitSmall; ///< corner suit icons by suit
    std::array<platform::Vec2, 4>
        offsetSuitLarge; ///< x right-edge, y left-edge inset of the middle suit
    platform::Color colorRed{255, 255, 255, 255};   ///< rank-mark colour of suits 0 and 1
    platform::Color colorBlack{255, 255, 255, 255}; ///< rank-mark colour of suits 2 and 3
    std::vector<int> cardsRankHasIcon;              ///< 0-based ranks that show a court picture
};

/// The court pictures of one style: a figure for each rank and suit (jacks of suits 0..3,
/// then queens, then kings), or, in a style with one figure a rank, jack, queen and king.
struct CardJQK {
    std::string name;                     ///< name of the style
    std::vector<std::string> cardsObject; ///< 12 pictures by rank and suit, or 3 by rank

    /// The picture of court 0 jack .. 2 king for a suit 0..3 ("" past the list).
    const std::string& Picture(int court, int suit) const;
};

/// The picture settings record.
class ImageSettings {
public:
    /// The asset name of the record.
    static constexpr const char* AssetName = "settings/ImageSettings";

    std::vector<CardFaceGroup> cardFaceGroups;     ///< the face styles
    std::vector<std::string> background;           ///< lying table backgrounds
    std::vector<std::string> backgroundPortrait;   ///< upright table backgrounds
    std::vector<std::string> cardbackHiResolurion; ///< card backs
    std::vector<std::string> cardFacesIcon;        ///< previews of the face styles
    std::vector<std::string> medal;                ///< medal pictures by medal type
    std::vector<CardJQK> cardJQKs;                 ///< court pictures per style
    std::string cardFaceBlank;                     ///< the plain face every card is drawn on
    std::string pileBase;                          ///< an empty tableau pile's slot
    std::vector<std::string> foundationBase;       ///< empty foundation slots by suit
    std::string stockRefresh;                      ///< the empty stock when it can be turned over
    std::string stockLock;                         ///< the empty stock when it cannot
    std::vector<std::string> suitTextures;         ///< burst pictures by suit

    /// The loaded record; raises "Asset can't found" before Load.
    static const ImageSettings& Instance();
    /// True once a record is loaded.
    static bool HasInstance();
    /// Reads the record from the assets and makes it the instance; raises "Asset can't found"
    /// when it is missing and storage::StoredDataError naming the asset and the key of a
    /// member that is missing, of the wrong type or out of range.
    static const ImageSettings& Load(const platform::AssetStore& assets);
    /// Reads a record from JSON text (no instance is set); raises as Load does.
    static ImageSettings Parse(const std::string& jsonText);
    /// Makes a record the instance (tests).
    static void SetInstance(ImageSettings settings);

    /// The face style at an index, the first one when the index is out of range.
    const CardFaceGroup& Group(int index) const;
    /// The entry of a picture list at an index, the first when out of range, "" when empty.
    static const std::string& Pick(const std::vector<std::string>& list, int index);

private:
    static std::unique_ptr<ImageSettings> instance_;
};

} // namespace table
