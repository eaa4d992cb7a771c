/*
 * Builds a zip archive in memory and returns its bytes. Add only registers each file with the
 * archive; zip_close does the compressing and writing, after which ReadAll copies the result out.
 * The file bytes are borrowed until then, so they must stay unchanged through the close.
 */
#include "pack/bundle_writer.h"

#include <zip.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace tools::pack {

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// 1 January 1980, the first day that the format knows.
constexpr zip_uint16_t FIXED_DATE = 1 << 5 | 1;
constexpr zip_uint32_t DEFLATE_LEVEL = 6;

void Check(bool hasWorked) {
    if (!hasWorked) throw std::runtime_error("cannot put the archive together");
}

void Add(zip_t* archive, const PackedFile& file) {
    // The final 0 tells libzip not to free the buffer, which still belongs to the PackedFile.
    Source source(zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0), zip_source_free);
    const zip_int64_t index = zip_file_add(archive, file.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Check(index >= 0);
    // A successful add takes over the source. On failure the check above throws first, and the
    // guard frees it.
    source.release();

    // Ogg and PNG data is compressed already, so deflating it again would gain next to nothing.
    const bool isCompressed = file.name.ends_with(".ogg") || file.name.ends_with(".png");
    Check(zip_set_file_compression(archive, index, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                   DEFLATE_LEVEL) == 0);
    // Without a fixed time the entry would carry the current one, and equal input would give
    // different bytes.
    Check(zip_file_set_dostime(archive, index, 0, FIXED_DATE, 0) == 0);
    Check(zip_file_set_comment(archive, index, file.source.data(), file.source.size(), ZIP_FL_ENC_UTF_8) ==
          0);
}

/// Bundles are written in parallel, and the first open fills statics of libzip without a lock.
zip_t* OpenEmpty(zip_source_t* source) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return zip_open_from_source(source, ZIP_TRUNCATE, nullptr);
}

std::string ReadAll(zip_source_t* source) {
    zip_stat_t status;
    Check(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
    std::string bytes(status.size, '\0');
    // A short read fails as well as an error, which libzip reports as -1.
    Check(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes));
    zip_source_close(source);
    return bytes;
}

}  // namespace

std::string WriteBundle(const std::string& bundleName, std::span<const PackedFile> files) {
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(OpenEmpty(memory.get()), zip_discard);
    Check(archive != nullptr);
    zip_source_keep(memory.get());  // The archive lets go of its source when it closes.

    Check(zip_set_archive_comment(archive.get(), bundleName.data(), bundleName.size()) == 0);
    for (const PackedFile& file : files) Add(archive.get(), file);
    // A failed close leaves the archive open, so the guard is released only after success and
    // otherwise discards it.
    Check(zip_close(archive.get()) == 0);
    archive.release();
    return ReadAll(memory.get());
}

}  // namespace tools::pack
