/*
 * Translates a finished track into the element list that the game loads. WriteMapData begins with
 * the start tile, adds one record per stop in track order, and appends the scenery. RecordOf fills
 * in what the stops share, namely template, position and jump distance, and then hands the record
 * to the Describe function for its kind. Positions come from the track, which converts ticks to
 * distance, and numbers are rounded to thousandths on their way out.
 */
#include "chart/map_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools::chart {

using engine::Value;

namespace {

/// A template of the game's element registry, and the name that gives it its behaviour.
struct Element {
    // Not unique: Start and Jump share 0, and three elements share 1, so the name has to tell them
    // apart.
    int id;
    const char* name;
};

constexpr Element START{0, "Start"};
constexpr Element JUMP{0, "Jump"};
constexpr Element BIG_JUMP{1, "BigJump"};
constexpr Element THEME{1, "Theme"};
constexpr Element FINISH{1, "FinishJump"};
constexpr Element HOLD{2, "Hold"};
constexpr Element SLED{3, "Hold_Yu"};
constexpr Element FOLLOW{4, "Follow"};
constexpr Element FOLLOWER{5, "FollowMids"};
constexpr Element FOLLOW_END{6, "FollowEnd"};
constexpr Element MOVE_FORWARD{7, "MoveForward"};
constexpr Element TRIGGER{8, "JumpTrigger"};
constexpr Element SLIDER{9, "JumpTriggerMove"};
constexpr Element MID_SHOT{10, "MidShotItem"};

constexpr double TO_END_PLATFORM = 5;
// The first item stands half this distance in, so a track of 100 units gets two, at 22.5 and 67.5.
constexpr double MID_SHOT_SPACING = 45;
constexpr double TILT_DEGREES = 25;
/// Tiles beyond this share of their section's width are at its edge.
constexpr double EDGE = 0.55;
/// The game takes a swaying tile's x for its phase, and this much is one period.
constexpr double SWAY_PERIOD = 5;
constexpr double SLIDE_DISTANCE = 1.6;
// Together with the distance this makes a slide of 10 units a second.
constexpr double SLIDE_SECONDS = 0.16;
constexpr double DRIFT_DISTANCE = 3;
constexpr double DRIFT_END = 7;

double Rounded(double number) {
    return std::round(number * 1000) / 1000 + 0.0;  // The sum turns -0 into 0.
}

Value Vector(double x, double y, double z) {
    return Value::List{Rounded(x), Rounded(y), Rounded(z)};
}

Value Heading(double radians) {
    return Vector(0, radians * 180 / std::numbers::pi, 0);
}

double Outwards(double x) {
    // The middle, x = 0, counts as left.
    return x > 0 ? 1 : -1;
}

Value Record(Element element, double x, double z) {
    return Value::Map{{"id", element.id}, {"name", element.name}, {"pos", Vector(x, 0, z)}};
}

const Stop& NextOfKind(const Track& track, size_t from, Kind kind) {
    // The result is dereferenced unchecked, so a stop of this kind must exist at or after `from`.
    return *std::ranges::find(track.stops.begin() + from, track.stops.end(), kind, &Stop::kind);
}

Element ElementOf(const Stop& stop) {
    // With no default label, a compiler can warn when a new Kind is not handled here. The theme
    // changes the element of hops and big jumps alone.
    switch (stop.kind) {
        case Kind::Hop: return stop.isTheme ? THEME : JUMP;
        case Kind::BigJump: return stop.isTheme ? THEME : BIG_JUMP;
        case Kind::Trigger: return TRIGGER;
        case Kind::Slider: return SLIDER;
        case Kind::Hold: return stop.section.longNotes == LongNotes::Sled ? SLED : HOLD;
        case Kind::Glide:
        case Kind::GlideEnd: return MOVE_FORWARD;
        case Kind::FollowStart: return FOLLOW;
        case Kind::Follower: return FOLLOWER;
        case Kind::FollowEnd: return FOLLOW_END;
        case Kind::Finish: break;
    }
    return FINISH;
}

void DescribeHop(Value& record, const Track& track, const Stop& stop) {
    // Theme tiles keep the plain record, whatever hop style their section has.
    if (stop.isTheme) return;
    // In a section 3 wide, tiles beyond 1.65 from the middle are tilted, by +25 degrees on the
    // right and -25 on the left.
    if (stop.section.hops == Hops::Tilt && std::abs(stop.x) > EDGE * stop.section.width)
        record["rot"] = Vector(0, 0, Outwards(stop.x) * TILT_DEGREES);
    if (stop.section.hops == Hops::Sway) {
        // The arcsine finds the moment of the swing at which the tile is at stop.x. It lies
        // between -1/4 and 1/4 of a period, so the written x runs from -1.25 to 1.25; half of SWAY
        // gives 1/12 of a period, or 0.417. Beyond SWAY the arcsine is NaN.
        const double phase = std::asin(stop.x / SWAY) / (2 * std::numbers::pi);
        record["pos"] = Vector(phase * SWAY_PERIOD, 0, track.Z(stop.note.start));
        record["updateType"] = "MoveCycle";
        // Tiles alternate by bar: true in the even ones, counting from 1.
        record["msLeft"] = track.melody.BarOf(stop.note) % 2 == 0;
    }
}

void DescribeSlider(Value& record, const Stop& stop) {
    record["moveDir"] = stop.x > 0 ? 1 : 0;
    record["moveDistance"] = SLIDE_DISTANCE;
    record["moveTime"] = SLIDE_SECONDS;
}

/// The game lays a hold out straight and then turns it, so a slanted one is longer than the track it covers.
void DescribeHold(Value& record, const Track& track, const Stop& stop) {
    const double angle = std::atan2(stop.leaveX - stop.x, track.Length(stop.held));
    // The slanted length over the straight one: 3 sideways on 4 forward gives a cosine of 0.8, a
    // stretch of 1.25 and a length of 5.
    const double stretch = 1 / std::cos(angle);
    std::vector<double> mids;
    // One point per beat, with both ends included when they fall on a beat: a hold of 96 ticks
    // with a beat of 48 gets three. The beat must be positive or the loop never ends.
    for (int tick = 0; tick <= stop.held; tick += track.melody.beat)
        mids.push_back(Rounded(track.Z(stop.note.start) + stretch * track.Length(tick)));

    record["rot"] = Heading(angle);
    // These two are measured from the start of the hold, while the points in "ext" are positions
    // on the whole track.
    record["se"] = Value::List{0, Rounded(stretch * track.Length(stop.held))};
    record["ext"] = fmt::format("{}", fmt::join(mids, ","));
    if (stop.section.longNotes == LongNotes::Drift) {
        record["updateType"] = "Move";
        // The minus sign puts the offset on the inner side: a hold at the right gets -3.
        record["mstartPos"] = Vector(-Outwards(stop.x) * DRIFT_DISTANCE, 0, 0);
        record["begin"] = SIGHT;
        record["end"] = DRIFT_END;
    }
}

void DescribeFollow(Value& record, const Track& track, size_t start) {
    const Stop& end = NextOfKind(track, start, Kind::FollowEnd);
    record["updateType"] = "MoveForwardWithBall";
    record["mfendPos"] = Rounded(track.Length(end.note.start - track.stops[start].note.start));
}

/// The strip under a glide hangs from its first tile, so that tile is turned to face the last.
void DescribeGlide(Value& record, const Track& track, size_t index) {
    const Stop& stop = track.stops[index];
    record["updateType"] = "JustMoveForward";
    if (stop.kind == Kind::GlideEnd) {
        record["isLastForward"] = true;
    } else if (index == 0 || track.stops[index - 1].kind != Kind::Glide) {
        const Stop& last = NextOfKind(track, index, Kind::GlideEnd);
        record["rot"] = Heading(std::atan2(last.x - stop.x, track.Length(last.note.start - stop.note.start)));
    }
}

Value RecordOf(const Track& track, size_t index) {
    const Stop& stop = track.stops[index];
    Value record = Record(ElementOf(stop), stop.x, track.Z(stop.note.start));
    if (stop.isTheme) record["isTheme"] = true;
    // The finish is handled first because it takes a fixed distance instead of looking at a next
    // stop. Any other stop that launches must have one after it.
    if (stop.kind == Kind::Finish) {
        record["jumpDistance"] = TO_END_PLATFORM;
    } else if (stop.Launches()) {
        // The jump is measured from where the ball leaves, which for a held stop is later than
        // where it landed.
        record["jumpDistance"] = Rounded(track.Length(track.stops[index + 1].note.start - stop.LeaveTick()));
    }

    switch (stop.kind) {
        case Kind::Hop: DescribeHop(record, track, stop); break;
        case Kind::Slider: DescribeSlider(record, stop); break;
        case Kind::Hold: DescribeHold(record, track, stop); break;
        case Kind::FollowStart: DescribeFollow(record, track, index); break;
        case Kind::Glide:
        case Kind::GlideEnd: DescribeGlide(record, track, index); break;
        default: break;
    }
    return record;
}

}  // namespace

Value WriteMapData(const Track& track, const std::string& musicPath) {
    Value::List elements{Record(START, 0, 0)};
    // The start tile has no stop of its own, so its jump spans the way to the first stop. There
    // must be at least one.
    elements.front()["jumpDistance"] = Rounded(track.Z(track.stops.front().note.start));
    for (size_t i = 0; i < track.stops.size(); ++i) elements.push_back(RecordOf(track, i));

    // The scenery comes last, because a revive takes neighbours in the list for neighbours on the track.
    for (double z = MID_SHOT_SPACING / 2; z < track.Z(track.stops.back().note.start); z += MID_SHOT_SPACING)
        elements.push_back(Record(MID_SHOT, 0, z));

    return Value::Map{{"type", "MapData"},
                      {"musicAsset", Value::Map{{"clip", "$" + musicPath}}},
                      {"forwardSpeed", track.plan.speed},
                      {"delayTime", track.plan.leadIn},
                      {"elements", std::move(elements)}};
}

}  // namespace tools::chart
