/*
 * Turns a level folder into a playable track and prints its key figures. ReadTrack converts the
 * score to MIDI in a temporary folder, reads the melody from it and joins it with the parsed plan.
 * The main function then writes the map data and the drawing if their options were given, and ends
 * with the summary.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "chart/map_writer.h"
#include "chart/playability.h"
#include "chart/top_view.h"
#include "common/command_line.h"
#include "common/midi.h"
#include "engine/core/file.h"

namespace {

namespace fs = std::filesystem;
using namespace tools::chart;
using engine::DataError;

/// A temporary folder for as long as this lives.
class Scratch {
public:
    Scratch() {
        // mkdtemp writes the chosen name over the X's in place, so _path holds the real folder
        // from here on.
        if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
    }
    // A copy would delete the same folder a second time, possibly while the other still uses it.
    Scratch(const Scratch&) = delete;
    ~Scratch() {
        // The overload with an error code does not report failure by throwing, which would end the
        // program if it happened in a destructor.
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }

    fs::path Path() const { return _path; }

private:
    std::string _path = fs::temp_directory_path() / "skipstone-chart-XXXXXX";
};

Track ReadTrack(const fs::path& level) {
    const fs::path score = level / "Music.abc";
    const fs::path plan = level / "MapData.plan";
    const Melody melody = DataError::Within(score.string(), [&] {
        // The temporary Scratch lives until the end of the full expression, so the MIDI file is
        // still there when ReadFile opens it and is removed once ReadMelody has returned.
        return ReadMelody(engine::ReadFile(tools::WriteMidi(engine::ReadFile(score), Scratch().Path())));
    });
    return DataError::Within(plan.string(),
                             [&] { return MakeTrack(melody, ParsePlan(engine::ReadFile(plan))); });
}

void PrintSummary(const std::string& name, const Track& track) {
    // The summary reads the last stop, so the track must have at least one.
    const Demands demands = MeasureDemands(track);
    fmt::print(
        "{}: {}, {:.0f} s, on {} of {} notes, {} coins, {} theme points, shortest jump {:.2f} s, "
        "sideways {:.1f} units/s (at most {:.1f})\n",
        name, track.plan.difficulty.name, track.melody.Seconds(track.stops.back().note.start),
        track.stops.size(), track.melody.notes.size(),
        std::ranges::count(track.stops, Kind::Slider, &Stop::kind),
        std::ranges::count(track.stops, true, &Stop::isTheme), demands.leastFlight, demands.meanPace,
        demands.greatestPace);
}

}  // namespace

int main(int argc, char** argv) {
    std::string level;
    std::string out;
    std::string view;

    CLI::App app("Makes a level from its score and its plan, and sums it up.", "skipstone-chart");
    app.set_version_flag("--version", SKIPSTONE_CHART_VERSION);
    app.add_option("LEVEL", level, "The folder with Music.abc and MapData.plan")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "Write the MapData as JSON")->option_text("FILE");
    app.add_option("--view", view, "Draw the track from above as SVG")->option_text("FILE");

    return tools::RunCommandLine(app, argc, argv, [&] {
        // A path such as "levels/3/" or "." has no useful last part; the canonical form ends in
        // the folder's real name.
        const std::string name = fs::canonical(level).filename();
        // The whole track is built before anything is written, so an error in the score or the
        // plan leaves existing output untouched.
        const Track track = ReadTrack(level);
        if (!out.empty())
            engine::WriteFileAtomically(fs::absolute(out),
                                        WriteMapData(track, "Level/" + name + "/Music").ToJson());
        if (!view.empty()) engine::WriteFileAtomically(fs::absolute(view), DrawTopView(track));
        PrintSummary(name, track);
    });
}
