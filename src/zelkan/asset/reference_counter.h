#pragma once

#include <functional>
#include <mutex>
#include <unordered_map>

#include "zelkan/asset/normalized_path.h"

namespace zelkan::asset {

/// How many holders each path has. Any thread may use it.
class ReferenceCounter {
public:
    explicit ReferenceCounter(size_t capacity) { _dictionary.reserve(capacity); }

    void Increase(const NormalizedPath& path);
    /// Raises std::logic_error for a path that has no holder.
    void Decrease(const NormalizedPath& path);

    /// Calls `action` with each path and its count, which is at least 1, while other threads wait.
    void ForEach(const std::function<void(const NormalizedPath&, int)>& action) const;

private:
    mutable std::recursive_mutex _lock;
    std::unordered_map<NormalizedPath, int> _dictionary;
};

}  // namespace zelkan::asset
