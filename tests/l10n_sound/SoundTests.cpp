/*
 * Plays sounds and music on an engine host and checks what starts, stops, fades, mutes and calls
 * back. Tests register sets of sounds made in memory, start plays by id through the static
 * PlaybackController, and move time in frames of 0.05 s, so a duration becomes a count of frames.
 * Results are read from the mixer, which tells which sources play an id and how many wait in the
 * pool. The music switch tests run a music controller of their own on the same mixer. The rest
 * cover the shuffle, the loading of sound sets, the service interfaces and the ids.
 */
#include "core/log/EngineConsole.h"
#include "engine/Gamehost.h"
#include "engine/Time.h"
#include "l10n/sound/BaseMusicController.h"
#include "l10n/sound/PlaybackController.h"
#include "l10n/sound/PlaybackPlayed.h"
#include "l10n/sound/PlaybackServices.h"
#include "l10n/sound/SoundId.h"
#include "l10n/sound/SoundSettingsAssets.h"
#include "support/TempFiles.h"

#include <SDL2/SDL.h>
#include <array>
#include <gtest/gtest.h>
#include <map>

namespace Corvane::Tallyrun::Sound {
namespace {

// At 1000 samples a second one sample lasts a millisecond, so 0.2 s becomes 200 samples; the cast
// drops any fraction.
std::shared_ptr<Engine::AudioClip> Clip(const char* name, float seconds) {
    return Engine::AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000);
}

// The default priority is the one the shipped game set is expected to have, so a test names a
// priority only where it matters.
std::shared_ptr<ISoundEngineSettings> Set(std::vector<SoundModel> sounds, std::uint8_t priority = 127,
                                          std::vector<MusicPlaylist> playlists = {}) {
    return std::make_shared<SoundEngineSettingsDynamic>(std::move(sounds), std::move(playlists), priority);
}

// A maxCount of 0 sets no limit: "Hum" and "Ding" below play twice at once with it.
SoundModel Sound(std::string id, std::shared_ptr<Engine::AudioClip> clip, float maxCount = 0) {
    return SoundModel{std::move(id), maxCount, {AudioClipModel{std::move(clip)}}};
}

// A host on the null backend (the test runtime's) with frames of 0.05 s;
// the playback controller, new in the runtime, has a seeded generator.
class SoundTest : public ::testing::Test {
protected:
    // The host is a member, so it already exists when this body runs. The fixed seed makes pitches
    // and shuffles the same on every run.
    SoundTest() { PlaybackController::SetRandom(std::make_unique<Base::Random>(7)); }
    // The fade test sets the scale to 0; left so, it would stop scaled time for the tests that
    // follow.
    ~SoundTest() override { Engine::Time::SetTimeScale(1); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            host.Step(0.05f);
        }
    }
    // Looks at the last entry for the id, which is the newest play, and gives null when nothing
    // plays or the entry has no audio source. The pointer is meant for comparing with a clip the
    // test still holds.
    const Engine::AudioClip* PlayingClip(const std::string& id) {
        const auto sources = PlaybackController::Mixer().Playing(id);
        return sources.empty() || !sources.back()->AudioSource ? nullptr
                                                               : sources.back()->AudioSource->clip().get();
    }
    Engine::Gamehost host;
};

TEST_F(SoundTest, AHigherPrioritySetWinsUntilItIsRemoved) {
    auto low = Clip("low", 1);
    auto high = Clip("high", 1);
    auto lowSet = Set({Sound("Match", low)}, 127);
    auto highSet = Set({Sound("Match", high)}, 200);
    // The higher set goes in first, so its win comes from 200 against 127 and not from the rule,
    // checked at the end, that the later of two equals wins.
    PlaybackController::AddSettings(highSet);
    PlaybackController::AddSettings(lowSet);
    PlaybackController::PlaySound("Match");
    EXPECT_EQ(PlayingClip("Match"), high.get());
    // The clip lasts 1 s and no frame passes here, so the old play has to be stopped by hand
    // before the next one is looked at.
    PlaybackController::StopAllSounds("Match");
    PlaybackController::RemoveSettings(highSet);
    PlaybackController::PlaySound("Match");
    EXPECT_EQ(PlayingClip("Match"), low.get());

    // Equal priorities: the later registered wins.
    PlaybackController::StopAllSounds();
    auto later = Clip("later", 1);
    PlaybackController::AddSettings(Set({Sound("Match", later)}, 127));
    PlaybackController::PlaySound("Match");
    EXPECT_EQ(PlayingClip("Match"), later.get());
}

// A module removes its set as it is destroyed, which at exit comes after
// the engine host stopped: the removal makes no mixer (there is no host to
// make one on) and the set is gone for the next host.
TEST(SoundSets, ASetRemovedAfterTheHostStoppedIsGoneWithoutAMixer) {
    auto clip = Clip("late", 1);
    auto set = Set({Sound("Match", clip)});
    {
        // The inner scope destroys this host before the set is removed. The test uses no fixture
        // because the fixture's host would live to the end.
        Engine::Gamehost host;
        PlaybackController::AddSettings(set);
    }
    EXPECT_NO_THROW(PlaybackController::RemoveSettings(set));
    // A set that was still registered would play on this host, so the empty list below shows that
    // the removal took effect.
    Engine::Gamehost next;
    PlaybackController::PlaySound("Match");
    EXPECT_TRUE(PlaybackController::Mixer().Playing("Match").empty());
}

TEST_F(SoundTest, ACopyLimitDropsTheExtraRequestWithoutItsCallback) {
    // The limit is 2, so the third of the three requests below is dropped at once and its callback
    // is never kept.
    PlaybackController::AddSettings(Set({Sound("Coin", Clip("coin", 0.2f), 2)}));
    int finished = 0;
    for (int i = 0; i < 3; ++i) {
        PlaybackController::PlaySound("Coin", 0, 1, [&finished] { ++finished; });
    }
    EXPECT_EQ(PlaybackController::GetPlayingSounds("Coin"), 2);
    bool unknownRan = false;
    PlaybackController::PlaySound("Unknown", 0, 1, [&unknownRan] { unknownRan = true; });
    // Ten frames are 0.5 s, well past the 0.2 s clips, so each accepted play has ended and called
    // back.
    Frames(10);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(unknownRan);
    EXPECT_EQ(PlaybackController::GetPlayingSounds("Coin"), 0);
    EXPECT_EQ(PlaybackController::Mixer().PooledSources(), 2) << "both sources went back to the pool";
}

// What the headless game prints: each play that starts, muted or not, and
// none for an unknown id, a sound without clips or a play past the limit.
TEST_F(SoundTest, ThePlayedEventNamesEachPlayThatStarts) {
    PlaybackController::AddSettings(Set({Sound("Coin", Clip("coin", 0.2f), 1),
                                         Sound("Step", Clip("step", 0.2f)), SoundModel{"Empty", 0, {}}}));
    // Declared before the subscription whose lambda refers to it, so it is destroyed after it.
    std::vector<std::string> played;
    const Base::Subscription watching = PlaybackController::OnSoundPlayed().Subscribe(
        [&played](const std::string& id) { played.push_back(id); });
    PlaybackController::PlaySound("Coin");
    PlaybackController::PlaySound("Coin");
    PlaybackController::PlaySound("Unknown");
    PlaybackController::PlaySound("Empty");
    PlaybackController::AddSoundMuteReason("test");
    PlaybackController::PlaySound("Step");
    PlaybackController::RemoveSoundMuteReason("test");
    // No frame passes between the plays, so the second "Coin" meets its limit of 1 while the first
    // still plays. "Step" is listed although it starts muted.
    EXPECT_EQ(played, (std::vector<std::string>{"Coin", "Step"}));
}

TEST_F(SoundTest, RepeatZeroLoopsUntilStoppedAndNeverCallsBack) {
    PlaybackController::AddSettings(Set({Sound("Loop", Clip("loop", 0.1f))}));
    bool finished = false;
    // After the id come the delay in seconds and the repeat count: 1 plays once, 0 loops.
    PlaybackController::PlaySound("Loop", 0, 0, [&finished] { finished = true; });
    // Twenty frames are 1 s, ten times the clip's length, and still one play is counted: a loop
    // does not add a new play for each round.
    Frames(20);
    EXPECT_EQ(PlaybackController::GetPlayingSounds("Loop"), 1);
    PlaybackController::StopAllSounds("Loop");
    // Gives a late callback two frames in which to show itself.
    Frames(2);
    EXPECT_EQ(PlaybackController::GetPlayingSounds("Loop"), 0);
    EXPECT_FALSE(finished);
}

TEST_F(SoundTest, ADelayedOneShotCallsBackAtTheFirstFrameAfterItsClipEnds) {
    PlaybackController::AddSettings(Set({Sound("Late", Clip("late", 0.2f))}));
    // Below the lower bound checked later, so a callback that never runs fails the test.
    double calledAt = -1;
    PlaybackController::PlaySound("Late", 0.5f, 1, [&] { calledAt = host.realtimeSinceStartup(); });
    EXPECT_EQ(PlaybackController::GetPlayingSounds("Late"), 1) << "counted while it waits";
    Frames(30);
    // Starts at 0.5 s, ends at 0.7 s: found ended at the next frame check.
    EXPECT_GE(calledAt, 0.7 - 1e-6);
    // The range of 0.1 s allows two frames for the end to be noticed, and the small tolerance
    // takes up rounding from adding 0.05 again and again.
    EXPECT_LE(calledAt, 0.8 + 1e-6);
}

TEST_F(SoundTest, MuteReasonsAreHeldOnceAndTheLastRemovalUnmutes) {
    PlaybackController::AddSettings(Set({Sound("Hum", Clip("hum", 1))}));
    std::vector<bool> events;
    auto subscription =
        PlaybackController::OnSoundMuteChanged().Subscribe([&events](bool mute) { events.push_back(mute); });
    // Looped, so this source is still there to be checked after each change of mute.
    PlaybackController::PlaySound("Hum", 0, 0);
    PlaybackController::AddSoundMuteReason("settings");
    PlaybackController::AddSoundMuteReason("settings");
    EXPECT_TRUE(PlaybackController::Mixer().Playing("Hum")[0]->AudioSource->mute())
        << "a playing sound mutes at once";
    PlaybackController::PlaySound("Hum", 0, 0);
    EXPECT_TRUE(PlaybackController::Mixer().Playing("Hum")[1]->AudioSource->mute())
        << "a new sound starts muted";
    // One removal is enough after two additions of the same name: reasons are kept by name and not
    // counted.
    PlaybackController::RemoveSoundMuteReason("settings");
    EXPECT_FALSE(PlaybackController::SoundMute());
    EXPECT_FALSE(PlaybackController::Mixer().Playing("Hum")[0]->AudioSource->mute());
    // Two additions and one removal give only two events, since the second addition changes
    // nothing.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));

    events.clear();
    PlaybackController::AddSoundMuteReason("settings");
    PlaybackController::AddSoundMuteReason("default");
    PlaybackController::RemoveSoundMuteReason("settings");
    EXPECT_TRUE(PlaybackController::SoundMute());
    EXPECT_FALSE(PlaybackController::MusicMute()) << "music has reasons of its own";
    // The second reason raises no event because sound is already muted, and removing the first
    // raises none because "default" still holds it.
    EXPECT_EQ(events, std::vector<bool>{true});
}

TEST_F(SoundTest, StopLastSoundStopsTheLaterCopy) {
    PlaybackController::AddSettings(Set({Sound("Ding", Clip("ding", 1))}));
    PlaybackController::PlaySound("Ding");
    // Index 0 is the earliest copy; comparing with it afterwards shows which of the two was
    // stopped.
    const auto first = PlaybackController::Mixer().Playing("Ding")[0];
    PlaybackController::PlaySound("Ding");
    PlaybackController::StopLastSound("Ding");
    ASSERT_EQ(PlaybackController::GetPlayingSounds("Ding"), 1);
    EXPECT_EQ(PlaybackController::Mixer().Playing("Ding")[0], first);
    PlaybackController::StopLastSound("Never played"); // nothing to stop
}

TEST_F(SoundTest, PitchesAreDrawnWithinTheClipsRange) {
    auto clip = Clip("pitch", 1);
    AudioClipModel ranged{clip, 0.9f, 1.1f, 1};
    // The lower bound lies above the upper one. No range can be drawn from, and each play is
    // expected to use the first value, 1.2.
    AudioClipModel reversed{clip, 1.2f, 1.0f, 1};
    PlaybackController::AddSettings(
        Set({SoundModel{"Ranged", 0, {ranged}}, SoundModel{"Reversed", 0, {reversed}}}));
    // Both start outside the range 0.9 to 1.1, so the first draw replaces them.
    float lowest = 2;
    float highest = 0;
    // The range is 0.2 wide and the checks ask for a draw within 0.02 of each end, a tenth of it.
    // With 200 even draws a miss is very unlikely, and the fixed seed gives the same draws each
    // time. No frame runs, so older plays pile up and back() picks the newest.
    for (int i = 0; i < 200; ++i) {
        PlaybackController::PlaySound("Ranged");
        const float pitch = PlaybackController::Mixer().Playing("Ranged").back()->AudioSource->pitch();
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
        PlaybackController::PlaySound("Reversed");
        EXPECT_FLOAT_EQ(PlaybackController::Mixer().Playing("Reversed").back()->AudioSource->pitch(), 1.2f);
    }
    EXPECT_GE(lowest, 0.9f);
    EXPECT_LE(highest, 1.1f);
    EXPECT_LT(lowest, 0.92f) << "the whole range is used";
    EXPECT_GT(highest, 1.08f);
}

TEST_F(SoundTest, ASoundWithoutClipsPlaysNothing) {
    PlaybackController::AddSettings(Set({SoundModel{"Empty", 0, {}}}));
    bool finished = false;
    PlaybackController::PlaySound("Empty", 0, 1, [&finished] { finished = true; });
    Frames(3);
    EXPECT_EQ(PlaybackController::GetPlayingSounds("Empty"), 0);
    EXPECT_FALSE(finished);
}

TEST_F(SoundTest, AFadeEndsWhileTheGameIsPausedAndNeverTouchesAReleasedSource) {
    PlaybackController::AddSettings(Set({Sound("Fade", Clip("fade", 5)), Sound("Other", Clip("other", 5))}));
    PlaybackController::PlaySound("Fade", 0, 0);
    // Scaled time stands still from here on, so the fades below can end only if they follow
    // unscaled time.
    Engine::Time::SetTimeScale(0);
    int ended = 0;
    PlaybackController::Mixer().StopAll("Fade", 0.5f, [&ended] { ++ended; });
    // Fifteen frames are 0.75 s, past the fade of 0.5 s.
    Frames(15);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(PlaybackController::GetPlayingSounds("Fade"), 0);

    // A fade whose source is stopped meanwhile and handed to another sound.
    PlaybackController::PlaySound("Fade", 0, 0);
    PlaybackController::Mixer().StopAll("Fade", 0.5f, [&ended] { ++ended; });
    // Only 0.1 s into the fade of 0.5 s, so it is still running when its source is stopped.
    Frames(2);
    PlaybackController::StopAllSounds("Fade");
    // The pool holds the one source that "Fade" has just given back, so this play takes it over. A
    // fade still holding that source would now turn down the wrong sound.
    PlaybackController::PlaySound("Other", 0, 0);
    const auto other = PlaybackController::Mixer().Playing("Other")[0];
    // Goes past the time at which the interrupted fade would have ended, so a leftover callback or
    // volume change would show.
    Frames(15);
    EXPECT_EQ(ended, 1) << "the interrupted fade never ends";
    EXPECT_EQ(other->AudioSource->volume(), 1) << "the new owner's volume is left alone";
    PlaybackController::StopAllSounds("Other");
    EXPECT_EQ(PlaybackController::Mixer().CreatedSources(), 1) << "one source served every play";
    EXPECT_EQ(PlaybackController::Mixer().PooledSources(), 1) << "and it entered the pool once";
}

// The playlist's clips in the order they start, sampled every frame.
std::vector<std::string>
PlayedOrder(SoundTest* test, const std::string& id, int frames,
            const std::function<const Engine::AudioClip*(const std::string&)>& playing,
            const std::function<void()>& step) {
    std::vector<std::string> order;
    const Engine::AudioClip* last = nullptr;
    for (int i = 0; i < frames; ++i) {
        const Engine::AudioClip* now = playing(id);
        // A start is a clip that differs from the previous sample. Only the first four are kept,
        // so frames sampled after them do not change the result.
        if (now && now != last && order.size() < 4) {
            order.push_back(now->name());
        }
        // Stored even when nothing plays, so a clip that starts again after an empty sample counts
        // as a new start. Without this the expected "b", "a", "a", "b" would lose its second "a".
        last = now;
        step();
    }
    (void)test;
    return order;
}

TEST_F(SoundTest, APlaylistPlaysInListOrderAndShuffledPassesSwapTwoClips) {
    MusicPlaylist list{"Menu", false, false, {{Clip("1", 0.2f)}, {Clip("2", 0.2f)}, {Clip("3", 0.2f)}}};
    MusicPlaylist shuffled{"Shuffled", true, false, {{Clip("a", 0.2f)}, {Clip("b", 0.2f)}}};
    PlaybackController::AddSettings(Set({}, 127, {list, shuffled, MusicPlaylist{"Empty", false, false, {}}}));
    // PlayingClip and Frames are protected in the fixture, so the free function above reaches them
    // through lambdas made inside the test.
    const auto playing = [this](const std::string& id) { return PlayingClip(id); };
    const auto step = [this] { Frames(1); };

    // An unknown playlist and one without clips are both passed over without an error.
    PlaybackController::PlayPlaylist("Unknown");
    PlaybackController::PlayPlaylist("Empty");
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("Empty"), 0);

    PlaybackController::PlayPlaylist("Menu");
    // 22 frames are 1.1 s, enough for four clips of 0.2 s and the gaps between them. The fourth
    // start is "1" again, so the list wraps round.
    EXPECT_EQ(PlayedOrder(this, "Menu", 22, playing, step), (std::vector<std::string>{"1", "2", "3", "1"}));
    PlaybackController::PlayPlaylist("Shuffled");
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("Menu"), 0)
        << "an instant switch cuts the old playlist";
    // A shuffle that makes a single cycle can only swap two clips, and each pass shuffles the
    // order left by the one before: a, b becomes b, a for the first pass and a, b for the second.
    EXPECT_EQ(PlayedOrder(this, "Shuffled", 22, playing, step),
              (std::vector<std::string>{"b", "a", "a", "b"}));
    PlaybackController::StopCurrentMusicPlaylist();
    Frames(2);
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("Shuffled"), 0);
}

TEST(Shuffle, FourElementsAlwaysMakeOneCycleAndEachCycleComesEvenly) {
    Base::Random random(12345);
    std::map<std::array<int, 4>, int> counts;
    for (int run = 0; run < 6000; ++run) {
        // Each value starts at its own index, so after the shuffle the list can be read as a
        // permutation.
        std::vector<int> list{0, 1, 2, 3};
        IListExtensions::Shuffle(list, random);
        // Follow the permutation from 0: a single cycle visits all four.
        int at = 0;
        int steps = 0;
        // The list 1, 2, 3, 0 goes 0, 1, 2, 3 and back to 0 in four steps, while 1, 0, 3, 2 would
        // be back after two. The test comes at the end of the loop because the walk starts at 0.
        do {
            at = list[static_cast<std::size_t>(at)];
            ++steps;
        } while (at != 0);
        ASSERT_EQ(steps, 4) << "run " << run;
        ++counts[{list[0], list[1], list[2], list[3]}];
    }
    // Four elements have 3! = 6 single cycles, so 6000 runs give about 1000 of each; the bounds
    // allow 100 either way. The seed is fixed, so the counts do not vary between runs.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_GE(count, 900);
        EXPECT_LE(count, 1100);
    }
    // One element has nowhere to go and must stay as it is.
    std::vector<int> one{5};
    IListExtensions::Shuffle(one, random);
    EXPECT_EQ(one, std::vector<int>{5});
}

// Works on a music controller of its own, so a test can ask it for FadingOut and the current
// playlist; the mixer is the one the static controller uses.
class MusicSwitch : public SoundTest {
protected:
    MusicSwitch() : random(3), music(PlaybackController::Mixer(), false, random) {}
    // The clip of 5 s outlasts the tests, the longest of which runs 21 frames or about 1 s, so no
    // playlist ends or moves on by itself.
    static MusicPlaylist Playlist(const char* id) { return MusicPlaylist{id, false, false, {{Clip(id, 5)}}}; }
    // Must stay declared before music, which is constructed with it: members are made in the order
    // of their declaration.
    Base::Random random;
    BaseMusicController music;
};

TEST_F(MusicSwitch, TheLastFadeInFadeOutRequestDuringAFadeWins) {
    music.PlayPlaylist(Playlist("Old"));
    Frames(1);
    music.PlayPlaylist(Playlist("A"), SwitchPlaylistsTransitionType::FadeInFadeOut, 0.2f, 0.5f);
    // Comes while "Old" is still fading, so it replaces the waiting "A", which never gets to play.
    music.PlayPlaylist(Playlist("B"), SwitchPlaylistsTransitionType::FadeInFadeOut, 0.2f, 0.5f);
    EXPECT_TRUE(music.FadingOut());
    // Three frames are 0.15 s, less than either of the durations passed above.
    Frames(3);
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("B"), 0) << "nothing before the fade ends";
    // Brings the total to 0.75 s, past both durations together, 0.2 + 0.5 = 0.7 s.
    Frames(12);
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("Old"), 0);
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("A"), 0);
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("B"), 1);
    ASSERT_NE(music.CurrentMusicPlaylist(), nullptr);
    EXPECT_EQ(music.CurrentMusicPlaylist()->Id, "B");
}

TEST_F(MusicSwitch, ACrossfadeDuringAFadeStartsItsPlaylistAtOnce) {
    music.PlayPlaylist(Playlist("Old"));
    Frames(1);
    music.PlayPlaylist(Playlist("A"), SwitchPlaylistsTransitionType::FadeInFadeOut, 0, 0.5f);
    music.PlayPlaylist(Playlist("B"), SwitchPlaylistsTransitionType::Crossfade, 0.2f, 0.5f);
    // Checked before any frame runs: unlike a fade-out followed by a fade-in, a crossfade does not
    // wait for the old playlist.
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("B"), 1);
    // A full second, so "A" would have started by now if its request were still waiting for the
    // fade of "Old" to end.
    Frames(20);
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("A"), 0) << "A never starts";
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("Old"), 0);
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("B"), 1);
}

TEST_F(MusicSwitch, AFadeOutWithNothingPlayingSwitchesAtOnceAndOnlyOnce) {
    music.PlayPlaylist(Playlist("A"), SwitchPlaylistsTransitionType::FadeInFadeOut, 0, 0.5f);
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("A"), 1) << "no current playlist: started at once";
    // Two clips of one id fading: the pending switch starts once.
    PlaybackController::Mixer().Play("A", {Clip("A2", 5)}, false, AudioCategory::Music, 0, 1, nullptr, 0);
    music.PlayPlaylist(Playlist("B"), SwitchPlaylistsTransitionType::FadeInFadeOut, 0, 0.3f);
    Frames(12);
    // A switch started by each faded source would give 2 here.
    EXPECT_EQ(PlaybackController::Mixer().GetPlayingSounds("B"), 1);
}

TEST_F(SoundTest, ShippedSoundSetsHoldEveryGameSoundAndLeaveBadClipsOut) {
    // SDL's dummy driver needs no sound device. It is chosen before the first load, so the test
    // also runs on a machine without one.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    auto game = SoundSettingsAssets::Load(TALLYRUN_BUILD_ASSETS, std::string(TALLYRUN_BUILD_ASSETS) +
                                                                     "/settings/sounds/game_sounds.json");
    ASSERT_TRUE(game) << game.Error().message;
    EXPECT_EQ((*game)->Priority(), 127);
    for (std::string_view id : SoundId::All) {
        const auto& models = (*game)->SoundsModels();
        auto it = std::ranges::find(models, id, &SoundModel::Id);
        // An ASSERT, because the lines below dereference the iterator.
        ASSERT_NE(it, models.end()) << id;
        ASSERT_EQ(it->AudioClipModels.size(), 1u) << id;
        EXPECT_GT(it->AudioClipModels[0].AudioClip->length(), 0.01f) << id;
    }
    auto widget = SoundSettingsAssets::Load(TALLYRUN_BUILD_ASSETS, std::string(TALLYRUN_BUILD_ASSETS) +
                                                                       "/settings/sounds/widget_sounds.json");
    ASSERT_TRUE(widget) << widget.Error().message;
    EXPECT_EQ((*widget)->SoundsModels().at(0).Id, "WidgetCoinsCollect");

    Tests::TempDirectory dir;
    // The length is given because the text holds zero bytes, at the first of which a view made
    // from the literal alone would end. It counts 4 for RIFF, 4 for the size, 4 for WAVE and 12 of
    // junk, 24 in all.
    dir.Write("broken.wav", std::string_view("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24));
    const auto file = dir.Write(
        "set.json",
        R"({"Sounds": [{"Id": "Bad", "Clips": [{"File": "missing.wav"}, {"File": "broken.wav"}]}]})");
    std::vector<std::string> errors;
    // SetSink hands back the sink it replaces, which is kept so that it can be restored.
    auto old = Log::EngineConsole::SetSink([&errors](Log::ConsoleLevel level, const std::string& text) {
        if (level == Log::ConsoleLevel::Error) {
            errors.push_back(text);
        }
    });
    auto bad = SoundSettingsAssets::Load(dir.Path(), file);
    // Restored before the ASSERT below: leaving the test early with this sink in place would keep
    // a reference to the destroyed list of errors.
    Log::EngineConsole::SetSink(std::move(old));
    ASSERT_TRUE(bad);
    // Clips that cannot be loaded do not fail the set. The sound stays in it with no clips, and at
    // least one error is logged for each of the two files.
    EXPECT_TRUE((*bad)->SoundsModels().at(0).AudioClipModels.empty());
    EXPECT_GE(errors.size(), 2u);
    PlaybackController::AddSettings(*bad);
    PlaybackController::PlaySound("Bad");
    // Played like any sound without clips: nothing starts.
    EXPECT_EQ(PlaybackController::GetPlayingSounds("Bad"), 0);

    const auto notJson = dir.Write("bad.json", "{");
    // A set file that is not JSON or does not exist fails the load itself, unlike a bad clip
    // inside a good set.
    EXPECT_FALSE(SoundSettingsAssets::Load(dir.Path(), notJson));
    EXPECT_FALSE(SoundSettingsAssets::Load(dir.Path(), dir / "none.json"));
}

TEST_F(SoundTest, TheServiceInterfacesReachTheStaticController) {
    PlaybackController::AddSettings(Set({Sound("Match", Clip("match", 1))}));
    // One object is used through both interfaces, and each call has to show in the static
    // controller, which holds the state.
    PlaybackControllerService service;
    IPlaybackController& playback = service;
    Localization::IPlaybackMuteReasons& reasons = service;
    playback.PlaySound("Match", 0);
    EXPECT_EQ(PlaybackController::GetPlayingSounds("Match"), 1);
    reasons.AddMusicMuteReason("default");
    EXPECT_TRUE(PlaybackController::MusicMute());
    reasons.RemoveMusicMuteReason("default");
    EXPECT_FALSE(PlaybackController::MusicMute());
}

TEST(SoundIds, UIKindsMapToTheirIds) {
    EXPECT_EQ(SoundId::GetId(SoundId::UI::UIMainButtonsPressed), "UIMainButtonsPressed");
    EXPECT_EQ(SoundId::GetId(SoundId::UI::UIGameScreenButtons), "UIGameScreenButtons");
    EXPECT_EQ(SoundId::GetId(SoundId::UI::UISecondaryButtonsPressed), "UISecondaryButtonsPressed");
    // A value outside the enum gets the id of the secondary buttons instead of an empty one.
    EXPECT_EQ(SoundId::GetId(static_cast<SoundId::UI>(99)), "UISecondaryButtonsPressed");
}

} // namespace
} // namespace Corvane::Tallyrun::Sound
