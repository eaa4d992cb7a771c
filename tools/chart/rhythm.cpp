#include "chart/rhythm.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <span>

#include "engine/core/value.h"

namespace tools::chart {

using engine::DataError;

namespace {

constexpr int PHRASE_BARS = 4;
/// Notes no further apart than this make a run.
constexpr int RUN_GAP = EIGHTH * 3 / 2;
/// A glide with this many tiles stops for breath at the next bar line.
constexpr int FULL_GLIDE = 5;

/// Some consecutive stops before the finish, so each of them has a next one.
using Stretch = std::span<Stop>;

int TicksToNext(const Stop& stop) {
    return (&stop + 1)->note.start - stop.note.start;
}

int StepTicks(const Section& section) {
    return static_cast<int>(section.step * EIGHTH);
}

bool IsHop(const Stop& stop) {
    return stop.kind == Kind::Hop;
}

Stretch InBars(Track& track, int first, int last) {
    const Stretch all(track.stops.begin(), track.stops.end() - 1);
    const auto barOf = [&](const Stop& stop) { return track.melody.BarOf(stop.note); };
    return {std::ranges::lower_bound(all, first, {}, barOf), std::ranges::upper_bound(all, last, {}, barOf)};
}

/// The notes that stand out come first: those with time after them, then those on strong beats.
std::vector<size_t> ByWeight(const Melody& melody) {
    const auto weight = [&](size_t i) {
        const int start = melody.notes[i].start;
        const bool isLast = i + 1 == melody.notes.size();
        const int room = isLast ? std::numeric_limits<int>::max() : melody.notes[i + 1].start - start;
        return std::pair(room, (start % melody.bar == 0) + (start % (2 * melody.beat) == 0) +
                                   2 * (start % melody.beat == 0));
    };
    std::vector<size_t> order(melody.notes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), weight);
    return order;
}

/// Lands on as many of the weightiest notes as each section's step leaves room for.
void ChooseLandings(Track& track) {
    std::map<int, Stop> chosen;
    for (const size_t i : ByWeight(track.melody)) {
        const Note& note = track.melody.notes[i];
        const Section& section =
            *std::ranges::lower_bound(track.plan.sections, track.melody.BarOf(note), {}, &Section::lastBar);
        const auto crowds = [&](const Stop& other) {
            return std::abs(other.note.start - note.start) <
                   std::min(StepTicks(section), StepTicks(other.section));
        };
        const auto after = chosen.lower_bound(note.start);
        if (after != chosen.end() && crowds(after->second)) continue;
        if (after != chosen.begin() && crowds(std::prev(after)->second)) continue;
        chosen[note.start] = {.note = note, .section = section};
    }
    for (const auto& [start, stop] : chosen) track.stops.push_back(stop);
    track.stops.back().kind = Kind::Finish;
}

/// The skipped notes after a landing, when they run on into the next one and its section glides over them.
std::span<const Note> RunAfter(const Track& track, const Stop& stop) {
    const Melody& melody = track.melody;
    if (stop.kind == Kind::Finish || stop.section.runs != Runs::Glide || stop.section.hops == Hops::Follow)
        return {};
    const Stop& next = *(&stop + 1);
    if (next.kind == Kind::Finish || next.section.firstBar != stop.section.firstBar) return {};
    // A note that is too long to jump from is left free to become a hold.
    if (track.Length(TicksToNext(next)) >= SIGHT) return {};

    const auto from = std::ranges::lower_bound(melody.notes, stop.note.start, {}, &Note::start);
    const auto to = std::ranges::lower_bound(melody.notes, next.note.start, {}, &Note::start);
    const auto pauses = [](const Note& a, const Note& b) { return b.start - a.start > RUN_GAP; };
    if (std::adjacent_find(from, to + 1, pauses) != to + 1) return {};
    return {from + 1, to};
}

void AddGlides(Track& track) {
    const Melody& melody = track.melody;
    std::vector<Stop> stops;
    int tiles = 0;
    for (const Stop& landing : track.stops) {
        std::span<const Note> run = RunAfter(track, landing);
        if (!run.empty() && tiles + 1 >= FULL_GLIDE) {
            const Stop& next = *(&landing + 1);
            if (next.note.start % melody.bar == 0 && !RunAfter(track, next).empty()) run = {};
        }

        stops.push_back(landing);
        if (run.empty()) {
            if (std::exchange(tiles, 0) > 0) stops.back().kind = Kind::GlideEnd;
            continue;
        }
        stops.back().kind = Kind::Glide;
        for (const Note& note : run)
            stops.push_back({.kind = Kind::Glide, .note = note, .section = landing.section});
        tiles += 1 + static_cast<int>(run.size());
    }
    track.stops = std::move(stops);
}

void MakeFollow(Stretch stops) {
    if (stops.size() < 3) throw DataError("a follow section needs three notes");
    for (Stop& stop : stops) stop.kind = Kind::Follower;
    stops.front().kind = Kind::FollowStart;
    stops.back().kind = Kind::FollowEnd;
}

/// A long note is held for whole beats, and let go in time for one more jump.
void MarkLongNote(const Track& track, Stop& stop) {
    const int beat = track.melody.beat;
    const int gap = TicksToNext(stop);
    const int step = StepTicks(stop.section);
    if (!IsHop(stop) || gap < 2 * beat || gap <= step) return;

    const int held = std::min(stop.note.length, gap - std::max(beat, step)) / beat * beat;
    const bool wantsHold = stop.section.longNotes != LongNotes::Leap || track.Length(gap) >= SIGHT;
    const bool holds = wantsHold && stop.note.length >= 2 * beat && held > 0;
    stop.kind = holds ? Kind::Hold : Kind::BigJump;
    stop.held = holds ? held : 0;
}

void MarkPhraseEnd(const Melody& melody, Stretch lastBar) {
    const auto longest = std::ranges::max_element(lastBar, {}, TicksToNext);
    if (longest != lastBar.end() && IsHop(*longest) && TicksToNext(*longest) >= melody.beat)
        longest->kind = Kind::BigJump;
}

/// Turns the first row of hops that is long enough into a trigger and its sliding jumps.
bool MarkCoins(Stretch phrase, int coins) {
    const auto row = std::ranges::search_n(phrase, coins + 1, true, {}, IsHop);
    if (row.empty()) return false;
    for (Stop& stop : row) stop.kind = Kind::Slider;
    row.front().kind = Kind::Trigger;
    return true;
}

void ShapeSection(Track& track, const Section& section) {
    const Stretch stops = InBars(track, section.firstBar, section.lastBar);
    if (section.theme && stops.empty()) throw DataError("there is no note for the theme point");
    if (section.theme) stops.front().isTheme = true;
    if (section.hops == Hops::Follow) MakeFollow(stops);
    for (Stop& stop : stops) MarkLongNote(track, stop);

    bool hasCoins = false;
    for (int first = section.firstBar; first <= section.lastBar; first += PHRASE_BARS) {
        const int last = std::min(first + PHRASE_BARS - 1, section.lastBar);
        if (last % PHRASE_BARS == 0) MarkPhraseEnd(track.melody, InBars(track, last, last));
        if (section.coins > 0) hasCoins |= MarkCoins(InBars(track, first, last), section.coins);
    }
    if (section.coins > 0 && !hasCoins)
        throw DataError(
            fmt::format("{} coins need {} plain hops in a row", section.coins, section.coins + 1));
}

}  // namespace

void ChooseStops(Track& track) {
    const int planned = track.plan.sections.back().lastBar;
    const int bars = track.melody.BarOf(track.melody.notes.back());
    if (planned != bars) throw DataError(fmt::format("the plan has {} bars and the tune {}", planned, bars));

    ChooseLandings(track);
    AddGlides(track);
    for (const Section& section : track.plan.sections)
        DataError::Within(fmt::format("bar {}", section.firstBar), [&] { ShapeSection(track, section); });
}

}  // namespace tools::chart
