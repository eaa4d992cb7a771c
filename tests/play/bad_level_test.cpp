/*
 * Starts songs whose level data is broken, one fault to each test, and follows the player from the
 * error on the loading screen through a retry back to the home screen. The log has to name the
 * fault, and no level may be reported as entered.
 */
#include "play/play_test.h"

namespace play {
namespace {

using namespace testing;

struct BadLevel {
    const char* name;
    int id;
    const char* song;
    const char* fault;
};

class BadLevelTest : public PlayTest, public WithParamInterface<BadLevel> {};

// The last argument names each test after its fault, so names must be unique and free of spaces.
// The fault text need only be a part of the logged error.
INSTANTIATE_TEST_SUITE_P(, BadLevelTest,
                         Values(BadLevel{"NoStart", 11, "Neon Causeway", "one element named \"Start\""},
                                BadLevel{"NoFinish", 12, "Irish Washerwoman",
                                         "one element named \"FinishJump\""},
                                BadLevel{"UnknownTemplate", 13, "Mountain King", "unknown template id 11"},
                                BadLevel{"FollowEndAlone", 14, "Can-Can", "has no start"},
                                BadLevel{"NoSpeed", 15, "Turkish March", "forwardSpeed is not positive"},
                                BadLevel{"InfiniteNumber", 16, "Comet Tail", "finite"}),
                         [](const auto& info) { return info.param.name; });

TEST_P(BadLevelTest, FailsToLoadAndOffersARetryAndTheWayBack) {
    options.launch.assetsFolder = BAD_LEVEL_ASSETS;
    GivenTutorialDone();
    GivenNoAds();
    // The song is unlocked beforehand so that its start button leads to loading and not to an
    // offer.
    GivenSave([](game::data::GameData& save) { save.mainLevel.levelInfos[GetParam().id].isUnlock = true; });
    const std::string row = ScrollToSong(GetParam().song);
    // Used after the first attempt and again after the retry, which must fail in the same way.
    const auto expectFailure = [&] {
        EXPECT_EQ(drive::StateName(), "LoadLevelState");
        EXPECT_TRUE(IsShown("LevelLoadingUI", "_labelError"));
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(GetParam().fault)));
    };

    Step("start the song", "tap HomeContent " + row + "._buttonStart \n until LevelLoadingUI \n wait 1");
    expectFailure();
    Step("try again", "tap LevelLoadingUI _buttonRetry \n wait 1");
    expectFailure();
    Step("go back", "tap LevelLoadingUI _buttonCancel \n until HomeUI \n wait 1");
    EXPECT_THAT(Screens(), ElementsAre("HomeUI"));
    EXPECT_THAT(Events("Level_In"), IsEmpty());
    // The home screen's preview of the song meets the same fault.
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr(GetParam().fault)));
}

}  // namespace
}  // namespace play
