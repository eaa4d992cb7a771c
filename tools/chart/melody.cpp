/*
 * Reads the melody out of MIDI data with libsmf. ReadMetre first settles bar, beat and tempo, then
 * ReadMelody goes through the events in time order, scales their times to ticks and passes them to
 * Begin or End, which build up the note list.
 */
#include "chart/melody.h"

#include <fmt/format.h>
#include <smf.h>

#include <cmath>
#include <memory>

#include "engine/core/value.h"

namespace tools::chart {

using engine::DataError;

namespace {

// The low four bits of a status byte hold the channel and are 0 for channel 1, so comparing whole
// bytes leaves the other channels out.
constexpr unsigned char NOTE_OFF = 0x80;
constexpr unsigned char NOTE_ON = 0x90;
constexpr int QUARTER = 2 * EIGHTH;
/// abc2midi strums a chord, so notes this close begin together.
constexpr int CHORD_SPREAD = EIGHTH / 4;

Melody ReadMetre(const smf_t& file) {
    const smf_tempo_t& tempo = *smf_get_last_tempo(&file);
    // If the last tempo entry is at time 0, no later one can follow.
    if (tempo.time_pulses != 0) throw DataError("the tempo or the metre changes");
    if (tempo.numerator < 1 || 4 * QUARTER % tempo.denominator != 0)
        throw DataError(fmt::format("the metre {}/{} has no whole number of ticks in its unit",
                                    tempo.numerator, tempo.denominator));

    const int unit = 4 * QUARTER / tempo.denominator;
    // In 6/8 the unit is 24 ticks and the beat 72, two to a bar of 144. 7/8 is not divisible by
    // three and keeps a beat of 24.
    const bool isCompound = tempo.denominator == 8 && tempo.numerator % 3 == 0;
    return {.bar = tempo.numerator * unit,
            .beat = isCompound ? 3 * unit : unit,
            .secondsPerTick = tempo.microseconds_per_quarter_note * 1e-6 / QUARTER};
}

void Begin(std::vector<Note>& notes, int tick, int pitch) {
    // The gap is taken from the first note of the chord, so starts at 0 and 5 merge, while one at
    // 6 begins a new note.
    if (notes.empty() || tick - notes.back().start >= CHORD_SPREAD) notes.push_back({.start = tick});
    notes.back().pitch = std::max(notes.back().pitch, pitch);
}

void End(std::vector<Note>& notes, int tick, int pitch) {
    for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
        // A note that began on this very tick cannot be the one ending, so a repeated pitch closes
        // the earlier note even if the new one was read first.
        if (note->pitch != pitch || note->start == tick) continue;
        // A length is set once. The end of a lower chord note may match an older note of that
        // pitch, which must keep its length.
        if (note->length == 0) note->length = tick - note->start;
        return;
    }
}

}  // namespace

Melody ReadMelody(const std::string& midi) {
    const std::unique_ptr<smf_t, decltype(&smf_delete)> file(
        smf_load_from_memory(midi.data(), static_cast<int>(midi.size())), smf_delete);
    if (!file) throw DataError("it is not a MIDI file");

    Melody melody = ReadMetre(*file);
    while (const smf_event_t* event = smf_get_next_event(file.get())) {
        const unsigned char* message = event->midi_buffer;
        if (message[0] != NOTE_ON && message[0] != NOTE_OFF) continue;

        // Rounding also takes out the one pulse by which abc2midi starts every note late.
        const auto tick = static_cast<int>(std::lround(1.0 * event->time_pulses * QUARTER / file->ppqn));
        // By MIDI convention, a note-on with velocity 0 is a note-off.
        const bool sounds = message[0] == NOTE_ON && message[2] > 0;
        (sounds ? Begin : End)(melody.notes, tick, message[1]);
    }
    if (melody.notes.empty()) throw DataError("there is no melody on channel 1");
    return melody;
}

}  // namespace tools::chart
