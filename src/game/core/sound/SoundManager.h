/// Plays the music, the effects and the named loops, and owns the player's sound and vibration settings.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/core/MonoSingleton.h"

namespace game {

class SoundManager : public MonoSingleton<SoundManager> {
public:
    /// Clips of which one is drawn at each use. Reached by index only.
    struct SoundCue {
        std::string Name;
        std::vector<Asset<AudioClip>> Sounds{nullptr};

        void describe(Fields& fields);
    };

    static constexpr int no_sound = -1;
    static constexpr int RUNTIME_BASE = 65536;  ///< The first sound index of clips that were asked for by name.

    void describe(Fields& fields) override;

    // The settings are on when the stored value is exactly 1, as it is at first.
    static bool Music_Sound();
    static bool Effect_Sound();
    static bool Vibrate_Sound();
    static void SetMusic_Sound(int value);
    static void SetEffect_Sound(int value);
    static void SetVibrate_Sound(int value);

    /// Plays on the next source of the ring, cutting off what that was playing. Empty when nothing plays.
    Ref<AudioSource> PlaySound(const std::string& name);
    /// With `throttled`, the effect is dropped if one was played through here within the last tenth of a second.
    void PlaySoundTime(const std::string& name, bool throttled);
    /// Starts the name's loop anew, or stops it.
    void PlaySoundForLoop(const std::string& name, bool isLoop, float vol);

    // Music doesn't look at its setting: the callers do.

    /// Fades the music out and that track in; the caller hosts it. A later fade or `StopMusic` cancels it.
    Routine MusicFade(std::string name, bool isLoop, float volume);
    void PlayMusic(const std::string& name, float time, bool isLoop);
    /// Plays the player's own song, if one is loaded.
    void PlayMusicDIY(bool loop, float startTime);
    void StopMusic();
    bool GetIsPlaying() const { return audioSource->is_playing(); }
    /// Nothing unless music plays and the size is a power of two.
    std::optional<std::vector<float>> GetSpectrumData(int sampleSize) const;

    int GetSoundIndex(const std::string& soundName);
    Asset<AudioClip> GetAudioClip(int soundIndex);

protected:
    void on_create() override;

private:
    struct AudioClipInfo {
        std::string Name;
        Asset<AudioClip> mClip;

        const Asset<AudioClip>& Clip();
    };

    Asset<AudioClip> ClipNamed(const std::string& name) { return GetAudioClip(GetSoundIndex(name)); }
    /// Advances the ring.
    int soundAudioSourceIndex();
    void StartMusic(Asset<AudioClip> clip, float time, bool isLoop);

    Ref<AudioSource> audioSource;  ///< For music.
    std::vector<SoundCue> SoundList;
    std::vector<AudioClipInfo> mRuntimeClips;
    std::map<std::string, int> mSoundIndexMap;
    int soundAudioSourceCnt = 3;
    std::vector<Ref<AudioSource>> soundAudioSourceList;  ///< The ring of effect sources.
    int _soundAudioSourceIndex = 0;                      ///< The one used last.
    bool isEnter = false;                                ///< Throttled effects are being dropped.
    std::map<std::string, Ref<AudioSource>> loops;
    unsigned current_fade = 0;  ///< A fade that finds another number here has been cancelled.
};

}  // namespace game
