#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/file.h"

namespace tools::pack {

/// Leaves a file that already holds these bytes untouched, so that nothing is rebuilt for it.
inline void WriteIfChanged(const std::filesystem::path& path, std::string_view bytes) {
    if (!std::filesystem::exists(path) || engine::ReadFile(path) != bytes)
        engine::WriteFileAtomically(path, bytes);
}

}  // namespace tools::pack
