#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Corvane::Engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Postcard {

// A developer's panel over the event screen, built in code into `root`
// (whose children it replaces): the event's id and four buttons: "+1",
// "-1", "+all-1" (the three actions) and "X", which dims the panel to 0.3
// and back. Without a root it logs and adds nothing. Its buttons act only
// between Subscribe and Unsubscribe. Main thread.
class PostcardEventScreenDebug {
public:
    PostcardEventScreenDebug(Engine::RectTransform* root, std::uint32_t eventId, std::function<void()> plusOne,
                             std::function<void()> minusOne, std::function<void()> completeAllMinusOne);

    void Subscribe();
    void Unsubscribe() { _presses.clear(); }
    // Forgets the panel's objects (they stay where they are).
    void Clear();

    Engine::CanvasGroup* Group() const { return _group.Get(); }
    // "+1", "-1", "+all-1", "X"; empty without a root.
    const std::vector<Engine::Handle<Engine::Button>>& Buttons() const { return _buttons; }

private:
    std::function<void()> _plusOne, _minusOne, _completeAllMinusOne;
    Engine::Handle<Engine::CanvasGroup> _group;
    std::vector<Engine::Handle<Engine::Button>> _buttons;
    std::vector<Base::Subscription> _presses;
};

} // namespace Corvane::Tallyrun::Events::Postcard
