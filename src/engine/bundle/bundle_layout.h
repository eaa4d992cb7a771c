#pragma once

#include <string>
#include <string_view>

/// What the packer and the game agree on about a folder of packed content:
///
///     FileMap.txt               every file of the folder, one a line
///     Bundles/Bundles           the manifest bundle
///     Bundles/audio/sfx.ab      the assets "Audio/SFX/..."
///
/// A bundle is a zip archive of one file an asset. The archive's comment is the bundle's name, and
/// each file's comment is the source that it was made of.
namespace engine {

inline constexpr std::string_view SHIPPED_FILE_LIST = "FileMap.txt";
inline constexpr std::string_view BUNDLE_FOLDER = "Bundles";
inline constexpr std::string_view MANIFEST_BUNDLE = "Bundles";
inline constexpr std::string_view MANIFEST_ASSET = "AssetBundleManifest";
inline constexpr std::string_view BUNDLE_SUFFIX = "ab";

/// What comes before the last "/" of an asset path; empty when there is none.
inline std::string_view FolderOfAsset(std::string_view path) {
    const size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

/// What comes after the last "/" of an asset path.
inline std::string_view NameOfAsset(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

/// "audio/sfx.ab" for "Audio/SFX".
inline std::string BundleOfFolder(std::string_view folder, std::string_view suffix = BUNDLE_SUFFIX) {
    std::string name(folder);
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return name.append(".").append(suffix);
}

/// Whether the name, joined to a folder, stays inside that folder.
inline bool IsSafeBundleName(std::string_view name) {
    return !name.empty() && name[0] != '/' && name[0] != '\\' && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace engine
