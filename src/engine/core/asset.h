#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace engine {

class Fields;
struct LoadContext;

/// A piece of content that its users share: a template, a material, a sound, a table.
class Asset {
public:
    virtual ~Asset() = default;

    /// The last part of its path; empty for an asset that was written out inside another.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Declares the stored fields; see Fields.
    virtual void Describe(Fields&) {}

    /// Fills the asset from its description. By default: the declared fields, then `OnLoaded`.
    virtual void Load(const Value& description, LoadContext& context);

protected:
    /// The place to work out derived data, or to refuse the content with a DataError.
    virtual void OnLoaded() {}

private:
    std::string _name;
};

/// Where the references between assets lead.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// The asset at a path such as "Audio/Mixer/MasterMixer": the same object for as long as anyone holds
    /// it. Null when there is none; a DataError when it is faulty.
    virtual std::shared_ptr<Asset> Find(std::string_view path) = 0;

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Find(path));
    }
};

/// Builds an asset from a file of a bundle, by its extension: ".json" is a description whose `type` names a
/// registered class (a Prefab when left out); any other needs a registered format. Raises DataError.
std::shared_ptr<Asset> LoadAssetFile(std::string_view fileName, std::string bytes, AssetSource& source);

/// Builds an asset from a description, as for a ".json" file.
std::shared_ptr<Asset> LoadAssetDescription(std::string name, const Value& description, AssetSource& source);

using AssetFactory = std::shared_ptr<Asset> (*)();
using AssetDecoder = std::shared_ptr<Asset> (*)(std::string bytes);

/// A new asset of a registered class. Raises DataError for any other name.
std::shared_ptr<Asset> CreateAsset(std::string_view type);

bool RegisterAssetType(std::string_view type, AssetFactory factory);
bool RegisterAssetFormat(std::string_view extension, AssetDecoder decoder);

}  // namespace engine

/// Lets content name the class as a `type`. Goes in the class's source file, inside its namespace.
#define REGISTER_ASSET(Type)                                                                 \
    [[maybe_unused]] static const bool IS_##Type##_REGISTERED = ::engine::RegisterAssetType( \
        #Type, []() -> std::shared_ptr<::engine::Asset> { return std::make_shared<Type>(); })

/// Has files with the extension read by `Type::Decode(std::string bytes)`, which raises DataError.
#define REGISTER_ASSET_FORMAT(Type, extension)                                                               \
    [[maybe_unused]] static const bool IS_##Type##_FORMAT_REGISTERED =                                       \
        ::engine::RegisterAssetFormat(extension, [](std::string bytes) -> std::shared_ptr<::engine::Asset> { \
            return Type::Decode(std::move(bytes));                                                           \
        })
