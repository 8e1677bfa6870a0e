// What start-up sets up for the game as the player meets it: the sounds of a
// game played through the playback service the game scene hands over, and
// the screen kept on while the board is the newest window.
#include "app/context/ProjectServices.h"
#include "app/context/SleepTimeoutController.h"
#include "app_game_scene/GameSceneRun.h"
#include "board/model/BoardModel.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SceneTree.h"
#include "engine/Screen.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "records/game/GameModelManager.h"
#include "ui/elements/ToastContent.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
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

// A first field of 1 2 9 5 5 with one add: the 5s match, leaving 1 2 9
// without a pair; add deals them again, and the new pairs clear the field.
TEST(GameSceneStartup, AMatchAnAddAndAFieldClearPlayTheirSoundsInOrder) {
    GameSceneRun run(375, 667, "12955", {}, 1);
    ASSERT_TRUE(run.InGameScene());
    std::vector<std::string> played;
    Engine::AudioBackend::Install(std::make_unique<RecordingAudio>(played));

    const auto tapCell = [&](std::uint32_t id) {
        Engine::RectTransform* cell = run.Cell(id);
        ASSERT_NE(cell, nullptr) << "cell " << id;
        run.Tap(*cell);
        run.Frames(30);
    };
    auto taken = [&, from = std::size_t{0}]() mutable {
        std::vector<std::string> part(played.begin() + static_cast<long>(from), played.end());
        from = played.size();
        return part;
    };
    tapCell(3);
    tapCell(4);
    EXPECT_EQ(taken(), (std::vector<std::string>{"cell_selected", "match"}));
    // The add button, where the toolbar places it.
    const auto entries = Engine::SceneTree::Describe(run.Harness().host());
    const auto addButton = std::ranges::find_if(
        entries, [](const Engine::SceneTree::Entry& entry) { return entry.Path.ends_with("/AddPosition"); });
    ASSERT_NE(addButton, entries.end());
    run.Harness().Tap(addButton->ScreenRect.center());
    run.Frames(60);
    // The add's own sound, then the button's click.
    EXPECT_EQ(taken(), (std::vector<std::string>{"adding_points_success", "ui_game_button"}));
    // The add step deals the open digits again as the game's balance says;
    // the pairs of the new field are the board's own.
    const auto models = FindService<Data::GameModelManager>();
    ASSERT_NE(models, nullptr);
    // The last match clears the field: its row goes at once, the next
    // stage's board follows.
    const auto cleared = [&] { return std::ranges::find(played, "row_destroy") != played.end(); };
    for (int match = 0; match < 10 && !cleared(); ++match) {
        const auto model = models->Model();
        ASSERT_NE(model, nullptr);
        const auto pair = model->Matches().TryFindFirstPair(false);
        if (!pair) {
            break;
        }
        tapCell(pair->CellA->Id());
        tapCell(pair->CellB->Id());
        run.Frames(60);
    }
    run.Frames(120);
    // 1 2 9 and its deal close in three pairs; taps after the last one, while
    // the field clears, play nothing.
    EXPECT_EQ(taken(), (std::vector<std::string>{"cell_selected", "match", "cell_selected", "match",
                                                 "cell_selected", "match", "row_destroy", "next_stage"}));
}

// The game window's own buttons click as the game screen's buttons do: the
// back button, pressed through the script, plays its click once and leaves
// for the menu.
TEST(GameSceneStartup, TheGameWindowsBackButtonPlaysItsClick) {
    GameSceneRun run(375, 667, "128");
    ASSERT_TRUE(run.InGameScene());
    std::vector<std::string> played;
    Engine::AudioBackend::Install(std::make_unique<RecordingAudio>(played));
    std::istringstream script("press WindowsCanvas/GameWindowView(Clone)/NavigationBar/Back\nstep 30\n");
    ASSERT_TRUE(run.Harness().RunScript(script));
    EXPECT_EQ(std::ranges::count(played, "ui_game_button"), 1)
        << "played: " << ::testing::PrintToString(played);
    EXPECT_FALSE(run.InGameScene()) << "back leaves for the menu";
}

// The win screen's toast clicks as the awards screen's does: a tap on its
// close button, pressed through the script, plays the click once.
TEST(GameSceneStartup, ATapOnTheWinScreensToastPlaysItsClickOnce) {
    GameSceneRun run(375, 667, "12955", {}, 0, {{"runtime_debug_menu", 1}});
    ASSERT_TRUE(run.InGameScene());
    ASSERT_TRUE(run.TapDebugWin());
    run.Frames(600);
    UiElements::ToastContent* toasts = nullptr;
    for (Engine::GameObject* root : run.Harness().host().GetRootGameObjects()) {
        if (!toasts) {
            toasts = root->GetComponentInChildren<UiElements::ToastContent>();
        }
    }
    ASSERT_NE(toasts, nullptr) << "the win screen shows";
    toasts->ShowToast("No internet", "Connect to the internet to see the avatar.");
    run.Frames(30);
    std::vector<std::string> played;
    Engine::AudioBackend::Install(std::make_unique<RecordingAudio>(played));
    std::istringstream script("press WindowsCanvas/WinScreen(Clone)/Toasts/Toast(Clone)/Close\nstep 30\n");
    ASSERT_TRUE(run.Harness().RunScript(script));
    EXPECT_EQ(played, std::vector<std::string>{"ui_main_button"});
    ASSERT_NE(toasts->Toast(), nullptr);
    EXPECT_FALSE(toasts->Toast()->gameObject()->activeSelf()) << "the tap hid it";
}

// The tutorial's and the board's windows keep the screen on: auto-lock is
// off for a new player.
TEST(GameSceneStartup, TheScreenStaysOnWhileTheTutorialOrTheBoardIsTheNewestWindow) {
    std::vector<std::int32_t> timeouts;
    Base::Subscription applied;
    GameSceneRun run(375, 667, "128", [&](TallyrunProjectContext::Setup&) {
        applied = SleepTimeoutController::Instance().Applied().Subscribe(
            [&](std::int32_t timeout) { timeouts.push_back(timeout); });
    });
    ASSERT_TRUE(run.InGameScene());
    // The splash opened before start-up read the setting; then the new
    // player's tutorial window and the game's window.
    EXPECT_EQ(timeouts, (std::vector<std::int32_t>{SleepTimeout::NeverSleep, SleepTimeout::NeverSleep}));
}

// Without a timeout of the program's own the engine's screen gets it, as in
// the game's window; without a display it is only kept.
TEST(GameSceneStartup, ByDefaultTheEnginesScreenKeepsTheTimeout) {
    GameSceneRun run(375, 667, "128");
    ASSERT_TRUE(run.InGameScene());
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
