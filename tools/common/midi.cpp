#include "common/midi.h"

#include "common/process.h"
#include "engine/core/file.h"
#include "engine/core/value.h"

namespace tools {

std::filesystem::path WriteMidi(const std::string& score, const std::filesystem::path& scratch) {
    const std::filesystem::path abc = scratch / "score.abc";
    const std::filesystem::path midi = scratch / "score.mid";
    engine::WriteFileAtomically(abc, score);

    // abc2midi reports success whatever it met. Its report also names the file that it writes, so only a
    // line that begins with the word tells of an error.
    const std::string report = '\n' + RunProgram({"abc2midi", abc, "-o", midi});
    if (const size_t error = report.find("\nError"); error != std::string::npos)
        throw engine::DataError(report.substr(error + 1, report.find('\n', error + 1) - error - 1));
    if (!std::filesystem::exists(midi)) throw engine::DataError("there is no tune in it");
    return midi;
}

}  // namespace tools
