#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "support/world_test.h"

namespace fuzz {

/// One of the game's readers under test. It may refuse an input in the way that its header promises. Any
/// other exception is a finding, as is a crash or a hang.
class Reader {
public:
    virtual ~Reader() = default;

    /// Good inputs, which it must accept.
    virtual std::vector<std::string> Samples() = 0;
    /// False when it refuses the input.
    virtual bool Read(const std::string& input) = 0;
    /// Plays on with the input that it has just accepted. That is slow, so only some get here.
    virtual void Play() {}

protected:
    /// The game with the short levels, on this reader's data folder.
    drive::DriverOptions GameOptions() const;
    /// Replaces a file of the data folder, without waiting for the disk.
    std::filesystem::path Put(std::string_view name, std::string_view bytes) const;
    /// Writes a save that leads to the home screen.
    void SkipTutorial() const;

    support::TemporaryFolder dataFolder;
};

/// Raises unless it holds.
void Require(bool holds, std::string_view promise);

// What the player's folder holds: stored_readers.cpp
std::unique_ptr<Reader> MakeSaveReader();
std::unique_ptr<Reader> MakePreferencesReader();
std::unique_ptr<Reader> MakeSettingsReader();

// What reaches the running game: content_readers.cpp
std::unique_ptr<Reader> MakeBundleReader();
std::unique_ptr<Reader> MakeLevelReader();
std::unique_ptr<Reader> MakeLanguageReader();
std::unique_ptr<Reader> MakeConsoleReader();

}  // namespace fuzz
