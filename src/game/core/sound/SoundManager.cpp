/*
 * Plays effects, named loops and music, with separate audio sources for each of the three. A name
 * first becomes a sound index and the index then a clip, so a name that was found once is not
 * looked up again. Effects take turns on a fixed ring of sources, a loop keeps the source made for
 * its name, and music has one source whose volume a fade steps frame by frame. `on_create` has to
 * run before anything is played, since it makes the music source and the ring.
 */
#include "game/core/sound/SoundManager.h"

#include <bit>

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "game/core/logging/GameLog.h"
#include "game/core/sound/SoundAssetManager.h"
#include "game/core/time/Timer.h"
#include "platform/prefs.h"
#include "platform/random.h"

namespace game {
namespace {

// The keys under which the settings are stored. Renaming one leaves the player's saved choice
// behind, and `IsOn` then falls back to 1, which is on.
constexpr char music_key[] = "Music_Sound";
constexpr char effect_key[] = "Effect_Sound";
constexpr char vibrate_key[] = "Vibrate_Sound";

constexpr float throttle_seconds = 0.1f;
// Counted per frame, not per second: from volume 1 to silence takes 1 / 0.05 = 20 frames, a third
// of a second at 60 frames a second.
constexpr float fade_per_frame = 0.05f;
/// What twenty steps of a fade may leave over in floats.
constexpr float volume_slack = 1e-4f;

bool IsOn(const char* key) {
    return platform::prefs::get_int(key, 1) == 1;
}

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::SoundCue::describe(Fields& fields) {
    fields("Name", Name);
    fields("Sounds", Sounds);
}

void SoundManager::describe(Fields& fields) {
    fields("SoundList", SoundList);
    fields("soundAudioSourceCnt", soundAudioSourceCnt);
}

void SoundManager::on_create() {
    // Music takes its source before the ring is filled. The other way round, `get_or_add` could
    // hand back an effect source, and effects would cut off the music.
    audioSource = object().get_or_add<AudioSource>();
    for (int i = 0; i < soundAudioSourceCnt; ++i) soundAudioSourceList.push_back(object().add<AudioSource>());
}

bool SoundManager::Music_Sound() {
    return IsOn(music_key);
}

bool SoundManager::Effect_Sound() {
    return IsOn(effect_key);
}

bool SoundManager::Vibrate_Sound() {
    return IsOn(vibrate_key);
}

void SoundManager::SetMusic_Sound(int value) {
    platform::prefs::set_int(music_key, value);
}

void SoundManager::SetEffect_Sound(int value) {
    platform::prefs::set_int(effect_key, value);
}

void SoundManager::SetVibrate_Sound(int value) {
    platform::prefs::set_int(vibrate_key, value);
}

int SoundManager::soundAudioSourceIndex() {
    // Steps before use: with 3 sources the first effect plays on 1, then come 2, 0 and 1 again.
    if (++_soundAudioSourceIndex >= soundAudioSourceCnt) _soundAudioSourceIndex = 0;
    return _soundAudioSourceIndex;
}

Ref<AudioSource> SoundManager::PlaySound(const std::string& name) {
    if (!Effect_Sound()) return {};
    const Ref<AudioSource> source = soundAudioSourceList.at(soundAudioSourceIndex());
    source->set_clip(ClipNamed(name));
    if (!source->clip()) return {};
    source->play();
    return source;
}

void SoundManager::PlaySoundTime(const std::string& name, bool throttled) {
    // An unthrottled call passes the closed gate, but closes it for the throttled ones that
    // follow.
    if (!Effect_Sound() || (isEnter && throttled)) return;
    isEnter = true;
    Timer::After(throttle_seconds, this, [this] { isEnter = false; });
    PlaySound(name);
}

void SoundManager::PlaySoundForLoop(const std::string& name, bool isLoop, float vol) {
    // Only a start asks the setting. A stop must get through after effects were switched off, or a
    // running loop could not be ended.
    if (isLoop && !Effect_Sound()) return;
    Ref<AudioSource>& source = loops[name];
    if (!source) {
        source = object().add<AudioSource>();
        source->set_clip(ClipNamed(name));
    }
    if (!source->clip()) return;
    source->set_volume(vol);
    source->set_loop(isLoop);
    isLoop ? source->play() : source->stop();
}

Routine SoundManager::MusicFade(std::string name, bool isLoop, float volume) {
    // Taking a new number cancels the fade under way, which compares its own after each frame it
    // waits.
    const unsigned fade = ++current_fade;
    while (audioSource->volume() > volume_slack) {
        audioSource->set_volume(audioSource->volume() - fade_per_frame);
        co_await next_frame();
        if (fade != current_fade) co_return;
    }
    audioSource->set_volume(0);
    StartMusic(ClipNamed(name), 0, isLoop);
    // The clamp lets a `volume` above 1 finish at 1. Steps can overshoot: for 0.52 they go 0.50,
    // 0.55, and the last line settles on 0.52.
    while (audioSource->volume() < clamp01(volume) - volume_slack) {
        audioSource->set_volume(audioSource->volume() + fade_per_frame);
        co_await next_frame();
        if (fade != current_fade) co_return;
    }
    audioSource->set_volume(volume);
}

void SoundManager::PlayMusic(const std::string& name, float time, bool isLoop) {
    StartMusic(ClipNamed(name), time, isLoop);
}

void SoundManager::PlayMusicDIY(bool loop, float startTime) {
    StartMusic(SoundAssetManager::Instance().LoadDIY(), startTime, loop);
}

void SoundManager::StartMusic(Asset<AudioClip> clip, float time, bool isLoop) {
    audioSource->set_clip(std::move(clip));
    if (!audioSource->clip()) return;
    audioSource->set_loop(isLoop);
    audioSource->play(time);
}

void SoundManager::StopMusic() {
    // Without a new number, a fade under way could start its track after the stop.
    ++current_fade;
    audioSource->stop();
}

std::optional<std::vector<float>> SoundManager::GetSpectrumData(int sampleSize) const {
    // The sign is tested before the cast: the lowest int, -2147483648, would become 2147483648,
    // which has a single bit set.
    if (!GetIsPlaying() || sampleSize <= 0 || !std::has_single_bit(static_cast<unsigned>(sampleSize))) return {};
    return audioSource->spectrum(sampleSize);
}

int SoundManager::GetSoundIndex(const std::string& soundName) {
    if (soundName.empty()) return no_sound;
    if (const auto known = mSoundIndexMap.find(soundName); known != mSoundIndexMap.end()) return known->second;
    Asset<AudioClip> clip = SoundAssetManager::Instance().Load(soundName);
    // A miss is not entered in the map, so the next call for the name asks the asset manager
    // again.
    if (!clip) {
        GameLog::Warn("Fail to found sound: <color=orange>[{0}]</color>", soundName);
        return no_sound;
    }
    // Taken before the push, so it matches the slot the clip is about to get: 65536 for the first
    // name, 65537 for the second. Indexes stay valid because entries are only ever appended.
    const int index = RUNTIME_BASE + static_cast<int>(mRuntimeClips.size());
    mSoundIndexMap[soundName] = index;
    mRuntimeClips.push_back({soundName, std::move(clip)});
    return index;
}

Asset<AudioClip> SoundManager::GetAudioClip(int soundIndex) {
    if (soundIndex >= 0 && soundIndex < std::ssize(SoundList)) {
        const auto& sounds = SoundList[soundIndex].Sounds;
        return sounds.empty() ? nullptr : sounds[platform::random::range(0, static_cast<int>(sounds.size()))];
    }
    if (soundIndex >= RUNTIME_BASE && soundIndex - RUNTIME_BASE < std::ssize(mRuntimeClips)) {
        return mRuntimeClips[soundIndex - RUNTIME_BASE].Clip();
    }
    return nullptr;
}

const Asset<AudioClip>& SoundManager::AudioClipInfo::Clip() {
    // `GetSoundIndex` stores no null clip, so this loads only when the kept handle has turned null
    // since.
    if (!mClip) mClip = SoundAssetManager::Instance().Load(Name);
    return mClip;
}

}  // namespace game
