/*
 * Computes MD5 hashes in upper case and compares them without regard to case, so "a1f" matches
 * "A1F".
 */
#include "zelkan/asset/md5_util.h"

#include <cctype>

#include "engine/core/md5.h"

namespace zelkan::asset {

namespace {

std::string ToUpper(std::string_view hash) {
    std::string upper;
    // The digit is unsigned because std::toupper is undefined for negative values other than EOF.
    for (const unsigned char digit : hash) upper += static_cast<char>(std::toupper(digit));
    return upper;
}

}  // namespace

std::string MD5Util::GetHashFromFile(const std::filesystem::path& filePath, size_t bufferSize) {
    return ToUpper(engine::Md5OfFile(filePath, bufferSize));
}

bool MD5Util::IsFileHash(const std::filesystem::path& filePath, std::string_view hash) {
    return GetHashFromFile(filePath) == ToUpper(hash);
}

bool MD5Util::IsContentHash(std::string_view bytes, std::string_view hash) {
    return ToUpper(engine::Md5(bytes)) == ToUpper(hash);
}

}  // namespace zelkan::asset
