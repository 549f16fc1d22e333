// The campfire: its choices for the visit, the rest and the other actions, its entry bonuses, the watched ad,
// and a language switch that must not give a used action back.
#include "NodeWindowsFixture.h"

#include "cards/SkillDescOverwriteUnit.h"

namespace nodes {
namespace {

// Expected labels are built with the game's own colour helpers, so a change of the markup does not
// break the tests.
std::string Yellow(const char* text) {
    return SkillDescOverwriteUnit::GetYellowText(text);
}
std::string Red(const char* text) {
    return SkillDescOverwriteUnit::GetRedText(text);
}

class Campfire : public NodeWindows {
protected:
    void SetUp() override {
        // The base has to run first: the window instances are looked up right after it.
        NodeWindows::SetUp();
        campfire = WindowsCampfire::Instance;
        picker = WindowsSelectHeros::Instance;
    }
    // The widget of the first action of a kind (the rest, the strength point, the removal).
    UICampfireAction& Action(int actionId, int attrId = 0) {
        // Both ids have to match, because the rest and the strength point share one action id and
        // differ only in the attribute.
        for (const auto& action : campfire->actions)
            if (action->actionId == actionId && action->attrId == attrId) return *action;
        // A reference has to be returned even when nothing matches, so the test is marked failed
        // and goes on with the first action. The list must not be empty.
        ADD_FAILURE() << "no action " << actionId;
        return *campfire->actions.front();
    }
    UICampfireAction& Rest() { return Action(Action4Campfire::Campfire_Action_AddAttr, AttrConstan::HP); }
    UICampfireAction& Removal() { return Action(Action4Campfire::Campfire_Action_DelCard); }
    std::string Title() const { return TextOf(campfire->title); }

    WindowsCampfire* campfire = nullptr;
    WindowsSelectHeros* picker = nullptr;
};

TEST_F(Campfire, OneChoiceIsUsedByARestAndThenEveryActionIsRefused) {
    const auto way = Way(WayType::Campfire);
    campfire->Open(way);
    EXPECT_EQ(Title(), "en Campfire (en 1 left)");
    EXPECT_EQ(TextOf(Rest().text), Yellow("en Rest 30% en HP"));

    // A click only opens the hero picker. The choice is spent when a hero is picked.
    Rest().Click();
    ASSERT_TRUE(picker->IsOpen());
    picker->OnSelectHero(0);
    // The knight comes in with 20 hit points, and the rest adds 15.
    EXPECT_EQ(HeroAttr(kKnight, AttrConstan::HP), 35);
    EXPECT_EQ(Title(), "en Campfire (en 0 left)");
    EXPECT_TRUE(Rest().isSell);

    // The removal itself is unused, so the refusal comes from the count of choices, and it comes
    // before the picker opens.
    Removal().Click();
    EXPECT_TRUE(TipShows("en No choices left"));
    EXPECT_FALSE(picker->IsOpen());

    campfire->Close();
    EXPECT_FALSE(campfire->IsOpen());
    // Closing the window is what marks the node used and brings the map back.
    EXPECT_TRUE(way->isUsed);
    EXPECT_TRUE(MapShown());
}

TEST_F(Campfire, AWatchedAdAddsAChoiceAndTheOfferGoes) {
    campfire->Open(Way(WayType::Campfire));
    // The only choice is spent first, so the one left after the ad can only come from the ad.
    Rest().Click();
    picker->OnSelectHero(1);
    campfire->CloseAdPanel();
    EXPECT_FALSE(campfire->adPanel->activeSelf());
    EXPECT_EQ(Title(), "en Campfire (en 1 left)");
    // AllowSelect speaks for the whole visit; the rest stays used and is refused on its own below.
    EXPECT_TRUE(campfire->AllowSelect());

    Rest().Click();  // used: nothing
    EXPECT_FALSE(picker->IsOpen());
    Action(Action4Campfire::Campfire_Action_AddAttr, AttrConstan::Strength).Click();
    ASSERT_TRUE(picker->IsOpen());
    picker->OnSelectHero(1);
    EXPECT_EQ(HeroAttr(kMage, AttrConstan::Strength), 1);

    // The next visit starts afresh with its offer back.
    campfire->Open(Way(WayType::Campfire));
    EXPECT_TRUE(campfire->adPanel->activeSelf());
    EXPECT_FALSE(Rest().isSell);
    EXPECT_EQ(Title(), "en Campfire (en 1 left)");
}

TEST_F(Campfire, TheAdOfferFollowsTheLoadAndAWatchedAdAddsAChoiceOnce) {
    campfire->Open(Way(WayType::Campfire));
    // One frame runs the window's update, which sets the spinner from the state of the ad.
    Tick();
    EXPECT_TRUE(campfire->spinner->activeSelf()) << "the ad still loads";
    SettleAds();
    EXPECT_FALSE(campfire->spinner->activeSelf()) << "the ad is ready";
    campfire->PlayAd();
    SettleAds();
    EXPECT_FALSE(campfire->adPanel->activeSelf());
    // The visit starts with one choice and the reward makes it two. It is the total that grows,
    // while the used count stays.
    EXPECT_EQ(campfire->totalCount, 2);
    campfire->PlayAd();  // the offer is gone: no second reward this visit
    SettleAds();
    EXPECT_EQ(campfire->totalCount, 2);
}

TEST_F(Campfire, AnAdThatFailsToLoadShowsTheTipWhileTheOfferIsUp) {
    // Set before the window opens, since the visit asks for the ad.
    ads->SetDefaults(engine::LocalAdService::LoadOutcome::Fail, engine::LocalAdService::ShowOutcome::Complete);
    campfire->Open(Way(WayType::Campfire));
    // The loader retries a few times before it gives up.
    for (int frame = 0; frame < 1000 && !TipShows("en No ad"); ++frame)
        Tick();
    EXPECT_TRUE(TipShows("en No ad"));
    EXPECT_TRUE(campfire->IsOpen());
    // A failed load costs nothing: the visit goes on with its one choice.
    EXPECT_EQ(campfire->totalCount, 1);
}

TEST_F(Campfire, EntryBonusesComeOnEveryOpeningBeforeAnyChoice) {
    // The bonuses are ordinary entries of the player's attributes and must be there before Open,
    // which applies them.
    run->playerData->playerAttrDict.insert_or_assign(AttrConstan::ME_Buff_AddHPIntoCampfire, 5.0f);
    run->playerData->playerAttrDict.insert_or_assign(AttrConstan::ME_Buff_AddGoldIntoCampfire, 7.0f);
    run->playerData->playerAttrDict.insert_or_assign(AttrConstan::ME_Buff_AllAddStrIntoCampfire, 2.0f);
    campfire->Open(Way(WayType::Campfire));
    // 20 hit points plus the bonus of 5, for both heroes and before any action is chosen.
    EXPECT_EQ(HeroAttr(kKnight, AttrConstan::HP), 25);
    EXPECT_EQ(HeroAttr(kMage, AttrConstan::HP), 25);
    EXPECT_EQ(HeroAttr(kMage, AttrConstan::Strength), 2);
    // 100 gold plus 7. The second opening adds 7 more for 114, so calling Open again pays again.
    EXPECT_EQ(Gold(), 107);
    campfire->Open(Way(WayType::Campfire));
    EXPECT_EQ(HeroAttr(kKnight, AttrConstan::HP), 30);
    EXPECT_EQ(Gold(), 114);
}

TEST_F(Campfire, AForbiddenRestIsMarkedAndIgnoredWhileTheOtherActionsStay) {
    // Works as a flag: its presence with the value 1 blocks the rest alone.
    run->playerData->playerAttrDict.insert_or_assign(AttrConstan::ME_Buff_CannotRest, 1.0f);
    campfire->Open(Way(WayType::Campfire));
    EXPECT_EQ(TextOf(Rest().text), Red("en Cannot rest"));
    Rest().Click();
    EXPECT_FALSE(picker->IsOpen());
    Removal().Click();
    EXPECT_TRUE(picker->IsOpen());
}

TEST_F(Campfire, ARemovalLeftWithoutAPickUsesNoChoice) {
    campfire->Open(Way(WayType::Campfire));
    Removal().Click();
    // For a removal, picking the hero only opens that hero's deck. Nothing is counted until a card
    // is picked, so leaving the list costs nothing.
    picker->OnSelectHero(0);
    EXPECT_TRUE(CardGameBattleUIManager::Instance->windowsPile->gameObject().activeSelf());
    EXPECT_EQ(campfire->selectCount, 0);
    EXPECT_FALSE(Removal().isSell);
    // The pick in the deck list calls the action back.
    picker->Action();
    // The callback is where the choice is counted and the action marked used, both in the same
    // step.
    EXPECT_EQ(campfire->selectCount, 1);
    EXPECT_TRUE(Removal().isSell);
}

TEST_F(Campfire, ALanguageSwitchRewritesTheLabelsButKeepsWhatWasUsed) {
    data.SwitchLanguage(LanguageType::German);  // before any visit: nothing to show, nothing breaks
    data.SwitchLanguage(LanguageType::English);
    campfire->Open(Way(WayType::Campfire));
    // The second choice matters for the last check: with one choice left, a refused rest can only
    // be due to its own used mark.
    campfire->CloseAdPanel();  // two choices
    Rest().Click();
    picker->OnSelectHero(0);
    data.SwitchLanguage(LanguageType::German);
    // The switch writes every label again, so the used state has to live in isSell and not in the
    // text.
    EXPECT_TRUE(Rest().isSell);
    EXPECT_EQ(TextOf(Rest().text), Red("de Used"));
    // Two choices less the one rest: the counts survive the switch as well.
    EXPECT_EQ(Title(), "de Campfire (de 1 left)");
    EXPECT_EQ(TextOf(Removal().text), Yellow("de Remove a card"));
    Rest().Click();
    EXPECT_FALSE(picker->IsOpen()) << "a rest already taken this visit stays taken";
}

}  // namespace
}  // namespace nodes
