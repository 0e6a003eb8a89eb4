#pragma once
// Packaged data by name: the files under the game's assets/ folder. A name is a
// path below that folder without its ending ("settings/GameSettings",
// "deals/one_card"); the endings tried are given per kind of asset.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// Raised when an asset the game asks for by name is not packaged; the text names it
/// ("Asset can't found: settings/ImageSettings").
class AssetNotFound : public std::runtime_error {
public:
    explicit AssetNotFound(const std::string& name)
        : std::runtime_error("Asset can't found: " + name), name_(name) {}
    /// The asset's name as asked for.
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

/// Read-only access to the packaged assets folder.
class AssetStore {
public:
    /// An asset store over the given folder.
    explicit AssetStore(std::filesystem::path root);

    /// The assets folder: the override when given, else "assets" beside the
    /// executable, in its install prefix (../share/solitaire/assets), or in the source tree.
    static std::filesystem::path FindRoot(const std::filesystem::path& executableDir,
                                          const std::optional<std::filesystem::path>& override);

    /// The folder this store reads.
    const std::filesystem::path& Root() const { return root_; }

    /// The file of a named asset trying each ending in turn (an empty ending means
    /// the name as given); nullopt when none exists. Names that climb out of the
    /// folder ("..", absolute paths) are never resolved.
    std::optional<std::filesystem::path> Find(const std::string& name,
                                              const std::vector<std::string>& endings = {""}) const;

    /// Like Find, but raises AssetNotFound when the asset is missing.
    std::filesystem::path PathOf(const std::string& name,
                                 const std::vector<std::string>& endings = {""}) const;

    /// A text asset as one string ("", ".txt", ".json" are tried); raises AssetNotFound.
    std::string ReadText(const std::string& name) const;

    /// A settings record (name + ".json") parsed with member order kept; raises
    /// AssetNotFound when missing, nlohmann::json::parse_error when it does not parse.
    nlohmann::ordered_json ReadSettings(const std::string& name) const;

    /// The file of a sound clip ("sounds/click": ".wav" then ".ogg"); raises AssetNotFound.
    std::filesystem::path SoundPath(const std::string& name) const;

    /// The file of a picture ("cards/back_0": ".png"); raises AssetNotFound.
    std::filesystem::path PicturePath(const std::string& name) const;

    /// The file of a font by family name ("DejaVuSans-Bold"): a packaged "fonts/NAME.ttf"
    /// first, else the system's DejaVu folder; raises AssetNotFound for names with a
    /// folder part or fonts found in neither place.
    std::filesystem::path FontPath(const std::string& name) const;

private:
    std::filesystem::path root_;
};

/// The folder of the system's DejaVu fonts (fonts-dejavu-core), read at run time.
std::filesystem::path SystemFontFolder();

} // namespace platform
