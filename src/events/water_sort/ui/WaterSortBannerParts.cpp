/*
 * Fits the banner's moves chip and play button to their texts and paints its gradient from theme
 * colours. Each part is first wired through its handles; Configure then brings in the changing
 * input and goes on to UpdateSize or SetColors, which can also be run again alone. A missing text
 * or gradient makes that step do nothing.
 */
#include "events/water_sort/ui/WaterSortBannerParts.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "ui/elements/UIGradient.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

// A root that was never wired is skipped, and the text is still sized.
void SetWidth(Engine::RectTransform* rt, float width) {
    if (rt) {
        rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    }
}

} // namespace

void WaterSortEventBannerCurrencyConfigurator::DescribeCopy(
    Engine::CopyDescription<WaterSortEventBannerCurrencyConfigurator>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortEventBannerCurrencyConfigurator::_root)
        .Reference(&WaterSortEventBannerCurrencyConfigurator::_icon)
        .Reference(&WaterSortEventBannerCurrencyConfigurator::_text)
        .Field(&WaterSortEventBannerCurrencyConfigurator::_offset);
}

void WaterSortEventBannerCurrencyConfigurator::Configure(const std::string& formattedCount) {
    if (Engine::TextComponent* text = _text.Get()) {
        text->SetText(formattedCount);
    }
    // Measured after the text is set, because the preferred width follows the text.
    UpdateSize();
}

void WaterSortEventBannerCurrencyConfigurator::UpdateSize() {
    Engine::TextComponent* text = _text.Get();
    if (!text) {
        return;
    }
    const float width = text->preferredWidth();
    const Engine::Image* icon = _icon.Get();
    // Without an icon its width counts as 0 but the three offsets stay: a 40-wide number with
    // offset 4 gives 52.
    SetWidth(_root.Get(), RootWidth(width, icon ? icon->rectTransform()->rect().width : 0, _offset));
    SetWidth(text->rectTransform(), width);
}

// The subscription is not listed, as its callback captures this very object; a copy makes its own
// in Configure.
void WaterSortEventBannerPlayButtonConfigurator::DescribeCopy(
    Engine::CopyDescription<WaterSortEventBannerPlayButtonConfigurator>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortEventBannerPlayButtonConfigurator::_root)
        .Reference(&WaterSortEventBannerPlayButtonConfigurator::_localized)
        .Reference(&WaterSortEventBannerPlayButtonConfigurator::_text)
        .Field(&WaterSortEventBannerPlayButtonConfigurator::_minSize)
        .Field(&WaterSortEventBannerPlayButtonConfigurator::_offset);
}

void WaterSortEventBannerPlayButtonConfigurator::Configure() {
    if (Core::CommonEventsLocalizedTextText* localized = _localized.Get()) {
        localized->ManualUpdateLocalization();
        // Configure may run again, and this test keeps it from subscribing twice. The subscription
        // comes after the manual update, so the call below does the first sizing.
        if (!_textChanged.Active()) {
            _textChanged = localized->Changed().Subscribe([this] { UpdateSize(); });
        }
    }
    UpdateSize();
}

void WaterSortEventBannerPlayButtonConfigurator::UpdateSize() {
    Engine::TextComponent* text = _text.Get();
    if (!text) {
        return;
    }
    const float width = text->preferredWidth();
    // When the minimum wins, the two widths part: a 40-wide text keeps a 40-wide rect inside a
    // 72-wide button.
    SetWidth(_root.Get(), RootWidth(width, _minSize, _offset));
    SetWidth(text->rectTransform(), width);
}

void WaterSortEventGradient::DescribeCopy(Engine::CopyDescription<WaterSortEventGradient>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortEventGradient::_gradient)
        .Field(&WaterSortEventGradient::_colorKeyTop)
        .Field(&WaterSortEventGradient::_colorKeyBottom)
        .Field(&WaterSortEventGradient::_useBannerThemes);
}

void WaterSortEventGradient::Configure(ColorSource colors) {
    // Kept so that SetColors can ask again later without a new source; before the first Configure
    // it is empty and SetColors returns early.
    _colors = std::move(colors);
    SetColors();
}

void WaterSortEventGradient::SetColors() {
    UiElements::UIGradient* gradient = _gradient.Get();
    if (!gradient || !_colors) {
        return;
    }
    // Both colours are looked up before the gradient is touched, so a theme with one key missing
    // never leaves a mix of new and old.
    const auto top = _colors(_colorKeyTop, _useBannerThemes);
    const auto bottom = _colors(_colorKeyBottom, _useBannerThemes);
    if (!top || !bottom) {
        return;
    }
    gradient->SetColors(*top, *bottom);
    gradient->SetEnabled(true);
    // Runs last, with the new colours and the enabled state already in place.
    gradient->ManualUpdate();
}

} // namespace Corvane::Tallyrun::Events::WaterSort
