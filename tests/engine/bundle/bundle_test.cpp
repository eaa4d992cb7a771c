/*
 * Checks what comes out of packed asset bundles when they are opened by file, reached by name,
 * loaded on background threads, damaged or badly written. The fixture packs a few small YAML and
 * text files and installs them as the world's assets. Each test then opens the packed bundles
 * directly, rewrites them, or packs new content, and compares assets by pointer or by text. Errors
 * go to the fixture's log, and the damage tests take them out of it to count them.
 */
#include <atomic>
#include <fstream>
#include <thread>

#include "engine/bundle/asset_bundle.h"
#include "engine/bundle/asset_bundle_manifest.h"
#include "engine/bundle/background_loads.h"
#include "engine/bundle/content_check.h"
#include "engine/bundle/shipped_assets.h"
#include "engine/core/fields.h"
#include "engine/core/file.h"
#include "engine/core/text_asset.h"
#include "pack/bundle_writer.h"
#include "support/packed_content.h"

namespace {

using namespace engine;
using namespace testing;

// Holds one reference to any other asset, so a few YAML lines can build chains between bundles. A
// key other than the one described here is a fault, which the content check relies on below.
struct ChainLink : Asset {
    std::shared_ptr<Asset> next;

    void Describe(Fields& fields) override { fields("next", next); }
};
REGISTER_ASSET(ChainLink);

class BundleTest : public support::WorldTest {
protected:
    // The member content is built before this body runs, so the packed assets exist by the time
    // they are installed.
    BundleTest() { World::SetAssets(std::make_shared<ShippedAssets>(content.Assets())); }

    // Bundles a and b need each other, because A/first points to B/second and B/back points to
    // A/first. No single asset leads back to itself, so each one can still be loaded.
    support::PackedContent content{{{"A/first.yaml", "{type: ChainLink, next: $B/second}"},
                                    {"B/second.yaml", "{type: ChainLink, next: $Text/note}"},
                                    {"B/back.yaml", "{type: ChainLink, next: $A/first}"},
                                    {"Text/note.txt", "a note, a note, a note, a note"},
                                    {"Level/One/map.yaml", "{type: ChainLink, next: $Text/note}"}},
                                   0};
};

TEST_F(BundleTest, AnAssetExistsOnceHoweverItIsReached) {
    // The map is packed into a server bundle, so its name finds nothing until that bundle is
    // opened.
    EXPECT_EQ(World::Assets().Find("Level/One/map"), nullptr);
    const auto downloaded = AssetBundle::LoadFromFile(content.ServerBundles() / "level/one.ab");
    auto map = World::Assets().Load<ChainLink>("Level/One/map");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(downloaded->LoadAsset("map"), map);
    // Opening the note's bundle by hand must give the very object that the map already refers to,
    // not a second copy.
    EXPECT_EQ(AssetBundle::LoadFromFile(content.Bundles() / "text.ab")->LoadAsset("note"), map->next);
    EXPECT_EQ(downloaded->LoadAsset("other"), nullptr);

    downloaded->Unload();
    // The exchange empties map, and the pointer it returns dies at the end of this statement. The
    // weak pointer is then expired only if neither the bundle nor the world's assets still hold
    // the map.
    const std::weak_ptr<Asset> watched = std::exchange(map, nullptr);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(downloaded->LoadAsset("map"), nullptr);
    // A name that climbs out of the bundles folder must not reach the server's file, though that
    // file exists.
    EXPECT_EQ(World::Assets().Find("../../server/android/1.0.0/Level/One/map"), nullptr);
}

TEST_F(BundleTest, TheManifestFollowsDependenciesThroughCircles) {
    const auto manifest = std::dynamic_pointer_cast<AssetBundleManifest>(
        AssetBundle::LoadFromFile(content.Bundles() / "Bundles")->LoadAsset("AssetBundleManifest"));
    EXPECT_THAT(manifest->GetAllAssetBundles(), ElementsAre("a.ab", "b.ab", "level/one.ab", "text.ab"));
    // b.ab leads back to a.ab and on to text.ab. The walk must end despite the circle, and a.ab is
    // not listed as its own dependency.
    EXPECT_THAT(manifest->GetAllDependencies("a.ab"), ElementsAre("b.ab", "text.ab"));
}

TEST_F(BundleTest, ThreadedLoadsEndInAStepOrOnDemand) {
    const auto opening = AssetBundle::LoadFromFileAsync(content.Bundles() / "b.ab");
    EXPECT_FALSE(opening->IsDone());
    Step();
    ASSERT_TRUE(opening->IsDone());

    // From here on loads end when their threads do, so the number of steps they take is no longer
    // fixed.
    BackgroundLoads::Get().SetLockstep(false);
    const auto bundle = opening->Result();
    // Three requests are under way when the same asset is loaded on the spot. Asking forced for
    // its result must finish it without a step, and with the same object.
    const auto forced = bundle->LoadAssetAsync("second");
    const auto awaited = bundle->LoadAssetAsync("second");
    const auto missing = bundle->LoadAssetAsync("other");
    const auto blocking = bundle->LoadAsset("second");
    EXPECT_EQ(forced->Result(), blocking);
    // Unloading while requests are still open must not leave them hanging: they have to finish in
    // the steps that follow.
    bundle->Unload();
    support::StepUntil([&] { Step(); },
                       [&] { return forced->IsDone() && awaited->IsDone() && missing->IsDone(); });
    EXPECT_EQ(awaited->Result(), blocking);
    EXPECT_EQ(missing->Result(), nullptr);
}

TEST_F(BundleTest, AStepFinishesLoadsOnlyWhileItHasTime) {
    using namespace std::chrono_literals;
    BackgroundLoads::Get().SetLockstep(false);
    std::atomic<int> done = 0;
    // The first function runs on a loading thread and only counts. The second makes the asset
    // within a step and takes 20 ms over it, which is what uses up the step's time.
    const auto slowToFinish = [&] {
        return BackgroundLoads::Get().Start<TextAsset>([&] { ++done; },
                                                       [](const auto&) {
                                                           std::this_thread::sleep_for(20ms);
                                                           return std::make_shared<TextAsset>("");
                                                       });
    };
    const auto first = slowToFinish(), second = slowToFinish();
    while (done < 2) std::this_thread::sleep_for(1ms);
    // The count goes up inside the work, a little before the loader can know that the work has
    // ended. This wait covers the gap, so that both loads are ready for the first step.
    std::this_thread::sleep_for(50ms);

    Step();
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(second->IsDone());
    Step();
    EXPECT_TRUE(second->IsDone());
}

TEST_F(BundleTest, DamageNeverGivesAWrongAsset) {
    const std::filesystem::path file = content.Bundles() / "text.ab";
    const std::string whole = ReadFile(file);
    // Writes the bytes over the bundle and loads the note from it, giving null if the bundle does
    // not open or holds no such text. The stream is a temporary, closed at the end of its
    // statement, so the file is complete before it is opened.
    const auto load = [&](const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
        const auto bundle = AssetBundle::LoadFromFile(file);
        return std::dynamic_pointer_cast<TextAsset>(bundle ? bundle->LoadAsset("note") : nullptr);
    };
    const std::string text = load(whole)->Text();

    for (size_t i = 0; i < whole.size(); ++i) {
        // Every shorter length is tried, from an empty file to one byte short. Each must give no
        // asset and exactly one error.
        EXPECT_EQ(load(whole.substr(0, i)), nullptr) << "cut at " << i;
        EXPECT_THAT(log.TakeErrors(), SizeIs(1)) << "cut at " << i;

        std::string flipped = whole;
        // The pattern changes four bits, so the byte always differs. Some bytes may not matter to
        // the content, so a load may succeed, but then only with the right text.
        flipped[i] ^= 0x55;
        const auto note = load(flipped);
        EXPECT_TRUE(!note || note->Text() == text) << "flipped at " << i;
        // Emptied so that the next cut counts its own errors alone.
        log.TakeErrors();
    }
}

TEST_F(BundleTest, RefusesAFileThatClaimsToBeHuge) {
    const tools::pack::PackedFile files[] = {{"big.txt", "Big/big.txt", "small"}};
    std::string bytes = tools::pack::WriteBundle("big.ab", files);
    // In a zip archive's central directory entry the unpacked size takes bytes 24 to 27, lowest
    // byte first. Setting the last to 0x7f makes the five bytes of "small" claim 0x7f000005, about
    // 2 GB.
    constexpr size_t TOP_BYTE_OF_SIZE = 27;
    bytes[bytes.find("PK\1\2") + TOP_BYTE_OF_SIZE] = 0x7f;
    WriteFileAtomically(content.Bundles() / "big.ab", bytes);

    const auto request = AssetBundle::LoadFromFile(content.Bundles() / "big.ab")->LoadAssetAsync("big");
    EXPECT_EQ(request->Result(), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("big.ab/big: the file is too large")));
}

TEST_F(BundleTest, TheContentCheckNamesFileAndField) {
    content.Pack({{"A/fine.yaml", "type: ChainLink"},
                  {"A/loop.yaml", "{type: ChainLink, next: $A/loop}"},
                  {"A/typo.yaml", "{type: ChainLink, nxet: 1}"},
                  {"Prefab/Mill.yaml", "children: {Sails: {Rotaet: {}}}"}});
    // A/fine.yaml is missing from the list, since a link without a next is no fault.
    EXPECT_THAT(
        CheckContent(content.Assets()).faults,
        ElementsAre(MatchesRegex("A/loop.yaml: next: .*circle"), MatchesRegex("A/typo.yaml: .*nxet.*"),
                    MatchesRegex("Prefab/Mill.yaml: .*Sails.*Rotaet.*")));
}

}  // namespace
