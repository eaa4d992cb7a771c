#pragma once

#include <functional>
#include <span>
#include <vector>

#include "drive/driver.h"

namespace bench {

/// How often this thread has called `operator new`.
inline thread_local size_t allocations = 0;

/// The level with the most elements to the second.
constexpr int BUSIEST_LEVEL = 14;

/// What one frame took, from the end of its wait until its last pixel was drawn.
struct Frame {
    double time = 0;
    double processorTime = 0;
    double mainThreadTime = 0;  ///< The processor time of the game's own thread.
    size_t allocations = 0;
    double drawCalls = 0;
    double triangles = 0;
};

/// One column of the frames, for `Percentile`.
std::vector<double> Column(std::span<const Frame> frames, double Frame::*column = &Frame::time);

/// The game under the driver, with a stopwatch on every frame. Its player has done the tutorial, and there
/// are no ads.
class TimedGame {
public:
    enum class Mode {
        Shown,   ///< In real time, drawn and heard.
        Unseen,  ///< Steps alone, as fast as they go.
    };

    /// Runs the first frame.
    explicit TimedGame(Mode mode);

    /// The frames that pass while `play` runs.
    std::vector<Frame> Record(const std::function<void()>& play);
    /// Runs a frame that begins with `action`, as if a tap had caused it.
    void RunFrameWith(std::function<void()> action);
    const Frame& LastFrame() const { return _frames.back(); }

    /// From the home screen, as far as the level waiting for its start.
    void EnterLevel(int id) {
        TapIntoLevel(id);
        WaitForLevel(id);
    }
    /// Enters the level from the home screen, in a frame of its own, as far as its loading screen.
    void TapIntoLevel(int id);
    /// Until the level waits for its start.
    void WaitForLevel(int id);

private:
    class TimedHost;

    std::vector<Frame> _frames;
    Frame _start;  ///< The gauges as the present frame began.
    std::function<void()> _action;

public:
    drive::Driver driver;
};

}  // namespace bench
