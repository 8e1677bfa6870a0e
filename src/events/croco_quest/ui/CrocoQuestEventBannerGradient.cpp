/*
 * Colours the banner's background from the event's theme. Configure stores the controller and
 * event id, subscribes to theme changes and applies the colours at once; each later change runs
 * the same SetColors.
 */
#include "events/croco_quest/ui/CrocoQuestEventBannerGradient.h"

#include "engine/Graphic.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "ui/elements/UIGradient.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

void CrocoQuestEventBannerGradient::DescribeCopy(Engine::CopyDescription<CrocoQuestEventBannerGradient>& d) {
    using T = CrocoQuestEventBannerGradient;
    d.Base<Engine::Behaviour>().Reference(&T::_gradient).Field(&T::_colorKeyTop).Field(&T::_colorKeyBottom);
}

void CrocoQuestEventBannerGradient::Configure(CrocoQuestController& controller, std::uint32_t eventId) {
    _controller = &controller;
    _eventId = eventId;
    Core::CommonEventThemesController* themes = controller.Services().Themes;
    // Configure may be called again for another event: the one subscription is kept, and its
    // handler reads the stored event id when it runs.
    if (themes && !_themeChanged.Active()) {
        _themeChanged = themes->ThemeChanged().Subscribe([this] { SetColors(); });
    }
    SetColors();
}

void CrocoQuestEventBannerGradient::SetColors() {
    UiElements::UIGradient* gradient = _gradient.Get();
    const Core::CommonEventThemesController* themes = _controller ? _controller->Services().Themes : nullptr;
    if (!gradient || !themes) {
        return;
    }
    const auto top = themes->GetColor(_eventId, 0, _colorKeyTop, false, false);
    const auto bottom = themes->GetColor(_eventId, 0, _colorKeyBottom, false, false);
    // Both or nothing: if just the top colour is found, the earlier colours and the enabled state
    // stay untouched.
    if (!top || !bottom) {
        return;
    }
    gradient->SetColors(*top, *bottom);
    gradient->SetEnabled(true);
    // The picture on the gradient's object was built disabled, so it has to be switched on as
    // well.
    if (auto* graphic = gradient->GetComponent<Engine::Graphic>()) {
        graphic->SetEnabled(true);
    }
    gradient->ManualUpdate();
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
