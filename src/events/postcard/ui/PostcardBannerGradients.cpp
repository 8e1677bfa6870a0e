/*
 * Paints a two-colour gradient from the theme registered for an event and keeps it in step with
 * the app's theme. Initialize stores the event id and subscribes to theme changes, then Refresh
 * reads the colours and paints, both at once and from the subscription. The subscription captures
 * `this`, so it has to be dropped when the component is destroyed.
 */
#include "events/postcard/ui/PostcardBannerGradients.h"

#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/UIGradient.h"

namespace Corvane::Tallyrun::Events::Postcard {

void PostcardBannerGradients::DescribeCopy(Engine::CopyDescription<PostcardBannerGradients>& d) {
    using T = PostcardBannerGradients;
    d.Base<Engine::Behaviour>()
        .Reference(&T::_gradient)
        .Field(&T::_isColoring)
        .Field(&T::_keyColorTop)
        .Field(&T::_keyColorBottom)
        .Field(&T::_keyStateSolid)
        .Field(&T::_keyColorSolid)
        .Field(&T::_themes);
}

void PostcardBannerGradients::Initialize(std::uint32_t eventId) {
    if (!_isColoring) {
        return;
    }
    _eventId = eventId;
    // A repeated call keeps the one subscription; its callback reads `_eventId` when it runs, so a
    // new id is picked up.
    if (!_themeChanged.Active()) {
        _themeChanged = Localization::ThemeManager::OnThemeChanged().Subscribe([this] { Refresh(); });
    }
    Refresh();
}

void PostcardBannerGradients::Refresh() {
    UiElements::UIGradient* gradient = _gradient.Get();
    if (!gradient) {
        return;
    }
    const Core::CommonEventThemesController* themes = _themes ? _themes() : nullptr;
    const auto colour = [&](const std::string& key) {
        const auto found = themes ? themes->GetColor(_eventId, 0, key, false, false) : std::nullopt;
        return found.value_or(Engine::Color::clear());
    };
    // With no themes, or no such state in them, this is false and the two-colour keys are used.
    const bool solid = themes && themes->GetState(_eventId, 0, _keyStateSolid, false, false).value_or(false);
    if (solid) {
        const Engine::Color both = colour(_keyColorSolid);
        gradient->SetColors(both, both);
    } else {
        gradient->SetColors(colour(_keyColorTop), colour(_keyColorBottom));
    }
    gradient->ManualUpdate();
}

} // namespace Corvane::Tallyrun::Events::Postcard
