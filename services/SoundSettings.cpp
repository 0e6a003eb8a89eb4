#include "services/SoundSettings.h"

#include "platform/AssetStore.h"

#include <stdexcept>

namespace services {
namespace {

using Json = nlohmann::ordered_json;

void Read(const Json& j, const char* member, std::vector<std::string>& out) {
    if (!j.contains(member))
        return; // an absent list plays nothing
    const Json& v = j.at(member);
    if (!v.is_array())
        throw std::runtime_error(std::string("SoundSettings: ") + member + " is not a list");
    for (const Json& item : v) {
        if (!item.is_string())
            throw std::runtime_error(std::string("SoundSettings: ") + member +
                                     " holds something that is not a clip name");
        out.push_back(item.get<std::string>());
    }
}

void Read(const Json& j, const char* member, std::string& out) {
    if (!j.contains(member))
        return;
    if (!j.at(member).is_string())
        throw std::runtime_error(std::string("SoundSettings: ") + member + " is not a clip name");
    out = j.at(member).get<std::string>();
}

} // namespace

SoundSettings SoundSettings::Load(const platform::AssetStore& assets) {
    const Json j = assets.ReadSettings(AssetName);
    if (!j.is_object())
        throw std::runtime_error("SoundSettings: the record is not an object");
    SoundSettings s;
    Read(j, "shift", s.shift);
    Read(j, "foley", s.foley);
    Read(j, "creack", s.creack);
    Read(j, "up", s.up);
    Read(j, "down", s.down);
    Read(j, "error", s.error);
    Read(j, "win", s.win);
    Read(j, "claps", s.claps);
    Read(j, "buttonClick", s.buttonClick);
    Read(j, "destroyTwoCard", s.destroyTwoCard);
    Read(j, "destroyKCard", s.destroyKCard);
    Read(j, "missCard", s.missCard);
    Read(j, "clearRowCard", s.clearRowCard);
    Read(j, "startNew", s.startNew);
    Read(j, "touchCard", s.touchCard);
    Read(j, "undoCard", s.undoCard);
    Read(j, "drawCard", s.drawCard);
    Read(j, "hintCard", s.hintCard);
    return s;
}

} // namespace services
