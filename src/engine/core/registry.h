#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace engine {

/// The process-wide table of everything of one kind that content can ask for by name.
template <class Entry>
class Registry {
public:
    static bool Add(std::string_view name, Entry entry) {
        if (!Table().emplace(name, entry).second)
            throw std::logic_error(std::string(name) + " is registered twice");
        return true;
    }

    /// Raises a DataError that calls the name an unknown `kind`.
    static Entry Get(std::string_view name, std::string_view kind) {
        const auto found = Table().find(name);
        if (found == Table().end()) throw DataError("unknown " + std::string(kind) + " " + std::string(name));
        return found->second;
    }

private:
    static auto& Table() {
        static std::map<std::string, Entry, std::less<>> table;
        return table;
    }
};

}  // namespace engine
