#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/load_operation.h"
#include "engine/core/asset.h"

namespace engine {

class AssetBundle;
class BundleArchive;

/// The opening of a bundle.
using AssetBundleCreateRequest = LoadOperation<AssetBundle>;
/// The load of one asset from a bundle.
using AssetBundleRequest = LoadOperation<Asset>;

/// The packed assets of one content folder. While it is open, references from other assets lead into it.
/// A file or an asset that is damaged gives null and an error in the log.
class AssetBundle {
public:
    /// Null, without a word in the log, when there is no such file.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path);

    /// Such as "audio/sfx.ab".
    const std::string& Name() const { return _name; }
    /// In alphabetical order.
    std::vector<std::string> AssetNames() const;
    /// The content file that the asset was made of, for messages.
    std::string SourceFileOf(std::string_view name) const;

    /// The same object for as long as anyone holds it; null when the bundle has no asset of that name.
    std::shared_ptr<Asset> LoadAsset(std::string_view name);
    /// Reads and parses on another thread, and builds the asset at the beginning of a later step.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name);
    /// As LoadAsset, but a faulty asset raises DataError.
    std::shared_ptr<Asset> LoadAssetOrRaise(std::string_view name);

    /// Closes the file. Each asset that came from it goes once its last holder lets go of it.
    void Unload() { _archive.reset(); }
    bool IsLoaded() const { return _archive != nullptr; }

private:
    explicit AssetBundle(std::shared_ptr<BundleArchive> archive);

    static std::shared_ptr<AssetBundle> Open(std::shared_ptr<BundleArchive> archive);

    std::shared_ptr<BundleArchive> _archive;
    std::string _name;
};

}  // namespace engine
