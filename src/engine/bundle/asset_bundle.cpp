/*
 * Loads assets in two halves: Read takes bytes from the archive and parses JSON, and Build turns
 * them into an object whose references are resolved through BundleRegistry. A direct load runs
 * both in one call; an asynchronous one runs Read on a worker and Build in the finishing step.
 * Either way the registry's Share stands in between, so that an asset still alive is handed out
 * again and not built twice.
 */
#include "engine/bundle/asset_bundle.h"

#include <optional>

#include "engine/bundle/background_loads.h"
#include "engine/bundle/bundle_archive.h"
#include "engine/bundle/bundle_registry.h"
#include "engine/core/log.h"

namespace engine {

namespace {

/// An asset, as far as it can be taken away from the main thread.
struct ReadAsset {
    BundleArchive::File file;
    std::optional<Value> description;
};

// Touches only the archive and its own result, which is what lets a worker thread run it.
ReadAsset Read(BundleArchive& archive, std::string_view name) {
    ReadAsset read{archive.Read(name)};
    if (read.file.name.ends_with(".json")) read.description = Value::FromJson(read.file.bytes);
    return read;
}

// Following the references can load further assets and so come back here through the registry.
std::shared_ptr<Asset> Build(std::string_view name, ReadAsset read) {
    AssetSource& references = BundleRegistry::Get();
    if (read.description) return LoadAssetDescription(std::string(name), *read.description, references);
    return LoadAssetFile(read.file.name, std::move(read.file.bytes), references);
}

/// Turns a fault into null and a line in the log.
template <class Load>
auto LogFailure(std::string_view what, Load load) -> decltype(load()) {
    try {
        return load();
    } catch (const std::exception& error) {
        Log::Error("cannot load {}: {}", what, error.what());
        return nullptr;
    }
}

}  // namespace

AssetBundle::AssetBundle(std::shared_ptr<BundleArchive> archive)
    : _archive(std::move(archive)), _name(_archive->BundleName()) {}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::shared_ptr<BundleArchive> archive) {
    // A missing file arrives as null and passes through silently; a damaged one has already
    // thrown.
    if (!archive) return nullptr;
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(archive)));
    BundleRegistry::Get().Add(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    return LogFailure("a bundle", [&] { return Open(BundleArchive::Open(path)); });
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path) {
    // An exception from the worker is kept in the future and thrown again by `archive.get()`. That
    // call therefore sits inside LogFailure, which turns it into null and a line in the log.
    return BackgroundLoads::Get().Start<AssetBundle>(
        [path] { return BundleArchive::Open(path); },
        [](const auto& archive) { return LogFailure("a bundle", [&] { return Open(archive.get()); }); });
}

std::vector<std::string> AssetBundle::AssetNames() const {
    return _archive ? _archive->AssetNames() : std::vector<std::string>();
}

std::string AssetBundle::SourceFileOf(std::string_view name) const {
    return _archive ? _archive->SourceFileOf(name) : std::string();
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name) {
    return LogFailure(fmt::format("{}/{}", _name, name), [&] { return LoadAssetOrRaise(name); });
}

std::shared_ptr<Asset> AssetBundle::LoadAssetOrRaise(std::string_view name) {
    if (!_archive || !_archive->Contains(name)) return nullptr;
    // The archive is read only if Share finds no living asset, so a repeated load costs no file
    // access.
    return BundleRegistry::Get().Share(_name, name, [&] { return Build(name, Read(*_archive, name)); });
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName) {
    const std::string name(assetName);
    return BackgroundLoads::Get().Start<Asset>(
        [archive = _archive, name] {
            return archive && archive->Contains(name) ? std::make_shared<ReadAsset>(Read(*archive, name))
                                                      : nullptr;
        },
        [bundleName = _name, name](const auto& read) {
            return LogFailure(bundleName + '/' + name, [&]() -> std::shared_ptr<Asset> {
                if (!read.get()) return nullptr;
                // The asset may have been built by another load since the read began; then these
                // bytes are dropped. A shared future gives only const access to its result, so the
                // result is a pointer, through which the contents can still be moved out.
                return BundleRegistry::Get().Share(bundleName, name,
                                                   [&] { return Build(name, std::move(*read.get())); });
            });
        });
}

}  // namespace engine
