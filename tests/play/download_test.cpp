// A game that ships two levels, and a content server with the others.

#include "play/play_test.h"
#include "support/content_server.h"
#include "support/packed_content.h"

namespace play {
namespace {

using namespace testing;
using Fault = support::ContentServer::Fault;

TEST_F(PlayTest, LevelsArriveInTheBackgroundOnceTheServerRecovers) {
    const std::filesystem::path packed = TWO_LEVEL_CONTENT;
    // The server folder is split by application version, so the levels counted and compared below
    // are those for the version under test.
    const std::filesystem::path published = packed / "server/android" / engine::Application::Version();
    support::ContentServer server(packed / "server", "/skipstone");
    options.launch.assetsFolder = packed / "assets";
    options.launch.settings.contentHost = server.Host();
    options.launch.settings.caFile = server.CaFile();
    GivenTutorialDone();
    GivenNoAds();

    const auto playUntil = [this](auto isReached) {
        support::StepUntil([this] { GetDriver().Wait(0.1); }, isReached);
    };
    // Every level of the table but the two that ship, so that a new song changes nothing here.
    const auto serverLevels = std::ranges::distance(std::filesystem::directory_iterator(published / "level"));
    // With no published level, the later checks for zero missing files and for as many arrivals as
    // levels would pass without a download.
    ASSERT_GT(serverLevels, 0);
    // Reads both folders anew at each call. A level counts as missing until a file of the same
    // name lies in the data folder, whatever that file holds.
    const auto missingLevels = [&] {
        return std::ranges::count_if(
            std::filesystem::directory_iterator(published / "level"),
            [&](auto& file) { return !exists(DataFolder() / "Bundles/level" / file.path().filename()); });
    };

    server.SetFault(Fault::ServerError);
    EnterSong("Ode to Joy");
    Step("a level that ships needs no server", R"(
        autoplay
        until GameplayEndUI)");
    Restart();
    Step("one that does not", "tap HomeContent " + ScrollToSong("Minuet in G") + "._buttonStart");
    Step("is waited for", "until LevelLoadingUI");
    playUntil([this] { return IsShown("LevelLoadingUI", "_labelError"); });
    Step("in vain", "tap LevelLoadingUI _buttonCancel \n until HomeUI");

    server.SetFault(Fault::CutShort);
    // The count is captured once, when the lambda is made, so requests from the earlier fault are
    // left out: from 5, the wait ends at 16. These attempts must leave no partial file under a
    // level's name.
    playUntil([&, before = server.Requests().size()] { return server.Requests().size() > before + 10; });
    EXPECT_EQ(missingLevels(), serverLevels);

    server.SetFault(Fault::None);
    const auto isArrival = [](const std::string& line) { return line.ends_with("file download success"); };
    playUntil([&] { return std::ranges::count_if(log.Lines(), isArrival) == serverLevels; });
    EXPECT_EQ(missingLevels(), 0);
    log.TakeErrors();

    // Without a server, the song entered next has to come from the disk.
    server.Stop();
    Restart();
    EnterSong("Minuet in G");
    Step("play what has arrived", R"(
        autoplay
        until GameplayEndUI)");
    // One win before the first restart and one after the second.
    EXPECT_EQ(Save().mainLevel.winLevelCount, 2);
}

}  // namespace
}  // namespace play
