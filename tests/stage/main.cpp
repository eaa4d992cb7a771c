// Runs the scene "Stage" on the engine alone, in a window or offscreen.

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "engine/host/deterministic_host.h"
#include "engine/host/frame_loop.h"
#include "engine/host/real_host.h"

namespace {

using namespace engine;

// Filled by the command line. Zero seconds and an empty shot both stand for an option that was not
// given.
struct StageOptions {
    std::string scene = "Stage";
    std::string shot;
    double seconds = 0;
    bool inWindow = false;
};

// Runs the scene and turns the number of logged errors into the exit code, so a script can use the
// stage as a check.
int Show(LaunchOptions options, const StageOptions& stage) {
    options.startScene = stage.scene;
    options.isDebugBuild = true;
    if (options.assetsFolder.empty()) options.assetsFolder = STAGE_ASSETS;

    // Only a shot goes offscreen; a plain timed run, or a shot with --window, opens the real host.
    const bool isOffscreen = !stage.shot.empty() && !stage.inWindow;
    const auto host = isOffscreen ? std::make_unique<DeterministicHost>() : OpenRealHost(options.windowSize);
    FrameLoop loop(*host, options);
    if (stage.seconds == 0 && stage.shot.empty()) {
        loop.Run();
    } else {
        // A shot without --seconds runs for 1 second, so the scene has had time to show something
        // before the picture is taken.
        loop.RunFor(stage.seconds > 0 ? stage.seconds : 1);
        if (!stage.shot.empty()) loop.SaveScreenshot(stage.shot);
        loop.Quit();
    }
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    StageOptions stage;
    // Captures by reference: the parser writes into stage while Main runs, and the run callback
    // reads it afterwards, so stage has to outlive the call to Main.
    const auto addOptions = [&](CLI::App& app) {
        app.add_option("--scene", stage.scene, "Another scene of the stage's content");
        app.add_option("--shot", stage.shot, "Run offscreen, and write the last frame to this PNG file");
        app.add_option("--seconds", stage.seconds, "Quit after this long; 1 for a shot");
        app.add_flag("--window", stage.inWindow, "Use the real window for a shot too");
    };
    const Program program{.name = "stage",
                          .description = "Shows the engine's test scene, and fails when it logs an error.",
                          .addOptions = addOptions,
                          .run = [&](LaunchOptions options) { return Show(std::move(options), stage); }};
    return program.Main(argc, argv);
}
