/*
 * Keeps source files in a map sorted by path, which also fixes the order in which they are listed.
 * A folder is read into a separate tree first, and then displaces earlier files of the same
 * assets.
 */
#include "pack/content_tree.h"

#include "engine/core/file.h"
#include "engine/core/value.h"

namespace tools::pack {

namespace fs = std::filesystem;

namespace {

// The slash in front lets the first name match like the others: "_parts/a.svg" is found by "/_".
// Folder names count too.
bool HasNameBeginningWith(char first, const std::string& path) {
    return ('/' + path).find(std::string{'/', first}) != std::string::npos;
}

}  // namespace

void ContentTree::AddFolder(const fs::path& folder) {
    ContentTree added;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().lexically_relative(folder).generic_string();
        const bool isHidden = HasNameBeginningWith('.', path) || path.ends_with('~');
        if (entry.is_regular_file() && !isHidden) added.AddFile(path, engine::ReadFile(entry.path()));
    }
    // An asset replaces the earlier one whatever kinds of file the two are made from.
    for (const auto& [path, bytes] : added._files) {
        // The prefix test spares most files the costlier path work, but is not enough alone:
        // "UI/panel2.svg" also begins with "UI/panel".
        std::erase_if(_files, [asset = AssetPathOf(path)](const auto& file) {
            return file.first.starts_with(asset) && AssetPathOf(file.first) == asset;
        });
    }
    _files.merge(added._files);
}

std::vector<std::string> ContentTree::AssetFiles() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : _files) {
        if (!HasNameBeginningWith('_', path)) paths.push_back(path);
    }
    return paths;
}

const std::string& ContentTree::Read(const std::string& path) const {
    const auto found = _files.find(path);
    if (found == _files.end()) throw engine::DataError("there is no file " + path);
    return found->second;
}

std::string AssetPathOf(const std::string& file) {
    // Only the last extension goes: "a.b.png" gives "a.b".
    return fs::path(file).replace_extension().generic_string();
}

}  // namespace tools::pack
