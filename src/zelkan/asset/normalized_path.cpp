/*
 * Hashes and compares paths through the same Normalize, so that equal keys always get equal
 * hashes.
 */
#include "zelkan/asset/normalized_path.h"

#include <algorithm>

namespace zelkan::asset {

namespace {

char Normalize(char letter) {
    return letter == '\\' ? '/' : letter;
}

}  // namespace

const std::string& NormalizedPath::ToString() const {
    static const std::string none;
    return _path ? *_path : none;
}

int32_t NormalizedPath::GetHashCode() const {
    if (!_path) return 0;
    uint32_t hash = 17;
    for (const char letter : *_path) {
        const uint32_t code = static_cast<unsigned char>(Normalize(letter));
        // Unsigned arithmetic wraps on overflow. For "a" (97): 17 * 23 + (97 | 97 << 16) = 391 +
        // 6357089 = 6357480.
        hash = hash * 23 + (code | code << 16);
    }
    return static_cast<int32_t>(hash);
}

bool NormalizedPath::operator==(const NormalizedPath& other) const {
    // No path equals only another without a path, not "".
    if (!_path || !other._path) return !_path && !other._path;
    return std::ranges::equal(*_path, *other._path, {}, Normalize, Normalize);
}

}  // namespace zelkan::asset
