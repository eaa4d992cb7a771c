#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tools::pack {

/// Results that are slow to make, kept in a folder under the digest of everything that goes into them.
/// Threads and processes may share one: a result is made once, while the others who want it wait.
class Cache {
public:
    using Make = std::function<std::string(const std::filesystem::path& scratch)>;

    explicit Cache(const std::filesystem::path& folder) : _folder(std::filesystem::absolute(folder)) {}

    /// `recipe` names the way of making and must change when that does; `input` is all that it works from.
    /// `make` gets an empty folder for its temporary files.
    std::string Get(const std::string& recipe, const std::string& input, const Make& make) const;

private:
    std::filesystem::path _folder;
};

}  // namespace tools::pack
