/*
 * Parses keyframe curves, evaluates them at a given time and plays the sounds of a clip.
 * ParseValue accepts keys only in strictly rising time, and Curve::At relies on that order when it
 * walks them to find the pair around a time. The clip's own check uses it too, looking at just the
 * last key of each curve. PlaySounds takes the stretch of time that a frame covered, so the calls
 * of successive frames must join without gaps or overlaps.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/content/schema.h"
#include "engine/scene/object.h"

namespace quarn {

float Eased(Ease ease, float share) {
    const float left = 1 - share;
    switch (ease) {
        case Ease::Smooth:
            return share * share * (3 - 2 * share);
        case Ease::In:
            return share * share;
        case Ease::Out:
            return 1 - left * left * left;
        case Ease::Back:
            // Overshoots and comes back: at share 0.6, left is 0.4 and the result is 1 - 0.16 *
            // (1.08 - 1.7) = 1.0992.
            return 1 - left * left * (2.7f * left - 1.7f);
        case Ease::Step:
            return share < 1 ? 0 : 1;
        case Ease::Linear:
            break;
    }
    return share;
}

Vec3 Curve::At(float time) const {
    if (time <= keys.front().time)
        return keys.front().value;
    // The ease is that of the key being approached, so the first key's ease has no effect. For "0:
    // 0 0 0; 0.3 out: -90 0 0" at 0.15, the share 0.5 eases to 0.875, which gives -78.75.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        if (time < to.time)
            return from.value + (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
    }
    return keys.back().value;
}

void ParseValue(std::string_view text, Curve& value) {
    value.keys.clear();
    for (std::string_view written : Split(text, ";")) {
        Curve::Key key;
        const auto colon = written.find(':');
        if (colon != std::string_view::npos) {
            const auto words = Split(written.substr(0, colon));
            if (words.empty() || words.size() > 2)
                throw ValueError("the key '" + std::string(written) + "' is not 'seconds [ease]: value'");
            ParseValue(words[0], key.time);
            if (words.size() == 2)
                ParseValue(words[1], key.ease);
        }
        // Without a colon the whole text is the value and the time stays 0, so such a key can only
        // come first.
        ParseValue(colon == std::string_view::npos ? written : written.substr(colon + 1), key.value);
        // Testing value first keeps back() away from an empty list while the first key is read.
        if (value && key.time <= value.keys.back().time)
            throw ValueError("the key '" + std::string(written) + "' is not later than the one before it");
        value.keys.push_back(key);
    }
}

void ClipTrack::Describe(Schema<ClipTrack>& schema) {
    schema.Field("target", &ClipTrack::target);
    schema.Field("position", &ClipTrack::position);
    schema.Field("rotation", &ClipTrack::rotation);
    schema.Field("scale", &ClipTrack::scale);
    schema.Field("opacity", &ClipTrack::opacity);
    schema.Field("soundAt", &ClipTrack::soundAt);
}

void Clip::Describe(Schema<Clip>& schema) {
    // Must stay above zero, because looping takes times modulo the length and PlaySounds divides
    // by it.
    schema.Field("length", &Clip::length).AtLeast(0.001);
    schema.Field("loop", &Clip::loop);
    schema.Field("tracks", &Clip::tracks);
    schema.Check([](const Clip& clip) -> std::string {
        for (const ClipTrack& track : clip.tracks)
            for (const Curve* curve : {&track.position, &track.rotation, &track.scale, &track.opacity})
                if (*curve && curve->keys.back().time > clip.length)
                    return "the track '" + track.target + "' has a key after the end of '" + clip.name + "'";
        return {};
    });
}

void Clip::PlaySounds(Object& top, float from, float to) const {
    const auto isDue = [&](float at) {
        // Moves the sound to its first repeat at or after from. With length 2, a sound at 0.5 and
        // the range 4.3 to 4.6, ceil(3.8 / 2) is 2, so it falls at 4.5 and is due.
        if (loop && at < from)
            at += std::ceil((from - at) / length) * length;
        return from <= at && at < to;
    };
    for (const ClipTrack& track : tracks) {
        // A track plays its source at most once a call, however many of its sounds are due.
        if (std::ranges::none_of(track.soundAt, isDue))
            continue;
        Object* target = track.target.empty() ? &top : top.Find(track.target);
        if (SoundSource* source = target ? target->Get<SoundSource>() : nullptr)
            source->Play();
    }
}

}  // namespace quarn
