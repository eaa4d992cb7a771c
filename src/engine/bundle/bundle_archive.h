#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct zip;

namespace engine {

/// The zip file behind a bundle. Any thread may read from it. Whatever is wrong with it raises DataError.
class BundleArchive {
public:
    struct File {
        std::string name;  ///< The asset's name with the extension of its format.
        std::string bytes;
    };

    /// Null when there is no such file.
    static std::shared_ptr<BundleArchive> Open(const std::filesystem::path& path);

    const std::string& BundleName() const { return _bundleName; }
    std::vector<std::string> AssetNames() const;
    bool Contains(std::string_view assetName) const { return _entries.contains(assetName); }
    std::string SourceFileOf(std::string_view assetName) const;

    File Read(std::string_view assetName);

private:
    struct Entry {
        std::string fileName;
        std::string sourceFile;
        size_t index;
        size_t size;
    };

    explicit BundleArchive(zip* archive);

    std::unique_ptr<zip, void (*)(zip*)> _zip;
    std::mutex _reading;
    std::string _bundleName;
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
