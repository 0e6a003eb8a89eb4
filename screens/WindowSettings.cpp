/*
 * Turns the JSON settings asset into a record of template names and keeps one shared copy. Load
 * reads the text, Parse checks it, and SetInstance stores the result for Instance to hand out. A
 * table pairing stored names with member pointers drives the parsing, so a new template needs a
 * field and a table row but no parsing code.
 */
#include "screens/WindowSettings.h"

#include "platform/AssetStore.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

namespace screens {

// Null until the first SetInstance; owns the record that Instance and Load return by reference.
std::unique_ptr<WindowSettings> WindowSettings::instance_;

namespace {

using Json = nlohmann::json;

/// Every template of the record with its stored name, in the record's order.
std::pair<const char*, std::string WindowSettings::*> const kMembers[] = {
    {"CenterPref", &WindowSettings::CenterPref},
    {"StatsPref", &WindowSettings::StatsPref},
    {"SettingsPref", &WindowSettings::SettingsPref},
    {"CardBackPref", &WindowSettings::CardBackPref},
    {"PlayBackgroundPref", &WindowSettings::PlayBackgroundPref},
    {"ManualPref", &WindowSettings::ManualPref},
    {"RulePref", &WindowSettings::RulePref},
    {"ControlPref", &WindowSettings::ControlPref},
    {"ScoringPref", &WindowSettings::ScoringPref},
    {"DailyPref", &WindowSettings::DailyPref},
    {"TipsPref", &WindowSettings::TipsPref},
    {"ResultPref", &WindowSettings::ResultPref},
    {"ScrollPref", &WindowSettings::ScrollPref},
    {"DialogPref", &WindowSettings::DialogPref},
    {"InputPref", &WindowSettings::InputPref},
    {"CollectionPref", &WindowSettings::CollectionPref},
    {"EarnMedalPref", &WindowSettings::EarnMedalPref},
    {"MenuPref", &WindowSettings::MenuPref},
    {"CalendarPref", &WindowSettings::CalendarPref},
    {"WinPref", &WindowSettings::WinPref},
    {"CardFacePref", &WindowSettings::CardFacePref},
};

} // namespace

WindowSettings WindowSettings::Parse(const std::string& jsonText) {
    Json j;
    try {
        j = Json::parse(jsonText);
    } catch (const Json::parse_error& e) {
        // Rethrown as runtime_error, so malformed text and a faulty record reach the caller as the
        // same exception type.
        throw std::runtime_error(std::string("WindowsSettings: not JSON: ") + e.what());
    }
    if (!j.is_object())
        throw std::runtime_error("WindowsSettings: not a record of templates");
    WindowSettings s;
    // Keys outside the table are ignored; the first listed key that fails a check ends the parse.
    for (const auto& [name, member] : kMembers) {
        const auto it = j.find(name);
        if (it == j.end())
            throw std::runtime_error(std::string("WindowsSettings: missing template ") + name);
        if (!it->is_string())
            throw std::runtime_error(std::string("WindowsSettings: ") + name +
                                     " is not a template name");
        s.*member = it->get<std::string>();
        if ((s.*member).empty())
            throw std::runtime_error(std::string("WindowsSettings: ") + name + " is empty");
    }
    return s;
}

const WindowSettings& WindowSettings::Load(const platform::AssetStore& assets) {
    // Parse finishes before the instance is replaced, so a damaged asset throws and leaves an
    // earlier record in place.
    SetInstance(Parse(assets.ReadText(AssetName)));
    platform::LogInfo("screens", "window templates read");
    return *instance_;
}

const WindowSettings& WindowSettings::Instance() {
    if (!instance_)
        throw platform::AssetNotFound(AssetName);
    return *instance_;
}

bool WindowSettings::HasInstance() {
    return instance_ != nullptr;
}

void WindowSettings::SetInstance(WindowSettings settings) {
    // Replacing the record destroys the previous one, so references taken from Instance or Load
    // must not be kept across this call.
    instance_ = std::make_unique<WindowSettings>(std::move(settings));
}

} // namespace screens
