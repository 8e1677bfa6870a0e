// The cup window over the real module root and windows manager on a
// 375 x 667 phone with a driven clock: the cup's flight from the opener's
// corners, the first second in which neither the back key nor collect
// closes it, the opener's two callbacks, the month sentence and the toasts.
#include "CalendarScene.h"
#include "DailyChallengeTestSupport.h"
#include "OfflineAwards.h"
#include "RecordingSender.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/cup/DailyChallengeCupImage.h"
#include "daily_challenge/ui/cup_window/DailyChallengeCupWindow.h"
#include "engine/CanvasGroup.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "fakes/FakeLocalizationController.h"
#include "ui/elements/ToastController.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"
#include "ui/windows/WindowsManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

// A completed February 2024, its cup in the calendar's upper middle.
class CupWindowTest : public testing::Test {
protected:
    CupWindowTest()
        : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)), _fixture(Date(2024, 3, 10, 12)) {
        DailyChallengeInitializationData data =
            CalendarRootData(_fixture, _awards, _sender, [this] { return _internet; });
        // The test keeps its own pointer to the texts, so it can set them after the root has been
        // initialised.
        data.LocalizationController = _texts;
        _root->Initialize(std::move(data), _root);
        _windows = CalendarWindows(_harness, false, nullptr);
    }
    // The windows go while the root they use is still there, then the fixture lets go of the root.
    // The last drain runs whatever either of them posted on the way out.
    ~CupWindowTest() override {
        if (_windows)
            Engine::Object::DestroyImmediate(_windows->gameObject());
        _root.reset();
        Drain();
    }
    static void Drain() {
        // Loops because a drained job may post another one. A job that always posts itself again
        // would keep this from ending.
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0)
            Core::GamehostMainThreadDispatcher::Drain();
    }
    void Seconds(float seconds) {
        _harness.Step(static_cast<int>(seconds * 20 + 0.5f), 0.05f);
        // Drains once after all the steps, not after each frame. A test that needs posted work
        // done between two frames has to split the call.
        Drain();
    }
    // Opens with an upright pair of corners, given as fractions of the screen, lower-left first.
    // The reference lasts while `_window` holds the window, and the next call replaces that
    // pointer.
    DailyChallengeCupWindow& Open() {
        const DailyChallengeCupWindowSettings settings(
            Date(2024, 2, 1), {Engine::Vector2{0.4f, 0.7f}, Engine::Vector2{0.6f, 0.8f}},
            [this] { ++_hides; }, [this] { ++_closes; });
        _window =
            static_cast<VaneUI::IWindowsManager&>(*_windows).Open<DailyChallengeCupWindow>(settings, true);
        EXPECT_TRUE(_window);
        return *_window;
    }
    bool IsOpen() const {
        return static_cast<const VaneUI::IWindowsManager&>(*_windows).IsOpened<DailyChallengeCupWindow>();
    }
    // Gives each toast event as "screen type", for example "cup error", in the order sent. A
    // missing parameter becomes an empty string, so it shows up as a mismatch in the comparison.
    std::vector<std::string> ToastShows() const {
        std::vector<std::string> shows;
        for (const auto& e : _fixture._analytics->EventsNamed("dc_toast_show")) {
            shows.push_back(e.Param("screen").value_or("") + " " + e.Param("type").value_or(""));
        }
        return shows;
    }

    Engine::HeadlessHarness _harness;
    DailyChallengeFixture _fixture;
    // Built from the fixture's folder, so it must stay declared after `_fixture`.
    OfflineAwards _awards{_fixture._folder.Dir / "awards"};
    std::shared_ptr<RecordingSender> _sender = std::make_shared<RecordingSender>();
    std::shared_ptr<Fakes::FakeLocalizationController> _texts =
        std::make_shared<Fakes::FakeLocalizationController>();
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
    VaneUI::WindowsManager* _windows = nullptr;
    // Holding the window here lets the tests read its state after it has closed.
    std::shared_ptr<DailyChallengeCupWindow> _window;
    bool _internet = true;
    int _hides = 0;
    int _closes = 0;
};

TEST_F(CupWindowTest, TheCupFliesFromTheOpenersCornersToItsPlace) {
    DailyChallengeCupWindow& window = Open();
    Engine::RectTransform* cup = window._dailyChallengeCupImage.Get()->gameObject()->rectTransform();
    // 375 x 667: the corners' middle is (187.5, 500.25), 187.5 x 166.75 from the centre.
    EXPECT_NEAR(cup->anchoredPosition().x, 0, 0.01f);
    // In height the middle lies 500.25 - 333.5 = 166.75 above the centre; in width it is the
    // centre itself.
    EXPECT_NEAR(cup->anchoredPosition().y, 166.75f, 0.01f);
    // The size is the distance between the corners: 0.2 of 375 is 75 and 0.1 of 667 is 66.7.
    EXPECT_NEAR(cup->sizeDelta().x, 75, 0.01f);
    EXPECT_NEAR(cup->sizeDelta().y, 66.7f, 0.01f);
    EXPECT_EQ(_hides, 0) << "the opener's cup shows until the window's does";
    Seconds(0.1f);
    EXPECT_EQ(_hides, 1);
    Seconds(0.7f);
    // By 0.8 s the cup has become a child of its place, so the position below is measured from
    // there and 0 means it has landed.
    EXPECT_EQ(cup->transform()->parent(), window._cupRect.Get());
    EXPECT_NEAR(cup->anchoredPosition().y, 0, 0.5f) << "landed on its place";
    EXPECT_NEAR(cup->sizeDelta().x, window._cupRect.Get()->rect().width, 0.5f);
    EXPECT_NEAR(window._background.Get()->alpha(), 1, 0.01f);
}

TEST_F(CupWindowTest, BackAndCollectCloseOnlyAfterTheFirstSecond) {
    struct Case {
        const char* Name;
        bool ByBackKey;
    };
    for (const Case& c : {Case{"back key", true}, Case{"collect", false}}) {
        SCOPED_TRACE(c.Name);
        // Both cases share one fixture, so the counts of the first must not leak into the second.
        _hides = _closes = 0;
        DailyChallengeCupWindow& window = Open();
        const auto press = [&] {
            if (c.ByBackKey) {
                // The first call fetches the current escape handler and the second runs it.
                _windows->OnEscape()();
            } else {
                window._buttonCollect.Get()->onClick().Invoke();
            }
        };
        Seconds(0.9f);
        press();
        // The press came at 0.9 s and this is 0.95 s, so the window is still locked and the opener
        // has not been told of any closing.
        Seconds(0.05f);
        EXPECT_TRUE(IsOpen()) << "closing unlocks 1 s into the show";
        EXPECT_EQ(_closes, 0);
        // Now 1.15 s into the show, past the lock, so the same press is accepted.
        Seconds(0.2f);
        EXPECT_TRUE(window.CanBeClosed());
        press();
        // Time for the window to finish closing, since the press does not remove it at once.
        Seconds(0.5f);
        EXPECT_FALSE(IsOpen());
        // Still one call, made when the window's cup first appeared; closing adds none.
        EXPECT_EQ(_hides, 1);
        EXPECT_EQ(_closes, 1) << "the opener shows its cup again";
        EXPECT_FALSE(window._dailyChallengeCupImage.Get()->gameObject()->activeSelf());
    }
}

TEST_F(CupWindowTest, TheCelebrationStartsAtItsDelayOncePerShowingAndGoesWithTheWindow) {
    DailyChallengeCupWindow& window = Open();
    Seconds(0.3f);
    EXPECT_EQ(window.Particles(), nullptr) << "not before 0.4 s";
    Seconds(0.2f);
    UiElements::ParticleSystemScaleSetter* particles = window.Particles();
    ASSERT_NE(particles, nullptr);
    // The particles hang under a root of their own and not inside the window's tree, so closing
    // the window has to remove them explicitly.
    EXPECT_EQ(particles->transform()->root()->name(), "CelebrationPortrait");
    // Takes the show to 1.2 s: long enough to catch a second start, and past the first second so
    // that the back key works.
    Seconds(0.7f);
    EXPECT_EQ(window.Particles(), particles) << "one per showing";
    _windows->OnEscape()();
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(window.Particles(), nullptr) << "destroyed as the window hides";
    Open();
    Seconds(0.5f);
    // Reads the reference from the first opening, so it also relies on the manager showing the
    // same window object again.
    EXPECT_NE(window.Particles(), nullptr) << "a new showing plays them again";
}

TEST_F(CupWindowTest, TheDescriptionNamesTheMonthInASentence) {
    _texts->SetText("dc_complete_reward", "You won {0}!");
    // The month is filled in first and the result goes into the sentence: {0} becomes 2024, giving
    // "February 2024", which then replaces {0} in the reward text.
    _texts->SetText("month_02_year_in_sentence", "February {0}");
    DailyChallengeCupWindow& window = Open();
    Seconds(1.2f);
    EXPECT_EQ(window._description.Get()->text(), "You won February 2024!");
    EXPECT_EQ(window._description.Get()->transform()->localScale().x, 1);
}

// Opens the window directly, because `Open` passes the corners in left-to-right order.
TEST_F(CupWindowTest, InArabicTheDescriptionIsMirroredBackAndTheMirroredCornersGiveAPositiveSize) {
    _texts->SetLanguage("ar");
    _texts->SetText("dc_complete_reward", "\u0641\u0632\u062a {0}");
    _texts->SetText("month_02_year_in_sentence", "\u0641\u0628\u0631\u0627\u064a\u0631 {0}");
    // The opener mirrors the corners (x to 1 - x): the lower-left lies right of the upper-right.
    const DailyChallengeCupWindowSettings settings(
        Date(2024, 2, 1), {Engine::Vector2{0.6f, 0.7f}, Engine::Vector2{0.4f, 0.8f}}, [] {}, [] {});
    _window = static_cast<VaneUI::IWindowsManager&>(*_windows).Open<DailyChallengeCupWindow>(settings, true);
    ASSERT_TRUE(_window);
    Engine::RectTransform* cup = _window->_dailyChallengeCupImage.Get()->gameObject()->rectTransform();
    // The plain difference would be (0.4 - 0.6) * 375 = -75, so the width has to drop its sign.
    EXPECT_NEAR(cup->sizeDelta().x, 75, 0.01f) << "the size comes out positive";
    Seconds(1.2f);
    // The window itself is flipped in x, and a second flip on the text cancels the first so that
    // it reads the right way round.
    EXPECT_EQ(_window->_description.Get()->transform()->localScale().x, -1)
        << "read inside the mirrored window";
    EXPECT_FALSE(_window->_description.Get()->text().empty());
    // The placeholder must be gone, so the month was really put into the sentence.
    EXPECT_EQ(_window->_description.Get()->text().find("{0}"), std::string::npos);
}

TEST_F(CupWindowTest, AToastAskedBeforeTheWindowTakesInputShowsAFrameAfterItDoesOfTheNetworksKindThen) {
    DailyChallengeCupWindow& window = Open();
    ASSERT_FALSE(window.IsSubscribed());
    window.OnToastRequest(DailyChallengeToastType::error);
    EXPECT_FALSE(window.Toast()) << "not before the window takes input";
    // The network drops after an error toast was asked for. What finally shows must be the offline
    // kind, so the kind is chosen at showing time and not at the request.
    _internet = false;
    int frames = 0;
    // Goes frame by frame to stop on the very frame in which the window starts taking input. The
    // limit of 40 frames, 2 s, keeps a window that never does so from hanging the test.
    while (!window.IsSubscribed() && frames++ < 40)
        _harness.Step(1, 0.05f);
    ASSERT_TRUE(window.IsSubscribed());
    EXPECT_FALSE(window.Toast());
    // The waiting toast appears on the next frame, not on the one that unlocked the input.
    _harness.Step(1, 0.05f);
    ASSERT_TRUE(window.Toast());
    EXPECT_EQ(ToastShows(), (std::vector<std::string>{"cup offline"}))
        << "the kind the network says at that moment";
}

TEST_F(CupWindowTest, ToastsShowOncePerKindAndShowingAndCloseWithTheirTimer) {
    for (const char* key : {"dc_toast_title", "dc_toast_offline_title", "dc_win_toast_description",
                            "dc_win_toast_offline_description"}) {
        // Each key is its own text, so the checks below see directly which key was chosen.
        _texts->SetText(key, key);
    }
    DailyChallengeCupWindow& window = Open();
    Seconds(0.5f);
    window.OnToastRequest(DailyChallengeToastType::error);
    Seconds(0.5f);
    ASSERT_TRUE(window.Toast());
    EXPECT_TRUE(window.Toast()->gameObject()->activeInHierarchy());
    EXPECT_EQ(window.Toast()->_description.Get()->text(), "dc_win_toast_description");
    // Asked while the first error toast is still up; the analytics must hold one entry, not two.
    window.OnToastRequest(DailyChallengeToastType::error);
    EXPECT_EQ(ToastShows(), (std::vector<std::string>{"cup error"}))
        << "a second error in one showing is ignored";
    // The toast was up by 1 s into the show and lasts 5 s, so 5.5 s later it is gone although the
    // window is still open.
    Seconds(5.5f);
    EXPECT_FALSE(window.Toast()->gameObject()->activeInHierarchy()) << "closed after 5 s";

    _internet = false;
    // The offline kind has not been used in this showing, so it is allowed after the error and
    // shows at once, without another frame.
    window.OnToastRequest(DailyChallengeToastType::offline);
    EXPECT_EQ(window.Toast()->_title.Get()->text(), "dc_toast_offline_title")
        << "texts follow the network now";
    EXPECT_TRUE(window.IsToastTimerRunning());
    // Closes the window while the second toast's timer still has time left, so the timer cannot
    // have run out by itself.
    _windows->OnEscape()();
    Seconds(0.5f);
    EXPECT_FALSE(window.IsToastTimerRunning()) << "closing the window kills the toast's timer";

    Open();
    Seconds(0.5f);
    window.OnToastRequest(DailyChallengeToastType::error);
    // The list covers the whole test, so the last entry is the one from the second showing.
    EXPECT_EQ(ToastShows(), (std::vector<std::string>{"cup error", "cup offline", "cup error"}))
        << "a new showing allows each kind again";
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
