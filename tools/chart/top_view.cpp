/*
 * Draws each stop as a thick stroke over numbered bar lines, in the units of the track. A tick
 * picks its column by division and its height there by the remainder, and the same transform
 * places lines and tiles. The lines come first, so the tiles lie on top.
 */
#include "chart/top_view.h"

#include <fmt/format.h>

namespace tools::chart {

namespace {

constexpr int COLUMN_BARS = 8;
constexpr double COLUMN_WIDTH = 13;
constexpr double MARGIN = 3;
constexpr double PIXELS_PER_UNIT = 7;

const char* ColourOf(const Stop& stop) {
    if (stop.isTheme) return "magenta";
    switch (stop.kind) {
        case Kind::Hop: return stop.section.hops == Hops::Plain ? "white" : "silver";
        case Kind::Trigger: return "orange";
        case Kind::Slider: return "gold";
        case Kind::Hold: return "deepskyblue";
        case Kind::Glide:
        case Kind::GlideEnd: return "springgreen";
        case Kind::FollowStart:
        case Kind::Follower:
        case Kind::FollowEnd: return "mediumpurple";
        case Kind::BigJump:
        case Kind::Finish: break;
    }
    return "tomato";
}

}  // namespace

std::string DrawTopView(const Track& track) {
    const int columnTicks = COLUMN_BARS * track.melody.bar;
    const int lastTick = track.stops.back().note.start;
    // A finish right at the start of a column still gets that column: after 8 bars, 8 / 8 + 1
    // makes two, 26 units wide.
    const double width = (lastTick / columnTicks + 1) * COLUMN_WIDTH;
    const double height = track.Length(columnTicks) + 2 * MARGIN;
    // SVG counts y downwards, so the length is subtracted to make later ticks stand higher. In the
    // second column x is 1.5 * 13 = 19.5.
    const auto at = [&](int tick) {
        return fmt::format("translate({} {:.2f})", (tick / columnTicks + 0.5) * COLUMN_WIDTH,
                           height - MARGIN - track.Length(tick % columnTicks));
    };

    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" width="{2:.0f}" height="{3:.0f}">)"
        R"(<rect width="{0}" height="{1}" fill="#161a2b"/>)",
        width, height, width * PIXELS_PER_UNIT, height * PIXELS_PER_UNIT);
    for (int tick = 0; tick <= lastTick; tick += track.melody.bar) {
        svg += fmt::format(R"(<g transform="{}" fill="slategray"><rect x="-4" width="8" height="0.1"/>)"
                           R"(<text x="-6.3" y="0.6" font-size="1.7">{}</text></g>)",
                           at(tick), tick / track.melody.bar + 1);
    }
    for (const Stop& stop : track.stops) {
        // A tile reaches 0.6 either side of its tick even when it is not held; a held one also
        // grows upwards by the length of the hold.
        svg += fmt::format(
            R"(<path transform="{}" d="M{:.2f} 0.6L{:.2f} {:.2f}" stroke="{}" stroke-width="1.6"/>)",
            at(stop.note.start), stop.x, stop.leaveX, -0.6 - track.Length(stop.held), ColourOf(stop));
    }
    return svg + "</svg>\n";
}

}  // namespace tools::chart
