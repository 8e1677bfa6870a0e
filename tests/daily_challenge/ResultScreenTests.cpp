// The daily win and lose screens over the real module root and windows
// manager on a phone: the lose title's percentage, and that each button
// and the back key leave by their action once.
#include "CalendarScene.h"
#include "DailyChallengeTestSupport.h"
#include "OfflineAwards.h"
#include "RecordingSender.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreen.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreenTemplate.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FixedDeviceType.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

class ResultScreenTest : public testing::Test {
protected:
    ResultScreenTest()
        : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)), _fixture(Date(2024, 3, 10, 12)) {
        DailyChallengeInitializationData data =
            CalendarRootData(_fixture, _awards, _sender, [] { return true; });
        _texts->SetText("dc_lose_screen_title", "{0}% reached");
        data.LocalizationController = _texts;
        _root->Initialize(std::move(data), _root);
        DailyChallengeResultScreenTemplate::Register();
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        DailyChallengeResultScreenTemplate::AddTo(*scene);
        _windows = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        _harness.Step(1);
        _windows->Initialize(
            std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}),
            std::make_shared<Fakes::FixedDeviceType>(false), nullptr, _windows->MakeStack());
    }
    ~ResultScreenTest() override {
        if (_windows)
            Engine::Object::DestroyImmediate(_windows->gameObject());
        _root.reset();
        Drain();
    }
    static void Drain() {
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0)
            Core::GamehostMainThreadDispatcher::Drain();
    }
    void Step(int frames) {
        _harness.Step(frames, 0.05f);
        Drain();
    }
    DailyChallengeResultScreenSettings Counting(float progress) {
        DailyChallengeResultScreenSettings settings;
        settings.Progress = progress;
        settings.OnContinue = [this] { _left += "continue "; };
        settings.OnRetry = [this] { _left += "retry "; };
        settings.OnBack = [this] { _left += "back "; };
        return settings;
    }
    template <typename Screen>
    std::shared_ptr<Screen> Open(const DailyChallengeResultScreenSettings& settings) {
        auto screen = static_cast<VaneUI::IWindowsManager&>(*_windows).Open<Screen>(settings, false);
        EXPECT_TRUE(screen);
        Step(20);
        return screen;
    }

    Engine::HeadlessHarness _harness;
    DailyChallengeFixture _fixture;
    OfflineAwards _awards{_fixture._folder.Dir / "awards"};
    std::shared_ptr<RecordingSender> _sender = std::make_shared<RecordingSender>();
    std::shared_ptr<Fakes::FakeLocalizationController> _texts =
        std::make_shared<Fakes::FakeLocalizationController>();
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
    VaneUI::WindowsManager* _windows = nullptr;
    std::string _left;
};

TEST_F(ResultScreenTest, TheLoseTitleShowsTheReachedPercentHeldWithinZeroToAHundred) {
    struct Case {
        float Progress;
        const char* Title;
    };
    for (const Case& c :
         {Case{0.456f, "45% reached"}, Case{std::numeric_limits<float>::quiet_NaN(), "0% reached"},
          Case{1.7f, "100% reached"}}) {
        SCOPED_TRACE(c.Title);
        const auto screen = Open<DailyChallengeLoseScreenTallyrun>(Counting(c.Progress));
        EXPECT_EQ(screen->_title.Get()->text(), c.Title);
        _windows->CloseAll();
        Step(20);
    }
}

TEST_F(ResultScreenTest, EachWayOutRunsItsActionOnceAndTheBackKeyLeavesAsTheScreensOwnWay) {
    struct Case {
        const char* Name;
        bool Win;
        // Which press: a button of the screen, or the back key when null.
        Engine::Handle<Engine::Button> DailyChallengeResultScreen::*Button;
        const char* Left;
        // The one "dc_lose_screen_close" "action"; a win reports none.
        const char* Reported;
    };
    using S = DailyChallengeResultScreen;
    for (const Case& c : {Case{"win continue", true, &S::_continueButton, "continue ", ""},
                          Case{"win back key", true, nullptr, "continue ", ""},
                          Case{"lose retry", false, &S::_retryButton, "retry ", "restart"},
                          Case{"lose back", false, &S::_backButton, "back ", "calendar"},
                          Case{"lose back key", false, nullptr, "back ", "back"}}) {
        SCOPED_TRACE(c.Name);
        _left.clear();
        std::shared_ptr<S> screen;
        if (c.Win) {
            screen = Open<DailyChallengeWinScreenTallyrun>(Counting(1));
        } else {
            screen = Open<DailyChallengeLoseScreenTallyrun>(Counting(0.3f));
        }
        ASSERT_TRUE(screen);
        EXPECT_EQ(c.Win, !screen->_retryButton.Get()) << "retry is the lost day's only";
        const auto press = [&] {
            if (c.Button) {
                ((*screen).*c.Button).Get()->onClick().Invoke();
            } else {
                _windows->OnEscape()();
            }
        };
        press();
        press();
        EXPECT_EQ(_left, c.Left) << "the first press leaves; the scene is going";
        std::string reported;
        for (const auto& e : _fixture._analytics->EventsNamed("dc_lose_screen_close")) {
            reported += e.Param("action").value_or("?") + e.Param("type").value_or("?");
        }
        EXPECT_EQ(reported, *c.Reported ? std::string(c.Reported) + "default" : "");
        _fixture._analytics->Clear();
        _windows->CloseAll();
        Step(20);
    }
}

TEST_F(ResultScreenTest, AScreenWithoutActionsTakesPressesWithoutHarm) {
    const auto screen = Open<DailyChallengeLoseScreenTallyrun>(DailyChallengeResultScreenSettings{});
    screen->_retryButton.Get()->onClick().Invoke();
    screen->_backButton.Get()->onClick().Invoke();
    _windows->OnEscape()();
    EXPECT_EQ(screen->_title.Get()->text(), "0% reached");
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
