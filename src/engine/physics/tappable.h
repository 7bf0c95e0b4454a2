// A component that the player can tap in the 3D world, through a volume on the same object.
#pragma once

#include <string>

namespace quarn {

/// It tells the scripted player what is there to tap; the game itself finds its targets with a ray cast.
class Tappable {
public:
    virtual ~Tappable() = default;

    /// A tap on it would do something now.
    virtual bool AcceptsTap() const = 0;
    virtual std::string TapLabel() const = 0;
};

}  // namespace quarn
