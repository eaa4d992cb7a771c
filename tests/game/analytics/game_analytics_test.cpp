/*
 * Compares analytics calls with the records they leave, each written as an event name followed by
 * its properties as JSON. The first test covers how values are spelled in the product events. The
 * others drive the start-up of the app analytics and attribution services, where events or
 * properties are dropped depending on what came before.
 */
#include "game/analytics/game_analytics.h"

#include "engine/services/app_analytics.h"
#include "engine/services/attribution_service.h"
#include "game/analytics/firebase_log_event.h"
#include "game/analytics/sdk_initializers.h"
#include "support/analytics.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using namespace game::analytics;
using namespace game::config;
using support::AnalyticsRecords;
using testing::ElementsAre;

using GameAnalyticsTest = support::WorldTest;

TEST_F(GameAnalyticsTest, EnumerationsGoAsNamesOrNumbersAsTheReportsExpect) {
    using Level = GameAnalytics::Level;
    // The level set here is put in front of the properties of Level_Quit. It is unset before the
    // next event, which is why no later record carries LevelID.
    GameAnalytics::SetSuperPropertyLevel(4, "Song");
    // Search goes out by name but Settle as the number 2, and the closing true becomes the mode
    // Endless. The float 12.3f is written as 12.3, without the digits that widening it to double
    // would show.
    Level::LevelQuit(Level::EnterLevelType::Search, 1, Level::QuitLevelType::Settle, 2, 3, 12.3f, true);
    GameAnalytics::UnsetSuperPropertyLevel();
    GameAnalytics::UI::HomeTabClick(3);
    GameAnalytics::MusicList::Show(7, "Air", LevelTagType::Hot, false, LevelUnlockType::Coin);
    // The song is unlocked this time, so Lock_Status says Unlocked and the unlock type, Coin, is
    // left out.
    GameAnalytics::MusicList::Click(7, "Air", LevelTagType::Hot, true, LevelUnlockType::Coin);
    GameAnalytics::Shop::RoleUse(2, 9, GameAnalytics::Shop::UsePage::LevelReady);
    GameAnalytics::Shop::ThemeStyleUse(2);

    EXPECT_THAT(
        AnalyticsRecords(),
        ElementsAre(R"(Level_Quit {"LevelID":4,"LevelName":"Song","InType":"Search","Star":1,"Type":2,)"
                    R"("Times":2,"Energy":3,"Duration":12.3,"Mode":"Endless"})",
                    R"(Home_Tab_Click {"Tab":"Unknown"})",
                    R"(Song_Show {"Song_id":7,"Song_Name":"Air","Ctype":"Hot","Lock_Status":"Coin"})",
                    R"(Song_Click {"Song_id":7,"Song_Name":"Air","Ctype":"Hot","Lock_Status":"Unlocked"})",
                    R"(Skin_Use {"SkinNum":2,"CType":"Normal","Skin":"Theme_9","Page":"LevelReady"})",
                    R"(Skin_Use {"Scene":"2","IsTry":false})"));
}

TEST_F(GameAnalyticsTest, AppEventsAreDroppedUntilTheServiceIsReady) {
    int readyCalls = 0;
    FirebaseInitializer::onInitialized.Add([&] { ++readyCalls; });
    FirebaseInitializer::Initialize("player");
    FirebaseLogEvent::LogEvent("early");
    // Initialize does not report readiness within the call; that takes a Step. The event logged in
    // between is lost rather than kept for later.
    EXPECT_EQ(readyCalls, 0);

    Step();
    // A handler added after the service is ready is called at once, which makes two calls: one
    // from the Step and one from here.
    FirebaseInitializer::onInitialized.Add([&] { ++readyCalls; });
    FirebaseLogEvent::LogEvent("late", "value", 0.5);
    EXPECT_EQ(readyCalls, 2);
    EXPECT_THAT(AnalyticsRecords("app"), ElementsAre(R"(late {"value":0.5})"));
}

TEST_F(GameAnalyticsTest, AFailedDependencyCheckLeavesAppAnalyticsOff) {
    struct Missing : AppAnalytics {
        void CheckDependencies(Action<DependencyStatus> answer) override {
            // The answer comes within the call, so the test needs no Step before it reads the
            // error.
            answer(DependencyStatus::UnavailableMissing);
        }
        void SetUserId(std::string_view) override { ADD_FAILURE(); }
        void SetCrashReporterUserId(std::string_view) override { ADD_FAILURE(); }
        void LogEvent(std::string_view, const AnalyticsProperties&) override { ADD_FAILURE(); }
    };
    AppAnalytics::Install(std::make_unique<Missing>());

    FirebaseInitializer::Initialize("player");
    FirebaseLogEvent::LogEvent("lost");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("UnavailableMissing")));
}

TEST_F(GameAnalyticsTest, AnEmptyAttributionSetsOnlyTheCostAndThatOnce) {
    AdjustInitializer::OnAttributionChanged({.costCurrency = "EUR"});
    AdjustInitializer::OnAttributionChanged({.costAmount = 2, .costCurrency = "USD"});
    // The first call sends the cost even though the amount is 0, and no other field. The second,
    // with 2 USD, adds no record.
    EXPECT_THAT(AnalyticsRecords("product", "user_set_once"),
                ElementsAre(R"({"CostAmount":0,"CostCurrency":"EUR"})"));
}

}  // namespace
