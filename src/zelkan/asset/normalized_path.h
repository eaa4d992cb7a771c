#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zelkan::asset {

/// A path as a table key: a backslash counts as "/", and case matters. It may hold no path at all, which is
/// not the same as an empty one.
class NormalizedPath {
public:
    NormalizedPath() = default;
    NormalizedPath(std::string path) : _path(std::move(path)) {}
    NormalizedPath(std::string_view path) : _path(path) {}
    NormalizedPath(const char* path) {
        if (path) _path = path;
    }

    /// The path as it was given; empty when there is none.
    const std::string& ToString() const;
    operator const std::string&() const { return ToString(); }

    int32_t GetHashCode() const;
    bool operator==(const NormalizedPath& other) const;

private:
    std::optional<std::string> _path;
};

}  // namespace zelkan::asset

template <>
struct std::hash<zelkan::asset::NormalizedPath> {
    size_t operator()(const zelkan::asset::NormalizedPath& path) const {
        return static_cast<uint32_t>(path.GetHashCode());
    }
};
