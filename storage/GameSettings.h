#pragma once
// The one settings record every part of the game reads: the player's choices,
// the values that survive a restart, the values packaged with the game, and the
// flags the screens pass to one another during a run. Its packaged part comes
// from the settings asset "settings/GameSettings"; PlayerPrefAPI stores and
// restores the player's part.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class AssetStore;
}

namespace storage {

/// The player's choices, the kept values and the run-time flags of one run.
class GameSettings {
public:
    /// Screen orientation choice.
    enum class OrientationType : std::int32_t { Auto = 0, Portrait = 1, LandSpace = 2 };
    /// Daily-challenge medals of a month.
    enum class MedalType : std::int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

    /// The name of the packaged settings asset.
    static constexpr const char* AssetName = "settings/GameSettings";

    /// Settings with plain zero values, for tests that fill in what they need.
    GameSettings();
    /// Settings with the packaged values of the asset "settings/GameSettings"; raises
    /// "Asset can't found" when it is missing and StoredDataError when a member is unusable.
    explicit GameSettings(const platform::AssetStore& assets);
    ~GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    /// The live settings (the most recently created one, while it lives); raises std::logic_error
    /// when none.
    static GameSettings& Instance();
    /// True while a settings object is alive.
    static bool HasInstance();

    /// The asset name of the deal table for one-card (true) or three-card draw.
    const std::string& DealTableName(bool isOneCard) const {
        return isOneCard ? textAssetOneCard : textAssetThreeCards;
    }

    OrientationType orientationType = OrientationType::Auto; ///< screen orientation choice
    bool isSoundSet = false;                                 ///< sound on
    bool isStandardSet = false;                              ///< standard scoring
    bool isVegasSet = false;                                 ///< Vegas scoring
    bool isCumulativeVegasSet = false;                       ///< cumulative Vegas scoring
    bool isOneCardSet = false;                               ///< draw one card (true) or three
    bool isAutoTapMoveSet = false;            ///< a tap sends the card to its best place
    bool isAutoHintSet = false;               ///< a hint shows by itself after a pause
    bool isHandSet = false;                   ///< hand (side) layout of the table
    bool isScoreSet = false;                  ///< show the score
    bool isMoveTimeSet = false;               ///< show moves and time
    bool isEffectSet = false;                 ///< card effects on
    bool randomDeal = false;                  ///< the mode label says random deal, not winning deal
    bool isAutoCompleteSet = false;           ///< offer auto-complete
    bool isCongratsScreenSet = false;         ///< play the win celebration
    bool isSmartHintSet = false;  ///< hints follow the live verdict's winning line when it has one
    bool isLostNoticeSet = false; ///< a notice says when the table can no longer be won
    std::int32_t visualPlayBackgroundSet = 0; ///< chosen table background
    std::int32_t visualCardBacksSet = 0;      ///< chosen card back
    std::int32_t visualCardFacesSet = 0;      ///< chosen card face group (not kept across runs)
    std::int32_t scoreComulativeVegasOne = 0; ///< running cumulative Vegas score, one-card draw
    std::int32_t scoreComulativeVegasThree = 0; ///< running cumulative Vegas score, three-card draw
    std::int32_t danceCurrentCounter = 0;       ///< which celebration plays next
    /// Points a month needs for Bronze, Silver and Gold, ascending.
    std::vector<std::int32_t> calendarRankLevelUp;
    std::int32_t danceTotalCounter = 0;   ///< number of celebrations in rotation
    std::int32_t overflowRecordLimit = 0; ///< size limit of the score table
    std::string textAssetOneCard;         ///< asset name of the one-card deal table
    std::string textAssetThreeCards;      ///< asset name of the three-card deal table
    std::string url;                      ///< the score server's base address
    std::string urlCaFile; ///< PEM certificate an https score server is verified with ("": the system's)
    std::string deviceUniqueIdentifier;   ///< the device's unique id (set at start)
    std::string playerName;               ///< the player's name on the score board (set at start)
    std::int32_t startDay = 0;            ///< first day of the daily calendar
    std::int32_t startMonth = 0;          ///< first month of the daily calendar
    std::int32_t startYear = 0;           ///< first year of the daily calendar
    std::int32_t cellCurrentDay = 0;      ///< calendar cell being played
    bool isCalendarGame = false;          ///< the current game is a daily challenge
    bool isGameWon = false;               ///< the last finished game was won
    std::array<std::string, 2> calendarData; ///< the current deal record: deck line, solution line
    std::int32_t calendarGameDay = 0;        ///< day of the daily challenge being played
    std::int32_t calendarGameMonth = 0;      ///< month of the daily challenge being played
    std::int32_t calendarGameYear = 0;       ///< year of the daily challenge being played
    std::int32_t calendarTryEarnPoints = 0;  ///< points at stake in the daily challenge
    bool calendarIsOneCardSet = false;       ///< draw mode of the daily challenge
    bool isGameStarted = false;              ///< a game has had its first counted action
    bool isMenu = false;                     ///< the menu, not the table, is showing
    bool isCriticalChanges = false;          ///< a setting changed that needs a new deal
    bool isSocial = false;                   ///< result of the sign-in to the game service

private:
    void LoadAsset(const platform::AssetStore& assets);
    void Register();

    static GameSettings* instance_;
};

/// The orientation a stored number names; false for any other number.
bool OrientationFromNumber(std::int32_t number, GameSettings::OrientationType& out);

} // namespace storage
