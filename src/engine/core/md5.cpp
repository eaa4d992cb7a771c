/*
 * Computes MD5 digests with OpenSSL, from bytes in memory or from a file read in pieces. A Digest
 * serves one message: its constructor starts it, Add takes the bytes in order, and Finish ends it
 * for good.
 */
#include "engine/core/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {

namespace {

class Digest {
public:
    Digest() {
        if (!_context || !EVP_DigestInit_ex(_context.get(), EVP_md5(), nullptr))
            throw std::runtime_error("MD5 is not available");
    }

    void Add(std::string_view bytes) { EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()); }

    std::string Finish() {
        std::array<unsigned char, 16> digest;
        EVP_DigestFinal_ex(_context.get(), digest.data(), nullptr);
        // Two digits a byte, with a leading zero where needed: 0x0a gives "0a", and 16 bytes give
        // 32 digits.
        return fmt::format("{:02x}", fmt::join(digest, ""));
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

[[noreturn]] void FailToRead(const std::filesystem::path& path) {
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), "cannot read " + path.string());
}

}  // namespace

std::string Md5(std::string_view bytes) {
    Digest digest;
    digest.Add(bytes);
    return digest.Finish();
}

std::string Md5OfFile(const std::filesystem::path& path, size_t bufferSize) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) FailToRead(path);

    Digest digest;
    // At least one byte, since fread into an empty buffer returns 0 and the file would seem empty.
    std::string buffer(std::max<size_t>(bufferSize, 1), '\0');
    while (const size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get()))
        digest.Add({buffer.data(), count});
    // fread returns 0 at the end and on an error alike; without this check the digest of a partly
    // read file would pass for the whole.
    if (std::ferror(file.get())) FailToRead(path);
    return digest.Finish();
}

}  // namespace engine
