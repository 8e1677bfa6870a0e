// The new-avatar reward screen in a windows manager on a driven clock: its
// start animation, later and the back key, the theme's gradient when no
// colours are given; and the blackout window effects it comes with.
#include "avatars/AvatarsPictureSupport.h"
#include "avatars/AvatarsRootSupport.h"
#include "avatars/ui/AvatarsPictureViews.h"
#include "avatars/ui/AvatarsRewardScreenVc.h"
#include "avatars/ui/AvatarsWindowBlackout.h"
#include "avatars/ui/AvatarsWindowTransitionWithBlackout.h"
#include "base/Exceptions.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/json/LibraryJsonProvider.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "l10n/themes/ThemeManager.h"
#include "l10n/themes/ThemeStringKeysSetting.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Avatars::Testing {
namespace {

using Engine::GameObject;

// Runs `harness` in 10 ms frames until `elapsed` reaches `seconds`.
void RunTo(Engine::HeadlessHarness& harness, float& elapsed, float seconds) {
    // The half frame of slack (0.005) absorbs float drift in the sum: from 0 to 0.05 this takes
    // five frames, as 0.05 + 0.005 is no longer below 0.05. `elapsed` belongs to the caller, so
    // targets are times since the start of the test and not spans: 0.05 and then 0.25 runs 20
    // frames more. A target already reached runs none.
    while (elapsed + 0.005f < seconds) {
        harness.Step(1, 0.01f);
        elapsed += 0.01f;
    }
}

class RewardScreen : public AvatarsRoot {
protected:
    RewardScreen() {
        // Set before Start, because MakeSetup copies this pointer into the setup; set later, the
        // root would have been built without pictures.
        _pictures = &_content;
        Start(std::vector<std::uint32_t>{500, 1000});
        // The first avatar unlocked and shown complete on the card.
        AvatarBasicModelProgress* first = Data().BasicModels[0].Progress.Find(0);
        // Both counters are filled to the 500 required. Open asks with `false` as its third
        // argument, and asked that way the root refuses an unlocked avatar until its widget
        // counter is complete too.
        first->Current = first->CurrentOnWidget = 500;
        // The progress was written straight into the model, past AddBasicAvatarProgress, so the
        // flag that queues the avatar for the screen is raised by hand as well.
        Data().BasicModels[0].Flags |= AvatarFlags::NeedShowReward;
        AvatarsTemplates::RegisterRewardScreen(_root.get(), nullptr);
        // The reward screen goes into the scene before Initialize takes the scene in its settings
        // list, so that Open can find the window by its type.
        AvatarsTemplates::AddRewardScreenTo(*_scene);
        _manager = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        _harness.Step(1);
        _manager->Initialize(
            std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{_scene}), nullptr,
            nullptr, _manager->MakeStack());
        // TryOpenRewardScreen calls the adapter, the adapter calls this hook, and the window
        // opened here is kept for the tests. The bool goes back as the adapter's answer. Without
        // the hook the fake adapter would report success with no window, leaving `_screen` null.
        _adapter.OpenWith = [this](const AvatarsRewardScreenData& data) {
            _screen = _manager->Open<AvatarsRewardScreenVc>(data, false).get();
            return _screen != nullptr;
        };
    }
    // Runs before the members and the base are destroyed, so the windows go while the harness, the
    // adapter and the root they were opened from still exist.
    ~RewardScreen() override { Engine::Object::DestroyImmediate(_manager->gameObject()); }

    // The default argument is an engaged optional with the built-in colours; passing std::nullopt
    // is what makes the screen turn to the theme. The function returns void because the ASSERT
    // macros need that: on failure they return from it.
    void Open(std::optional<AvatarsRewardScreenGradientColors> colors = AvatarsRewardScreenGradientColors{}) {
        ASSERT_TRUE(_root->TryOpenRewardScreen("win_screen", colors, false, false, 0));
        ASSERT_NE(_screen, nullptr);
    }
    float Alpha(Engine::Handle<Engine::CanvasGroup> group) const { return group.Get()->alpha(); }
    float Y(Engine::Handle<Engine::Button> button) const {
        return button.Get()->rectTransform()->anchoredPosition().y;
    }
    std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const auto& event : _analytics->EventsNamed("avatar_screen_action")) {
            actions.push_back(event.Param("action").value_or(""));
        }
        return actions;
    }

    Engine::HeadlessHarness _harness;
    ScriptedContent _content;
    std::shared_ptr<VaneUI::UiSceneSettings> _scene = std::make_shared<VaneUI::UiSceneSettings>();
    VaneUI::WindowsManager* _manager = nullptr;
    AvatarsRewardScreenVc* _screen = nullptr;
    float _elapsed = 0;
};

// While a part is moving, its alpha or height is checked with GT and LT, which leaves the easing
// open. Exact values are checked where a part rests, before its start and after its end.
TEST_F(RewardScreen, TheStartAnimationRunsOnItsTimes) {
    Open();
    // Both buttons start 16 units below their places.
    const float applyY = Y(_screen->_applyButton) + AvatarsRewardScreenVc::RiseUnits;
    // Worked out straight after Open, before a frame has moved anything: the start height plus the
    // rise is where the button must end.
    const float laterY = Y(_screen->_laterButton) + AvatarsRewardScreenVc::RiseUnits;
    EXPECT_FLOAT_EQ(Alpha(_screen->_avatarCanvasGroup), 0.0f);
    EXPECT_EQ(_analytics->EventsNamed("avatar_screen").size(), 1U);
    // Point 1 is the middle one of the gradient's three points.
    EXPECT_EQ(_screen->_gradient.Get()->GetGradientData().at(1).Color,
              Engine::Color(DefaultMiddleColor.R, DefaultMiddleColor.G, DefaultMiddleColor.B, 1))
        << "the given colours";

    RunTo(_harness, _elapsed, 0.05f);
    EXPECT_GT(Alpha(_screen->_avatarCanvasGroup), 0.0f) << "the avatar starts at once";
    EXPECT_GT(Alpha(_screen->_raysCanvasGroup), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(_screen->_title), 0.0f) << "the title waits 0.1 s";
    RunTo(_harness, _elapsed, 0.25f);
    EXPECT_GT(Alpha(_screen->_title), 0.0f);
    EXPECT_LT(Alpha(_screen->_title), 1.0f);
    // At 0.45 s the avatar, the rays and the title are finished and the rest has not begun, so one
    // moment pins the end of the first group and the gap after it.
    RunTo(_harness, _elapsed, 0.45f);
    EXPECT_FLOAT_EQ(Alpha(_screen->_avatarCanvasGroup), 1.0f);
    EXPECT_FLOAT_EQ(_screen->_avatarCanvasGroup.Get()->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Alpha(_screen->_raysCanvasGroup), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(_screen->_title), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(_screen->_description), 0.0f) << "the pause to 0.7 s";
    EXPECT_FLOAT_EQ(Y(_screen->_applyButton), applyY - AvatarsRewardScreenVc::RiseUnits);
    // This is 0.05 s into the description's and the apply button's own time, and still 0.05 s
    // short of the later button's start.
    RunTo(_harness, _elapsed, 0.75f);
    EXPECT_GT(Alpha(_screen->_description), 0.0f);
    EXPECT_GT(Alpha(_screen->_applyButtonCanvasGroup), 0.0f);
    EXPECT_GT(Y(_screen->_applyButton), applyY - AvatarsRewardScreenVc::RiseUnits);
    EXPECT_LT(Y(_screen->_applyButton), applyY);
    EXPECT_FLOAT_EQ(Alpha(_screen->_laterButtonCanvasGroup), 0.0f) << "later waits to 0.8 s";
    RunTo(_harness, _elapsed, 0.9f);
    EXPECT_GT(Alpha(_screen->_laterButtonCanvasGroup), 0.0f);
    EXPECT_LT(Y(_screen->_laterButton), laterY);
    // The later button started last, at 0.8 s, so its end decides how late this final check has to
    // be.
    RunTo(_harness, _elapsed, 1.12f);
    for (auto group :
         {_screen->_avatarCanvasGroup, _screen->_raysCanvasGroup, _screen->_title, _screen->_description,
          _screen->_applyButtonCanvasGroup, _screen->_laterButtonCanvasGroup}) {
        EXPECT_FLOAT_EQ(Alpha(group), 1.0f) << group.Get()->gameObject()->name();
    }
    EXPECT_FLOAT_EQ(Y(_screen->_applyButton), applyY);
    EXPECT_FLOAT_EQ(Y(_screen->_laterButton), laterY);
}

TEST_F(RewardScreen, LaterAndTheBackKeyReturnWithoutSelecting) {
    Open();
    // Past the 1.12 s by which the start animation is over, so the buttons are at rest when one is
    // pressed.
    RunTo(_harness, _elapsed, 1.2f);
    _screen->_laterButton.Get()->onClick().Invoke();
    // The adapter notes the return and closes nothing, so the screen is still there to answer the
    // back key further down, and the same return is then noted a second time.
    EXPECT_EQ(_adapter.Returns, std::vector<std::string>{"win"});
    EXPECT_EQ(_adapter.Sounds, 1);
    EXPECT_EQ(Actions(), std::vector<std::string>{"later"});
    // Avatar 1 is unlocked and on the card, yet the selection stays 0, the default avatar.
    EXPECT_EQ(Data().UserAvatarId, 0U);

    // The back key: the same road, without sound or event.
    ASSERT_TRUE(_manager->OnEscape());
    // OnEscape hands back a callable: the line above checks that there is one, and this line
    // fetches it again and runs it.
    _manager->OnEscape()();
    EXPECT_EQ(_adapter.Returns, (std::vector<std::string>{"win", "win"}));
    EXPECT_EQ(_adapter.Sounds, 1);
    EXPECT_EQ(Actions(), std::vector<std::string>{"later"});
    EXPECT_EQ(Data().UserAvatarId, 0U);
}

TEST_F(RewardScreen, WithoutColoursTheGradientIsTheThemes) {
    // The nine channel values all differ, so a swapped point or a mixed-up channel would show in
    // the comparison.
    const Engine::Color top{0.1f, 0.2f, 0.3f, 1}, middle{0.4f, 0.5f, 0.6f, 1}, bottom{0.7f, 0.8f, 0.9f, 1};
    auto theme = std::make_shared<Localization::ThemeSettings>();
    theme->ThemeName = "Light";
    theme->Settings.push_back(std::make_shared<Localization::ThemeStringKeysSetting>(
        "Avatars",
        std::vector<Localization::ThemeDataColor>{{"um_avatars_reward_screen_bg_gradient_top", top},
                                                  {"um_avatars_reward_screen_bg_gradient_middle", middle},
                                                  {"um_avatars_reward_screen_bg_gradient_bottom", bottom}},
        std::vector<Localization::ThemeDataSprite>{}, std::vector<Localization::ThemeDataBool>{}));
    auto catalog = std::make_shared<Localization::ThemesCatalog>();
    catalog->Themes = {theme};
    auto store = std::make_shared<DataManagement::PreferencesStore>(_folder / "prefs.json");
    auto themes = std::make_shared<Localization::ThemeManager>();
    // Init comes before Open because the gradient is filled while the screen opens: its points are
    // read below without a frame in between.
    themes->Init(std::make_shared<DataManagement::PreferencesDataProvider>(
                     std::make_shared<Json::LibraryJsonProvider>(), store),
                 catalog);

    Open(std::nullopt);
    const auto points = _screen->_gradient.Get()->GetGradientData();
    ASSERT_EQ(points.size(), 3U);
    EXPECT_EQ(points[0].Color, top);
    EXPECT_EQ(points[1].Color, middle);
    EXPECT_EQ(points[2].Color, bottom);
    EXPECT_FLOAT_EQ(points[1].Position, 0.5f);
}

// A window with a blackout over its content, for the effects alone.
class Blackout : public testing::Test {
protected:
    // The component's two references are set by hand, as no template builds this window. The image
    // starts transparent and switched off, so Covered() is false until an effect runs.
    Blackout() {
        _window = GameObject::Create("Window");
        _content = GameObject::Create("Content", _window->transform());
        GameObject* image = GameObject::Create("Blackout", _window->transform());
        _blackout = _window->AddComponent<AvatarsWindowBlackout>();
        _blackout->_content = _content;
        _blackout->_blackout = image->AddComponent<Engine::Image>();
        _blackout->_blackout.Get()->SetColor({0, 0, 0, 0});
        image->SetActive(false);
    }
    // The content and the image are children of the window and go with it.
    ~Blackout() override { Engine::Object::DestroyImmediate(_window); }

    Engine::Image* Image() const { return _blackout->_blackout.Get(); }
    bool Covered() const { return Image()->gameObject()->activeSelf(); }
    float Alpha() const { return Image()->color().a; }

    Engine::HeadlessHarness _harness;
    GameObject* _window = nullptr;
    GameObject* _content = nullptr;
    AvatarsWindowBlackout* _blackout = nullptr;
    float _elapsed = 0;
    int _completed = 0;
};

// The 0.6 s are two halves: alpha climbs from 0 to 1 until 0.3 s, the content is switched on
// there, and alpha falls back to 0 by 0.6 s.
TEST_F(Blackout, TheForwardTransitionFadesInSwapsAndFadesOut) {
    AvatarsWindowTransitionWithBlackout transition(UiElements::VaneTransitionType::Forward, {0, 0, 0, 1},
                                                   0.6f);
    transition.Transition(nullptr, _window, [this] { ++_completed; });
    EXPECT_FALSE(_content->activeSelf()) << "the new content waits behind the blackout";
    EXPECT_TRUE(Covered());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    RunTo(_harness, _elapsed, 0.15f);
    EXPECT_GT(Alpha(), 0.2f);
    EXPECT_LT(Alpha(), 0.8f);
    EXPECT_FALSE(_content->activeSelf());
    // Two frames past the swap alpha has barely begun to fall, which shows that the content
    // changed under a nearly full cover.
    RunTo(_harness, _elapsed, 0.32f);
    EXPECT_TRUE(_content->activeSelf()) << "swapped at 0.3 s";
    EXPECT_GT(Alpha(), 0.8f);
    RunTo(_harness, _elapsed, 0.45f);
    EXPECT_LT(Alpha(), 0.8f);
    EXPECT_EQ(_completed, 0);
    RunTo(_harness, _elapsed, 0.62f);
    EXPECT_EQ(_completed, 1);
    EXPECT_FALSE(Covered());
    EXPECT_TRUE(_content->activeSelf());
    EXPECT_EQ(Image()->color(), Engine::Color(0, 0, 0, 0)) << "the given colour, faded out";
}

// Going back, the window being left is the first argument. Its own blackout covers it and its
// content is switched off at 0.2 s of the 0.4 s.
TEST_F(Blackout, TheBackTransitionHidesTheLeftWindowAndWrongUsesEndAtOnce) {
    AvatarsWindowTransitionWithBlackout back(UiElements::VaneTransitionType::Back, {1, 1, 1, 1}, 0.4f);
    back.Transition(_window, nullptr, [this] { ++_completed; });
    EXPECT_TRUE(_content->activeSelf());
    RunTo(_harness, _elapsed, 0.22f);
    EXPECT_FALSE(_content->activeSelf()) << "hidden at half the duration";
    RunTo(_harness, _elapsed, 0.42f);
    EXPECT_EQ(_completed, 1);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(_content->activeSelf());

    // A window without an AvatarsWindowBlackout has nothing to fade, so the completion runs inside
    // Transition; no frame is stepped before the check.
    GameObject* plain = GameObject::Create("Plain");
    AvatarsWindowTransitionWithBlackout forward(UiElements::VaneTransitionType::Forward, {0, 0, 0, 1}, 0.6f);
    forward.Transition(nullptr, plain, [this] { ++_completed; });
    EXPECT_EQ(_completed, 2) << "no blackout: at once";
    Engine::Object::DestroyImmediate(plain);

    // A number cast into the enum that is neither Forward nor Back must throw instead of passing
    // for one of them.
    AvatarsWindowTransitionWithBlackout wrong(static_cast<UiElements::VaneTransitionType>(2), {0, 0, 0, 1},
                                              0.6f);
    EXPECT_THROW(wrong.Transition(nullptr, _window, [] {}), Base::ArgumentOutOfRangeException);
}

TEST_F(Blackout, TheScreenAnimationClearsOnShowAndCoversBeforeHide) {
    auto* animation = _window->AddComponent<AvatarsScreenAnimation>();
    animation->_blackout = _blackout;
    // A show starts from a covered window, so the image is made opaque first and PlayShow fades it
    // from 1 to 0.
    Image()->SetColor({0, 0, 0, 1});
    int shown = 0;
    // The first callback runs inside PlayShow, before any frame; the second waits for the end of
    // the fade.
    animation->PlayShow([&shown] { ++shown; }, [this] { ++_completed; });
    EXPECT_EQ(shown, 1) << "the window appears first";
    EXPECT_TRUE(Covered());
    RunTo(_harness, _elapsed, 0.15f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_EQ(_completed, 0);
    RunTo(_harness, _elapsed, 0.32f);
    EXPECT_EQ(_completed, 1);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Unlike the transition above, which switches the image off at its end, the screen animation
    // leaves it on with alpha 0.
    EXPECT_TRUE(Covered()) << "transparent, still enabled";

    int hidden = 0;
    // `_elapsed` is 0.32 s here, so the check at 0.5 s is 0.18 s into the cover and the one at
    // 0.64 s is 0.32 s into it. The hide callback must wait until alpha is 1, or the window would
    // vanish in sight.
    animation->PlayHide([&hidden] { ++hidden; }, [this] { ++_completed; });
    RunTo(_harness, _elapsed, 0.5f);
    EXPECT_EQ(hidden, 0) << "covered first";
    EXPECT_GT(Alpha(), 0.0f);
    RunTo(_harness, _elapsed, 0.64f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(_completed, 2);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

} // namespace
} // namespace Corvane::Avatars::Testing
