#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct ContentReport {
    int assetCount = 0;
    /// One for each asset that does not load, naming its source file and the field.
    std::vector<std::string> faults;
};

/// Makes a folder of packed content the world's, and loads every asset of every bundle that it ships.
ContentReport CheckContent(const std::filesystem::path& folder);

}  // namespace engine
