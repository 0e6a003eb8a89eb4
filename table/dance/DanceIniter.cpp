/*
 * Picks a row of tracks from a fixed table, builds the dance data from it and hands that to the
 * manager, which moves the cards. The rotation counter in the settings decides the row and moves
 * on with each pick. Celebrate ties the show to the touch shield: a tap and the natural end share
 * one finishing action. The shapes must be loaded before a valid row is built, since they come
 * from AnimationSettings::Instance.
 */
#include "table/dance/DanceIniter.h"

#include "storage/GameSettings.h"
#include "table/dance/DanceManager.h"

#include <string>

namespace table {

namespace {

// One track of a choreography: the shape's name, how many cards run on it, and the lap value
// passed on to DancerData.
struct Row {
    const char* name;
    int cards;
    float lap;
};

// The choreographies: each row's tracks take the dance cards in order; all use 52.
const std::vector<std::vector<Row>>& Rows() {
    static const std::vector<std::vector<Row>> rows = {
        {{"Star", 52, 5}},
        {{"LeftArrow", 13, 2}, {"RightArrow", 13, 2}, {"CenterCircl", 26, 4}},
        {{"Perimetre", 52, 12}},
        {{"TriangleUp", 26, 7}, {"TriangleDown", 26, 12}},
        {{"Star", 30, 5}, {"Perimetre", 22, 12}},
        {{"Perimetre", 19, 6},
         {"Perimetre2", 14, 10},
         {"Perimetre3", 11, 8},
         {"Perimetre4", 8, 12}},
        {{"PerTraingles1", 26, 6}, {"PerTraingles2", 26, 6}},
        {{"PerTraingles1", 13, 6},
         {"PerTraingles2", 13, 6},
         {"PerTraingles3", 13, 6},
         {"PerTraingles4", 13, 6}},
        {{"ScheduleTraingles1", 26, 12}, {"ScheduleTraingles2", 26, 12}},
        {{"ScheduleTraingles1", 13, 12},
         {"ScheduleTraingles2", 13, 12},
         {"ScheduleTraingles3", 13, 12},
         {"ScheduleTraingles4", 13, 12}},
        {{"ScheduleUp", 26, 9}, {"ScheduleDown", 26, 9}},
        {{"OECDCircl", 26, 12}, {"OECDArrow1", 13, 8}, {"OECDArrow2", 13, 8}},
        {{"VerLine", 26, 8}, {"HorLine", 26, 8}},
        {{"MountUp", 26, 10}, {"MountDown", 26, 10}},
        {{"Fountain", 52, 8}},
        {{"MalteseCross1", 13, 6},
         {"MalteseCross2", 13, 6},
         {"MalteseCross3", 13, 6},
         {"MalteseCross4", 13, 6}},
        {{"BigMalCross1", 13, 4},
         {"BigMalCross2", 13, 4},
         {"BigMalCross3", 13, 4},
         {"BigMalCross4", 13, 4}},
        {{"CirclVerHor1", 26, 6}, {"CirclVer2", 13, 12}, {"CirclHor3", 13, 12}},
        {{"LiliyaLeft1", 13, 6},
         {"LiliyaRight2", 13, 6},
         {"LiliyaCentr3", 16, 6},
         {"LiliyaHor4", 10, 4}},
        {{"CirclLines1", 12, 8},
         {"CirclLines2", 5, 4},
         {"CirclLines3", 5, 4},
         {"CirclLines4", 5, 4},
         {"CirclLines5", 5, 4},
         {"CirclLines6", 5, 4},
         {"CirclLines7", 5, 4},
         {"CirclLines8", 5, 4},
         {"CirclLines9", 5, 4}},
        {{"Atom1", 13, 8}, {"Atom2", 13, 8}, {"Atom3", 13, 8}, {"Atom4", 13, 8}},
        {{"Triquctrum1", 25, 9},
         {"Triquctrum2", 9, 10},
         {"Triquctrum3", 9, 10},
         {"Triquctrum4", 9, 10}},
        {{"Circulation", 52, 26}},
        {{"FourSquare1", 13, 8},
         {"FourSquare2", 13, 8},
         {"FourSquare3", 13, 8},
         {"FourSquare4", 13, 8}},
        {{"QuadroStar1", 26, 10}, {"QuadroStar2", 13, 10}, {"QuadroStar3", 13, 10}},
        {{"Labirint1", 26, 13}, {"Labirint2", 26, 13}},
        {{"Magendovid1", 26, 9}, {"Magendovid2", 26, 9}},
        {{"Hurt1", 26, 13}, {"Hurt2", 26, 13}},
        {{"Peak1", 39, 6}, {"Peak2", 13, 10}},
        {{"Cross1", 13, 8}, {"Cross2", 13, 6}, {"Cross3", 13, 6}, {"Cross4", 13, 6}},
        {{"ThreeCross", 52, 12}},
    };
    return rows;
}

} // namespace

// An index outside the table returns empty data before the shapes are asked for; a valid one
// throws if they are not loaded yet.
DancerData DanceIniter::Choreography(int index) {
    DancerData data;
    if (index < 0 || index >= static_cast<int>(Rows().size()))
        return data;
    const AnimationSettings& shapes = AnimationSettings::Instance();
    for (const Row& r : Rows()[static_cast<std::size_t>(index)])
        data.Add(shapes.Get(r.name), r.cards, r.lap);
    return data;
}

DancerData DanceIniter::GetNextDanceTrack() {
    const int counter = settings ? settings->danceCurrentCounter : 0;
    DancerData data = Choreography(counter);
    // The row is taken before the counter moves. With a total of 31, counter 30 shows the last
    // row, becomes 31 and wraps to 0. Without settings the first row is used each time.
    if (settings) {
        settings->danceCurrentCounter += 1;
        // ">=": a stored counter past the rotation starts it again instead of running on.
        if (settings->danceCurrentCounter >= settings->danceTotalCounter)
            settings->danceCurrentCounter = 0;
    }
    return data;
}

void DanceIniter::Show(const std::array<platform::Node*, 4>& rts, std::function<void()> callback) {
    dancerData = GetNextDanceTrack();
    // The rotation has already moved on at this point, even if no show starts. In that case
    // callback is not run either, so in Celebrate the tap is what finishes.
    if (!manager || !dancerData.Init())
        return;
    // Init has to come before Run, which throws on a manager that was never initialised.
    manager->Init(rts, dancerData);
    manager->Run(std::move(callback));
}

void DanceIniter::Hide() {
    if (!manager || !manager->isAnimate)
        return;
    // This records where the cards are now as the start of the scatter, so it must see them before
    // the next step moves them.
    manager->CreateFinalCardPosition();
    // The scatter measures its progress on this clock; left at its old value, the cards would jump
    // straight to their ends. isAnimate stays true so that FixedUpdate plays the scatter and then
    // calls DirectStop.
    manager->workAnimationTime = 0;
    manager->isWakingDeck = false;
    manager->isCircleAnimate = false;
    manager->isOutsideFlying = true;
}

void DanceIniter::Celebrate(const std::array<platform::Node*, 4>& rts,
                            const std::function<void(std::function<void()>)>& raiseFullShield,
                            std::function<void()> hideShields, std::function<void()> onFinished) {
    // One flag per show: whichever end comes first runs the action, the other nothing.
    auto done = std::make_shared<bool>(false);
    // On a tap, onFinished runs at once while the cards still scatter for half a second;
    // DirectStop then calls this again and the flag turns it away. At a natural end isAnimate is
    // already false, so Hide does nothing. The lambda holds a bare this, so the starter must
    // outlive both the shield's action and the manager's callback.
    auto finish = [this, done, hideShields, onFinished] {
        if (*done)
            return;
        *done = true;
        if (hideShields)
            hideShields();
        Hide();
        if (onFinished)
            onFinished();
    };
    if (raiseFullShield)
        raiseFullShield(finish);
    Show(rts, finish);
}

} // namespace table
