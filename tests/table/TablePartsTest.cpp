// The table's moving parts on their own: flights, fan steps, the shake, the
// suit burst, the pulse and the composed card faces.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include "common/PackagedAsset.h"
#include "platform/AssetStore.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"
#include "storage/GameSettings.h"
#include "table/BetweenDistanceCard.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/CardShakerAnim.h"
#include "table/ImageSettings.h"
#include "table/PulsingAlpha.h"
#include "table/SaluteAnimator.h"
#include "table/SmoothMovementManager.h"

using platform::Node;
using platform::Vec2;
using namespace table;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A scene with the flight manager and a few free nodes to fly.
struct Flights {
    // The scene is declared first because the initializer of motion creates its node in it.
    platform::Scene scene{1080, 2340};
    SmoothMovementManager* motion =
        scene.Root().CreateChild("Motion")->AddComponent<SmoothMovementManager>();
    Node* Make(const char* name, Vec2 at) {
        Node* n = scene.Root().CreateChild(name);
        n->SetWorldPosition(at);
        return n;
    }
    // Steps whole frames until at least the given time has passed, so a run may last slightly
    // longer than asked.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame)
            scene.Step(kFrame);
    }
};

} // namespace

TEST(CardFlights, ClearAllMovesLandsEveryFlightInStartOrderWithoutMovingTheCards) {
    Flights f;
    Node* goal = f.Make("Goal", {900, 2000});
    std::vector<int> landed;
    std::vector<Node*> cards;
    for (int id = 1; id <= 3; ++id) {
        cards.push_back(f.Make("Card", {100.0f * id, 100}));
        // The id is captured by value, as the loop variable is gone by the time the callback runs;
        // landed outlives the flights and is taken by reference.
        f.motion->Move(id, *cards.back(), *goal, {0, 0}, [&landed, id] { landed.push_back(id); });
    }
    f.motion->SetMovingSpeed(game::Speed::Deal);
    f.scene.Step(kFrame);
    // One frame into the flight the cards have not been placed on the goal; these positions show
    // whether clearing moves them.
    std::vector<Vec2> where;
    for (Node* c : cards)
        where.push_back(c->WorldPosition());
    f.motion->ClearAllMoves();
    // No frame is stepped after ClearAllMoves, so the landing callbacks must have run inside the
    // call itself.
    EXPECT_EQ(landed, (std::vector<int>{1, 2, 3}));
    for (std::size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(cards[i]->WorldPosition(), where[i]);
    EXPECT_FALSE(f.motion->isMoving());
}

TEST(CardFlights, ASecondMoveOfAFlyingCardTakesOverItsDestinationAndLanding) {
    Flights f;
    Node* card = f.Make("Card", {100, 100});
    Node* first = f.Make("First", {500, 500});
    Node* second = f.Make("Second", {900, 1500});
    int firstLandings = 0, secondLandings = 0;
    f.motion->SetMovingSpeed(game::Speed::Move);
    f.motion->Move(7, *card, *first, {0, 0}, [&] { ++firstLandings; });
    f.scene.Step(kFrame);
    // Uses the same id 7 as the flight under way, which is what makes it a replacement and not a
    // second flight.
    f.motion->Move(7, *card, *second, {0, -90}, [&] { ++secondLandings; });
    EXPECT_EQ(f.motion->cardsOnMoving.size(), 1u) << "still one flight per card";
    f.Run(2.0);
    // The callback of the replaced flight is dropped, not run early; running it would report a
    // landing on a pile the card never reached.
    EXPECT_EQ(firstLandings, 0);
    EXPECT_EQ(secondLandings, 1);
    // The offset is added to the destination: 1500 - 90 = 1410. The exact comparison requires the
    // flight to end on the spot itself and not merely close to it.
    EXPECT_EQ(card->WorldPosition(), (Vec2{900, 1410}));
}

TEST(CardFlights, AFlightChasesAMovingDestinationAndDropsOutWhenANodeIsDestroyed) {
    Flights f;
    Node* card = f.Make("Card", {100, 100});
    Node* goal = f.Make("Goal", {500, 500});
    bool landed = false;
    f.motion->SetMovingSpeed(game::Speed::Hint);
    f.motion->Move(1, *card, *goal, {0, 0}, [&] { landed = true; });
    for (int i = 0; i < 10; ++i) {
        // Ten shifts of 20 take the goal from x 500 to 700. A flight that read its destination
        // only once, at the start, would end at 500.
        goal->SetWorldPosition(goal->WorldPosition() + Vec2{20, 0});
        f.scene.Step(kFrame);
    }
    f.Run(2.0);
    EXPECT_TRUE(landed);
    EXPECT_EQ(card->WorldPosition(), goal->WorldPosition());

    Node* lost = f.Make("Lost", {100, 100});
    bool lostLanded = false;
    f.motion->Move(2, *lost, *goal, {0, 0}, [&] { lostLanded = true; });
    // Destroying the flying node must end its flight without a landing, since the callback would
    // otherwise act for a card that no longer exists.
    lost->Destroy();
    f.Run(0.5);
    EXPECT_FALSE(lostLanded);
    EXPECT_FALSE(f.motion->isMoving());
}

TEST(CardFlights, SolutionProfilesGetFasterAndTheDealIsQuick) {
    // The manager is used without a node or a scene, as the speed profiles need neither.
    SmoothMovementManager m;
    EXPECT_GT(m.ProfileTime(game::Speed::Solution1x), m.ProfileTime(game::Speed::Solution2x));
    EXPECT_GT(m.ProfileTime(game::Speed::Solution2x), m.ProfileTime(game::Speed::Solution3x));
    // 28 cards sent 0.03 s apart: each is most of the way there before three more leave.
    EXPECT_LE(m.ProfileTime(game::Speed::Deal), 0.1f);
    m.SetMovingSpeed(game::Speed::Hint);
    EXPECT_EQ(m.CurrentSpeed(), game::Speed::Hint);
    // Choosing a speed must also replace the time used for moving, not just the reported profile.
    EXPECT_EQ(m.smoothTimeMove, m.speedHint);
}

// ---- fans ------------------------------------------------------------------------------------

TEST(PileFan, StepsTightenAsThePileGrows) {
    struct Case {
        int views;
        bool upright;
        float ratio;
        float closed, open;
    };
    // In the first two rows the step times the number of cards stays constant: 11 * 81 and 20 *
    // 44.55 are both 891, and the closed steps give 180 each. The piles therefore tighten in
    // inverse proportion to their size.
    const Case cases[] = {
        {11, false, 2.17f, -16.3636f, -81.0f}, // lying phone
        {20, false, 2.17f, -9.0f, -44.55f},
        {10, false, 2.17f, -40.0f, -90.0f}, // ten or fewer keep the default steps
        {20, true, 2.17f, -40.0f, -90.0f},  // upright on a tall screen: always the defaults
        {12, true, 1.33f, -40.0f, -90.0f},  // upright 4:3: the limit is 11, yet k = 50 caps it
    };
    CardItem base;
    for (const Case& c : cases) {
        EXPECT_NEAR(base.OffSetChildCard(c.views, true, c.upright, c.ratio), c.closed, 1e-3)
            << c.views;
        EXPECT_NEAR(base.OffSetChildCard(c.views, false, c.upright, c.ratio), c.open, 1e-3)
            << c.views;
    }
}

TEST(PileFan, StepsShrinkOnlyWhenThePileWouldPassTheFreeHeight) {
    struct Case {
        int closed, open;
        float free;
        float factor; // expected shrink of both steps
    };
    // For a free height of 1000, 790 remains after the fixed 210, and 790 / 1320 is about 0.598.
    // The steps become about -23.94 and -53.86, and 6 * 23.94 + 12 * 53.86 again gives 790. The
    // last row has no steps at all, so although 210 exceeds 100 the factor must stay 1 and not
    // come from a division by zero.
    const Case cases[] = {
        {6, 12, 2000, 1.0f},                      // 6*40 + 12*90 + 210 = 1530 fits
        {6, 12, 1530, 1.0f},                      // exactly fits
        {6, 12, 1000, (1000.0f - 210) / 1320.0f}, // shrinks to reach the floor exactly
        {0, 0, 100, 1.0f},                        // one card: nothing to shrink
    };
    for (const Case& c : cases) {
        const FanSteps s = FitFanSteps({-40, -90}, c.closed, c.open, 210, c.free);
        // Both steps share one factor, which keeps the ratio between closed and open cards.
        EXPECT_NEAR(s.closed, -40 * c.factor, 1e-3) << c.free;
        EXPECT_NEAR(s.open, -90 * c.factor, 1e-3) << c.free;
    }
}

// ---- effects ----------------------------------------------------------------------------------

TEST(CardShake, ASecondShakeDoesNotLengthenItAndTheCardComesHome) {
    platform::Scene scene(1080, 2340);
    Node* parent = scene.Root().CreateChild("Pile");
    Node* card = parent->CreateChild("Card");
    card->SetLocalPosition({0, -90});
    auto* shaker = card->AddComponent<CardShakerAnim>();
    shaker->Shake();
    bool moved = false;
    for (int i = 0; i < 6; ++i) { // 0.1 s
        scene.Step(kFrame);
        // The result is accumulated because a shaking card may pass through its resting place on
        // some frames.
        moved = moved || card->LocalPosition() != Vec2{0, -90};
    }
    EXPECT_TRUE(moved);
    // Called 0.1 s into the first shake. Had it started the shake afresh, only 0.067 s of it would
    // have passed at the check below.
    shaker->Shake();
    for (int i = 0; i < 4; ++i) // 0.167 s after the first call
        scene.Step(kFrame);
    EXPECT_FALSE(shaker->shake);
    // Compared exactly with the starting position, so a shake that leaves even a small drift
    // behind fails.
    EXPECT_EQ(card->LocalPosition(), (Vec2{0, -90}));
}

TEST(SuitBurst, ShowsTheSuitsPictureOnlyWithEffectsOnAndRefusesABadSuit) {
    // This object is never handed to the burst, yet its isEffectSet flag is expected to decide
    // whether the burst runs.
    storage::GameSettings settings;
    platform::Scene scene(1080, 2340);
    Node* node = scene.Root().CreateChild("Salute");
    auto* burst = node->AddComponent<SaluteAnimator>();
    burst->suitTextures = {"s0", "s1", "s2", "s3"};
    int sounds = 0;
    burst->playCardFound = [&sounds] { ++sounds; };
    settings.isEffectSet = false;
    burst->Show(2);
    // With effects off the call must have no trace at all: no animation and no sound.
    EXPECT_FALSE(burst->Running());
    EXPECT_EQ(sounds, 0);
    settings.isEffectSet = true;
    burst->Show(2);
    EXPECT_TRUE(burst->Running());
    EXPECT_EQ(burst->ShownTexture(), "s2");
    EXPECT_EQ(sounds, 1);
    // One second of frames must be enough for the burst to end and switch its own node off.
    for (int i = 0; i < 60; ++i)
        scene.Step(kFrame);
    EXPECT_FALSE(burst->Running());
    EXPECT_FALSE(node->ActiveSelf());
    // Four textures allow suits 0 to 3, so 4 is the first bad value. Effects are still on here, so
    // the refusal cannot be confused with the switched-off case.
    EXPECT_THROW(burst->Show(4), std::out_of_range);
}

TEST(Pulse, TurnsAtOneAndAtZero) {
    struct Case {
        float alpha;
        int direction;
        float next;
        int nextDirection;
    };
    // Speed 2 over 0.05 s gives a step of 0.1. At a limit the direction turns before the step is
    // taken, so 1.0 goes to 0.9. An overshoot is not clamped first: 1.02 goes to 0.92.
    const Case cases[] = {
        {0.5f, 1, 0.6f, 1},  {1.0f, 1, 0.9f, -1},  {1.02f, 1, 0.92f, -1},
        {0.0f, -1, 0.1f, 1}, {0.5f, -1, 0.4f, -1},
    };
    for (const Case& c : cases) {
        int dir = c.direction;
        // The direction is passed by reference and updated in place, so it is read back after the
        // call.
        EXPECT_NEAR(PulseStep(c.alpha, dir, 2.0f, 0.05), c.next, 1e-5) << c.alpha;
        EXPECT_EQ(dir, c.nextDirection) << c.alpha;
    }
}

// ---- faces ----------------------------------------------------------------------------------

namespace {

// Parsed once and shared by the tests through a const reference; a test that needs different
// pictures changes a copy.
const ImageSettings& Packaged() {
    static const ImageSettings settings =
        ImageSettings::Parse(testutil::PackagedText(ImageSettings::AssetName));
    return settings;
}

// A card face on a free-standing node without a scene. The picture settings are one shared
// instance, so the Face built last decides which ones are current.
struct Face {
    Node root{"Card"};
    Node* faceNode = root.CreateChild("Face");
    CardImage* face = nullptr;
    explicit Face(const ImageSettings& pictures) {
        // The pictures must be in place before Build, so that the face is put together from the
        // ones given.
        ImageSettings::SetInstance(pictures);
        face = CardImage::Build(root, *faceNode);
    }
    // Puts the packaged pictures back, otherwise a test with altered ones would change the result
    // of the tests after it.
    ~Face() { ImageSettings::SetInstance(Packaged()); }
    // k counts the court cards from zero: 0 is the jack, 1 the queen and 2 the king, which is the
    // rank minus 10.
    bool Court(int style, int k) const {
        return face->cardJQKs[static_cast<std::size_t>(style)]
            .cardsObject[static_cast<std::size_t>(k)]
            ->ActiveSelf();
    }
};

} // namespace

TEST(CardFace, ATenShowsTheLargeSuitAndItsLabel) {
    Face f(Packaged());
    // The arguments are suit, rank and style. Ranks count from zero, so 9 is the ten and takes
    // entry 9 of the numbers.
    f.face->SetCard(1, 9, 0);
    EXPECT_TRUE(f.face->suitMain->GetNode().ActiveSelf());
    EXPECT_EQ(f.face->suitMain->Sprite(), Packaged().cardFaceGroups[0].suitLarge[1]);
    EXPECT_EQ(f.face->suitTextName->GetText(), "10");
    EXPECT_EQ(f.face->suitName->Sprite(), Packaged().cardFaceGroups[0].numbers[9]);
    EXPECT_EQ(f.face->suitName->GetColor(), Packaged().cardFaceGroups[0].colorRed);
    EXPECT_EQ(f.face->iconSuit->Sprite(), Packaged().cardFaceGroups[0].suitSmall[1]);
}

TEST(CardFace, AKingShowsItsStylesCourtPictureOnlyWhereTheStyleHasOne) {
    ImageSettings noKing = Packaged();
    // Leaves 12, the king, out of the second style's list while the first style keeps its own.
    noKing.cardFaceGroups[1].cardsRankHasIcon = {10, 11};
    Face f(noKing);
    f.face->SetCard(3, 12, 0);
    EXPECT_TRUE(f.Court(0, 2));
    EXPECT_FALSE(f.face->suitMain->GetNode().ActiveSelf());
    EXPECT_EQ(f.face->suitName->GetColor(), noKing.cardFaceGroups[0].colorBlack);
    // The same king in a style without a picture for it must fall back to the large suit sign, and
    // the court shown a moment ago must go.
    f.face->SetCard(3, 12, 1);
    EXPECT_FALSE(f.Court(0, 2)) << "switching styles hides the other style's court";
    EXPECT_FALSE(f.Court(1, 2));
    EXPECT_TRUE(f.face->suitMain->GetNode().ActiveSelf());
    f.face->SetCard(3, 11, 1);
    EXPECT_TRUE(f.Court(1, 1)) << "the queen of the style that lists her";
}

TEST(CardFace, EachSuitShowsItsOwnCourtFigure) {
    Face f(Packaged());
    // Every call redraws the same face, so a figure left over from the previous suit would be
    // noticed.
    const auto sprite = [&f](int style, int suit, int rank) {
        f.face->SetCard(suit, rank, style);
        return f.face->cardJQKs[static_cast<std::size_t>(style)]
            .cardsObject[static_cast<std::size_t>(rank - 10)]
            ->GetComponent<platform::Image>()
            ->Sprite();
    };
    for (int style = 0; style < 2; ++style) {
        const CardJQK& courts = Packaged().cardJQKs[static_cast<std::size_t>(style)];
        std::set<std::string> shown;
        for (int rank = 10; rank <= 12; ++rank)
            for (int suit = 0; suit < 4; ++suit) {
                const std::string s = sprite(style, suit, rank);
                EXPECT_EQ(s, courts.Picture(rank - 10, suit)) << style << " " << suit << " " << rank;
                shown.insert(s);
            }
        // Three ranks times four suits make twelve pictures; the set drops duplicates, so a shared
        // figure would bring the size below 12.
        EXPECT_EQ(shown.size(), 12u) << "style " << style << ": twelve figures, none shared";
        // Redrawn as another suit, the same face takes that suit's figure.
        EXPECT_NE(sprite(style, 0, 12), sprite(style, 3, 12));
    }
    // A style with one figure a rank shows it for every suit.
    ImageSettings single = Packaged();
    // Three entries instead of twelve: one for each rank and none for the separate suits.
    single.cardJQKs[0].cardsObject = {"j", "q", "k"};
    // Building this second face replaces the shared picture settings, so the first one is not used
    // after this point.
    Face g(single);
    for (int suit = 0; suit < 4; ++suit) {
        g.face->SetCard(suit, 11, 0);
        EXPECT_EQ(g.face->cardJQKs[0].cardsObject[1]->GetComponent<platform::Image>()->Sprite(),
                  "q");
    }
}

TEST(CardFace, APileBaseRankLeavesTheFaceAsItWas) {
    Face f(Packaged());
    f.face->SetCard(0, 4, 0);
    const std::string mark = f.face->suitName->Sprite();
    // A pile base has neither suit nor rank; -1 must be ignored and not used as an index into the
    // pictures.
    f.face->SetCard(-1, -1, 0);
    EXPECT_EQ(f.face->suitName->Sprite(), mark);
}

TEST(ImageSettingsRecord, ANumberOfTheWrongTypeOrOutOfRangeNamesItsKey) {
    // Each case replaces one value of the packaged record and gives the key the error must name.
    // For the ranks {11, 9} that is entry [1], because 11 is accepted and 9 lies below the range
    // 10 to 12. The good cases show that a colour may list only some of its channels and that
    // three court pictures are enough, while two or five are not.
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* key; ///< nullptr: the value is a good one
    } cases[] = {
        {"/cardFaceGroups/0/colorRed/r", 300, "cardFaceGroups[0].colorRed.r"},
        {"/cardFaceGroups/1/colorBlack/g", -1, "cardFaceGroups[1].colorBlack.g"},
        {"/cardFaceGroups/0/colorRed/b", 1e300, "cardFaceGroups[0].colorRed.b"},
        {"/cardFaceGroups/0/colorRed/a", 254.5, "cardFaceGroups[0].colorRed.a"},
        {"/cardFaceGroups/0/colorRed/r", "red", "cardFaceGroups[0].colorRed.r"},
        {"/cardFaceGroups/0/colorRed", 7, "cardFaceGroups[0].colorRed"},
        {"/cardFaceGroups/0/cardsRankHasIcon", {10, 1e300}, "cardFaceGroups[0].cardsRankHasIcon[1]"},
        {"/cardFaceGroups/0/cardsRankHasIcon", {13}, "cardFaceGroups[0].cardsRankHasIcon[0]"},
        {"/cardFaceGroups/0/cardsRankHasIcon", {11, 9}, "cardFaceGroups[0].cardsRankHasIcon[1]"},
        {"/cardFaceGroups/1/cardsRankHasIcon", {-4294967296LL},
         "cardFaceGroups[1].cardsRankHasIcon[0]"},
        {"/cardFaceGroups/0/offsetSuitLarge/2/x", 1e300, "cardFaceGroups[0].offsetSuitLarge[2].x"},
        {"/cardFaceGroups/0/offsetSuitLarge/0/y", "far", "cardFaceGroups[0].offsetSuitLarge[0].y"},
        {"/cardFaceGroups/0/numbers/3", 7, "cardFaceGroups[0].numbers[3]"},
        {"/background/0", false, "background[0]"},
        {"/cardJQKs/1/cardsObject", {"j", "q", "k", "j2", "q2"}, "cardJQKs[1].cardsObject"},
        {"/cardJQKs/0/cardsObject", {"j", "q"}, "cardJQKs[0].cardsObject"},
        {"/cardJQKs/0/cardsObject", {"j", "q", "k"}, nullptr},
        {"/cardFaceGroups/0/colorRed", {{"r", 0}}, nullptr},
        {"/cardFaceGroups/0/cardsRankHasIcon", {10, 12}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
        // Stays empty when parsing succeeds, so a bad value that slips through fails the searches
        // below.
        std::string error;
        try {
            // Only std::runtime_error is caught. The JSON library's own exceptions do not derive
            // from it, so one that escaped from the parser would fail the test.
            ImageSettings::Parse(testutil::PackagedWith(ImageSettings::AssetName, c.pointer, c.value));
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        if (c.key == nullptr) {
            EXPECT_EQ(error, "");
            continue;
        }
        EXPECT_NE(error.find("ImageSettings asset"), std::string::npos) << error;
        // The quotes make the match exact; without them an error about colorRed.r would also
        // satisfy a case that expects colorRed.
        EXPECT_NE(error.find('"' + std::string(c.key) + '"'), std::string::npos) << error;
    }
}

// Three depths of damage: text that is not JSON, a record with an empty list, and a group with
// most of its entries absent. All must surface as the same exception type, the syntax error
// included.
TEST(ImageSettingsRecord, ADamagedRecordIsAClearError) {
    EXPECT_THROW(ImageSettings::Parse("{ not json"), std::runtime_error);
    EXPECT_THROW(ImageSettings::Parse(R"({"cardFaceGroups": []})"), std::runtime_error);
    EXPECT_THROW(ImageSettings::Parse(R"({"cardFaceGroups": [{"numbers": ["a"]}]})"),
                 std::runtime_error);
}
