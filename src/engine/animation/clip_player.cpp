/*
 * Plays one clip on its object's tree by moving a single time forward. Play sets that time to
 * minus the delay, so waiting is just the stretch below zero, during which Show holds the first
 * pose.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/content/schema.h"
#include "engine/scene/world.h"

namespace quarn {

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
    schema.Field("clip", &ClipPlayer::clip);
    schema.Field("realTime", &ClipPlayer::realTime);
    schema.Field("speed", &ClipPlayer::speed).AtLeast(0);
    schema.Field("delay", &ClipPlayer::delay).AtLeast(0);
    schema.Action("Play", &ClipPlayer::Play);
}

void ClipPlayer::Play() {
    time = -delay;
    isPlaying = clip && IsRunning();
    if (isPlaying)
        Show();
}

void ClipPlayer::OnDisable() {
    poser.Release();
    isPlaying = false;
}

void ClipPlayer::OnLateFrame() {
    if (!isPlaying || !clip)
        return;
    const float before = time;
    time += speed * (realTime ? Time().realDelta : Time().delta);
    // Comes before the wrap, so that sounds on both sides of a loop's end are caught.
    clip->PlaySounds(Self(), before, time);
    // Time below zero is left as it is: with a delay of 3 and a length of 2, fmod(-3, 2) is -1 and
    // would cut the wait short.
    if (clip->loop)
        time = time < 0 ? time : std::fmod(time, clip->length);
    Show();
    isPlaying = time < clip->length;
}

void ClipPlayer::Show() {
    poser.Begin();
    poser.Sample(Self(), *clip, std::max(time, 0.0f));
    poser.Apply();
}

}  // namespace quarn
