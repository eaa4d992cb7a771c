#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zelkan::util {

/// The MD5 digests of files. A file that cannot be read raises `system_error`.
struct MD5Util {
    static constexpr size_t BUFFER_SIZE = 1 << 20;

    /// 32 upper-case hexadecimal digits.
    static std::string GetHashFromFile(const std::filesystem::path& filePath,
                                       size_t bufferSize = BUFFER_SIZE);

    /// Without regard to case.
    static bool IsFileHash(const std::filesystem::path& filePath, std::string_view hash);
};

}  // namespace zelkan::util
