// Keyframes on named children. They are changes to each child's rest pose, so one clip serves rigs of any proportions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/definition.h"
#include "engine/math.h"

namespace quarn {

class Object;

/// How a value travels to a key. `Back` overshoots and returns; `Step` jumps on arrival.
enum class Ease { Smooth, Linear, In, Out, Back, Step };
constexpr const char* EnumNames(Ease) {
    return "smooth linear in out back step";
}

/// Maps a share of the time, 0 to 1, to a share of the way.
float Eased(Ease ease, float share);

/// A value over time, written "0: 0 0 0; 0.3 out: -90 0 0". A lone value is held throughout.
struct Curve {
    struct Key {
        float time = 0;
        Ease ease = Ease::Smooth;
        Vec3 value{0};
    };

    std::vector<Key> keys;

    explicit operator bool() const { return !keys.empty(); }
    /// Needs a key. Before the first and after the last, that key's value holds.
    Vec3 At(float time) const;
};

void ParseValue(std::string_view text, Curve& value);

struct ClipTrack {
    /// A descendant of the animated object, or that object itself when empty. A rig that lacks it skips the track.
    std::string target;
    Curve position;  ///< Added to the rest position.
    Curve rotation;  ///< Degrees about the parent's axes, after the rest rotation.
    Curve scale;     ///< Multiplies the rest scale.
    Curve opacity;   ///< Multiplies the target's `Opacity`, which is added if it has none.
    /// The seconds at which the target's `SoundSource` plays.
    std::vector<float> soundAt;

    static void Describe(Schema<ClipTrack>& schema);
};

class Clip : public Definition {
public:
    float length = 1;  ///< Seconds.
    /// A clip that does not loop holds its last pose.
    bool loop = false;
    std::vector<ClipTrack> tracks;

    static void Describe(Schema<Clip>& schema);

    /// Plays the sounds that are due from `from` seconds up to, but not at, `to`.
    void PlaySounds(Object& top, float from, float to) const;
};

}  // namespace quarn
