#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/background_writer.h"
#include "game/data/save_format.h"

namespace game::data {

/// The player's progress and its file: the JSON of GameData, scrambled with a key and replaced atomically. A
/// failure is logged and never raised.
class DataStore {
public:
    static constexpr std::string_view FILE_NAME = "SaveData";

    /// The setting `saveKey`.
    static const std::string& SECRET_KEY();
    static const std::filesystem::path& SaveDir();
    static std::filesystem::path SavePath() { return SaveDir() / FILE_NAME; }

    /// Reads the save. One that cannot be read is moved aside, as "SaveData.unreadable" or with a number
    /// after that, and the game starts afresh.
    DataStore();

    GameData& Data() { return _data; }

    /// Returns once the file is on the disk.
    void Save();
    /// Takes the data as it is now, and leaves the disk to another thread.
    void SaveInBackground();

    template <class Record>
    static void SaveToFile(const std::filesystem::path& path, const Record& record) {
        WriteText(path, SaveFormat<Record>::ToJson(record));
    }

    /// Nothing when the file is missing or cannot be read.
    template <class Record>
    static std::optional<Record> LoadFromFile(const std::filesystem::path& path) {
        try {
            if (std::filesystem::exists(path)) return SaveFormat<Record>::FromJson(ReadText(path));
        } catch (const std::exception& error) {
            LogFailure("LoadFromFile", error);
        }
        return std::nullopt;
    }

private:
    static std::string ReadText(const std::filesystem::path& path);
    static void WriteText(const std::filesystem::path& path, std::string_view json);
    static void LogFailure(std::string_view operation, const std::exception& error);

    void MoveUnreadableAside();

    GameData _data;
    /// Until the old file is out of the way, nothing may be written over it.
    bool _hasUnreadableFile = false;
    engine::BackgroundWriter _writer;
};

}  // namespace game::data
