/*
 * Turns the written form of an animation set into clips, and evaluates those clips at a given
 * time. `Load` runs one `ClipReader` over the whole set, so that its clips and their variants
 * share one list of channels, which tracks address by index. Players then look clips up by name,
 * turn elapsed time into a place in the clip and ask tracks for the numbers there. A field that
 * holds a set also has its tracks checked against the objects they name, as far as the load
 * context can find objects.
 */
#include "engine/animation/animation_set.h"

#include <algorithm>

#include "engine/animation/property_binding.h"

namespace engine {

REGISTER_ASSET(AnimationSet);

namespace {

/// One number stands for all four; a list of three, which may be a colour, ends in 1.
std::optional<Vec4> ReadNumbers(const Value& value) {
    // A switch becomes 1 or 0 in all four numbers, alpha included.
    if (value.IsBool()) return Vec4(value.AsBool() ? 1.0f : 0.0f);
    if (value.IsNumber()) return Vec4(value.AsFloat());
    if (value.IsString()) {
        const auto color = Color::Parse(value.AsString());
        return color ? std::optional(Vec4(color->r, color->g, color->b, color->a)) : std::nullopt;
    }
    // An empty list passes and gives 0, 0, 0, 1. A longer list, or one with anything but numbers
    // in it, has no numeric form, and its key keeps only the written value.
    if (!value.IsList() || value.AsList().size() > 4 ||
        !std::ranges::all_of(value.AsList(), &Value::IsNumber))
        return std::nullopt;
    Vec4 numbers(0, 0, 0, 1);
    for (size_t i = 0; i < value.AsList().size(); ++i) numbers[i] = value.AsList()[i].AsFloat();
    return numbers;
}

/// Takes a closing ".y" or ".a" off the property.
std::optional<int> SplitAxis(std::string& property) {
    // Three characters are the least that leave a name before the dot. "position.y" becomes
    // "position" with axis 1; without a known letter the property stays whole.
    if (property.size() < 3 || property[property.size() - 2] != '.') return std::nullopt;
    const size_t letter = std::string_view("xyzwrgba").find(property.back());
    if (letter == std::string_view::npos) return std::nullopt;
    property.resize(property.size() - 2);
    // Both spellings share the indices 0 to 3: "a" is found at 7, and 7 % 4 is 3, the same as "w".
    return static_cast<int>(letter % 4);
}

/// Reads clips, and gathers the channels that they address.
class ClipReader {
public:
    ClipReader(std::vector<AnimationChannel>& channels, LoadContext& context)
        : _channels(channels), _context(context) {}

    AnimationClip Read(const Value& description) {
        AnimationClip clip;
        if (description.IsNull()) return clip;

        // The speed may be a number or the name of a parameter, so it is read untyped. The tracks
        // start as an empty map, because a clip may leave them out and `AsMap` is called on them
        // regardless.
        Value speed, tracks = Value::Map();
        std::vector<Value> variants, events;
        std::optional<float> length;
        Ease ease = Ease::Linear;
        Fields fields;
        fields("tracks", tracks);
        fields("ease", ease);
        fields("length", length);
        fields("loop", clip.loop);
        fields("events", events);
        fields("next", clip.next);
        fields("trigger", clip.trigger);
        fields("speed", speed);
        fields("blend", clip.blendParameter);
        fields("variants", variants);
        fields.Load(description, _context);

        if (speed.IsString()) clip.speedParameter = speed.AsString();
        if (!speed.IsString() && !speed.IsNull()) clip.speed = speed.AsFloat();
        if (clip.speed < 0 || length.value_or(0) < 0) throw DataError("speed and length cannot be negative");
        // Throws when just one of the two is given. Animator relies on this: a state with variants
        // has a parameter to pick among them.
        if (clip.blendParameter.empty() != variants.empty())
            throw DataError("blend and variants go together");

        for (const auto& object : tracks.AsMap()) ReadTracks(clip, object.first, object.second, ease);
        // Variants are complete clips read by the same rules, but they get no name, since only
        // `Load` sets one.
        for (const Value& variant : variants) clip.variants.push_back(Read(variant));
        DataError::Within("events", [&] { ReadEvents(clip, events); });
        // Comes after tracks, variants and events, as the default length is the latest time in any
        // of them: with the last key at 0.5 and an event at 0.8 it is 0.8.
        clip.length = length.value_or(LastTime(clip));
        // Can fail only for a length that was written out. An event exactly at the end is allowed.
        if (!clip.events.empty() && clip.events.back().time > clip.length)
            throw DataError("an event lies after the end");
        return clip;
    }

private:
    static float LastTime(const AnimationClip& clip) {
        float last = clip.events.empty() ? 0 : clip.events.back().time;
        // `ReadKeys` returns at least one key or throws, so each track has a last one.
        for (const AnimationTrack& track : clip.tracks) last = std::max(last, track.keys.back().time);
        for (const AnimationClip& variant : clip.variants) last = std::max(last, variant.length);
        return last;
    }

    static void ReadEvents(AnimationClip& clip, const std::vector<Value>& events) {
        for (const Value& event : events) {
            if (event.AsList().size() != 2) throw DataError("an event is [time, name]");
            clip.events.push_back({event.AsList()[0].AsFloat(), event.AsList()[1].AsString()});
        }
        // `LastTime` and the check in `Read` take the last event for the latest. Being stable, the
        // sort lets events at the same time be raised in the order of the content.
        std::ranges::stable_sort(clip.events, {}, &AnimationClip::Cue::time);
    }

    void ReadTracks(AnimationClip& clip, const std::string& path, const Value& properties, Ease ease) {
        DataError::Within(path, [&] {
            for (const auto& property : properties.AsMap()) {
                AnimationTrack& track = clip.tracks.emplace_back();
                std::string name = property.first;
                // The axis comes off before the channel is looked up, so that "position.x" and
                // "position.y" are two tracks on one channel.
                track.axis = SplitAxis(name);
                track.channel = ChannelOf(path, name);
                track.keys =
                    DataError::Within(property.first, [&] { return ReadKeys(property.second, ease); });
            }
        });
    }

    size_t ChannelOf(const std::string& path, const std::string& property) {
        AnimationChannel channel{path, "", property};
        // The first dot parts the component from its property: "Image.color" is the property
        // "color" of "Image". A name without a dot belongs to the object itself.
        if (const size_t dot = property.find('.'); dot != std::string::npos)
            channel = {path, property.substr(0, dot), property.substr(dot + 1)};
        // When the search finds nothing, the index equals the size, which is just where the new
        // channel is put. Channels are only ever appended, so indices handed out earlier stay
        // valid.
        const size_t index = std::ranges::find(_channels, channel) - _channels.begin();
        if (index == _channels.size()) _channels.push_back(std::move(channel));
        return index;
    }

    std::vector<AnimationTrack::Key> ReadKeys(const Value& list, Ease clipEase) {
        // Anything but a list of lists is one value held through the clip, as a single key at 0.
        // So [1, 2, 3] is a vector and [[0, 1], [2, 5]] is two keys.
        if (!list.IsList() || list.AsList().empty() || !list.AsList()[0].IsList())
            return {{0, clipEase, list, ReadNumbers(list)}};

        std::vector<AnimationTrack::Key> keys;
        for (const Value& key : list.AsList()) {
            const Value::List& parts = key.AsList();
            if (parts.size() != 2 && parts.size() != 3)
                throw DataError("a key is [time, value] or [time, value, ease]");
            const float time = parts[0].AsFloat();
            // Keys may share a time, which makes the value jump there; the first may not lie
            // before 0.
            if (time < (keys.empty() ? 0 : keys.back().time)) throw DataError("the keys are out of order");
            const Ease ease = parts.size() == 3 ? LoadField<Ease>(parts[2], _context) : clipEase;
            keys.push_back({time, ease, parts[1], ReadNumbers(parts[1])});
        }
        return keys;
    }

    std::vector<AnimationChannel>& _channels;
    LoadContext& _context;
};

void CheckClip(const AnimationSet& set, const AnimationClip& clip, GameObject& root, LoadContext& context) {
    for (const AnimationTrack& track : clip.tracks) {
        const AnimationChannel& channel = set.Channels()[track.channel];
        // Binding each track to the real objects is the test; an exception from it is reported
        // under the channel's path and property.
        DataError::Within(channel.path + ": " + channel.property,
                          [&] { PropertyBinding(root, channel).Check(track, context); });
    }
    for (const AnimationClip& variant : clip.variants) CheckClip(set, variant, root, context);
}

}  // namespace

const AnimationTrack::Key& AnimationTrack::KeyAt(float time) const {
    // Finds the first key later than `time`; the one before it is wanted. Among keys at the same
    // time that is the last one.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? *next : next[-1];
}

Vec4 AnimationTrack::NumbersAt(float time) const {
    const Key& key = KeyAt(time);
    const Vec4 from = key.numbers.value_or(Vec4());
    // Holds the value after the last key, before the first, and for switches, which do not blend.
    // Past this line there is a next key, and it is later than `time`, so the division below is
    // never by zero.
    if (&key == &keys.back() || time <= key.time || key.written.IsBool()) return from;
    const Key& next = (&key)[1];
    // The ease is the next key's, as it describes the way to it. With 0 at 0 s and 10 at 2 s, a
    // linear ease gives 2.5 at 0.5 s.
    return Lerp(from, next.numbers.value_or(from),
                Evaluate(next.ease, (time - key.time) / (next.time - key.time)));
}

float AnimationClip::TimeAt(double elapsed, bool looping) const {
    if (length <= 0) return 0;
    // Takes off the whole laps in double precision before narrowing, so long play stays exact: 2.5
    // s in a clip of 1 s gives 0.5. Time before 0 wraps too: -0.25 gives 0.75.
    if (looping) return static_cast<float>(elapsed - std::floor(elapsed / length) * length);
    return std::clamp(static_cast<float>(elapsed), 0.0f, length);
}

const AnimationClip* AnimationSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &AnimationClip::name);
    return found == _clips.end() ? nullptr : &*found;
}

void AnimationSet::Load(const Value& description, LoadContext& context) {
    ClipReader reader(_channels, context);
    for (const auto& entry : description.AsMap()) {
        if (entry.first == "type") continue;
        _clips.push_back(DataError::Within(entry.first, [&] { return reader.Read(entry.second); }));
        _clips.back().name = entry.first;
    }
    // Needs a pass of its own, since `next` may name a clip further down. Animator follows `next`
    // without testing for null.
    for (const AnimationClip& clip : _clips) {
        if (!clip.next.empty() && !Find(clip.next))
            throw DataError(clip.name + ": next: there is no clip " + clip.next);
    }
}

void Codec<CheckedClips>::Load(CheckedClips& field, const Value& value, LoadContext& context) {
    field.set = LoadField<std::shared_ptr<AnimationSet>>(value, context);
    // Without a way to find objects the set is kept, but its tracks go unchecked.
    if (!field.set || !context.findObject) return;
    GameObject& root = *LoadField<Ref<GameObject>>(".", context);
    for (const AnimationClip& clip : field.set->Clips())
        DataError::Within(clip.name, [&] { CheckClip(*field.set, clip, root, context); });
}

}  // namespace engine
