/*
 * Drives the bundle downloader against a local HTTPS server that can be told to misbehave. One
 * level ships with the application and the other lies on the server alone, so requests for it go
 * through a hash check, a download and a write into a temporary folder. Work advances while the
 * fixture steps the world. Tests judge the outcome by the request's result, the logged steps, the
 * file with its recorded hash, and the requests that reached the server.
 */
#include "engine/bundle/shipped_assets.h"
#include "engine/core/file.h"
#include "engine/core/md5.h"
#include "engine/core/text_asset.h"
#include "engine/host/preferences.h"
#include "engine/host/settings.h"
#include "support/content_server.h"
#include "support/packed_content.h"
#include "zelkan/asset/asset_bundle_downloader_default.h"
#include "zelkan/asset/asset_bundle_loader.h"
#include "zelkan/asset/asset_loader.h"
#include "zelkan/asset/asset_manager_asset_bundle.h"
#include "zelkan/routine/coroutine_updater.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace testing;
using namespace zelkan::asset;
using Downloader = AssetBundleDownloaderDefault;
using Fault = support::ContentServer::Fault;
using Result = BundleRequest::RequestResult;
using Status = Downloader::BundleStatus;

const std::string NAME = "level/two.ab";

class DownloadThreadTest : public support::WorldTest {
protected:
    // The assets folder and the certificate file are global settings, made before the first
    // downloader so that it accepts this server's certificate.
    DownloadThreadTest() {
        Application::SetAssetsFolder(content.Assets());
        Settings::Get().caFile = server.CaFile();
        downloader = MakeDownloader("https://" + server.Host());
    }
    // The hook is global and would fail file writes in later tests if it stayed.
    ~DownloadThreadTest() override { SetWriteStepHook(nullptr); }

    std::shared_ptr<Downloader> MakeDownloader(const std::string& url) {
        return std::make_shared<Downloader>(content.Bundles(), downloads.Path(),
                                            ShippedAssets::ListFiles(content.Assets()), url,
                                            zelkan::routine::CoroutineUpdater::Get("Downloads"));
    }

    void Await(const Awaitable& work) {
        support::StepUntil([&] { Step(); }, [&] { return work.IsDone(); });
    }

    Result Fetch() {
        const auto request = downloader->RequestBundle_Internal(NAME);
        Await(*request);
        return request->Result();
    }

    /// The steps logged for the bundle since the last call.
    std::vector<std::string> TakeSteps() {
        const std::string prefix = "[BundleDownloader] level/two.ab bundle request ";
        std::vector<std::string> steps;
        // Lines about other bundles also move linesSeen on, so each call starts after the last
        // line that the one before it read.
        for (const auto lines = log.Lines(); linesSeen < lines.size(); ++linesSeen) {
            if (lines[linesSeen].starts_with(prefix)) steps.push_back(lines[linesSeen].substr(prefix.size()));
        }
        return steps;
    }

    void LeaveStaleFile() {
        WriteFileAtomically(file, "stale");
        // An MD5 has 32 hex digits, so this hash cannot match that of the file.
        Downloader::SetBundleCachedHash(NAME, "0123");
    }

    void ExpectFailureThatSparesTheOldFile(Result result, const std::string& step) {
        LeaveStaleFile();
        EXPECT_EQ(Fetch(), result);
        EXPECT_THAT(TakeSteps().back(), ContainsRegex(step));
        EXPECT_EQ(ReadFile(file), "stale");
        // A single entry in the folder means that no partly written file was left beside the old
        // one.
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
        EXPECT_EQ(Downloader::TryGetBundleCachedHash(NAME), "0123");
    }

    // The 1 keeps level one among the shipped bundles and sends level two to the server. The
    // server and the downloader build on members declared before them, and as members end in
    // reverse, the fixture lets go of the downloader before the server and the folder that it
    // writes to.
    support::PackedContent content{{{"Level/One/Map.txt", "one"}, {"Level/Two/Map.txt", "two"}}, 1};
    support::ContentServer server{content.ServerBundles()};
    support::TemporaryFolder downloads;
    const fs::path file = downloads.Path() / NAME;
    const std::string hashKey = NAME + "_" + std::string(Application::Version());
    std::shared_ptr<Downloader> downloader;
    size_t linesSeen = 0;
};

TEST_F(DownloadThreadTest, FetchesAMissingBundleOnceAndAShippedOneNever) {
    const auto shipped = downloader->RequestBundle("level/one.ab");
    EXPECT_TRUE(shipped->IsSuccess());
    EXPECT_EQ(shipped->BundlePath(), content.Bundles() / "level/one.ab");

    EXPECT_EQ(downloader->GetBundleStatus(NAME), Status::NotExist);
    const auto first = downloader->RequestBundle(NAME);
    const auto second = downloader->RequestBundle(NAME);
    // Asked for again as it completes, the bundle is answered by the same exchange.
    const auto exchange = downloader->RequestBundle_Internal(NAME);
    std::shared_ptr<BundleRequest> again;
    exchange->onComplete.Add([&](BundleRequest&) { again = downloader->RequestBundle_Internal(NAME); });
    Await(*first);
    EXPECT_TRUE(first->IsSuccess() && second->IsSuccess() && downloader->IsBundleReady(NAME));
    EXPECT_EQ(again, exchange);
    // Three requests for the bundle and a fourth from the handler leave a single run of steps,
    // since they share one exchange.
    EXPECT_THAT(TakeSteps(),
                ElementsAre("start", "progress: bundle not exist start download",
                            "progress: start download url:https://" + server.Host() + "/level/two.ab",
                            "success: file download success"));
    EXPECT_EQ(Preferences::GetString(hashKey), Md5OfFile(content.ServerBundles() / NAME));

    // With the recorded hash matching the file, the answer needs no server, and the list of
    // requests below stays at one.
    EXPECT_TRUE(downloader->RequestBundle(NAME)->IsSuccess());
    EXPECT_THAT(TakeSteps(), ElementsAre("start", "success: bundle in extra storage hash matched"));
    EXPECT_THAT(server.Requests(), ElementsAre("GET /level/two.ab"));
}

TEST_F(DownloadThreadTest, ReplacesAStaleFileAndAsksForAHashThatItLacks) {
    LeaveStaleFile();
    EXPECT_EQ(downloader->GetBundleStatus(NAME), Status::DownloadedHashNotMatch);
    EXPECT_EQ(Fetch(), Result::Success);
    EXPECT_EQ(TakeSteps().at(1), "progress: cached hash not match start download");

    // The file is now the right one, but without its recorded hash the downloader has to ask the
    // server for one before it can judge the file.
    Preferences::DeleteKey(hashKey);
    EXPECT_EQ(downloader->GetBundleStatus(NAME), Status::DownloadedHashMissing);
    server.SetFault(Fault::NoETag);
    EXPECT_EQ(Fetch(), Result::NetworkErrorHashRequest);
    EXPECT_THAT(TakeSteps(), ElementsAre("start", "error: hash request error: no hash header available"));
    server.SetFault(Fault::None);
    EXPECT_EQ(Fetch(), Result::Success);
    EXPECT_THAT(TakeSteps(),
                ElementsAre("start", "success: hash request success: bundle in extra storage hash matched"));

    Preferences::DeleteKey(hashKey);
    WriteFileAtomically(file, "stale");
    EXPECT_EQ(Fetch(), Result::Success);
    EXPECT_EQ(TakeSteps().at(1), "progress: request hash not match start download");
    // One GET replaces the stale file, a HEAD finds no hash, the next HEAD matches the file, and
    // the last HEAD does not, so a GET follows.
    EXPECT_THAT(server.Requests(), ElementsAre(StartsWith("GET"), StartsWith("HEAD"), StartsWith("HEAD"),
                                               StartsWith("HEAD"), StartsWith("GET")));
}

TEST_F(DownloadThreadTest, ABadServerFailsTheDownload) {
    const auto expectError = [&](const std::string& error) {
        SCOPED_TRACE(error);
        ExpectFailureThatSparesTheOldFile(Result::NetworkErrorBundleDownload,
                                          "^error: bundle download error: .*" + error);
    };
    const std::pair<Fault, const char*> cases[] = {{Fault::NotFound, "404"},
                                                   {Fault::ServerError, "500"},
                                                   {Fault::NoETag, "no hash header available"},
                                                   {Fault::WrongETag, "does not match"},
                                                   {Fault::CutShort, "(closed|eof|reset)"}};
    for (const auto& [fault, error] : cases) {
        server.SetFault(fault);
        expectError(error);
    }

    // This server has a certificate of its own that caFile does not vouch for. The connection has
    // to fail before a request is sent, hence the empty list.
    const support::ContentServer stranger(content.ServerBundles());
    const auto trusted = std::exchange(downloader, MakeDownloader("https://" + stranger.Host()));
    expectError("certificate");
    EXPECT_THAT(stranger.Requests(), IsEmpty());

    downloader = trusted;
    downloader->SetTimeouts(0.3, 0.3);
    server.SetFault(Fault::Stall);
    expectError("(timed out|timeout)");

    // A new downloader does not have the short timeouts set above, so the failure is that of
    // connecting and not of waiting 0.3 seconds.
    downloader = MakeDownloader("https://" + server.Host());
    server.Stop();
    expectError("connect");
}

TEST_F(DownloadThreadTest, AFailureWhoseHandlerThrowsIsTriedAgainOnTheNextRequest) {
    server.SetFault(Fault::NotFound);
    const auto failed = downloader->RequestBundle_Internal(NAME);
    failed->onComplete.Add([](BundleRequest&) { throw std::logic_error("a waiter that breaks"); });
    Await(*failed);
    EXPECT_EQ(failed->Result(), Result::NetworkErrorBundleDownload);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("a waiter that breaks")));

    server.SetFault(Fault::None);
    // The failed exchange must not be handed out again: this request starts a new one, which makes
    // the second GET.
    EXPECT_EQ(Fetch(), Result::Success);
    EXPECT_THAT(server.Requests(), ElementsAre("GET /level/two.ab", "GET /level/two.ab"));
}

TEST_F(DownloadThreadTest, TroubleWithFilesEndsInAFileError) {
    LeaveStaleFile();
    fs::remove(file);
    fs::create_directory(file);  // Exists, but cannot be hashed.
    EXPECT_FALSE(downloader->IsBundleReady(NAME));
    EXPECT_EQ(Fetch(), Result::FileIOError);

    // With a plain file in place of the folder, the download has nowhere to write.
    fs::remove_all(file.parent_path());
    WriteFileAtomically(file.parent_path(), "a file where the folder should be");
    EXPECT_EQ(Fetch(), Result::FileIOError);
    EXPECT_THAT(TakeSteps().back(), StartsWith("error: file operation error: "));
    fs::remove(file.parent_path());

    LeaveStaleFile();
    // Preferences changed by LeaveStaleFile are written now, before the hook is there to fail a
    // write.
    Preferences::Flush();
    SetWriteStepHook([](WriteStep step) {
        // Fails as a full disk would, at a step where the new content must not have replaced the
        // old file yet.
        if (step == WriteStep::Sync) throw std::system_error(ENOSPC, std::generic_category());
    });
    EXPECT_EQ(Fetch(), Result::FileIOError);
    EXPECT_EQ(ReadFile(file), "stale");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(DownloadThreadTest, FailsAtOnceWithoutAServerOrForANameThatEscapes) {
    // The first two names lead to a bundle that exists, so it is the form of the name that gets
    // them refused, not a missing file.
    const std::string names[] = {"../Bundles/level/one.ab", content.Bundles() / "level/one.ab", ""};
    for (const std::string& name : names) {
        const auto request = downloader->RequestBundle(name);
        EXPECT_TRUE(request->IsDone() && !request->IsSuccess()) << name;
        EXPECT_FALSE(downloader->IsBundleReady(name) || downloader->Load(name)) << name;
    }
    EXPECT_EQ(MakeDownloader("")->RequestBundle_Internal(NAME)->Error(),
              "no content server is set (contentHost)");
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(DownloadThreadTest, FramesGoOnWhileALevelDownloadsAndThenItLoads) {
    AssetManagerAssetBundle manager(std::make_shared<AssetBundleLoaderWithDownloader>(downloader),
                                    content.Bundles() / "Bundles", "ab");
    AssetLoader loader = manager.CreateAssetLoader();
    const auto frame = [&] {
        Step();
        manager.Update(STEP);
    };
    server.SetFault(Fault::Stall);
    const auto map = loader.LoadAssetAsync<TextAsset>("Level/Two/Map");
    frame();
    // Joins the exchange that the frame before set going. The single request counted at the end
    // shows that no second one was made.
    const auto download = downloader->RequestBundle_Internal(NAME);
    support::StepUntil(frame, [&] { return download->Progress() > 0; });
    // The stalled server has sent half of the body and waits with the rest.
    EXPECT_NEAR(download->Progress(), 0.5, 0.01);

    // A blocking load does not wait for the download: it gives null and leaves the request
    // running.
    EXPECT_EQ(loader.LoadAsset<TextAsset>("Level/Two/Map"), nullptr);
    frame();
    EXPECT_FALSE(map->IsDone());

    server.SetFault(Fault::None);
    support::StepUntil(frame, [&] { return map->IsDone(); });
    ASSERT_NE(map->GetAsset<TextAsset>(), nullptr);
    EXPECT_EQ(map->GetAsset<TextAsset>()->Text(), "two");
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(DownloadThreadTest, CanBeDestroyedInTheMiddleOfADownload) {
    server.SetFault(Fault::Stall);
    const auto request = downloader->RequestBundle_Internal(NAME);
    support::StepUntil([&] { Step(); }, [&] { return request->Progress() > 0; });
    // The downloader goes while its exchange is half done. Frames after that must neither complete
    // the request nor leave a file.
    downloader.reset();
    server.Stop();
    Step(10);
    EXPECT_FALSE(request->IsDone() || fs::exists(file));
}

}  // namespace
