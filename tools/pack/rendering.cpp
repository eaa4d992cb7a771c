#include "pack/rendering.h"

#include <cstdlib>
#include <fstream>

#include "common/midi.h"
#include "common/process.h"
#include "engine/core/file.h"
#include "engine/core/value.h"

namespace tools::pack {

namespace fs = std::filesystem;

namespace {

// Count these up with any change to what comes out, here or in the mastering.
constexpr char PICTURE_RECIPE[] = "picture 1";
constexpr char SONG_RECIPE[] = "song 1";
constexpr char EFFECT_RECIPE[] = "effect 1";

constexpr double MAX_SECONDS = 3600;

std::optional<double> WantedLength(const std::string& score) {
    constexpr std::string_view MARK = "\n% length:";
    const std::string lines = '\n' + score;
    const size_t found = lines.find(MARK);
    if (found == std::string::npos) return std::nullopt;
    const double seconds = std::strtod(lines.c_str() + found + MARK.size(), nullptr);
    if (!(seconds > 0 && seconds <= MAX_SECONDS))
        throw engine::DataError("length: expected a number of seconds");
    return seconds;
}

Sound Synthesize(const fs::path& midi, const fs::path& scratch) {
    // Given no sound font, fluidsynth would play silence or take the system's default one.
    if (!fs::exists(SKIPSTONE_SOUND_FONT)) throw std::runtime_error("there is no " SKIPSTONE_SOUND_FONT);
    const fs::path raw = scratch / "synthesized.raw";
    const std::string report = RunProgram({"fluidsynth", "-ni", "-r", std::to_string(SAMPLE_RATE), "-o",
                                           "synth.dynamic-sample-loading=1", "-f", "/dev/null", "-T", "raw",
                                           "-O", "float", "-F", raw, SKIPSTONE_SOUND_FONT, midi});
    // A file that it cannot write to the end, as on a full disk, fluidsynth only reports, and it still ends
    // with success. The sound would stop where the disk ran out, and be kept so.
    constexpr std::string_view FAILURE = "fluidsynth: error:";
    if (const size_t error = report.find(FAILURE); error != std::string::npos)
        throw std::runtime_error(report.substr(error, report.find('\n', error) - error));

    Sound sound(fs::file_size(raw) / sizeof(StereoFrame));
    std::ifstream file(raw, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(sound.data()), sound.size() * sizeof(StereoFrame)))
        throw std::runtime_error("cannot read " + raw.string());
    return sound;
}

std::string Encode(const Sound& sound, const fs::path& scratch) {
    const fs::path raw = scratch / "mastered.raw";
    const fs::path ogg = scratch / "sound.ogg";
    const std::vector<int16_t> samples = ToSixteenBits(sound);
    std::ofstream file(raw, std::ios::binary);
    if (!file.write(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t)).flush())
        throw std::runtime_error("cannot write " + raw.string());

    // Left to itself the encoder draws the stream's serial number at random.
    RunProgram({"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(SAMPLE_RATE), "--quality", "5",
                "--serial", "1", "--output", ogg, raw});
    return engine::ReadFile(ogg);
}

}  // namespace

std::string RenderPicture(const std::string& svg, const Cache& cache) {
    return cache.Get(PICTURE_RECIPE, svg, [&](const fs::path& scratch) {
        engine::WriteFileAtomically(scratch / "picture.svg", svg);
        RunProgram({"rsvg-convert", "--output", scratch / "picture.png", scratch / "picture.svg"});
        return engine::ReadFile(scratch / "picture.png");
    });
}

std::string RenderScore(const std::string& score, Loudness loudness, const Cache& cache) {
    const std::optional<double> seconds = WantedLength(score);
    return cache.Get(loudness == Loudness::Song ? SONG_RECIPE : EFFECT_RECIPE, score,
                     [&](const fs::path& scratch) {
                         Sound sound = Synthesize(WriteMidi(score, scratch), scratch);
                         Master(sound, loudness, seconds);
                         return Encode(sound, scratch);
                     });
}

}  // namespace tools::pack
