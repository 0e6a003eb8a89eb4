// The table's looks: every face style, card back and background drawn on a
// dealt table and a table in the middle of a game, written as pictures beside
// the test program (artifacts/table/) to be looked at; and the face switch
// redrawing every shown card at once.

#include "TableFixture.h"

#include "engine/Solitaire.h"
#include "platform/ui/Image.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/ImageSettings.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <fmt/format.h>

using namespace tabletest;
using table::CardItem;

TEST(TableLook, SwitchingTheFaceStyleRedrawsEveryShownCardAtOnce) {
    TableFixture t;
    CardItem* hidden = t.View().tableuStacks[6]->getChildestCard();
    const std::string oldMark =
        hidden->GetNode().GetComponent<table::CardImage>()->suitName->Sprite();
    hidden->GetNode().SetActive(false);
    t.settings.visualCardFacesSet = 1;
    t.View().ChangeCardFace();
    const auto& large = table::ImageSettings::Instance().cardFaceGroups[1];
    for (const auto& [id, card] : t.View().cardsOnStage) {
        if (card->isRoot || card == hidden)
            continue;
        EXPECT_EQ(card->GetNode().GetComponent<table::CardImage>()->suitName->Sprite(),
                  large.numbers[static_cast<std::size_t>(card->Rank - 1)])
            << id;
    }
    EXPECT_EQ(hidden->GetNode().GetComponent<table::CardImage>()->suitName->Sprite(), oldMark)
        << "a hidden card keeps its old face until it is redrawn";
}

TEST(TableLook, PicturesOfEveryFaceStyleBackAndBackground) {
    TableFixture t;
    const auto& pictures = table::ImageSettings::Instance();
    for (std::size_t style = 0; style < pictures.cardFaceGroups.size(); ++style) {
        t.settings.visualCardFacesSet = static_cast<int>(style);
        t.View().ChangeCardFace();
        ASSERT_TRUE(t.harness.Screenshot(ArtifactDir() / fmt::format("face_style_{}.png", style)));
    }
    t.settings.visualCardFacesSet = 0;
    t.View().ChangeCardFace();
    for (std::size_t back = 0; back < pictures.cardbackHiResolurion.size(); ++back) {
        t.settings.visualCardBacksSet = static_cast<int>(back);
        t.settings.visualPlayBackgroundSet =
            static_cast<int>(back % pictures.backgroundPortrait.size());
        t.View().UpdateViewSettings();
        t.Settle(0.5);
        const std::string want = pictures.cardbackHiResolurion[back];
        EXPECT_EQ(t.View().stockStack->childCard()->backImage->Sprite(), want);
        ASSERT_TRUE(t.harness.Screenshot(ArtifactDir() /
                                         fmt::format("back_{}_background_{}.png", back, back)));
    }
}

TEST(TableLook, PictureOfATableInTheMiddleOfAGame) {
    TableFixture t("phone", false);
    // A few moves the engine suggests and a few draws, as a player would make them.
    for (int step = 0; step < 8; ++step) {
        int card = 0, target = 0;
        if (step % 2 == 0 && t.FindTableauMove(card, target))
            t.TapVisiblePart(card);
        else
            t.TapItem(t.View().stockStack->Id);
        t.Settle();
        ASSERT_EQ(Drift(t.View(), t.Engine()), "") << "step " << step;
    }
    ASSERT_TRUE(t.harness.Screenshot(ArtifactDir() / "mid_game_upright.png"));
    t.harness.Host().TurnDevice();
    t.harness.StepFrames(3);
    t.Settle();
    EXPECT_EQ(Misplaced(t.View()), "");
    ASSERT_TRUE(t.harness.Screenshot(ArtifactDir() / "mid_game_lying.png"));
}

// Cards hidden under a card lying exactly on them are not drawn; the moment the card on top
// moves off (a shake, a draw) the one below shows again.
TEST(TableLook, OnlyCardsHiddenUnderAnotherAreSkipped) {
    TableFixture t;
    CardItem* stock = t.View().stockStack;
    CardItem* top = stock->getChildestCard();
    ASSERT_NE(top, stock);
    CardItem* below = top->parentCard;
    ASSERT_NE(below, stock);
    EXPECT_TRUE(below->covered());
    EXPECT_FALSE(top->covered());
    EXPECT_TRUE(top->backImage->GetNode().ActiveSelf());
    EXPECT_EQ(Unseen(t.View()), "");

    t.View().ShakeCard(top);
    t.harness.StepFrames(2);
    EXPECT_FALSE(below->covered()) << "the shaken top card uncovers the one below";
    EXPECT_TRUE(below->backImage->GetNode().ActiveSelf());
    t.Settle();
    EXPECT_TRUE(below->covered());

    t.TapItem(stock->Id);
    t.harness.StepFrames(1);
    EXPECT_FALSE(below->covered()) << "the new stock top shows at once";
    EXPECT_EQ(Unseen(t.View()), "");
    t.Settle();
    EXPECT_EQ(Unseen(t.View()), "");
}
