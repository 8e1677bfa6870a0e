/*
 * Checks four separate helpers: the short texts for counts, the safe ending of tweens, heights
 * that follow the canvas scale, and the defaults of the older widget base. The count texts are
 * plain function calls; the other tests each make a KitScene. Nothing moves there until the scene
 * is stepped, so a test sets up its objects, steps the frames it needs and then reads the values.
 */
#include "engine/CanvasScaler.h"
#include "engine/LayoutElement.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/AbstractWidgetController.h"
#include "ui/elements/KitFixtures.h"
#include "ui/elements/UiElementsResolutionDepended.h"
#include "ui/elements/UiTweenUtils.h"
#include "ui/windows/AmountFormatting.h"

#include <gtest/gtest.h>

namespace Corvane::UiElements {
namespace {

using Testing::KitScene;
using VaneUI::AmountFormatting::Compose;
using VaneUI::AmountFormatting::CounterTexts;

TEST(AmountTexts, CountsShortenToThousandsAndMillionsWithOneTruncatedTenth) {
    // The mask's {0} is the plus sign, {1} the number and {2} the suffix; the last text is the
    // decimal separator.
    const CounterTexts point{"{0}{1}{2}", "K", "M", "."};
    struct Case {
        int amount;
        bool withPlus;
        const char* text;
    };
    // The tenth is cut off, not rounded, and dropped when it is zero: 1050 is 1.05 thousand and
    // shows as "1K", and 999999 stays "999.9K" instead of turning into "1M".
    const Case cases[] = {
        {0, false, "0"},          {999, false, "999"},     {1000, false, "1K"},       {1050, false, "1K"},
        {1500, false, "1.5K"},    {12345, false, "12.3K"}, {999999, false, "999.9K"}, {1000000, false, "1M"},
        {2750000, false, "2.7M"}, {1500, true, "+1.5K"},   {3, true, "+3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(Compose(point, c.amount, c.withPlus), c.text);
    }
    EXPECT_EQ(Compose({"{0}{1}{2}", "K", "M", ","}, 1500, false), "1,5K");
    // This mask has no {0}, so the plus is left out although it was asked for.
    EXPECT_EQ(Compose({"{1} {2}", "k", "m", "."}, 2750000, true), "2.7 m") << "the mask decides what shows";
    // There is no sixth text for {5}. The result falls back to plus, number and suffix, even
    // though the mask names only the number.
    EXPECT_EQ(Compose({"{1}{5}", "K", "M", "."}, 1500, true), "+1.5K")
        << "a broken mask still shows the count";
}

TEST(SafeKill, LeavesFinishedAndMissingTweensAlone) {
    KitScene scene;
    float value = 0;
    int completions = 0;
    Engine::Tween tween = Engine::Tweens::Value(0, 1, 0.1f, [&](float v) { value = v; });
    tween.OnComplete([&] { ++completions; });
    // Twelve frames of 1/60 s, well past the tween's 0.1 s, so it has completed once by itself
    // before SafeKill sees it.
    scene.Seconds(0.2f);
    ASSERT_FALSE(tween.IsActive());
    UiTweenUtils::SafeKill(tween, true);
    UiTweenUtils::SafeKill(std::optional<Engine::Tween>{}, true);
    EXPECT_EQ(completions, 1) << "a finished tween is not completed again";

    Engine::Tween running = Engine::Tweens::Value(0, 1, 1, [&](float v) { value = v; });
    // Six frames into a one-second tween the value is still far from 1, so reading 1 afterwards
    // shows that SafeKill completed the tween before ending it.
    scene.Seconds(0.1f);
    UiTweenUtils::SafeKill(running, true);
    EXPECT_EQ(value, 1) << "completed first when asked";
    EXPECT_FALSE(running.IsActive());
}

TEST(ResolutionDepended, HeightsAreDividedByTheCanvasScale) {
    KitScene scene;
    scene.harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(750, 1334, 160));
    Engine::GameObject* canvas = scene.Root("Canvas", {750, 1334});
    // Kept inactive until all heights are set, so the components first become active with the
    // original values to divide.
    canvas->SetActive(false);
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution({375, 667});
    // 750 / 375 and 1334 / 667 are both 2; at that scale the heights 30, 60 and 50 become 15, 30
    // and 25.
    const float scale = Utils::ScreenUtils::GetScaleForExpandMode(*scaler);
    ASSERT_GT(scale, 0);
    Engine::GameObject* row = KitScene::Child("Row", canvas, {100, 40});
    auto* element = row->AddComponent<Engine::LayoutElement>();
    element->SetMinHeight(30);
    element->SetPreferredHeight(60);
    row->AddComponent<UiElementsResolutionDependedLayoutElement>();
    Engine::GameObject* bar = KitScene::Child("Bar", canvas, {100, 50});
    bar->AddComponent<UiElementsResolutionDependedObject>();
    canvas->SetActive(true);
    scene.harness.Step();
    EXPECT_FLOAT_EQ(element->minHeight(), 30 / scale);
    EXPECT_FLOAT_EQ(element->preferredHeight(), 60 / scale);
    EXPECT_FLOAT_EQ(bar->rectTransform()->rect().height, 50 / scale);
}

// Supplies only what the base leaves open, with no group, no content parent and empty Show and
// Hide, so the results below come from the base's defaults.
class PlainWidget final : public AbstractWidgetController {
public:
    Engine::CanvasGroup* Group() override { return nullptr; }
    Engine::RectTransform* ContentParent() override { return nullptr; }
    Base::Event<>& OnShow() override { return _show; }
    Base::Event<>& OnHide() override { return _hide; }
    void Show() override {}
    void Hide() override {}
    void Init() override { ++inits; }
    int inits = 0;

private:
    Base::Event<> _show, _hide;
};

TEST(OlderWidgetBase, DefaultsShowAtOnceAndCompleteAtOnce) {
    KitScene scene;
    auto* widget = scene.Root("Widget", {10, 10})->AddComponent<PlainWidget>();
    widget->Initialize(42);
    EXPECT_EQ(widget->inits, 1);
    bool done = false;
    // No frame is stepped before the check, so the callback has to run inside the call itself.
    widget->LaunchAnimation([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(widget->GetWidgetStateOnShow());
    EXPECT_EQ(widget->AnimationType(), WidgetAnimationType::Isolated);
}

} // namespace
} // namespace Corvane::UiElements
