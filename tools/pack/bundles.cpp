/*
 * Builds the assets of a content tree and groups them by folder into bundles. The paths are
 * checked and indexed first, because references are looked up in that index while the assets are
 * built in parallel. Each task writes only to its own slots, and a sequential pass then gathers
 * them in file order, so the timing of the threads does not affect the result. BuildManifest works
 * from the finished bundles.
 */
#include "pack/bundles.h"

#include <cctype>

#include "engine/bundle/bundle_layout.h"
#include "pack/parallel.h"
#include "pack/rules.h"

namespace tools::pack {

using namespace engine;

namespace {

/// The source file of each asset, by the asset's path.
using AssetIndex = std::map<std::string, std::string>;

std::string BundleOf(std::string_view path) {
    return BundleOfFolder(FolderOfAsset(path));
}

/// Refuses the paths that the game could not ask for, or could not tell apart.
AssetIndex IndexAssets(const std::vector<std::string>& files) {
    AssetIndex index;
    std::map<std::string, std::string_view> folderOfBundle;
    for (const std::string& file : files) {
        const std::string_view folder = FolderOfAsset(file);
        if (folder.empty()) throw DataError(file + ": an asset needs a folder");
        if (!IsSafeBundleName(BundleOf(file)))
            throw DataError(file + ": no bundle can be named after this folder");

        // try_emplace keeps an existing entry, so this is the folder that claimed the bundle
        // first. "UI/Common" and "ui/common" would meet here.
        const std::string_view first = folderOfBundle.try_emplace(BundleOf(file), folder).first->second;
        if (first != folder)
            throw DataError(file + ": its folder differs only in case from " + std::string(first));
        // Extensions do not count: "UI/panel.svg" and "UI/panel.png" both make "UI/panel", and the
        // second is refused.
        const auto [asset, isNew] = index.try_emplace(AssetPathOf(file), file);
        if (!isNew) throw DataError(file + ": it makes the same asset as " + asset->second);
    }
    return index;
}

/// "$Folder/Name", as against a text such as "$5".
bool IsReference(const std::string& text) {
    // The "$" and the "/" make at least two characters, so text[1] exists. "$5/month" is no
    // reference, as a digit follows the "$". The cast is needed because isalpha is undefined for
    // negative values.
    return text.starts_with('$') && text.find('/') != std::string::npos &&
           (std::isalpha(static_cast<unsigned char>(text[1])) || text[1] == '_');
}

// Goes through values at any depth, but not through the keys of maps. The asset's own bundle may
// be collected too; BuildBundles takes it out again.
void CollectDependencies(const Value& value, const AssetIndex& assets, std::set<std::string>& bundles) {
    if (value.IsMap()) {
        for (const auto& [key, entry] : value.AsMap())
            DataError::Within(key, [&] { CollectDependencies(entry, assets, bundles); });
    } else if (value.IsList()) {
        for (size_t i = 0; i < value.AsList().size(); ++i)
            DataError::Within(std::to_string(i),
                              [&] { CollectDependencies(value.AsList()[i], assets, bundles); });
    } else if (value.IsString() && IsReference(value.AsString())) {
        const std::string path = value.AsString().substr(1);
        if (!assets.contains(path)) throw DataError("there is no asset " + value.AsString());
        bundles.insert(BundleOf(path));
    }
}

PackedFile BuildAsset(const std::string& file, const RuleContext& context) {
    const Rule& rule = RuleFor(file);
    // The name joins the asset's name to the extension of what the rule makes, which can differ
    // from the source's.
    return {.name = std::string(NameOfAsset(AssetPathOf(file))).append(rule.packedExtension),
            .source = file,
            .bytes = rule.build(file, context)};
}

}  // namespace

Bundles BuildBundles(const ContentTree& tree, const Cache& cache) {
    const std::vector<std::string> files = tree.AssetFiles();
    const AssetIndex index = IndexAssets(files);
    Descriptions descriptions(tree);

    // Sized beforehand, so that the tasks fill separate elements without a lock and nothing is
    // moved under them.
    std::vector<PackedFile> packed(files.size());
    std::vector<std::set<std::string>> dependencies(files.size());
    ForEachInParallel(files, [&](size_t i) {
        packed[i] = BuildAsset(files[i], {tree, descriptions, cache});
        // The packed name decides, not the source's, so whatever a rule turns into JSON is
        // searched for references.
        if (packed[i].name.ends_with(".json"))
            CollectDependencies(Value::FromJson(packed[i].bytes), index, dependencies[i]);
    });

    Bundles bundles;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string name = BundleOf(files[i]);
        // References within a bundle are no dependency, so its own name goes before the merge.
        dependencies[i].erase(name);
        bundles[name].dependencies.merge(dependencies[i]);
        bundles[name].files.push_back(std::move(packed[i]));
    }
    return bundles;
}

Bundle BuildManifest(const Bundles& bundles) {
    Value::Map listed;
    // The map is sorted by name, which fixes the order of the list. A bundle without dependencies
    // is still listed, with an empty list.
    for (const auto& [name, bundle] : bundles)
        listed.emplace_back(name, Value::List(bundle.dependencies.begin(), bundle.dependencies.end()));
    const Value manifest = Value::Map{{"type", "AssetBundleManifest"}, {"bundles", listed}};
    const std::string name = std::string(MANIFEST_ASSET) + ".json";
    return {.files = {{.name = name, .source = name, .bytes = manifest.ToJson()}}};
}

}  // namespace tools::pack
