/*
 * Builds assets in two steps: a registry, filled by the two Register functions, makes an empty
 * object or decodes bytes, and a description then fills the object's fields. A file goes to one
 * route or the other by its extension.
 */
#include "engine/core/asset.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/registry.h"

namespace engine {

void Asset::Load(const Value& description, LoadContext& context) {
    Fields::Of(*this).Load(description, context, "type");
    OnLoaded();
}

std::shared_ptr<Asset> LoadAssetFile(std::string_view fileName, std::string bytes, AssetSource& source) {
    // Without a dot, rfind gives npos, which min cuts to the length: the name is then the whole
    // text and the extension empty. "Coin.json" splits into "Coin" and ".json".
    const size_t dot = std::min(fileName.rfind('.'), fileName.size());
    std::string name(fileName.substr(0, dot));
    const std::string_view extension = fileName.substr(dot);
    if (extension == ".json") return LoadAssetDescription(std::move(name), Value::FromJson(bytes), source);

    auto asset = Registry<AssetDecoder>::Get(extension, "file format")(std::move(bytes));
    asset->SetName(std::move(name));
    return asset;
}

std::shared_ptr<Asset> LoadAssetDescription(std::string name, const Value& description, AssetSource& source) {
    const Value* type = description.Find("type");
    auto asset = CreateAsset(type ? type->AsString() : "Prefab");
    // Named before loading, so that Load and OnLoaded can already use the name.
    asset->SetName(std::move(name));
    LoadContext context{source};
    asset->Load(description, context);
    return asset;
}

std::shared_ptr<Asset> CreateAsset(std::string_view type) {
    return Registry<AssetFactory>::Get(type, "asset type")();
}

bool RegisterAssetType(std::string_view type, AssetFactory factory) {
    return Registry<AssetFactory>::Add(type, factory);
}

bool RegisterAssetFormat(std::string_view extension, AssetDecoder decoder) {
    return Registry<AssetDecoder>::Add(extension, decoder);
}

}  // namespace engine
