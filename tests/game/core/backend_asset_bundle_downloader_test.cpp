/*
 * Runs the background downloader against a content server that first fails and then works, and
 * follows it by counting lines in the log. The backend moves on only when Update is called, and
 * its waiting time passes only through Run, so the test decides when each retry may begin.
 */
#include "game/core/backend_asset_bundle_downloader.h"

#include "engine/host/settings.h"
#include "game/core/streaming_assets_file_map.h"
#include "game/core/url_constant.h"
#include "support/content_server.h"
#include "support/packed_content.h"
#include "zelkan/asset/asset_bundle_downloader_default.h"
#include "zelkan/routine/coroutine_updater.h"

namespace {

using namespace engine;
using namespace game;
using namespace testing;
using Fault = support::ContentServer::Fault;

using BackgroundDownloadThreadTest = support::WorldTest;

TEST_F(BackgroundDownloadThreadTest, FetchesMissingLevelsThreeAtATimeAndRetriesEveryFiveSeconds) {
    support::ContentFiles files;
    std::vector<std::string> maps = {"Level/L7/Another"};
    for (int i = 1; i <= 7; ++i) files[maps.emplace_back(fmt::format("Level/L{}/Map", i)) + ".txt"] = "map";
    // Two of the seven levels ship, which leaves five to fetch. Level/L7/Another has no file, but
    // shares the bundle of its folder with Level/L7/Map.
    const support::PackedContent content(files, 2);
    support::ContentServer server(content.Server(), "/skipstone");
    EXPECT_EQ(URLConstant::URL_ASSET_BUNDLE_DOWNLOAD(), "");
    // The download address is empty until the host is set, so this has to come before the
    // downloader is built with that address.
    Settings::Get().contentHost = server.Host();
    Settings::Get().caFile = server.CaFile();
    Application::SetAssetsFolder(content.Assets());

    const auto downloader = std::make_shared<zelkan::asset::AssetBundleDownloaderDefault>(
        content.Bundles(), Application::DataFolder() / "Bundles", StreamingAssetsFileMap::FILE_MAPS(),
        URLConstant::URL_ASSET_BUNDLE_DOWNLOAD(), zelkan::routine::CoroutineUpdater::Get("Downloads"));
    BackendAssetBundleDownloader backend(downloader, "ab");
    const auto logged = [&](std::string_view step) {
        return std::ranges::count_if(log.Lines(),
                                     [&](const std::string& line) { return line.ends_with(step); });
    };
    // Game time stands still meanwhile, however long the network takes.
    const auto waitFor = [&](std::string_view step, int count) {
        support::StepUntil(
            [&] {
                backend.Update();
                world.Step(0);
            },
            [&] { return logged(step) == count; });
        backend.Update();
    };

    server.SetFault(Fault::ServerError);
    backend.Start(maps);
    // Asking for the same maps again adds no requests: the counts below stay those of five
    // bundles.
    backend.Start(maps);
    backend.Update();
    backend.Update();
    EXPECT_EQ(logged("request start"), 3);
    waitFor("500", 5);

    server.SetFault(Fault::None);
    // After 4.9 seconds the count is still 5; 0.2 more make 5.1, and the next three requests bring
    // it to 8.
    Run(4.9);
    backend.Update();
    EXPECT_EQ(logged("request start"), 5);
    Run(0.2);
    backend.Update();
    EXPECT_EQ(logged("request start"), 8);
    waitFor("file download success", 5);

    Run(6);
    backend.Update();
    // Five failed requests and five good ones make 10; six more seconds bring no new request for a
    // bundle that is there.
    EXPECT_EQ(logged("request start"), 10);
    for (const std::string& map : maps)
        EXPECT_TRUE(downloader->IsBundleReady(backend.GetBundleNameOfAssetPath(map)));
    EXPECT_THROW(backend.GetBundleNameOfAssetPath("Map"), std::invalid_argument);
}

}  // namespace
