#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tools::pack {

/// The source files of the content, read into memory and named by their paths: "UI/Common/panel.svg".
class ContentTree {
public:
    /// Lays the folder over what is there: a file replaces the one of the same asset. Skips hidden files.
    void AddFolder(const std::filesystem::path& folder);
    void AddFile(const std::string& path, std::string bytes) { _files[path] = std::move(bytes); }

    const std::map<std::string, std::string>& Files() const { return _files; }
    /// The paths of the files that become assets: all but the parts, which have a name that begins with "_".
    std::vector<std::string> AssetFiles() const;

    /// Raises DataError when there is no such file.
    const std::string& Read(const std::string& path) const;

private:
    std::map<std::string, std::string> _files;
};

/// "UI/Common/panel" for "UI/Common/panel.svg".
std::string AssetPathOf(const std::string& file);

}  // namespace tools::pack
