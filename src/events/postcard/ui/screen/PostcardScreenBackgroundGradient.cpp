/*
 * Colours the two halves of the event screen's background from the event's theme in one pass,
 * mirrored so that they join without a step in colour. Nothing here follows later theme changes,
 * so new colours need another Initialize call.
 */
#include "events/postcard/ui/screen/PostcardScreenBackgroundGradient.h"

#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "ui/elements/UIGradient.h"

namespace Corvane::Tallyrun::Events::Postcard {

void PostcardScreenBackgroundGradient::DescribeCopy(
    Engine::CopyDescription<PostcardScreenBackgroundGradient>& d) {
    using T = PostcardScreenBackgroundGradient;
    d.Base<Engine::Behaviour>()
        .Reference(&T::_top)
        .Reference(&T::_bottom)
        .Field(&T::_isColoring)
        .Field(&T::_keyColorSide)
        .Field(&T::_keyColorCenter);
}

void PostcardScreenBackgroundGradient::Initialize(std::uint32_t eventId, const PostcardThemesSource& themes) {
    // An empty source is not called and counts as having no theme.
    const Core::CommonEventThemesController* found = themes ? themes() : nullptr;
    UiElements::UIGradient* top = _top.Get();
    UiElements::UIGradient* bottom = _bottom.Get();
    // Everything is checked before the first write, so either both halves are coloured or neither
    // is.
    if (!_isColoring || !found || !top || !bottom) {
        return;
    }
    const auto colour = [&](const std::string& key) {
        return found->GetColor(eventId, key, false, false).value_or(Engine::Color::clear());
    };
    const Engine::Color side = colour(_keyColorSide);
    const Engine::Color centre = colour(_keyColorCenter);
    // The order is swapped for the lower half, so both meet in the centre colour.
    top->SetColors(side, centre);
    bottom->SetColors(centre, side);
    top->ManualUpdate();
    bottom->ManualUpdate();
}

} // namespace Corvane::Tallyrun::Events::Postcard
