// What the kit's controls cost per frame: a phone tab bar laid out again,
// every label auto-sized to the one font size they share (by the number of
// tabs, 3 to 5), and a frame of the gallery's controls page, idle and with
// every control animating at once (segments, boosters, toggles, toast).

#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/elements/TabBarController.h"
#include "ui/elements/ToastController.h"
#include "ui/elements/VaneBoosterButton.h"
#include "ui/elements/VaneToggleButton.h"
#include "ui/gallery/ControlsPage.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

using namespace Corvane;
using namespace Corvane::Engine;
using namespace Corvane::UiElements;

namespace {

// Answers a phone whatever the screen.
class Phone final : public Utils::IDeviceTypeDetector {
public:
    Utils::TypeOfMobileDevice GetDeviceType(float) override { return Utils::TypeOfMobileDevice::Phone; }
};

// Builds a bar with one template per tab, lets it make its buttons, then times UpdateLayout alone.
// No frame is stepped inside the loop, so drawing and the rest of the frame stay out of the
// result.
void TabBarLayout(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // A device of its own: the kind is decided once per runtime.
    const Core::InstalledRuntime run;
    HeadlessHarness harness(DeviceProfile::ForWindow(390, 844, 160));
    // Set before the bar exists, so that the first question about the device kind already gets the
    // phone answer.
    Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<Phone>());
    GameObject* root = GameObject::Create("TabBar");
    root->rectTransform()->SetSizeDelta({390, 56});
    // The root stays inactive while the bar's parents and template lists are filled in, so the bar
    // first becomes active with all of them in place.
    root->SetActive(false);
    GameObject* content = GameObject::Create("Content", root->transform());
    content->rectTransform()->SetSizeDelta({390, 56});
    GameObject* buttons = GameObject::Create("Buttons", content->transform());
    buttons->rectTransform()->SetSizeDelta({390, 56});
    GameObject::Create("Background", buttons->transform());
    auto* bar = root->AddComponent<TabBarController>();
    bar->_contentParent = content->rectTransform();
    bar->_buttonsParent = buttons->rectTransform();
    GameObject* templates = GameObject::Create("Templates", root->transform());
    templates->SetActive(false);
    // The benchmark's argument indexes this table, so it can be at most 5. The texts differ much
    // in length, from "Me" to "Daily challenge", which gives the shared font size something to
    // settle.
    const std::pair<TabBarButtonType, const char*> labels[] = {
        {TabBarButtonType::Main, "Play"},
        {TabBarButtonType::DailyChallenge, "Daily challenge"},
        {TabBarButtonType::Statistic, "Statistics"},
        {TabBarButtonType::Meta, "Collections"},
        {TabBarButtonType::Me, "Me"}};
    std::vector<TabBarButtonType> types;
    for (int i = 0; i < count; ++i) {
        GameObject* tab = GameObject::Create("Tab", templates->transform());
        tab->rectTransform()->SetSizeDelta({100, 56});
        auto* button = tab->AddComponent<TabBarButton>();
        button->Type = labels[i].first;
        button->_button = tab->AddComponent<Button>();
        GameObject* label = GameObject::Create("Label", tab->transform());
        label->rectTransform()->Stretch();
        button->Text = label->AddComponent<TextComponent>();
        button->Text->SetFont(DefaultFonts::Sans());
        // With wrapping off, a long label can't take a second line and has to fit by its font
        // size, between the 4 and 14 set below.
        button->Text->SetEnableWordWrapping(false);
        button->Text->SetText(labels[i].second);
        button->Text->SetFontSizeMin(4);
        button->Text->SetFontSizeMax(14);
        button->_graphics = {button->Text.Get()};
        // The same template goes into both lists, so the phone and tablet sets hold the same tabs
        // in the same order.
        bar->_buttonsTemplatesPhone.emplace_back(button);
        bar->_buttonsTemplatesTablet.emplace_back(button);
        types.push_back(labels[i].first);
    }
    root->SetActive(true);
    harness.Step();
    bar->SetButtons(types, types.front());
    harness.Step();
    float width = 390;
    for (auto _ : state) {
        // A new width each time, so nothing measured can be reused.
        width = width == 390 ? 389 : 390;
        buttons->rectTransform()->SetSizeDelta({width, 56});
        bar->UpdateLayout();
        benchmark::DoNotOptimize(bar->Buttons().front()->Text->fontSize());
    }
    state.SetLabel(std::to_string(count) + " tabs");
    Object::DestroyImmediate(root);
}
BENCHMARK(TabBarLayout)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

// Starts a new animation on every control; each runs about 0.3 s.
void AnimateEverything(const Gallery::ControlsPage& page, int round) {
    // Cycles through segments 0, 1 and 2, so each round selects another one than the round before.
    page.Segments->SelectControl(round % 3, true);
    for (VaneBoosterButton* booster : page.Boosters) {
        // A booster without data counts as amount 0 and is therefore refilled.
        const int amount = booster->GetData() ? booster->GetData()->Amount : 0;
        // Counts down and refills: 3, 2, 1, 0, then 3 again. The last argument is true only on the
        // refill from 0.
        booster->UpdateAmount(amount > 0 ? amount - 1 : 3, amount == 0);
    }
    for (VaneToggleButton* toggle : page.Toggles)
        toggle->UpdateState(!toggle->State(), false);
    // Even rounds show the toast and odd rounds hide it, so each call reverses the one before,
    // starting with a show.
    if (round % 2 == 0) {
        page.Toast->PlayShow({}, true);
    } else {
        page.Toast->PlayHide({}, true);
    }
}

// Times one harness step per iteration on the built page. The argument chooses the mode: 0 leaves
// the page idle, anything else keeps restarting the animations.
void ControlsPageFrame(benchmark::State& state) {
    const bool animating = state.range(0) != 0;
    // The gallery's themes and project context are the runtime's.
    const Core::InstalledRuntime run;
    HeadlessHarness harness(DeviceProfile::ForWindow(375, 667, 160));
    const Gallery::GalleryLocalization localization = Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, "en");
    auto themes = Gallery::StartThemes(TALLYRUN_BUILD_ASSETS, 0);
    if (!themes) {
        // Without themes the page can't be built, so the run is reported as failed and the timed
        // loop is not entered.
        state.SkipWithError(themes.Error().message.c_str());
        return;
    }
    const Gallery::ControlsPage page =
        Gallery::BuildControlsPage(*localization.Services.Controller, TALLYRUN_BUILD_ASSETS);
    // Sixty frames run first, so that work from building the page stays out of the timing.
    harness.Step(60);
    int frame = 0;
    int round = 0;
    for (auto _ : state) {
        // Frame 0 starts the first round and every 18th frame the next; 18 frames are 0.3 s at 60
        // frames per second, so a new round begins about when the last one ends. When idle, the
        // counter is not touched.
        if (animating && frame++ % 18 == 0)
            AnimateEverything(page, round++);
        harness.Step();
    }
    state.SetLabel(animating ? "every control animating" : "idle");
    Object::DestroyImmediate(page.Root);
}
BENCHMARK(ControlsPageFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
