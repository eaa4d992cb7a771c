/*
 * Loads assets and scenes out of bundles and caches bundles and assets, with a null entry standing
 * for a failed load. Synchronous calls work on the spot; asynchronous ones queue a request that
 * Update moves on, from the bundle and its dependencies to the content and then to completion.
 * Both ways share the table of bundle loads under way, so a synchronous call can take over what an
 * asynchronous one began. The manifest's dependency tables tell what to load along with a bundle
 * and, read backwards, what may be unloaded. New load calls first drop cached failures, so a
 * failed path gets another try.
 */
#include "zelkan/asset/asset_manager_asset_bundle.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/bundle/asset_bundle_manifest.h"
#include "engine/core/log.h"
#include "zelkan/asset/asset_bundle_loader.h"
#include "zelkan/pool/collection_pool.h"

namespace zelkan::asset {

using namespace engine;

namespace {

/// The entry of a table, or an empty one.
template <class Entry>
const Entry& EntryOf(const std::unordered_map<NormalizedPath, Entry>& table, const NormalizedPath& key) {
    // A static, because the function returns a reference and the empty entry must outlive the
    // call. For a table of pointers it is null, for one of lists an empty list.
    static const Entry none;
    const auto found = table.find(key);
    return found == table.end() ? none : found->second;
}

/// In alphabetical order, so that two dumps can be compared by eye.
std::string Section(std::string_view heading, std::string_view indent, const auto& names) {
    std::vector<std::string_view> sorted(names.begin(), names.end());
    std::ranges::sort(sorted);
    std::string text = fmt::format("{}\n", heading);
    for (const std::string_view name : sorted) text += fmt::format("{}{}\n", indent, name);
    return text;
}

/// A usage walk, in sets borrowed from the shared pool and given back at the end of the scope.
struct PooledUsages {
    using Pool = zelkan::pool::HashSetPool<std::string>;

    explicit PooledUsages(const AssetManagerAssetBundle& manager) {
        manager.GetBundleUsages(*direct, *indirect, *unused);
    }

    zelkan::pool::PooledObject<Pool::Handle> direct = Pool::GetScoped();
    zelkan::pool::PooledObject<Pool::Handle> indirect = Pool::GetScoped();
    zelkan::pool::PooledObject<Pool::Handle> unused = Pool::GetScoped();
};

}  // namespace

AssetManagerAssetBundle::AssetManagerAssetBundle(std::shared_ptr<IAssetBundleLoader> assetBundleLoader,
                                                 const std::filesystem::path& manifestBundlePath,
                                                 std::string assetBundleSuffix)
    : _assetBundleLoader(std::move(assetBundleLoader)), _assetBundleSuffix(std::move(assetBundleSuffix)) {
    // The checks come before the manifest is read. The suffix and the loader are checked as
    // members, since the parameters have been moved from by now.
    if (manifestBundlePath.empty()) throw std::invalid_argument("manifestBundlePath");
    if (_assetBundleSuffix.empty()) throw std::invalid_argument("assetBundleSuffix");
    if (!_assetBundleLoader) throw std::invalid_argument("assetBundleLoader");
    ReadManifest(manifestBundlePath);
}

AssetManagerAssetBundle::~AssetManagerAssetBundle() = default;

void AssetManagerAssetBundle::ReadManifest(const std::filesystem::path& manifestBundlePath) {
    const auto bundle = AssetBundle::LoadFromFile(manifestBundlePath);
    if (!bundle) throw std::runtime_error("load manifest bundle failed");
    const auto manifest =
        std::dynamic_pointer_cast<AssetBundleManifest>(bundle->LoadAsset(ASSET_BUNDLE_MANIFEST_NAME));
    if (!manifest) throw std::runtime_error("load manifest from bundle failed");

    for (const std::string& name : manifest->GetAllAssetBundles()) {
        // Fills both directions at once: if "menu.ab" needs "common.ab", the first table maps menu
        // to common and the second common to menu. LoadAssetBundle goes just one level down, so a
        // bundle's own list must also name what it needs through others.
        for (const std::string& dependency : manifest->GetAllDependencies(name)) {
            _assetBundleDependencies[name].push_back(dependency);
            _assetBundleDependents[dependency].push_back(name);
        }
    }
}

AssetManagerAssetBundle::AssetAddress AssetManagerAssetBundle::FormatBundleAndAssetName(
    std::string_view path) const {
    const std::string_view folder = FolderOfAsset(path);
    const std::string assetName(NameOfAsset(path));
    if (folder.empty() || assetName.empty()) {
        throw std::invalid_argument(fmt::format("path error \"{}\" do not contain {} name", path,
                                                folder.empty() ? "bundle" : "asset"));
    }
    std::string bundleName = BundleOfFolder(folder, _assetBundleSuffix);
    std::ranges::replace(bundleName, '\\', '/');
    // The bundle "ui/icon.ab" and the asset "song01" give "ui/icon.ab/song01". This is the key of
    // the asset cache, and UnloadUnusedAssets cuts the bundle name out of it again, so the two
    // must keep the same form.
    return {bundleName + '/' + assetName, bundleName, assetName};
}

std::shared_ptr<Asset> AssetManagerAssetBundle::LoadAssetOfType(std::string_view path, AssetType type) {
    const AssetAddress address = FormatBundleAndAssetName(path);
    const NormalizedPath key = address.formattedPath;
    CleanNullReferencedCaches();
    if (const auto& cached = EntryOf(_assetCache, key)) return cached;
    // Takes over an asynchronous load of the same asset and asks for its result now. The type
    // checked is the one that load was started with, not the one of this call. Requests that wait
    // for the asset find it in the cache at the next Update.
    if (const auto load = _assetBundleRequests.extract(key))
        return CacheAsset(key, load.mapped().operation->Result(), load.mapped().type);

    LoadAssetBundle(address.bundleName, true);
    // A download is under way. Caching this as a failure would fail the requests that wait for it.
    if (!IsAssetBundleAndDependenciesReady(address.bundleName)) return nullptr;
    AssetBundle* bundle = UsableBundle(address.bundleName);
    // An unusable bundle is cached as a null asset, which the next load call clears away.
    return CacheAsset(key, bundle ? bundle->LoadAsset(address.assetName) : nullptr, type);
}

std::shared_ptr<AssetRequest> AssetManagerAssetBundle::LoadAssetOfTypeAsync(std::string_view path,
                                                                            AssetType type) {
    // A malformed path raises here, before anything is queued. Otherwise the request just joins
    // the queue, and its loading starts in a later Update.
    auto request = std::make_shared<AssetRequestAssetBundle>(FormatBundleAndAssetName(path), type);
    CleanNullReferencedCaches();
    return _assetRequests.emplace_back(std::move(request));
}

void AssetManagerAssetBundle::LoadScene(std::string_view path, LoadSceneMode mode) {
    const AssetAddress address = FormatBundleAndAssetName(path);
    CleanNullReferencedCaches();
    LoadAssetBundle(address.bundleName, true);
    // When the scene cannot be had now, for example because its bundle is still being downloaded,
    // the call ends without loading anything and without an error.
    if (const auto scene = LoadSceneAsset(address)) SceneManager::Get().LoadScene(scene, mode);
}

std::shared_ptr<SceneRequest> AssetManagerAssetBundle::LoadSceneAsync(std::string_view path,
                                                                      LoadSceneMode mode) {
    auto request = std::make_shared<SceneRequestAssetBundle>(FormatBundleAndAssetName(path), mode);
    CleanNullReferencedCaches();
    return _sceneRequests.emplace_back(std::move(request));
}

// The caches

void AssetManagerAssetBundle::CacheBundle(const NormalizedPath& bundleName,
                                          std::shared_ptr<AssetBundle> bundle) {
    // Must come before the move, which empties the pointer. The "or" keeps an earlier failure on
    // record when this bundle is fine.
    _hasCachedFailures |= !bundle;
    _assetBundleCache[bundleName] = std::move(bundle);
}

std::shared_ptr<Asset> AssetManagerAssetBundle::CacheAsset(const NormalizedPath& key,
                                                           std::shared_ptr<Asset> asset, AssetType type) {
    // An asset of the wrong type is treated as a failed load, so it is cached as null.
    if (!type.Accepts(asset.get())) asset.reset();
    _hasCachedFailures |= !asset;
    return _assetCache[key] = std::move(asset);
}

void AssetManagerAssetBundle::CleanNullReferencedCaches() {
    // The flag saves walking both caches when nothing has failed. Failed entries have to go before
    // a new attempt, because the loading code takes any entry, even a null one, as settled and
    // would not try again.
    if (!std::exchange(_hasCachedFailures, false)) return;
    const auto hasFailed = [](const auto& entry) { return !entry.second; };
    std::erase_if(_assetBundleCache, hasFailed);
    std::erase_if(_assetCache, hasFailed);
}

// Bundles

const std::vector<std::string>& AssetManagerAssetBundle::DependenciesOf(const std::string& bundleName) const {
    return EntryOf(_assetBundleDependencies, bundleName);
}

const std::vector<std::string>& AssetManagerAssetBundle::DependentsOf(const std::string& bundleName) const {
    return EntryOf(_assetBundleDependents, bundleName);
}

void AssetManagerAssetBundle::LoadAssetBundle(const std::string& bundleName, bool loadDependencies) {
    if (loadDependencies) {
        for (const std::string& dependency : DependenciesOf(bundleName)) LoadAssetBundle(dependency, false);
    }
    // Also returns for a bundle that failed, which is not retried until its null entry has been
    // cleaned out.
    if (_assetBundleCache.contains(bundleName)) return;

    const auto request = EntryOf(_assetBundleLoadRequests, bundleName);
    if (!request) return CacheBundle(bundleName, _assetBundleLoader->Load(bundleName));
    // A request that still waits for its download stays, so that those who wait with it do not fail too.
    if (!request->IsDone() && !request->assetBundleCreateRequest) return;
    // For a request that is still opening its file, this finishes the opening on the spot. The
    // entry then moves from the table of loads to the cache.
    CacheBundle(bundleName, request->GetAssetBundle());
    _assetBundleLoadRequests.erase(bundleName);
}

void AssetManagerAssetBundle::LoadAssetBundleAsync(const std::string& bundleName, bool loadDependencies) {
    if (loadDependencies) {
        for (const std::string& dependency : DependenciesOf(bundleName))
            LoadAssetBundleAsync(dependency, false);
    }
    // Waiting requests come here again on each Update, so a bundle that is cached or already being
    // loaded must not be started a second time.
    if (!_assetBundleCache.contains(bundleName) && !_assetBundleLoadRequests.contains(bundleName))
        _assetBundleLoadRequests.emplace(bundleName, _assetBundleLoader->LoadAsync(bundleName));
}

// Ready means settled, not successful: a failed bundle has a null entry and counts as well.
// Otherwise requests would wait forever for it. UsableBundle tells success from failure.
bool AssetManagerAssetBundle::IsAssetBundleAndDependenciesReady(const std::string& bundleName) const {
    const auto isCached = [this](const std::string& name) { return _assetBundleCache.contains(name); };
    return isCached(bundleName) && std::ranges::all_of(DependenciesOf(bundleName), isCached);
}

bool AssetManagerAssetBundle::HasNullReferencedDependencies(const std::string& bundleName) const {
    return std::ranges::any_of(DependenciesOf(bundleName), [this](const std::string& name) {
        const auto cached = _assetBundleCache.find(name);
        return cached != _assetBundleCache.end() && !cached->second;
    });
}

// Null when something is still missing, when a dependency failed or when the bundle itself did.
// The cache owns the result, so the pointer must not be kept beyond an unload.
AssetBundle* AssetManagerAssetBundle::UsableBundle(const std::string& bundleName) const {
    if (!IsAssetBundleAndDependenciesReady(bundleName) || HasNullReferencedDependencies(bundleName))
        return nullptr;
    return EntryOf(_assetBundleCache, bundleName).get();
}

std::shared_ptr<Prefab> AssetManagerAssetBundle::LoadSceneAsset(const AssetAddress& address) const {
    AssetBundle* bundle = UsableBundle(address.bundleName);
    // Scenes are stored as prefabs. This load is synchronous for LoadSceneAsync too, and its
    // result does not enter the asset cache.
    return bundle ? std::dynamic_pointer_cast<Prefab>(bundle->LoadAsset(address.assetName)) : nullptr;
}

// The pump

void AssetManagerAssetBundle::Update(float) {
    // Finished loads are collected before the requests are looked at, so their results can be used
    // in the same frame. With nothing cached, an asset request still needs at least three updates:
    // one starts the bundle, one finds it and starts the asset, one finds that and completes.
    CollectBundleLoads();
    CollectAssetLoads();
    // Backwards and by index: a completion handler may add requests, which wait for the next frame.
    for (size_t i = _assetRequests.size(); i-- > 0;) UpdateAssetRequest(i);
    for (size_t i = _sceneRequests.size(); i-- > 0;) {
        if (!AdvanceSceneRequest(*_sceneRequests[i])) continue;
        // Requests added by a completion handler go to the end, so the index still names this one
        // when it is erased.
        _sceneRequests[i]->Done();
        _sceneRequests.erase(_sceneRequests.begin() + i);
    }
}

void AssetManagerAssetBundle::CollectBundleLoads() {
    std::erase_if(_assetBundleLoadRequests, [this](const auto& entry) {
        const auto& [name, request] = entry;
        if (request->IsDone()) CacheBundle(name, request->GetAssetBundle());
        return request->IsDone();
    });
}

void AssetManagerAssetBundle::CollectAssetLoads() {
    std::erase_if(_assetBundleRequests, [this](const auto& entry) {
        const auto& [key, load] = entry;
        if (load.operation->IsDone()) CacheAsset(key, load.operation->Result(), load.type);
        return load.operation->IsDone();
    });
}

void AssetManagerAssetBundle::UpdateAssetRequest(size_t index) {
    // A copy of the pointer, since the entry is erased below while the request and its address are
    // still in use.
    const auto request = _assetRequests[index];
    const AssetAddress& address = request->Address();
    const NormalizedPath key = address.formattedPath;

    if (!_assetCache.contains(key)) {
        // Another request has already started this asset; both complete from the one cache entry.
        if (_assetBundleRequests.contains(key)) return;
        if (!IsAssetBundleAndDependenciesReady(address.bundleName))
            return LoadAssetBundleAsync(address.bundleName, true);
        // If the bundle is unusable, control falls through to the completion below, where the
        // missing cache entry gives the request a null asset.
        if (AssetBundle* bundle = UsableBundle(address.bundleName)) {
            _assetBundleRequests.emplace(
                key, AssetLoad{bundle->LoadAssetAsync(address.assetName), request->AssetType()});
            return;
        }
    }
    // Removed before its handlers run, so an exception from one, which is logged, cannot leave the
    // request in the queue to complete again.
    _assetRequests.erase(_assetRequests.begin() + index);
    LogExceptions([&] { request->Done(EntryOf(_assetCache, key)); });
}

// True means that the request is finished and can leave the queue: it was cancelled, its scene is
// loaded, or no scene could be had. Once a scene operation is set, later frames just poll it.
bool AssetManagerAssetBundle::AdvanceSceneRequest(SceneRequestAssetBundle& request) {
    if (request.IsCancelled()) return true;
    if (request.LoadSceneOperation()) return request.IsSceneLoaded();
    if (!IsAssetBundleAndDependenciesReady(request.Address().bundleName)) {
        LoadAssetBundleAsync(request.Address().bundleName, true);
        return false;
    }
    const auto scene = LoadSceneAsset(request.Address());
    if (scene)
        request.SetLoadSceneOperation(SceneManager::Get().LoadSceneAsync(scene, request.LoadSceneMode()));
    return !scene;
}

// Usage

void AssetManagerAssetBundle::GetBundleUsages(BundleNames& direct, BundleNames& indirect,
                                              BundleNames& unused) const {
    // The action runs under the counter's lock, so it must not change reference counts itself.
    ForeachAssetReferences([&](const NormalizedPath& path, int) {
        direct.insert(FormatBundleAndAssetName(path.ToString()).bundleName);
    });
    for (const auto& request : _assetRequests) direct.insert(request->BundleName());
    for (const auto& request : _sceneRequests) direct.insert(request->BundleName());

    const auto isInUse = [&](const std::string& name) {
        return direct.contains(name) || _assetBundleLoadRequests.contains(name);
    };
    for (const auto& [name, bundle] : _assetBundleCache) {
        if (direct.contains(name)) continue;
        indirect.insert(name);
        // Looking one level up is enough when dependency lists are complete. With "menu.ab"
        // referenced and needing "common.ab", common is indirect but not unused; once menu is
        // released, both are unused. A dependent that is still loading protects its dependencies
        // too.
        if (std::ranges::none_of(DependentsOf(name), isInUse)) unused.insert(name);
    }
}

void AssetManagerAssetBundle::UnloadUnusedAssets() {
    const PooledUsages usages(*this);
    const BundleNames& unused = *usages.unused;
    for (const std::string& name : unused) {
        // The names come from a walk over this same cache, so the extraction finds an entry for
        // each. The pointer in it is null if the bundle had failed.
        if (const auto bundle = _assetBundleCache.extract(name).mapped()) bundle->Unload();
    }
    // Assets of an unloaded bundle must leave the cache with it, or a later load would be given
    // one of them. Eviction goes by bundle: an unreferenced asset stays cached while its bundle is
    // kept.
    std::erase_if(_assetCache, [&](const auto& entry) {
        return unused.contains(std::string(FolderOfAsset(entry.first.ToString())));
    });
}

std::string AssetManagerAssetBundle::DumpBundleDependents() const {
    const std::map<std::string, std::vector<std::string>> sorted(_assetBundleDependents.begin(),
                                                                 _assetBundleDependents.end());
    std::string dump;
    for (const auto& [name, dependents] : sorted) dump += Section(name, " |->", dependents);
    return dump;
}

std::string AssetManagerAssetBundle::DumpBundleUsages() const {
    const PooledUsages usages(*this);
    // An unused bundle is listed twice, since the unused ones are a subset of the indirect ones.
    return Section("direct referenced bundles:", "    ", *usages.direct) +
           Section("indirect referenced bundles:", "    ", *usages.indirect) +
           Section("unused bundles:", "    ", *usages.unused);
}

}  // namespace zelkan::asset
