/*
 * Exercises sound effects, music fades, the player's own songs and charts, preloading, and
 * vibration against the running managers. Playback is judged by the names that audio::take_started
 * hands over and by the state of the sources on the manager's object. Downloads are imitated by
 * listing a name in the local version data and writing the file at the cache path that
 * list_download returns. Fades and song loads are coroutines, so a test has to step or wait before
 * it looks at their result.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "game/core/resources/ResmgrNative.h"
#include "game/core/resources/UpdateHelper.h"
#include "game/core/sound/NoteAssetManager.h"
#include "game/core/sound/SoundAssetManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/sound/Vibration.h"
#include "platform/device.h"
#include "support/game_test.h"
#include "support/silent_mpeg.h"

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
namespace files = platform::files;

namespace {

/// Lists a file as downloaded in the music group, and returns its place in the cache.
files::Path list_download(const std::string& name) {
    UpdateHelper::Instance();  // Pumps the reads.
    VerInfo& group = ResmgrNative::Instance().verLocal->groups["music"];
    group.group = "music";
    group.Put(name, "", 0, ResState_UseDownloaded);
    return files::data_folder() / "vercache/music" / name;
}

// Makes a zip with a single entry, creating the folders first. libzip reads the bytes only in
// zip_close, and the 0 leaves them owned by the caller, so they have to live until then.
void write_bundle(const files::Path& file, const char* entry, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    zip_file_add(archive, entry, zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
}

class Sound : public GameTest {
protected:
    void fade_to(const char* name) { sound.start_routine(sound.MusicFade(name, true, 0.8f)); }
    /// What a loader reports for each name, in any order.
    template <class Loader>
    std::vector<int> preload(const std::vector<std::string>& names) {
        std::vector<int> reports;
        // The callback writes to a local vector, so the method waits for one report per name
        // before it returns.
        Loader::Instance().Preload(names, [&](int index) { reports.push_back(index); });
        EXPECT_TRUE(wait_until([&] { return reports.size() == names.size(); }));
        return reports;
    }
    Ref<AudioSource> music() const { return sound.object().get<AudioSource>(); }

    SoundManager& sound = SoundManager::Instance();
};

TEST_F(Sound, EveryNameThatTheGamePlaysHasAClip) {
    for (const char* name : {"按钮点击", "血量恢复", "建筑升级", "地震", "bg_home", "bg_fight", "海浪声", "脚步声1",
                             "Rock1", "Rock2", "Rock_mps", "Gold", "GoldCount", "HP", "命中敌人"}) {
        sound.PlaySound(name);
        // Each round expects its own name alone, which relies on take_started emptying the list as
        // it hands it over.
        EXPECT_THAT(audio::take_started(), ElementsAre(name));
    }
}

TEST_F(Sound, EffectsGoRoundThreeSources) {
    const auto first = sound.PlaySound("Gold");
    const auto second = sound.PlaySound("Rock1");
    SoundManager::SetEffect_Sound(2);
    // With the setting at 2 nothing plays and no source is used up. Gold has the first source and
    // Rock1 the second, so the next HP gets the third and the one after it returns to the first.
    EXPECT_FALSE(sound.PlaySound("HP"));
    SoundManager::SetEffect_Sound(1);
    EXPECT_NE(sound.PlaySound("HP"), first);
    EXPECT_EQ(sound.PlaySound("HP"), first);

    EXPECT_FALSE(sound.PlaySound("nothing"));
    // The unknown name still took its turn: it was the second source's, and Rock1 was stopped
    // there. The failed load is logged once, while the missing clip is logged at both calls.
    EXPECT_FALSE(second->is_playing());
    sound.PlaySound("nothing");
    EXPECT_THAT(logged.take_warnings(),
                ElementsAre(HasSubstr("Fail load sound"), HasSubstr("Fail to found"), HasSubstr("Fail to found")));
}

TEST_F(Sound, ThrottledEffectsWaitATenthOfASecondAfterAnyOther) {
    sound.PlaySoundTime("Gold", true);
    // HP is not throttled, so it plays in the same frame as Gold. Rock1 comes three steps later,
    // which is too soon, and Rock2 after seven, which is enough.
    sound.PlaySoundTime("HP", false);
    step(3);
    sound.PlaySoundTime("Rock1", true);
    step(4);
    sound.PlaySoundTime("Rock2", true);
    EXPECT_THAT(audio::take_started(), ElementsAre("Gold", "HP", "Rock2"));
}

TEST_F(Sound, WithEffectsOffALoopStopsButDoesNotStart) {
    sound.PlaySoundForLoop("脚步声1", true, 0.5f);
    // The loop's source is picked up right after its start, while it is the last one on the
    // object. It is needed later to see that this very source has stopped.
    const auto steps = sound.object().get_all<AudioSource>().back();
    wait(5);
    EXPECT_TRUE(steps->is_playing());
    SoundManager::SetEffect_Sound(0);
    sound.PlaySoundForLoop("海浪声", true, 0.5f);
    // The switch must not block a stop request, or a loop begun before effects were turned off
    // could not be ended.
    sound.PlaySoundForLoop("脚步声1", false, 0.5f);
    EXPECT_FALSE(steps->is_playing());
    EXPECT_THAT(audio::take_started(), ElementsAre("脚步声1"));
}

TEST_F(Sound, MusicFadesOutThenIn) {
    fade_to("bg_home");
    // The fade-out takes its 20 steps even with no music playing, and the new song starts on the
    // last of them. Another 16 steps bring the volume to exactly 0.8.
    step(19);
    EXPECT_FALSE(sound.GetIsPlaying());
    step();
    EXPECT_TRUE(sound.GetIsPlaying());
    step(16);
    EXPECT_EQ(music()->volume(), 0.8f);
    EXPECT_FALSE(sound.GetSpectrumData(100));
}

TEST_F(Sound, ALaterFadeOrAStopCancelsAFade) {
    fade_to("bg_home");
    // After 25 steps bg_home has started but is still fading in, so the next fade interrupts it
    // halfway. If the old routine went on, both would set the volume.
    step(25);
    fade_to("bg_fight");
    wait(1);
    EXPECT_EQ(music()->volume(), 0.8f);
    fade_to("bg_home");
    // Five steps are fewer than the 20 of the fade-out, so the song has not started when StopMusic
    // comes. That is why bg_home is in the list of started clips once, not twice.
    step(5);
    sound.StopMusic();
    wait(1);
    EXPECT_FALSE(sound.GetIsPlaying());
    EXPECT_THAT(audio::take_started(), ElementsAre("bg_home", "bg_fight"));
}

TEST_F(Sound, ThePlayersSongLoadsAgainAfterClearingAndABadOneLosesItsChart) {
    auto& loader = SoundAssetManager::Instance();
    const auto load = [&](const std::string& name) {
        // Stays empty until one of the two callbacks runs, which tells a load that is still going
        // from one that failed.
        std::optional<bool> loaded;
        sound.start_routine(loader.LoadDIYAsync(
            data_folder() / name, [&] { loaded = true; }, [&] { loaded = false; }));
        EXPECT_TRUE(wait_until([&] { return loaded.has_value(); }));
        logged.take_errors();
        return loaded.value_or(false);
    };
    files::write(data_folder() / "my song.mp3", silent_mpeg(50));
    EXPECT_TRUE(load("my song.mp3"));
    loader.ClearAudioDIY();
    EXPECT_TRUE(load("my song.mp3"));
    sound.PlayMusicDIY(true, 1);
    EXPECT_NEAR(music()->position(), 1, 1e-4);

    files::write(data_folder() / "bad.mp3", "noise");
    // This chart shares its stem with the bad song, and is expected to be gone once that song has
    // failed to load.
    files::write(data_folder() / "DIYNotes/bad.txt", "1,2");
    EXPECT_FALSE(load("bad.mp3"));
    EXPECT_FALSE(loader.LoadDIY());
    EXPECT_FALSE(files::read(data_folder() / "DIYNotes/bad.txt"));
}

TEST_F(Sound, PreloadingReportsEachSoundThatCannotBeHad) {
    write_bundle(list_download("sounds/song"), "song.mp3", silent_mpeg(50));
    write_bundle(list_download("sounds/hollow"), "other.mp3", silent_mpeg(50));
    write_bundle(list_download("sounds/broken"), "broken.mp3", "noise");
    // A report is the name's index, or -1 on failure. The empty name counts as done and gives 0,
    // Gold gives 1 and the song 2. The bundle without an entry of its own name, the one full of
    // noise and the path out of the folder give -1 each.
    EXPECT_THAT(preload<SoundAssetManager>({"", "Gold", "sounds/song", "hollow", "broken", "../out"}),
                UnorderedElementsAre(0, 1, 2, -1, -1, -1));
    // A sound preloaded with its folder in the name is played by its bare name.
    EXPECT_TRUE(sound.PlaySound("song"));
}

TEST_F(Sound, ChartsAreShippedOrDownloaded) {
    assets::replace_text("Notes/shipped", "1");
    files::write(list_download("notes/fetched.txt"), "2");
    // Charts are found with or without the folder and the extension, wherever they come from. Only
    // the path that climbs out of the folder fails.
    EXPECT_THAT(preload<NoteAssetManager>({"notes/shipped.txt", "fetched", "../out"}), UnorderedElementsAre(0, 1, -1));
    EXPECT_EQ(*NoteAssetManager::Instance().Load("shipped"), "1");
    EXPECT_EQ(*NoteAssetManager::Instance().Load("fetched.txt"), "2");
}

TEST_F(Sound, ChartsOfThePlayerStayInTheirFolder) {
    auto& notes = NoteAssetManager::Instance();
    files::write(data_folder() / "DIYNotes/mine.txt", "1,2");
    files::write(data_folder() / "secret.txt", "x");
    int failures = 0;
    // The absent chart and the path out of the folder each call the failure handler, which makes
    // two. The deletion below uses the same outside path and has to leave that file alone.
    for (const char* name : {"mine", "absent", "../secret"}) notes.PreLoadDIY(name, [&] { ++failures; });
    notes.DeleteDIYNote("../secret");
    EXPECT_EQ(*notes.Load("mine", true), "1,2");
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(logged.take_errors().size(), 2u);
    EXPECT_TRUE(files::read(data_folder() / "secret.txt"));
}

TEST_F(Sound, VibrationFollowsItsSettingAndItsQueue) {
    using platform::device::vibrations;
    // Vibration asks the setting through this hook at each call, so the changes below take effect
    // at once.
    Vibration::enabled = SoundManager::Vibrate_Sound;
    SoundManager::SetVibrate_Sound(0);
    Vibration::Vibrate(45);
    EXPECT_EQ(vibrations().count, 0);
    SoundManager::SetVibrate_Sound(1);
    Vibration::Vibrate(45);
    EXPECT_EQ(vibrations().last_milliseconds, 45);

    for (const int frames : {3, 1, 0}) Vibration::VibrateDelay(99, frames);
    // One vibration has been counted so far. The requests for 1 and 0 frames together add one in
    // the first step, and the one for 3 frames adds another in the third. The last of them lasts
    // 15 milliseconds, not the 99 passed in.
    for (const int count : {2, 2, 3, 3}) {
        step();
        EXPECT_EQ(vibrations().count, count);
    }
    EXPECT_EQ(vibrations().last_milliseconds, 15);

    // The pattern is a pause of 100 milliseconds and a buzz of 50, repeated from its start. Buzzes
    // begin at 100, 250 and 400 milliseconds, so half a second adds three to the count of 3. After
    // Cancel it must stay at 6.
    Vibration::Vibrate({100, 50}, 0);
    wait(0.5f);
    Vibration::Cancel();
    wait(1);
    EXPECT_EQ(vibrations().count, 6);
}

}  // namespace
