/*
 * Plays through the shop page as a player would, tapping cards and then checking the save, the
 * coins, the logged events and what is shown. Coins are given before the shop is opened, and cards
 * are addressed by id through Role and Theme, which turn the id into a place in the list. Previews
 * reads which models have been made and which one shows. The two purchase tests end by starting
 * the game again, to prove that what was bought and chosen has been kept.
 */
#include "play/reward_test.h"

namespace play {
namespace {

using namespace testing;

class ShopTest : public RewardTest {
protected:
    /// Tall enough to show every card without scrolling.
    ShopTest() { options.launch.windowSize = {270, 780}; }

    void OpenShop() {
        ReachHome();
        SwitchToPage(0);
    }

    void SwitchToPage(int index) {
        Tap("HomeUI", "_tabs[" + std::to_string(index) + "]");
        // The ads are closed between two waits, so the page has another half second to settle
        // before the test touches it.
        Step("let the page slide in", "wait 0.2 \n close-ads \n wait 0.5");
    }

    /// The cards stand in the order of their ids.
    static std::string Role(int id, const std::string& field) { return Card("RoleItem", id, field); }
    static std::string Theme(int id, const std::string& field) { return Card("ThemeItem", id, field); }

    /// The names of the previews that have been made, with a star after the one that shows.
    static std::vector<std::string> Previews(std::string_view parent) {
        std::vector<std::string> names;
        for (const auto& preview : drive::FindTarget(*drive::FindScreen("ShopContent"), parent).Children())
            names.push_back(preview->Name() + (preview->IsActiveSelf() ? "*" : ""));
        return names;
    }

private:
    static std::string Card(const std::string& kind, int id, const std::string& field) {
        // Ids start at 1 and list places at 0, so role 4 with the field _selectFrame becomes
        // RoleItem[3]._selectFrame.
        return kind + "[" + std::to_string(id - 1) + "]." + field;
    }
};

TEST_F(ShopTest, EachRoleOffersTheOneButtonThatFits) {
    OpenShop();
    // One card stands for each state: in use, owned, unlocked by an ad, priced in coins, and
    // earned by a mission. ElementsAre with a single caption also fails if a second button shows
    // its text.
    const std::pair<int, const char*> captions[] = {
        {1, "In use"}, {2, "Select"}, {3, "Unlock"}, {4, "150"}, {9, "Mission"}};
    for (const auto& [id, caption] : captions)
        EXPECT_THAT(Texts("ShopContent", Role(id, "_bottomGo")), ElementsAre(caption)) << id;
    EXPECT_THAT(Texts("ShopContent", Role(8, "_clickButton")), UnorderedElementsAre("hot", "+25%"));

    Tap("ShopContent", Role(9, "_unlockButtonMission"));
    Step("read the tip", "until ToastUI");
    // Tapping the mission button brings up a tip and unlocks nothing, so the list still holds the
    // two roles owned from the start.
    EXPECT_THAT(Save().player.unlockRoles, ElementsAre(1, 2));
}

TEST_F(ShopTest, RolesAreBoughtEarnedAndChosenForGood) {
    GivenCoins(200);
    OpenShop();

    // The second tap must not charge again: 200 coins less one price of 150 leaves 50.
    DoubleTap("ShopContent", Role(4, "_unlockButtonCoin"));
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Save().player.currentRoleId, 4);
    EXPECT_TRUE(IsShown("ShopContent", Role(4, "_chooseButtonGo")));
    EXPECT_FALSE(IsShown("ShopContent", Role(4, "_lockTagGo")));
    EXPECT_FALSE(IsShown("ShopContent", Role(1, "_selectFrame")));

    // The 50 coins left do not cover this role, so the coin offer opens instead of a purchase.
    Tap("ShopContent", Role(6, "_unlockButtonCoin"));
    Step("be offered coins", "until GetCoinUI \n tap GetCoinUI _buttonClose \n wait 0.5");
    AbandonAd("ShopContent", Role(3, "_unlockButtonAds"));
    EXPECT_THAT(Save().player.unlockRoles, ElementsAre(1, 2, 4));

    WatchAd("ShopContent", Role(3, "_unlockButtonAds"));
    EXPECT_EQ(Save().player.currentRoleId, 3);
    Tap("ShopContent", Role(4, "_selectButton"));

    const auto gains = Events("Skin_Get");
    // Two gains are logged, one for coins and one for the ad; choosing role 4 again adds none.
    ASSERT_THAT(gains, SizeIs(2));
    EXPECT_EQ(At(gains[0], "CType"), "Gold");
    EXPECT_EQ(At(gains[1], "CType"), "AD");
    EXPECT_EQ(At(gains[1], "SkinNum").AsInt(), 4);

    Stop();
    OpenShop();
    EXPECT_EQ(Coins(), 50);
    // Roles are kept in the order they were gained, so 3 comes after 4.
    EXPECT_THAT(Save().player.unlockRoles, ElementsAre(1, 2, 4, 3));
    EXPECT_TRUE(IsShown("ShopContent", Role(4, "_selectFrame")));
    EXPECT_THAT(Previews("_preRoleParent"), ElementsAre("Role04*"));
}

TEST_F(ShopTest, ThemesAreBoughtEarnedAndChosenForGood) {
    GivenCoins(250);
    OpenShop();
    Tap("ShopContent", "_themeTab");

    Tap("ShopContent", Theme(3, "_unlockButtonCoin"));
    Step("be offered coins", "until GetCoinUI");
    // The click is logged even though the coins fall short.
    EXPECT_THAT(Events("Scene_Unlcok_Click"), SizeIs(1));
    WatchAd("GetCoinUI", "_buttonAd");
    Step("take the coins back to the shop", "wait 3 \n tap GetCoinUI _buttonClose \n wait 0.5");
    Tap("ShopContent", Theme(3, "_unlockButtonCoin"));
    // The ad's reward added to the 250 coins pays the price exactly.
    EXPECT_EQ(Coins(), 0);
    // Theme 2 has not been tapped yet, so no preview of it exists.
    EXPECT_THAT(Previews("_preThemeParent"), ElementsAre("Preview01", "Preview03*"));
    EXPECT_TRUE(IsShown("ShopContent", Theme(3, "_chooseButtonGo")));

    AbandonAd("ShopContent", Theme(2, "_unlockButtonAds"));
    EXPECT_THAT(Save().player.unlockThemes, ElementsAre(1, 3));
    WatchAd("ShopContent", Theme(2, "_unlockButtonAds"));
    EXPECT_EQ(Save().player.currentThemeId, 2);
    Tap("ShopContent", Theme(3, "_selectButton"));
    EXPECT_THAT(Events("Scene_Get"), SizeIs(2));

    Restart();
    EXPECT_THAT(Save().player.unlockThemes, ElementsAre(1, 3, 2));
    EXPECT_EQ(Save().player.currentThemeId, 3);
}

TEST_F(ShopTest, ATapOnlyPreviewsAndTheNextVisitStartsAfresh) {
    OpenShop();
    Tap("ShopContent", Role(5, "_clickButton"));
    Tap("ShopContent", "_themeTab");
    Tap("ShopContent", Theme(2, "_clickButton"));
    EXPECT_THAT(Previews("_preRoleParent"), ElementsAre("Role01", "Role05*"));
    EXPECT_THAT(Previews("_preThemeParent"), ElementsAre("Preview01", "Preview02*"));

    SwitchToPage(1);
    SwitchToPage(0);
    // Coming back shows the chosen role again, while the preview made for role 5 is kept, hidden,
    // for later.
    EXPECT_THAT(Previews("_preRoleParent"), ElementsAre("Role01*", "Role05"));
    EXPECT_THAT(Previews("_preThemeParent"), ElementsAre("Preview01*", "Preview02"));

    // The cards are back in their places, and each is hooked once.
    Tap("ShopContent", Role(2, "_selectButton"));
    EXPECT_EQ(Save().player.currentRoleId, 2);
    // A button hooked again on the second visit would log this event twice for one tap.
    EXPECT_THAT(Events("Skin_Use"), SizeIs(1));
}

}  // namespace
}  // namespace play
