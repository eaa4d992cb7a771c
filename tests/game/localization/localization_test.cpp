/*
 * Pins down how language text is parsed, looked up and switched. A manager is given text under a
 * language name and then told to change to that language, after which lookups answer with the text
 * or with a bracketed marker.
 */
#include "game/localization/localization_manager.h"
#include "support/analytics.h"
#include "support/world_test.h"

namespace {

using game::localization::LocalizationManager;
using testing::ElementsAre;
using testing::Pair;

using LocalizationTest = support::WorldTest;

TEST_F(LocalizationTest, ALineIsSplitAtItsFirstEqualsSignAndNotTrimmed) {
    // The first equals sign separates, so a gets 1=2, and the spaces around the sign stay in b's
    // key and value. Lines without a sign drop out, and a written backslash-n becomes a line
    // break.
    EXPECT_THAT(LocalizationManager::Parse("a=1=2\r\n\r\nno entry\nb = two\\nlines\nc="),
                ElementsAre(Pair("a", "1=2"), Pair("b ", " two\nlines"), Pair("c", "")));
    EXPECT_THROW(LocalizationManager::Parse(""), std::invalid_argument);

    LocalizationManager manager("");
    // A key that occurs twice fails the whole load.
    EXPECT_THROW(manager.LoadFromString("English", "a=1\na=2"), std::invalid_argument);
    EXPECT_FALSE(manager.IsLoaded("English"));
}

TEST_F(LocalizationTest, AGapShowsAsAMarker) {
    LocalizationManager manager("");
    manager.LoadFromString("English", "left={0} left\nsecond={1}\nempty=");
    // Loading a language does not select it.
    EXPECT_EQ(manager.GetString("left"), "[Missing Language]");

    manager.ChangeLanguage("English");
    EXPECT_EQ(manager.GetStringFormat("left", 3), "3 left");
    EXPECT_EQ(manager.GetString("right"), "[Missing Key]");
    EXPECT_EQ(manager.GetString("empty"), "[Missing Text]");
    // {1} asks for a second argument where one is given.
    EXPECT_EQ(manager.GetStringFormat("second", 3), "[Format Error]");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::StartsWith("[Localization] format <second>-<{1}> error : ")));
}

TEST_F(LocalizationTest, OnlyARealChangeIsReported) {
    LocalizationManager manager("");
    int changes = 0;
    manager.onLanguageChange.Add([&](const std::string&) { ++changes; });
    manager.ChangeLanguage("English");
    manager.ChangeLanguage("English");

    EXPECT_EQ(changes, 1);
    EXPECT_THAT(support::AnalyticsRecords(), ElementsAre(R"(Language_Change {"After_Language":"English"})"));
}

}  // namespace
