/*
 * Helpers that the fuzz readers share: they put input files into a reader's own data folder, start
 * the game on that folder, and turn a broken expectation into an exception.
 */
#include "fuzz/reader.h"

#include <fstream>

#include "game/data/data_store.h"
#include "zelkan/util/simple_encryption.h"

namespace fuzz {

drive::DriverOptions Reader::GameOptions() const {
    return {.launch = {.dataFolder = dataFolder.Path(), .assetsFolder = PLAY_ASSETS}};
}

std::filesystem::path Reader::Put(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = dataFolder.Path() / name;
    // A missing file is no error here, and after the removal the stream creates a new file instead
    // of truncating the old one.
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

void Reader::SkipTutorial() const {
    Put(game::data::DataStore::FILE_NAME,
        zelkan::util::SimpleEncryption::Encrypt(R"({"mainLevel":{"isCompleteLevel":true}})",
                                                engine::Settings().saveKey));
}

void Require(bool holds, std::string_view promise) {
    if (!holds) throw std::runtime_error("broken promise: " + std::string(promise));
}

}  // namespace fuzz
