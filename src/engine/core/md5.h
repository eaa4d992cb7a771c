#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// MD5 digests, as 32 lower-case hexadecimal digits. They tell contents apart; they protect nothing.
namespace engine {

std::string Md5(std::string_view bytes);

/// Reads the file `bufferSize` bytes at a time. Raises std::system_error when it cannot be read.
std::string Md5OfFile(const std::filesystem::path& path, size_t bufferSize = 1 << 20);

}  // namespace engine
