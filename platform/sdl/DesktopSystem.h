#pragma once
// The device facilities on SDL: local time from the C library, ticks from SDL,
// a seedable generator, the device id kept in the data folder, links opened
// with the desktop's opener, and "to the background" as a quit request.

#include "platform/SystemServices.h"

#include <functional>
#include <optional>
#include <random>

namespace platform {

/// How a DesktopSystem is set up; tests fix the clock and the seed.
struct DesktopSystemOptions {
    std::filesystem::path dataFolder;     ///< the writable folder (see ResolveDataFolder)
    std::optional<std::uint32_t> seed;    ///< fixed seed for RandomRange; none: a random one
    std::function<LocalDateTime()> clock; ///< replaces the local clock when set
};

/// ISystem for desktop builds (and, through SDL, the other platforms).
class DesktopSystem : public ISystem {
public:
    /// A system over the options' data folder.
    explicit DesktopSystem(DesktopSystemOptions options);

    /// The data folder: the option when given, else SOLITAIRE_DATA_DIR, else SDL's per-user folder.
    static std::filesystem::path
    ResolveDataFolder(const std::optional<std::filesystem::path>& option);

    LocalDateTime Now() const override;
    std::int64_t TickMs() const override;
    int RandomRange(int minInclusive, int maxExclusive) override;
    std::string DeviceUniqueIdentifier() override;
    std::filesystem::path DataFolder() const override { return options_.dataFolder; }
    bool OpenUrl(const std::string& url) override;
    void MoveToBackground() override;

private:
    DesktopSystemOptions options_;
    std::mt19937 random_;
    std::string deviceId_;
};

} // namespace platform
