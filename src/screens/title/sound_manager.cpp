/*
 * Starts or silences a scene's music by the stored setting, where 1 means off and other values
 * mean on. The music buttons use the same two switches later.
 */
#include "screens/title/sound_manager.h"

#include "core/settings/game_manager.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/content/schema.h"
#include "engine/platform/platform.h"

namespace quarn {

void SoundManager::Describe(Schema<SoundManager>& schema) {
    schema.Field("music", &SoundManager::music);
    schema.Check(
        [](const SoundManager& self) -> std::string { return !self.music.empty() ? "" : "'music' needs a track"; });
}

void SoundManager::OnStart() {
    if (GameManager::MusicOnOff() == 1)
        SwitchOff();
    else
        SwitchOn();
}

void SoundManager::SwitchOn() {
    // Choosing an index needs at least one track, which the schema check demands.
    music[Platform::Current().random.Range(0, static_cast<int>(music.size()))]->Play();
    Mixer::Current().SetListenerVolume(1);
}

void SoundManager::SwitchOff() {
    for (const auto& track : music)
        track->Stop();
    Mixer::Current().SetListenerVolume(0);
}

}  // namespace quarn
