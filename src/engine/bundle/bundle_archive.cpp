/*
 * Indexes a zip archive once, on opening, and afterwards reads single files by their index. The
 * index does not change after construction, so lookups need no lock, whereas reading goes through
 * the one shared zip handle and takes `_reading`. Open tells a missing file, which gives null,
 * from any other failure, which throws.
 */
#include "engine/bundle/bundle_archive.h"

#include <zip.h>

#include "engine/core/value.h"

namespace engine {

namespace {

/// Far above any real asset; it keeps a forged size from exhausting the memory.
constexpr size_t MAX_FILE_SIZE = 64 << 20;

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before `zip_error_fini` releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

std::shared_ptr<BundleArchive> BundleArchive::Open(const std::filesystem::path& path) {
    int code = ZIP_ER_OK;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive && code == ZIP_ER_NOENT) return nullptr;
    return DataError::Within(path.string(), [&] {
        if (!archive) throw DataError(ErrorText(code));
        return std::shared_ptr<BundleArchive>(new BundleArchive(archive));
    });
}

// The handle is owned before the first check, so a throw further down still releases it.
// Discarding closes the archive without writing anything.
BundleArchive::BundleArchive(zip* archive) : _zip(archive, zip_discard) {
    const char* comment = zip_get_archive_comment(archive, nullptr, ZIP_FL_ENC_RAW);
    if (!comment || !*comment) throw DataError("the archive is not a bundle");
    _bundleName = comment;

    const size_t count = zip_get_num_entries(archive, 0);
    for (size_t index = 0; index < count; ++index) {
        zip_stat_t file;
        if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &file) != 0)
            throw DataError(zip_strerror(archive));
        const std::string fileName = file.name;
        const char* source = zip_file_get_comment(archive, index, nullptr, ZIP_FL_ENC_RAW);
        // The asset's name is the file's without its last extension: "step.hit.json" becomes
        // "step.hit". If two files differ only in extension, the first one stays.
        _entries.try_emplace(fileName.substr(0, fileName.rfind('.')),
                             Entry{fileName, source ? source : "", index, file.size});
    }
}

std::vector<std::string> BundleArchive::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries) names.push_back(name);
    return names;
}

std::string BundleArchive::SourceFileOf(std::string_view assetName) const {
    const auto found = _entries.find(assetName);
    return found == _entries.end() ? std::string() : found->second.sourceFile;
}

BundleArchive::File BundleArchive::Read(std::string_view assetName) {
    const auto found = _entries.find(assetName);
    if (found == _entries.end()) throw DataError("there is no such file");
    const Entry& entry = found->second;
    // Checked before the buffer is allocated, since the size is merely what the archive declares.
    if (entry.size > MAX_FILE_SIZE) throw DataError("the file is too large");

    // Taken before the file is opened and, being declared first, released after it is closed, so
    // that closing is covered too.
    const std::scoped_lock lock(_reading);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_zip.get(), entry.index, 0),
                                                                 zip_fclose);
    if (!file) throw DataError(zip_strerror(_zip.get()));

    std::string bytes(entry.size, '\0');
    // Reading one byte beyond the declared size must give 0: a byte more means the size was wrong,
    // and a negative result means an error.
    char excess;
    // Only a read that meets the end of the data checks the CRC.
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &excess, 1) != 0) {
        throw DataError("the file is damaged");
    }
    return {entry.fileName, std::move(bytes)};
}

}  // namespace engine
