/*
 * Fills one WindowServices record with callbacks over the built table screen, registers the option
 * window templates against it, and adds the rate prompt and the message boxes. The callbacks keep
 * raw pointers from the parts and run later, so those parts must outlive the returned bundle. A
 * null system, calendar or preference store leaves the matching callbacks empty.
 */
#include "app/OptionWiring.h"

#include "daily/CalendarDates.h"
#include "daily/CalendarIOManager.h"
#include "game/GameRules.h"
#include "game/ISavedGameStore.h"
#include "game/StageManager.h"
#include "game/flow/GameFlowDispatcher.h"
#include "platform/SystemServices.h"
#include "platform/scene/Node.h"
#include "platform/scene/ScreenTemplates.h"
#include "screens/BackScreen.h"
#include "screens/DialogWindowsBase.h"
#include "screens/DialogWindowsBuilder.h"
#include "screens/OptionWindowTemplates.h"
#include "screens/PopUpManager.h"
#include "screens/RateUsController.h"
#include "screens/WindowServices.h"
#include "storage/GameSettings.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <algorithm>

namespace app {

// Defaulted here and not in the header, because the unique_ptr members need their complete types
// to be destroyed or moved.
OptionWindows::OptionWindows() = default;
OptionWindows::~OptionWindows() = default;
OptionWindows::OptionWindows(OptionWindows&&) noexcept = default;
OptionWindows& OptionWindows::operator=(OptionWindows&&) noexcept = default;

OptionWindows WireOptionWindows(const OptionWiringParts& p) {
    OptionWindows out;
    out.services = std::make_unique<screens::WindowServices>();
    // The record lives on the heap, so sv stays valid when out is moved to the caller.
    screens::WindowServices* sv = out.services.get();
    storage::GameSettings* settings = p.settings;
    game::StageManager* stage = p.stage;
    table::SolitaireStageViewHelperClass* view = p.view;
    sv->settings = settings;
    sv->stats = p.stats;
    sv->popups = p.popups;
    sv->prefs = p.prefs;
    sv->sound = p.sound;
    sv->savePreferences = p.savePreferences;
    sv->scoreBoard = p.scoreBoard;
    if (platform::ISystem* system = p.system)
        sv->now = [system] { return system->Now(); };
    // The ranking is cut to the length of the month: April gives its first 30 entries. The clamp
    // keeps the copied count within 0 to 31 whatever DaysInMonth returns.
    if (Calendar::CalendarIOManager* calendar = p.calendar)
        sv->monthRanking = [calendar](int month, int year) {
            const Calendar::MonthRanking ranking = calendar->LoadMonthRanking(month, year);
            const int days = Calendar::DaysInMonth(month, year);
            return std::vector<int>(ranking.begin(), ranking.begin() + std::clamp(days, 0, 31));
        };
    game::ISavedGameStore* saved = p.saved;
    sv->clearSavedGameAndDeal = [saved] { saved->ClearAllDataCard(true); };
    game::flow::GameFlowDispatcher* flow = p.flow;
    sv->settingsToGame = [flow] { flow->FromSettingsToGame(); };
    sv->resetAllowAutoComplete = [stage](bool allow) { stage->ResetAllowAutoComplete(allow); };
    sv->updateViewSettings = [view] { view->UpdateViewSettings(); }; // the bars' groups too
    sv->changeCardFace = [view] { view->ChangeCardFace(); };
    sv->resetCumulativeScore = [stage, settings] {
        // The running cumulative game started from the old total: it keeps its own gains.
        game::ManagerLogic& logic = stage->GetManagerLogic();
        const game::GameRules& rules = logic.Rules();
        if (rules.scoring != game::ScoringMode::CumulativeVegas)
            return; // its score owes nothing to the totals
        // One-card and three-card games keep separate totals. With a score of 30 and a stored
        // total of 100 the begin score becomes -70.
        const int total = rules.isOneCard ? settings->scoreComulativeVegasOne
                                          : settings->scoreComulativeVegasThree;
        logic.SetBeginScore(logic.score - total);
    };
    if (p.prefs) {
        out.rateUs = std::make_unique<screens::RateUsController>(
            *p.prefs, *p.popups,
            p.assets ? screens::RateUsSettings::Load(*p.assets) : screens::RateUsSettings{});
        screens::RateUsController* rate = out.rateUs.get();
        // Copies the clock set above, so sv->now must be filled before this point.
        rate->now = sv->now;
        rate->hasStoreApp = p.hasStoreApp;
        if (platform::ISystem* system = p.system)
            rate->openLink = [system](const std::string& url) { return system->OpenUrl(url); };
        sv->rateUs = rate;
        // Shared between copies of frameStep, so the prompt is checked once even when the caller
        // copies the function.
        auto checked = std::make_shared<bool>(false);
        out.frameStep = [rate, checked, ready = p.tableReady](double) {
            rate->Update();
            // An empty ready never lets the check run; Counted is asked after Update in the same
            // frame.
            if (!*checked && rate->Counted() && ready && ready()) {
                *checked = true;
                rate->CheckRatePopUp();
            }
        };
    }
    screens::RegisterOptionWindows(*p.templates, p.popups->settings, *sv);
    // The message box lies over the windows, on their canvas.
    platform::Node& canvas =
        p.popups->Holder().Parent() ? *p.popups->Holder().Parent() : p.popups->Holder();
    out.messages = std::make_unique<HUD::DialogWindowsBuilder>(*p.templates, canvas);
    HUD::DialogWindowsBuilder* messages = out.messages.get();
    // Answers true only when an open message box took the back step. The raw pointer must be
    // dropped before messages is destroyed; StageScreen's destructor does that.
    p.popups->Back().panelFirst = [messages] {
        if (!messages->IsOpened())
            return false;
        messages->Box()->OnBack();
        return true;
    };
    return out;
}

} // namespace app
