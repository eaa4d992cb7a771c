/*
 * Loads the player's progress when a store is made, and writes it back scrambled with the key from
 * the settings. Both ways pass through SaveFormat, which turns records into JSON and back. For a
 * background save the text is built on the calling thread, and the writer only takes it to the
 * disk. A save that did not load sets a flag, and the old file must be moved aside before anything
 * is written in its place.
 */
#include "game/data/data_store.h"

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/host/settings.h"
#include "zelkan/util/simple_encryption.h"

namespace game::data {

using namespace engine;
using zelkan::util::SimpleEncryption;

namespace {

// Tries the wanted name, then the same with ".2", ".3" and so on. As symlink_status does not
// follow links, a link that leads nowhere counts as taken too.
std::filesystem::path UnusedName(const std::filesystem::path& wanted) {
    std::filesystem::path name = wanted;
    for (int number = 2; exists(symlink_status(name)); ++number)
        name = fmt::format("{}.{}", wanted.string(), number);
    return name;
}

}  // namespace

const std::string& DataStore::SECRET_KEY() {
    return Settings::Get().saveKey;
}

const std::filesystem::path& DataStore::SaveDir() {
    return Application::DataFolder();
}

DataStore::DataStore()
    : _writer(SavePath(), [](const std::exception& error) { LogFailure("SaveToFile", error); }) {
    if (auto loaded = LoadFromFile<GameData>(SavePath())) {
        _data = std::move(*loaded);
    } else {
        // A missing file comes here as well: the move then finds nothing to rename and clears the
        // flag.
        _hasUnreadableFile = true;
        LogExceptions([this] { MoveUnreadableAside(); });
    }
}

void DataStore::Save() {
    SaveInBackground();
    _writer.Wait();
}

void DataStore::SaveInBackground() {
    try {
        // Tries again when the move failed at the start. A second failure throws past the write,
        // so the old file stays as it is.
        if (_hasUnreadableFile) MoveUnreadableAside();
        _writer.Write(SimpleEncryption::Encrypt(SaveFormat<>::ToJson(_data), SECRET_KEY()));
    } catch (const std::exception& error) {
        LogFailure("SaveToFile", error);
    }
}

void DataStore::MoveUnreadableAside() {
    // Behind a link, the file is moved aside in its own folder, and the link stays for the new save.
    const std::filesystem::path file = LinkedFile(SavePath());
    if (exists(file)) std::filesystem::rename(file, UnusedName(file.string() + ".unreadable"));
    _hasUnreadableFile = false;
}

std::string DataStore::ReadText(const std::filesystem::path& path) {
    return SimpleEncryption::Decrypt(ReadFile(path), SECRET_KEY());
}

void DataStore::WriteText(const std::filesystem::path& path, std::string_view json) {
    try {
        WriteFileAtomically(path, SimpleEncryption::Encrypt(json, SECRET_KEY()));
    } catch (const std::exception& error) {
        LogFailure("SaveToFile", error);
    }
}

void DataStore::LogFailure(std::string_view operation, const std::exception& error) {
    Log::Error("{}: {} error {}", "DataStore", operation, error.what());
}

}  // namespace game::data
