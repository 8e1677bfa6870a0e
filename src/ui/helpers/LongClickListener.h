#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"

#include <memory>

namespace Corvane::Tallyrun::Haptic {
class IHapticProvider;
}

namespace Corvane::Tallyrun::UI {

// Raises OnLongClick once when a press on the object is held for more than
// 0.4 s of game time, with the match haptic; a press fires at most once,
// however long it is held. Listeners are removed when the object goes.
class LongClickListener : public Engine::Behaviour,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler {
public:
    static constexpr float Interval = 0.4f;

    static void DescribeCopy(Engine::CopyDescription<LongClickListener>& d);

    // Made on first use.
    Base::Event<>& OnLongClick();
    // The provider whose match feedback a long press plays; without one, the
    // provider bound in the project context, if any.
    void SetHapticProvider(std::shared_ptr<Haptic::IHapticProvider> provider) {
        _hapticProvider = std::move(provider);
    }

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool _isPointerDown = false;
    float _pointerDownTimestamp = 0;
    std::unique_ptr<Base::Event<>> _onLongClick;
    std::shared_ptr<Haptic::IHapticProvider> _hapticProvider;
};

} // namespace Corvane::Tallyrun::UI
