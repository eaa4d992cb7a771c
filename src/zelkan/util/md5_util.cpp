#include "zelkan/util/md5_util.h"

#include <cctype>

#include "engine/core/md5.h"
#include "zelkan/util/parse.h"

namespace zelkan::util {

std::string MD5Util::GetHashFromFile(const std::filesystem::path& filePath, size_t bufferSize) {
    std::string hash = engine::Md5OfFile(filePath, bufferSize);
    for (char& digit : hash) digit = static_cast<char>(std::toupper(digit));
    return hash;
}

bool MD5Util::IsFileHash(const std::filesystem::path& filePath, std::string_view hash) {
    return EqualsIgnoreCase(GetHashFromFile(filePath), hash);
}

}  // namespace zelkan::util
