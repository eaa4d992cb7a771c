#pragma once

#include <filesystem>
#include <string>

namespace tools {

/// Plays an ABC score into a MIDI file in the folder `scratch`, and gives that file. Raises DataError for a
/// score with errors.
std::filesystem::path WriteMidi(const std::string& score, const std::filesystem::path& scratch);

}  // namespace tools
