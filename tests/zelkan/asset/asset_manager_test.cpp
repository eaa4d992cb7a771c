/*
 * Runs the asset manager, its loaders and the scene object pool against real packed bundles. The
 * fixture packs a prefab and a level that both refer to one text, so that loading either pulls in
 * a second bundle. Blocking calls answer at once, while requests complete as Frames steps the
 * world and updates the manager. Loaders hold the references that keep assets loaded, and several
 * tests check when those are given back.
 */
#include "engine/core/fields.h"
#include "engine/core/text_asset.h"
#include "support/packed_content.h"
#include "zelkan/asset/asset_bundle_loader.h"
#include "zelkan/asset/asset_manager_asset_bundle.h"
#include "zelkan/asset/scene_object_pool.h"
#include "zelkan/pool/collection_pool.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace testing;
using namespace zelkan::asset;

struct Placard : Component {
    std::shared_ptr<TextAsset> text;

    void Describe(Fields& fields) override { fields("text", text); }
};
REGISTER_COMPONENT(Placard);

class AssetManagerTest : public support::WorldTest {
protected:
    std::unique_ptr<AssetManagerAssetBundle> MakeManager(const fs::path& manifest) {
        return std::make_unique<AssetManagerAssetBundle>(
            std::make_shared<AssetBundleLoaderDefault>(content.Bundles()), manifest, "ab");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            manager->Update(STEP);
        }
    }

    // These three build on each other in this order: the manager opens the manifest that the
    // content has packed, and the loader comes from the manager. They end in reverse, so the
    // packed folder outlasts both.
    support::PackedContent content{
        {{"Text/Shared/Hello.txt", "hello"},
         {"Prefab/Sign.yaml", "{position: [1, 0, 0], Placard: {text: $Text/Shared/Hello}}"},
         {"Level/One/Map.yaml", "children: {Start: {Placard: {text: $Text/Shared/Hello}}}"}}};
    std::unique_ptr<AssetManagerAssetBundle> manager = MakeManager(content.Bundles() / "Bundles");
    AssetLoader loader = manager->CreateAssetLoader();
};

TEST_F(AssetManagerTest, PathsNameABundleAndAnAsset) {
    EXPECT_EQ(manager->FormatBundleAndAssetName("Audio/Mixer/MasterMixer").formattedPath,
              "audio/mixer.ab/MasterMixer");
    EXPECT_THAT(
        [&] { loader.LoadAsset<Prefab>("Sign"); },
        ThrowsMessage<std::invalid_argument>(StrEq(R"(path error "Sign" do not contain bundle name)")));
    EXPECT_THAT(
        [&] { loader.LoadAssetAsync<Prefab>("Prefab/"); },
        ThrowsMessage<std::invalid_argument>(StrEq(R"(path error "Prefab/" do not contain asset name)")));

    const auto hello = loader.LoadAsset<TextAsset>("Text/Shared/Hello");
    EXPECT_EQ(hello->Text(), "hello");
    // Folders are folded to lower case and backslashes count as slashes, so this is the same
    // object as before. The asset's own name after the last slash keeps its case, which is why
    // hello finds nothing.
    EXPECT_EQ(loader.LoadAsset<TextAsset>("TEXT\\shared/Hello"), hello);
    EXPECT_EQ(loader.LoadAsset<TextAsset>("Text/Shared/hello"), nullptr);
    EXPECT_EQ(loader.LoadAsset<Prefab>("Text/Shared/Hello"), nullptr);
    EXPECT_EQ(loader.LoadAsset<TextAsset>("../Bundles/Text/Shared/Hello"), nullptr);

    const std::unordered_set<NormalizedPath> keys{"a/b", "a\\b", "A/b", "", NormalizedPath()};
    EXPECT_EQ(keys.size(), 4u);
}

TEST_F(AssetManagerTest, ARequestTellsWhatItAsksFor) {
    const auto asset = std::dynamic_pointer_cast<AssetManagerAssetBundle::AssetRequestAssetBundle>(
        manager->LoadAssetOfTypeAsync("Text\\Shared/Hello", AssetType::Of<TextAsset>()));
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Path(), "text/shared.ab/Hello");
    EXPECT_EQ(asset->BundleName(), "text/shared.ab");
    EXPECT_EQ(asset->AssetName(), "Hello");
    EXPECT_TRUE(asset->AssetType().Accepts(loader.LoadAsset<TextAsset>("Text/Shared/Hello").get()));
    EXPECT_FALSE(asset->AssetType().Accepts(loader.LoadAsset<Prefab>("Prefab/Sign").get()));

    const auto scene = std::dynamic_pointer_cast<AssetManagerAssetBundle::SceneRequestAssetBundle>(
        manager->LoadSceneAsync("Level/One/Map", LoadSceneMode::Additive));
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->BundleName(), "level/one.ab");
    EXPECT_EQ(scene->SceneName(), "Map");
    EXPECT_EQ(scene->LoadSceneMode(), LoadSceneMode::Additive);
    EXPECT_TRUE(scene->AllowSceneActivation());
}

TEST_F(AssetManagerTest, NeedsItsManifest) {
    const fs::path manifest = content.Bundles() / "Bundles";
    // Each row supplies one argument more than the last. The message names the first that is
    // missing, so an empty path is reported before an empty suffix, and that before a null loader.
    const std::tuple<std::shared_ptr<IAssetBundleLoader>, fs::path, const char*, const char*> missing[] = {
        {nullptr, "", "", "manifestBundlePath"},
        {nullptr, manifest, "", "assetBundleSuffix"},
        {nullptr, manifest, "ab", "assetBundleLoader"},
    };
    for (const auto& [bundleLoader, path, suffix, message] : missing) {
        EXPECT_THAT([&] { AssetManagerAssetBundle(bundleLoader, path, suffix); },
                    ThrowsMessage<std::invalid_argument>(StrEq(message)));
    }
    EXPECT_EQ(manager->DumpBundleUsages(),
              "direct referenced bundles:\nindirect referenced bundles:\nunused bundles:\n");

    EXPECT_THAT([&] { MakeManager(""); }, ThrowsMessage<std::invalid_argument>(StrEq("manifestBundlePath")));
    EXPECT_THAT([&] { MakeManager(content.Bundles() / "gone"); },
                ThrowsMessage<std::runtime_error>(StrEq("load manifest bundle failed")));
    EXPECT_THAT([&] { MakeManager(content.Bundles() / "prefab.ab"); },
                ThrowsMessage<std::runtime_error>(StrEq("load manifest from bundle failed")));
}

TEST_F(AssetManagerTest, AMissingDependencyFailsTheLoadUntilItIsBack) {
    // Moving the folder hides text/shared.ab, on which both bundles depend, while prefab.ab and
    // level/one.ab stay in place. It works because the new fixture has not loaded any asset yet.
    fs::rename(content.Bundles() / "text", content.Bundles() / "away");
    EXPECT_EQ(loader.Instantiate("Prefab/Sign"), nullptr);
    const auto object = loader.InstantiateAsync("Prefab/Sign");
    const auto scene = loader.LoadSceneAsync("Level/One/Map", LoadSceneMode::Additive);
    Frames(4);
    EXPECT_TRUE(object->IsDone() && !object->Result());
    EXPECT_TRUE(scene->IsDone() && !scene->IsSceneLoaded());

    fs::rename(content.Bundles() / "away", content.Bundles() / "text");
    EXPECT_EQ(loader.Instantiate("Prefab/Sign")->GetComponent<Placard>()->text->Text(), "hello");
}

TEST_F(AssetManagerTest, RequestsCompleteOnceAndNewestFirstWhateverAHandlerDoes) {
    std::string calls;
    std::shared_ptr<AssetRequest> nested;
    const auto first = loader.LoadAssetAsync<Prefab>("Prefab/Sign");
    first->onCompleted.Add([&](AssetRequest&) { calls += "first "; });
    // This request is not kept here, yet its handler runs, so something else must hold it until it
    // completes. Asked for after first, it completes before it in the same frame. Its exception
    // ends up in the log and does not keep first from completing.
    loader.LoadAssetAsync<Prefab>("Prefab/Sign")->onCompleted.Add([&](AssetRequest&) {
        calls += "second ";
        nested = loader.LoadAssetAsync<Prefab>("Prefab/Sign");
        throw std::runtime_error("from a handler");
    });
    const auto disposed = loader.LoadAssetAsync<Prefab>("Prefab/Sign");
    disposed->onCompleted.Add([&](AssetRequest&) { calls += "disposed "; });
    disposed->Dispose();

    Frames(2);  // The bundles are open and the asset is on its way, which a blocking load cuts short.
    // The blocking load has the asset at once, but the requests wait for the next update. The
    // nested one, asked for during that update, completes in the one after it.
    const auto sign = loader.LoadAsset<Prefab>("Prefab/Sign");
    EXPECT_FALSE(first->IsDone());
    Frames(1);
    EXPECT_EQ(first->GetAsset<Prefab>(), sign);
    EXPECT_FALSE(nested->IsDone());
    Frames(1);
    EXPECT_TRUE(nested->IsDone());
    // A handler added after completion is called at once.
    first->onCompleted.Add([&](AssetRequest&) { calls += "late"; });
    EXPECT_EQ(calls, "second first late");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("from a handler"));
}

TEST_F(AssetManagerTest, PlacesCopiesAsAsked) {
    GameObject& parent = Spawn("{position: [0, 5, 0], scale: 2}");
    // With false the prefab's (1, 0, 0) is local to the parent: doubled by its scale and moved by
    // (0, 5, 0) it becomes (2, 5, 0). With true the copy keeps its place and size in the world,
    // whatever the parent's scale.
    EXPECT_EQ(loader.Instantiate("Prefab/Sign", &parent, false)->Position(), Vec3(2, 5, 0));
    const GameObject* stays = loader.Instantiate("Prefab/Sign", &parent, true);
    EXPECT_EQ(stays->Position(), Vec3(1, 0, 0));
    EXPECT_EQ(stays->LossyScale(), Vec3(1));

    GameObject& doomed = Spawn("{}");
    const auto orphan = loader.InstantiateAsync("Prefab/Sign", &doomed, false);
    Destroy(&doomed);
    // The position given is a world one. Taken as local to this parent it would come out as (14,
    // 19, 14).
    loader.InstantiateAsync("Prefab/Sign", Vec3(7, 7, 7), Quat(1, 0, 0, 0), &parent);
    Frames(1);
    EXPECT_EQ(parent.Children().back()->Position(), Vec3(7, 7, 7));
    EXPECT_TRUE(orphan->IsDone() && !orphan->Result());
}

TEST_F(AssetManagerTest, ASceneRequestCanBeCancelledOrHeldBack) {
    const auto cancelled = loader.LoadSceneAsync("Level/One/Map", LoadSceneMode::Additive);
    const auto held = loader.LoadSceneAsync("Level/One/Map", LoadSceneMode::Additive);
    EXPECT_TRUE(cancelled->Cancel());
    held->SetAllowSceneActivation(false);
    Frames(6);
    EXPECT_TRUE(cancelled->IsDone());
    // Held back, the request has gone too far to be cancelled: Cancel must answer false and leave
    // it able to finish below.
    EXPECT_FALSE(held->IsDone() || held->Cancel() || SceneManager::Get().FindScene("Map"));

    held->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(held->IsDone() && held->IsSceneLoaded());
    loader.LoadScene("Level/One/Map", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::Get().FindComponents<Placard>().size(), 2u);
}

TEST_F(AssetManagerTest, UnloadsOnlyWhatNothingNeeds) {
    AssetLoader level = manager->CreateAssetLoader();
    const std::weak_ptr<Prefab> map = level.LoadAsset<Prefab>("Level/One/Map");
    // References count loaders, not loads: loader takes the sign twice and level once, which makes
    // 2.
    for (AssetLoader* user : {&level, &loader, &loader}) user->LoadAsset<Prefab>("Prefab/Sign");
    EXPECT_EQ(manager->DumpAssetReferences(), "Referenced assets:\nLevel/One/Map 1\nPrefab/Sign 2\n");
    EXPECT_EQ(manager->DumpBundleDependents(), "text/shared.ab\n |->level/one.ab\n |->prefab.ab\n");

    level.Dispose();
    // The second call must not give the references back again, or the sign would drop to 0 while
    // loader still uses it.
    level.Dispose();
    EXPECT_THAT([&] { level.Instantiate("Prefab/Sign"); },
                ThrowsMessage<std::logic_error>(StrEq("AssetLoader already disposed")));
    // level/one.ab is listed as indirect because no loader refers to it directly any more, and as
    // unused because nothing referenced needs it. text/shared.ab is not unused, since prefab.ab
    // depends on it.
    EXPECT_EQ(manager->DumpBundleUsages(),
              "direct referenced bundles:\n    prefab.ab\n"
              "indirect referenced bundles:\n    level/one.ab\n    text/shared.ab\n"
              "unused bundles:\n    level/one.ab\n");
    manager->UnloadUnusedAssets();
    EXPECT_TRUE(map.expired());
    // Both walks borrowed their sets and gave them back.
    using SetPool = zelkan::pool::HashSetPool<std::string>;
    EXPECT_EQ(std::pair(SetPool::CountAll(), SetPool::CountActive()), std::pair(3, 0));

    loader.ReleaseAsset("Prefab/Sign");
    AssetManagerAssetBundle::BundleNames direct, indirect, unused;
    manager->GetBundleUsages(direct, indirect, unused);
    EXPECT_THAT(unused, UnorderedElementsAre("prefab.ab", "text/shared.ab"));
    EXPECT_THAT(
        [&] { manager->DecreaseAssetReferenceCount("Prefab/Sign"); },
        ThrowsMessage<std::logic_error>(StrEq("reference count already non-positive of Prefab/Sign")));
    EXPECT_NE(loader.LoadAsset<Prefab>("Level/One/Map"), nullptr);
}

TEST_F(AssetManagerTest, ALoaderMayEndOnAnotherThreadOrAfterItsManager) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 50; ++i) {
        loader.LoadAsset<Prefab>("Prefab/Sign");
        // The old loader moves into the thread and is destroyed there, which gives its reference
        // back off the main thread, while a new loader takes its place.
        threads.emplace_back([](AssetLoader) {}, std::exchange(loader, manager->CreateAssetLoader()));
    }
    // Clearing joins the threads, so the references are back before the dump.
    threads.clear();
    EXPECT_EQ(manager->DumpAssetReferences(), "Referenced assets:\n");

    loader.LoadAssetAsync<Prefab>("Level/One/Map");
    Frames(1);
    manager.reset();
    Step(2);
    EXPECT_THROW(loader.LoadAsset<Prefab>("Prefab/Sign"), NullReferenceError);
}

TEST_F(AssetManagerTest, ThePoolRecyclesItsOwnObjects) {
    const Quat upright(1, 0, 0, 0);
    GameObject& shelf = Spawn("{}");
    SceneObjectPool pool(loader, &shelf);
    const engine::Ref<GameObject> first = pool.Instantiate("Prefab/Sign", Vec3(1), upright, nullptr);
    pool.Destroy(first);
    // Returned twice, the object must be shelved once. Otherwise the next two requests would both
    // get it, and second would be the same object as first.
    pool.Destroy(first);
    EXPECT_TRUE(first->Parent() == &shelf && !first->IsActiveInHierarchy());
    EXPECT_EQ(&pool.Instantiate<Placard>("Prefab/Sign", Vec3(2), upright, nullptr)->Owner(), first.Get());
    EXPECT_TRUE(first->Position() == Vec3(2) && first->IsActiveInHierarchy());

    const engine::Ref<GameObject> second = pool.Instantiate("Prefab/Sign", Vec3(3), upright, nullptr);
    const engine::Ref<GameObject> stranger = Spawn("{}");
    pool.Destroy(second);
    pool.Destroy(stranger);
    // Disposing destroys what lies in the pool, here second, and spares first, which is in use.
    // The stranger, which the pool did not make, does not survive either.
    pool.Dispose();
    Step();
    EXPECT_TRUE(first && !second && !stranger);

    EXPECT_EQ(pool.Instantiate("Prefab/Gone", {}, upright, nullptr), nullptr);
    // The Placard sits on the child Start and the search does not go below the root, so a prefab
    // that loads still gives null and a logged error.
    EXPECT_EQ(pool.Instantiate<Placard>("Level/One/Map", {}, upright, nullptr), nullptr);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Instantiate error :Prefab/Gone", "Level/One/Map has no Placard"));
}

}  // namespace
