#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zelkan::asset {

/// Hashes of bundles. A file that cannot be read raises std::system_error.
struct MD5Util {
    static constexpr size_t BUFFER_SIZE = 1 << 20;

    /// 32 upper-case hexadecimal digits.
    static std::string GetHashFromFile(const std::filesystem::path& filePath,
                                       size_t bufferSize = BUFFER_SIZE);

    // These ignore the case of `hash`.

    static bool IsFileHash(const std::filesystem::path& filePath, std::string_view hash);
    static bool IsContentHash(std::string_view bytes, std::string_view hash);
};

}  // namespace zelkan::asset
