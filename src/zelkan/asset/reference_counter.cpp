/*
 * Counts holders per path under one lock, keeping an entry only while its count is above zero.
 */
#include "zelkan/asset/reference_counter.h"

#include <stdexcept>

namespace zelkan::asset {

void ReferenceCounter::Increase(const NormalizedPath& path) {
    const std::scoped_lock lock(_lock);
    // A new path starts at 0, so its first holder makes it 1.
    ++_dictionary[path];
}

void ReferenceCounter::Decrease(const NormalizedPath& path) {
    const std::scoped_lock lock(_lock);
    const auto entry = _dictionary.find(path);
    if (entry == _dictionary.end())
        throw std::logic_error("reference count already non-positive of " + path.ToString());
    // Erasing at zero is what lets a missing entry mean "no holder" above.
    if (--entry->second == 0) _dictionary.erase(entry);
}

void ReferenceCounter::ForEach(const std::function<void(const NormalizedPath&, int)>& action) const {
    const std::scoped_lock lock(_lock);
    // Over a copy, because the lock lets the action itself change the counts.
    const auto counts = _dictionary;
    for (const auto& [path, count] : counts) action(path, count);
}

}  // namespace zelkan::asset
