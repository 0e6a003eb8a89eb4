/*
 * Turns a medal value into its display name and the path of its picture, which comes from the
 * loaded image settings or is built from the medal's number.
 */
#include "daily/Medals.h"

#include "table/ImageSettings.h"

namespace Calendar {

const char* MedalName(Medal medal) {
    switch (medal) {
    case Medal::Bronze:
        return "Bronze";
    case Medal::Silver:
        return "Silver";
    case Medal::Gold:
        return "Gold";
    case Medal::None:
        break;
    }
    return "None";
}

std::string MedalSprite(Medal medal) {
    const auto index = static_cast<std::size_t>(medal);
    if (table::ImageSettings::HasInstance()) {
        const auto& pictures = table::ImageSettings::Instance().medal;
        // A number past the end of the list falls through to the built path.
        if (index < pictures.size())
            return pictures[index];
    }
    return "images/medals/medal_" + std::to_string(index);
}

} // namespace Calendar
