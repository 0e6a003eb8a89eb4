/*
 * Fills the record panel from one Init call: captions and head line are written at once, then the
 * list shows a loading message until the score board answers. The answer, or nullopt for a
 * failure, arrives through SpawnRecordTableCallback, which clears the list before writing to it.
 * Several panels may share one RecordFetch, whose waiting list decides whether the board is asked
 * again.
 */
#include "daily/TournamentManager.h"

#include "daily/CalendarIOManager.h"
#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "screens/ResultTextLineIniter.h"
#include "screens/WindowContext.h"
#include "storage/GameSettings.h"
#include "storage/StringsConvert.h"

namespace Calendar {

namespace {

void Write(const platform::NodeRef& ref, const std::string& text) {
    if (platform::Node* n = ref.Get())
        if (auto* t = n->GetComponent<platform::Text>())
            t->SetText(text);
}

void Show(const platform::NodeRef& ref, bool shown) {
    if (platform::Node* n = ref.Get())
        n->SetActive(shown);
}

} // namespace

// The number of lines is the smaller of the record count and limit, with a negative limit read as
// 0: 50 records with limit 20 give 20 lines.
std::vector<UserWindow::ResultTextLineData> RecordLines(const Server::ServerMainData& table,
                                                        const std::string& deviceId, int limit) {
    std::vector<UserWindow::ResultTextLineData> lines;
    // More records than the table holds: the first ones still show, never an empty list.
    const std::size_t shown =
        std::min(table.scores.size(), static_cast<std::size_t>(limit < 0 ? 0 : limit));
    if (table.scores.size() > shown)
        platform::LogInfo("calendar", "the board sent {} records; the first {} are shown",
                          table.scores.size(), shown);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& r = table.scores[i];
        const UserWindow::Rgba color = r.app_id == deviceId ? kOwnLine : UserWindow::kWhite;
        lines.emplace_back(std::to_string(r.position) + ".  " + r.name, color, false,
                           Convert::StringsConvert::ConvertToComaFormat(r.score), color);
    }
    return lines;
}

void TournamentManager::Init(std::function<void()> onBack, std::function<void()> onPlay,
                             bool hasMedal) {
    OnBackCallback = std::move(onBack);
    OnPlayCallback = std::move(onPlay);
    InitButtons(hasMedal);
    InitHeadLine();
    InitRecord();
}

void TournamentManager::InitButtons(bool hasMedal) {
    if (platform::Node* back = BackRBI.Get())
        UserWindow::SetTextOf(*back, "Caption", "Back");
    if (platform::Node* play = PlayRBI.Get())
        UserWindow::SetTextOf(*play, "Caption", hasMedal ? "Play" : "Replay");
    Show(BackRBI, true);
    Show(PlayRBI, true);
}

void TournamentManager::InitHeadLine() {
    const storage::GameSettings& s = *settings;
    // Before any daily game of the run the table is about today.
    Date day{s.calendarGameDay, s.calendarGameMonth, s.calendarGameYear};
    // Only the month is tested; outside 1..12 the whole date is replaced by today's, and without
    // io it stays as stored.
    if ((day.month < 1 || day.month > 12) && io)
        day = io->Today();
    Write(data, screens::Upper(std::string(screens::MonthName(day.month))) + ", " +
                    std::to_string(day.day));
    Write(draw, s.calendarIsOneCardSet ? "Draw 1" : "Draw 3");
    // The test uses the same day the head line shows, so date and note agree; exactly one of the
    // two notes is switched on.
    const bool today = io != nullptr && io->IsToday(day.day, day.month, day.year);
    Show(pointsInfoDoubleObj, today);
    Show(pointsInfoSingleObj, !today);
}

void TournamentManager::InitRecord() {
    OnClearText();
    // The message goes up before the request, so an answer that arrives during the call replaces
    // it instead of landing above it.
    PrintMessage("Loading Top Players", UserWindow::kWhite);
    const auto failed = [this] {
        SpawnRecordTableCallback(std::nullopt);
    };
    if (!scoreBoard) {
        failed();
        return;
    }
    scoreBoard->Init(settings->deviceUniqueIdentifier);
    // A panel given no shared fetch makes its own, through make_shared because Request calls
    // shared_from_this.
    if (!fetch)
        fetch = std::make_shared<RecordFetch>();
    if (!fetch->Request(*scoreBoard, *this))
        failed();
}

bool RecordFetch::Request(game::IScoreBoard& board, TournamentManager& manager) {
    // A non-empty list is the only sign of a running request, so it must be read before this
    // manager is added.
    const bool running = !waiting_.empty();
    waiting_.emplace_back(&manager, manager.GetNode().Ref());
    if (running)
        return true;
    // The answer goes to the tables still there (a gone window's are skipped); the fetch holds
    // itself alive until then.
    const bool sent = board.Get([self = shared_from_this()](const std::optional<Server::ServerMainData>& d) {
        // The list is moved out before anyone is called, so a manager that asks again from its
        // callback starts a new request instead of joining the one just answered.
        auto waiting = std::move(self->waiting_);
        self->waiting_.clear();
        for (const auto& ref : waiting)
            if (TournamentManager* m = ref.Get())
                m->SpawnRecordTableCallback(d);
    });
    // Left in place, the entry would make the next caller join a request that was never sent and
    // wait for no answer.
    if (!sent)
        waiting_.clear();
    return sent;
}

void TournamentManager::SpawnRecordTableCallback(
    const std::optional<Server::ServerMainData>& parsedData) {
    OnClearText();
    if (!parsedData) {
        PrintMessage("Pleace check your network connection", kNetworkLine);
        return;
    }
    ShowTextLineData(
        RecordLines(*parsedData, settings->deviceUniqueIdentifier, settings->overflowRecordLimit));
}

void TournamentManager::PrintMessage(const std::string& text, UserWindow::Rgba color) {
    ShowTextLineData({UserWindow::ResultTextLineData("", UserWindow::kWhite),
                      UserWindow::ResultTextLineData(text, color)});
}

void TournamentManager::ShowTextLineData(
    const std::vector<UserWindow::ResultTextLineData>& listData) {
    platform::Node* list = parentListLineRT.Get();
    if (!list)
        return;
    // lines being destroyed stay until the frame's end: the new ones count on from them
    std::size_t i = list->ChildCount();
    // With two message lines still waiting to be destroyed, the first new entry is named "Line2".
    for (const auto& entry : listData)
        UserWindow::BuildLine(*list, "Line" + std::to_string(i++), entry, lineWidth);
}

void TournamentManager::OnClearText() {
    // Stepping by index relies on destroyed children staying in the list until the frame's end; if
    // they left at once, every second one would be skipped.
    if (platform::Node* list = parentListLineRT.Get())
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            list->Child(i)->Destroy();
}

void TournamentManager::OnBack() {
    // An unset action makes the button do nothing, whereas calling an empty std::function would
    // throw.
    if (OnBackCallback)
        OnBackCallback();
}

void TournamentManager::OnPlay() {
    if (OnPlayCallback)
        OnPlayCallback();
}

} // namespace Calendar
