#pragma once

#include "engine/Object.h"
#include "ui/windows/widgets/VaneWidgetData.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Engine {
class GameObject;
class RectTransform;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class SubControllerLocalization;
class SubControllerThemes;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Preparation {

class PreparationEvent;

// What the holiday card's body is given: the card's id and the event it
// shows, found again by id so that a card outliving its event shows nothing.
// The card's controller fills the button, badge and target after the kit
// made the body; each may stay empty.
struct EventPreparationWidgetContentData final : VaneUI::Widgets::VaneAbstractWidgetContentData {
    EventPreparationWidgetContentData(std::shared_ptr<const VaneUI::Widgets::VaneWidgetId> id,
                                      std::uint32_t eventId)
        : VaneAbstractWidgetContentData(std::move(id)), EventId(eventId) {}

    std::uint32_t EventId;
    // The running event of EventId; null once it has gone (or when unset).
    std::function<PreparationEvent*()> Ev;
    // The module's texts; null shows the keys' fallbacks.
    Core::SubControllerLocalization* Texts = nullptr;
    // The module's looks; none keeps the card's own.
    std::weak_ptr<Core::SubControllerThemes> Themes;
    Engine::Handle<Engine::RectTransform> ButtonRectTransform;
    Engine::Handle<Engine::GameObject> ButtonBadge;
    Engine::Handle<Engine::RectTransform> AnimationTarget;
};

} // namespace Corvane::Tallyrun::Events::Preparation
