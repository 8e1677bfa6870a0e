// The continue-or-restart sheet on a driven clock: its entry and exit on a
// phone and as a tablet popover, what each button does and in which order,
// its start label, and a target that goes away while it shows.
#include "app/screens/ActionSheetTemplates.h"
#include "app/screens/ActionSheetWindowController.h"
#include "core/runtime/Runtime.h"
#include "engine/CanvasGroup.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FixedDeviceType.h"
#include "l10n/LocalizedTextTextField.h"
#include "l10n/sound/PlaybackController.h"
#include "l10n/sound/SoundId.h"
#include "l10n/sound/SoundModels.h"
#include "support/GoldenImage.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

// Thirty of these are half a second, longer than the sheet's entry or exit takes, so the tests use
// that count to get past either one.
constexpr float Frame = 1.0f / 60.0f;

// A windows manager over the sheet's templates on the device the test picks,
// with a target button in the middle of the screen.
class SheetFixture {
public:
    // The window's size picks the device: the default is a phone, 1024 x 768 a tablet. The
    // templates have to be in the scene settings before Initialize receives them, since Open later
    // builds the sheet from them.
    explicit SheetFixture(int width = 375, int height = 667)
        : harness(Engine::DeviceProfile::ForWindow(width, height, 160)) {
        localization->SetText("dc_banner_continue", "Continue");
        localization->SetText("main_menu_new_game", "New game");
        localization->SetText("action_sheet_restart", "Restart");
        localization->SetText("action_sheet_cancel", "Cancel");
        ActionSheetTemplates::Register();
        ActionSheetTemplates::AddTo(*scene);
        manager = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        Engine::GameObject* target =
            UI::TemplateParts::Node("Target", manager->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 40});
        UI::TemplateParts::Fill(target, Engine::Color(1, 0.5f, 0, 1));
        Target = target->rectTransform();
        harness.Step(1);
        // The device type is read from the screen the harness has just set up, so the manager and
        // ScreenUtils agree on whether this is a tablet.
        manager->Initialize(std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}),
                            std::make_shared<Fakes::FixedDeviceType>(Utils::ScreenUtils::IsTablet()), nullptr,
                            manager->MakeStack());
    }
    // The body of a destructor runs before the members are destroyed, so the windows go while the
    // harness, the runtime and the fake localization are still there.
    ~SheetFixture() {
        if (VaneUI::WindowsManager* windows = manager) {
            Engine::Object::DestroyImmediate(windows->gameObject());
        }
    }

    std::shared_ptr<ActionSheetWindowController> Open(ActionSheetSettings settings) {
        return manager->Open<ActionSheetWindowController>(settings, true);
    }
    // The cast gives null when the manager has no such view, so this is called after Open.
    ActionSheetWindowView* View() const {
        return dynamic_cast<ActionSheetWindowView*>(
            manager->GetView(Core::TypeKey::Of<ActionSheetWindowView>()));
    }
    // An empty string means that no window is open; the tests compare with "" to see that the
    // sheet has closed.
    std::string Top() const {
        const auto top = manager->GetTop();
        return top ? top->ScreenId() : std::string();
    }
    // Opened at the target and past its entry.
    std::shared_ptr<ActionSheetWindowController> ShowAtTarget() {
        ActionSheetSettings settings;
        settings.TargetRect = Target;
        auto sheet = Open(settings);
        harness.Step(30, 1.0f / 60.0f);
        return sheet;
    }
    // The path goes through the sheet's instance, whose name has "(Clone)" after the template's. A
    // failed ASSERT here leaves this helper and not the test that called it, so callers still
    // check the outcome themselves. The frame afterwards lets the press take effect.
    void Press(const std::string& path) {
        ASSERT_TRUE(harness.Press("WindowsCanvas/ActionSheet(Clone)/" + path)) << path;
        harness.Step(1, Frame);
    }

    // Declared first, so it is built before the harness and destroyed after it.
    Core::InstalledRuntime runtime;
    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization localization;
    std::shared_ptr<VaneUI::UiSceneSettings> scene = std::make_shared<VaneUI::UiSceneSettings>();
    VaneUI::WindowsManager* manager = nullptr;
    // Belongs to the scene, not to the fixture: a test that destroys the object must not use this
    // pointer afterwards.
    Engine::RectTransform* Target = nullptr;
};

TEST(ActionSheetPhone, SlidesUpOnTheCurveInAThirdOfASecondAndBackDownOnHide) {
    SheetFixture f;
    auto sheet = f.Open({});
    ActionSheetWindowView* view = f.View();
    ASSERT_NE(view, nullptr);
    Engine::RectTransform* content = view->Content();
    // Measured before any frame runs. The sheet starts exactly this far below its resting place,
    // and the share of the way covered is worked out from it.
    const float height = content->rect().height;
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -height);
    EXPECT_FLOAT_EQ(view->ContentCanvasGroup()->alpha(), 1) << "at once on a phone";
    EXPECT_EQ(view->Back()->color().a, 0) << "the background starts clear";
    const Engine::EaseCurve curve = UiElements::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1);
    // The tween starts at the first frame's tween pass; nine frames in is 0.15 s.
    f.harness.Step(10, 0.015f);
    // Turns the position into progress: -height gives 0 and the resting place 0 gives 1. With a
    // height of 200, a y of -50 would be 0.75.
    const float share = (content->anchoredPosition().y + height) / height;
    EXPECT_NEAR(share, curve.Evaluate(0.5f), 0.06f);
    EXPECT_GT(share, 0.5f) << "the curve is ahead at mid time";
    f.harness.Step(20, 0.015f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(view->Back()->color().a, view->EndColor().a);
    EXPECT_GT(view->EndColor().a, 0);

    sheet->Close();
    // Ten frames are a sixth of a second, so the exit is still under way; the thirty that follow
    // finish it.
    f.harness.Step(10, Frame);
    EXPECT_LT(content->anchoredPosition().y, 0) << "sliding down";
    f.harness.Step(30, Frame);
    EXPECT_NE(f.Top(), "select_continue_sheet");
    // The view outlives the closing of its window, which is why its content can still be read
    // here.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << "put back after the hide";
}

TEST(ActionSheetButtons, EachPlaysTheClickClosesTheSheetThenRunsItsCallbackAndTheBackgroundCancels) {
    struct Case {
        const char* Path;
        const char* Expected;
    };
    for (const Case c : {Case{"Content/Continue", "continue"}, Case{"Content/Restart", "restart"},
                         Case{"Content/Cancel", "cancel"}, Case{"Background", "cancel"}}) {
        SCOPED_TRACE(c.Path);
        // A new fixture for each case, as a press closes the sheet and would leave nothing for the
        // next button.
        SheetFixture f;
        const std::string click(Sound::SoundId::UIMainButtonsPressed);
        // The clip's 500 samples at 1000 a second last half a second, so a click started by the
        // press is still playing when the callback counts it.
        Sound::PlaybackController::AddSettings(std::make_shared<Sound::SoundEngineSettingsDynamic>(
            std::vector<Sound::SoundModel>{
                {click, 0, {Sound::AudioClipModel{Engine::AudioClip::Create("click", 500, 1, 1000)}}}},
            std::vector<Sound::MusicPlaylist>{}, 127));
        std::vector<std::string> log;
        // The inner lambda runs later, so it copies `what` and `click`, which must outlast this
        // call, and refers to the log and the fixture, which live to the end of the case.
        const auto note = [&](const char* what) {
            return [&log, &f, what, click] {
                // The state is written down at the moment of the call, so the text itself shows
                // the order. "continue top= clicks 1" means that the sheet had already left the
                // stack and one click was sounding.
                log.push_back(std::string(what) + " top=" + f.Top() + " clicks " +
                              std::to_string(Sound::PlaybackController::GetPlayingSounds(click)));
            };
        };
        ActionSheetSettings settings;
        settings.ContinueCallback = note("continue");
        settings.RestartCallback = note("restart");
        settings.CancelCallback = note("cancel");
        f.Open(settings);
        f.harness.Step(30, Frame);
        // Without this, an empty top in the log could also mean that the sheet never opened.
        ASSERT_EQ(f.Top(), "select_continue_sheet");
        f.Press(c.Path);
        // Exactly one entry: the right callback ran once and the other two stayed silent. It is an
        // ASSERT because the next line reads the first entry.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], std::string(c.Expected) + " top= clicks 1")
            << "played and closed before the callback ran";
    }
}

TEST(ActionSheetButtons, WithNoCallbacksTheButtonsOnlyClose) {
    for (const char* path : {"Content/Continue", "Content/Restart", "Content/Cancel", "Background"}) {
        SCOPED_TRACE(path);
        SheetFixture f;
        // Default settings leave all three callbacks unset, so the controller has to pass over
        // them and still close.
        f.Open({});
        f.harness.Step(30, Frame);
        f.Press(path);
        EXPECT_EQ(f.Top(), "");
    }
}

TEST(ActionSheetLabel, TheStartButtonShowsTheGivenKeyOrContinue) {
    struct Case {
        std::optional<std::string> Key;
        const char* Shown;
    };
    // A key that is missing and a key that is empty both fall back to the continue text; only a
    // key with content replaces it.
    for (const Case& c : {Case{std::nullopt, "dc_banner_continue"}, Case{std::string(), "dc_banner_continue"},
                          Case{std::string("main_menu_new_game"), "main_menu_new_game"}}) {
        SheetFixture f;
        ActionSheetSettings settings;
        settings.NewGameLocalizationKey = c.Key;
        f.Open(settings);
        // No frame is run first, so the label must be in place when Open returns. The key is
        // compared, not the translated text.
        EXPECT_EQ(f.View()->StartButtonText()->KeyProperty(), c.Shown);
    }
}

// Moves the target so that its centre's world y is `y`.
void PutTargetAt(Engine::RectTransform* target, float y) {
    // Keeps x and z, so the target moves straight up or down.
    const Engine::Vector3 p = target->position();
    target->SetPosition({p.x, y, p.z});
}

TEST(ActionSheetTablet, PointsTheArrowUpOrDownByTheTargetsHeight) {
    struct Case {
        const char* Name;
        bool Above;
        float PivotY;
        float ArrowScaleY;
        const char* ArrowParent;
    };
    // The limit is the target's world y of 0, and exactly 0 counts as not above. A pivot y of 1.1
    // lies a tenth of the panel's height over its top edge, so the panel hangs under the target: a
    // panel 200 high leaves a gap of 20. With -0.1 the pivot is under the bottom edge and the
    // panel stands over the target, its arrow flipped.
    for (const Case c :
         {Case{"above 0", true, 1.1f, 1, "Continue"}, Case{"at 0", false, -0.1f, -1, "Cancel"}}) {
        SCOPED_TRACE(c.Name);
        SheetFixture f(1024, 768);
        ASSERT_TRUE(Utils::ScreenUtils::IsTablet());
        // The fixture's target in the middle of the screen already serves the other case.
        if (!c.Above) {
            PutTargetAt(f.Target, 0);
        }
        ActionSheetSettings settings;
        settings.TargetRect = f.Target;
        f.Open(settings);
        ActionSheetWindowView* view = f.View();
        Engine::RectTransform* content = view->Content();
        EXPECT_FLOAT_EQ(content->pivot().y, c.PivotY);
        EXPECT_FLOAT_EQ(view->Arrow()->localScale().y, c.ArrowScaleY);
        EXPECT_EQ(view->Arrow()->transform()->parent()->gameObject()->name(), c.ArrowParent);
        EXPECT_FLOAT_EQ(view->ContentCanvasGroup()->alpha(), 0) << "fades in";
        // The entry starts 16 under the place worked out for the panel and rises 10, so it ends 6
        // under it. Placed at 100, the panel starts at 84 and rests at 94.
        const float placedY = content->anchoredPosition().y + 16;
        f.harness.Step(30, Frame);
        EXPECT_NEAR(content->anchoredPosition().y, placedY - 6, 0.01f) << "16 down, then 10 up";
        EXPECT_FLOAT_EQ(view->ContentCanvasGroup()->alpha(), 1);
        const Engine::Vector3 target = f.Target->position();
        const Engine::Vector3 panel = content->position();
        EXPECT_NEAR(panel.x, target.x, 0.01f);
    }
}

TEST(ActionSheetTablet, ATargetDestroyedWhileShownIsPlacedNoMore) {
    SheetFixture f(1024, 768);
    f.ShowAtTarget();
    ActionSheetWindowView* view = f.View();
    Engine::Object::DestroyImmediate(f.Target->gameObject());
    // Read after the target is gone, so any later difference comes from the orientation change.
    // The five frames below are more than a new placement waits.
    const Engine::Vector2 before = view->Content()->anchoredPosition();
    view->OnOrientationChanged(VaneUI::VaneScreenOrientation::Landscape);
    f.harness.Step(5, Frame);
    EXPECT_EQ(view->Content()->anchoredPosition(), before);
    EXPECT_EQ(view->TargetRect(), nullptr);
}

TEST(ActionSheetTablet, AnOrientationChangeReplacesThePanelAfterThreeFramesWithoutTheEntry) {
    SheetFixture f(1024, 768);
    f.ShowAtTarget();
    ActionSheetWindowView* view = f.View();
    // The call below only tells the view of a change; the screen keeps its size. The target's move
    // is what makes a new placement visible.
    PutTargetAt(f.Target, 500);
    view->OnOrientationChanged(VaneUI::VaneScreenOrientation::Landscape);
    f.harness.Step(2, Frame);
    EXPECT_NE(view->Content()->position().y, 500) << "not yet";
    // Four frames in all, one past the wait of three.
    f.harness.Step(2, Frame);
    // The panel's pivot lands on the target's own height: the 16 down and 10 up of the entry play
    // no part in a new placement.
    EXPECT_NEAR(view->Content()->position().y, 500, 0.01f);
    EXPECT_FLOAT_EQ(view->ContentCanvasGroup()->alpha(), 1) << "no fade again";
}

TEST(ActionSheetTablet, HidesTenUnitsDownFadingThenForgetsTheTarget) {
    SheetFixture f(1024, 768);
    auto sheet = f.ShowAtTarget();
    ActionSheetWindowView* view = f.View();
    const float shown = view->Content()->anchoredPosition().y;
    sheet->Close();
    f.harness.Step(30, Frame);
    // Unlike on a phone, the panel is not put back after the hide but stays 10 lower.
    EXPECT_NEAR(view->Content()->anchoredPosition().y, shown - 10, 0.01f);
    EXPECT_FLOAT_EQ(view->ContentCanvasGroup()->alpha(), 0);
    EXPECT_EQ(view->TargetRect(), nullptr);
    EXPECT_EQ(f.Top(), "");
}

TEST(ActionSheetGolden, PhoneAndTabletPopoverAboveAndBelow) {
    struct Case {
        const char* File;
        int Width, Height;
        // Without a value the target keeps its place in the middle; 0 turns the popover over, with
        // its arrow down.
        std::optional<float> TargetY;
    };
    for (const Case& c : {Case{"action_sheet_phone.png", 375, 667, std::nullopt},
                          Case{"action_sheet_tablet_landscape.png", 1024, 768, std::nullopt},
                          Case{"action_sheet_tablet_portrait.png", 768, 1024, std::nullopt},
                          Case{"action_sheet_tablet_arrow_down.png", 1024, 768, 0.0f}}) {
        SCOPED_TRACE(c.File);
        SheetFixture f(c.Width, c.Height);
        if (c.TargetY) {
            PutTargetAt(f.Target, *c.TargetY);
        }
        ActionSheetSettings settings;
        // The phone's sheet slides up from the bottom and is opened without a target.
        settings.TargetRect = Utils::ScreenUtils::IsTablet() ? f.Target : nullptr;
        f.Open(settings);
        // Two thirds of a second, so the entry is over and the picture holds still.
        f.harness.Step(40, Frame);
        Corvane::Testing::ExpectMatchesGolden(f.harness.target(), c.File, 8, 200);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
