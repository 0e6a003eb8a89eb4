/*
 * Tests the groups of a saved game by their shape alone, without replaying a move, and returns the
 * first problem found as text, or "" when there is none. Fault works from the outside in: the
 * number of groups, then the log, whose entries go through FaultOfAction, then the snapshots
 * against PileOrder. While it walks the snapshots it tallies the cards, and the tally is read for
 * gaps only at the end. The order matters, since later steps index by values that earlier ones
 * have checked.
 */
#include "storage/SavedGameCheck.h"

#include <fmt/format.h>

#include <array>

namespace storage {

namespace {

// The waste lies outside the run of ids from -100 to -111, so IsPile has to test for it
// separately.
constexpr std::int32_t kWaste = -300;
constexpr std::int32_t kStock = -100;

bool IsCard(std::int32_t id) {
    return id >= 1 && id <= 52;
}

bool IsPile(std::int32_t id) {
    return (id <= -100 && id >= -111) || id == kWaste;
}

} // namespace

const std::vector<std::int32_t>& SavedGameCheck::PileOrder() {
    static const std::vector<std::int32_t> order = {-105, -106, -107, -108, -109, -110, -111,
                                                    -101, -102, -103, -104, -100, -300};
    return order;
}

std::string SavedGameCheck::FaultOfAction(const DataCardResume& a) {
    // For a draw, parentID holds the number of cards drawn, 1 to 3, and not a card or pile id.
    if (a.ShiftDeck()) {
        if (a.parentID < 1 || a.parentID > 3 || a.isOpen)
            return fmt::format("a draw of {} cards", a.parentID);
        return "";
    }
    if (a.TurnDeck()) {
        if (a.parentID != 0 || a.isOpen)
            return "a recycle with a card named";
        return "";
    }
    if (!IsCard(a.id))
        return fmt::format("a move of card {}", a.id);
    // A card goes onto another card or onto a foundation or tableau base.
    if (a.bestPlaceId == a.id ||
        !(IsCard(a.bestPlaceId) || (a.bestPlaceId <= -101 && a.bestPlaceId >= -111)))
        return fmt::format("card {} moved onto {}", a.id, a.bestPlaceId);
    // The source may also be the stock or the waste, which the test of the target above refuses:
    // -300 passes here but not as bestPlaceId.
    if (a.parentID == a.id || !(IsCard(a.parentID) || IsPile(a.parentID)))
        return fmt::format("card {} taken from {}", a.id, a.parentID);
    return "";
}

std::string SavedGameCheck::Fault(const std::vector<DataCardResumeGroup>& groups) {
    const auto& order = PileOrder();
    // One log and 13 snapshots make 14 groups. This must come first, because groups[0] and
    // groups[p + 1] below are read without a further bounds check.
    if (groups.size() != 1 + order.size())
        return fmt::format("{} groups, not the log and {} pile snapshots", groups.size(),
                           order.size());
    if (groups[0].id != 0)
        return fmt::format("the log has id {}", groups[0].id);
    for (std::size_t i = 0; i < groups[0].dataCardResumes.size(); ++i)
        if (std::string f = FaultOfAction(groups[0].dataCardResumes[i]); !f.empty())
            return fmt::format("logged action {}: {}", i + 1, f);
    // 53 slots let a card id from 1 to 52 serve directly as the index; slot 0 stays unused.
    std::array<int, 53> seen{};
    for (std::size_t p = 0; p < order.size(); ++p) {
        const DataCardResumeGroup& g = groups[p + 1];
        if (g.id != order[p])
            return fmt::format("snapshot {} is of pile {}, not {}", p + 1, g.id, order[p]);
        // The test for an empty group has to precede the look at entry 0.
        if (g.dataCardResumes.empty() || g.dataCardResumes[0].id != g.id)
            return fmt::format("the snapshot of pile {} does not start with its base", g.id);
        for (std::size_t i = 0; i < g.dataCardResumes.size(); ++i) {
            const DataCardResume& e = g.dataCardResumes[i];
            if (e.bestPlaceId != 0 || e.parentID != 0)
                return fmt::format("pile {} entry {} is not a snapshot entry", g.id, i);
            if (i == 0) {
                if (e.isOpen)
                    return fmt::format("the base of pile {} is face up", g.id);
                continue;
            }
            if (!IsCard(e.id))
                return fmt::format("pile {} holds {}", g.id, e.id);
            // IsCard has already bounded the id, so the index stays inside the array. The second
            // sighting of a card ends the check.
            if (++seen[static_cast<std::size_t>(e.id)] > 1)
                return fmt::format("card {} lies on the table twice", e.id);
            if (g.id == kStock && e.isOpen)
                return fmt::format("card {} lies face up in the stock", e.id);
        }
    }
    // Repeats were refused above, so a zero here is the one remaining way for the deck to be
    // incomplete.
    for (int id = 1; id <= 52; ++id)
        if (seen[static_cast<std::size_t>(id)] == 0)
            return fmt::format("card {} is missing", id);
    return "";
}

} // namespace storage
