/*
 * Starts the game: `main` hands `Play` to the engine's `Program`, and `Play` opens a host and runs
 * the frame loop on it.
 */
#include "engine/host/frame_loop.h"
#include "engine/host/real_host.h"

namespace {

int Play(engine::LaunchOptions options) {
#ifndef NDEBUG
    options.isDebugBuild = true;
#endif
    // The loop works on this host, so the host must outlive it.
    const auto host = engine::OpenRealHost(options.windowSize);
    engine::FrameLoop(*host, options).Run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const engine::Program program{.name = "skipstone",
                                  .description = "A rhythm game: steer the ball in time with the song.",
                                  .run = Play};
    return program.Main(argc, argv);
}
