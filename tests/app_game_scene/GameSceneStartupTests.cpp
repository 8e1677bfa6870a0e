// What start-up sets up for the game as the player meets it: the sounds of a
// game played through the playback service the game scene hands over, and
// the screen kept on while the board is the newest window.
#include "app_game_scene/GameSceneRun.h"

#include "app/context/SleepTimeoutController.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "game_ui/window/GameWindowView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

// The silent backend, noting the clip of every voice it starts.
class RecordingAudio final : public Engine::IAudioBackend {
public:
    explicit RecordingAudio(std::vector<std::string>& played) : _played(played) {}

    int Play(std::shared_ptr<const Engine::AudioClip> clip, bool loop, float pitch, float volume,
             double startAt) override {
        _played.push_back(clip ? clip->name() : "?");
        return _silent.Play(std::move(clip), loop, pitch, volume, startAt);
    }
    void Stop(int voice) override { _silent.Stop(voice); }
    void SetPaused(int voice, bool paused) override { _silent.SetPaused(voice, paused); }
    void SetVolume(int voice, float volume) override { _silent.SetVolume(voice, volume); }
    void SetPitch(int voice, float pitch) override { _silent.SetPitch(voice, pitch); }
    void SetLoop(int voice, bool loop) override { _silent.SetLoop(voice, loop); }
    bool IsPlaying(int voice) override { return _silent.IsPlaying(voice); }
    float Time(int voice) override { return _silent.Time(voice); }
    void Update(double now) override { _silent.Update(now); }

private:
    std::vector<std::string>& _played;
    Engine::NullAudioBackend _silent;
};

// A first field of 1 2 8: the 2 and the 8 match, the 1 is left alone, add
// appends it again, and the two 1s clear the field.
TEST(GameSceneStartup, AMatchAnAddAndAFieldClearPlayTheirSoundsInOrder) {
    GameSceneRun run(375, 667, "128");
    ASSERT_TRUE(run.InGameScene());
    std::vector<std::string> played;
    Engine::AudioBackend::Install(std::make_unique<RecordingAudio>(played));

    const auto tapCell = [&](std::uint32_t id) {
        Engine::RectTransform* cell = run.Cell(id);
        ASSERT_NE(cell, nullptr) << "cell " << id;
        run.Tap(*cell);
        run.Frames(30);
    };
    tapCell(1);
    tapCell(2);
    const std::size_t afterMatch = played.size();
    ASSERT_NE(run.Window(), nullptr);
    ASSERT_NE(run.Window()->AddPosition, nullptr);
    run.Tap(*run.Window()->AddPosition);
    run.Frames(60);
    const std::size_t afterAdd = played.size();
    tapCell(0);
    tapCell(3);
    run.Frames(120);

    const std::vector<std::string> match(played.begin(), played.begin() + static_cast<long>(afterMatch));
    const std::vector<std::string> add(played.begin() + static_cast<long>(afterMatch),
                                       played.begin() + static_cast<long>(afterAdd));
    const std::vector<std::string> clear(played.begin() + static_cast<long>(afterAdd), played.end());
    EXPECT_EQ(match, (std::vector<std::string>{"cell_selected", "match"}));
    EXPECT_EQ(add, (std::vector<std::string>{"adding_points_success"}));
    EXPECT_EQ(clear, (std::vector<std::string>{"cell_selected", "match", "next_stage"}));
}

// The board's window keeps the screen on (auto-lock is off for a new
// player); the win screen over it gives the system's timeout back.
TEST(GameSceneStartup, TheScreenStaysOnWhileTheBoardIsTheNewestWindow) {
    std::vector<std::int32_t> timeouts;
    GameSceneRun run(375, 667, "128", [&](TallyrunProjectContext::Setup& setup) {
        setup.ApplySleepTimeout = [&](std::int32_t timeout) { timeouts.push_back(timeout); };
    });
    ASSERT_TRUE(run.InGameScene());
    ASSERT_FALSE(timeouts.empty());
    EXPECT_EQ(timeouts.back(), SleepTimeout::NeverSleep);
    EXPECT_EQ(timeouts.front(), SleepTimeout::SystemSetting) << "the splash and the menu came first";
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
