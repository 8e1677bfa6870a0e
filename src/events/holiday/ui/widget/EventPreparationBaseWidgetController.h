#pragma once

#include "engine/CopyDescription.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"

namespace Corvane::Engine {
class GameObject;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

// The holiday's card: the kit's standard card that tells its body where its
// button, badge and gift target are. Main thread.
class EventPreparationBaseWidgetController final : public VaneUI::Widgets::VaneBaseWidgetController {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationBaseWidgetController>& d);

    Engine::Handle<Engine::RectTransform> _buttonRectTransform;
    Engine::Handle<Engine::GameObject> _buttonBadge;
    Engine::Handle<Engine::RectTransform> _animationTarget;

    // After the kit's own initialisation; a body's data of another type
    // than the holiday's throws InvalidCastException.
    void Initialize(std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData> data) override;
};

} // namespace Corvane::Tallyrun::Events::Preparation
