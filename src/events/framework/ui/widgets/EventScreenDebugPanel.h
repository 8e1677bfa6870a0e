#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

// A developer's panel over an event screen, built in code into a root: the
// event's id, a button per action (36 × 36, in order) and "X", which dims
// the panel to 0.3 and back. Without a root it logs
// "<module>.ScreenDebug. root rt is null." and adds nothing. Its buttons act
// only between Subscribe and Unsubscribe. Main thread.
class EventScreenDebugPanel {
public:
    struct Action {
        std::string Label;
        // May be empty: the button does nothing.
        std::function<void()> Press;
    };
    // `module` names the log's source ("Postcard"); with `replaceChildren`
    // the root's children and mirroring go first.
    EventScreenDebugPanel(Engine::RectTransform* root, std::uint32_t eventId, std::vector<Action> actions,
                          std::string_view module, bool replaceChildren);

    void Subscribe();
    void Unsubscribe() { _presses.clear(); }
    // Forgets the panel's objects (they stay where they are).
    void Clear();

    Engine::CanvasGroup* Group() const { return _group.Get(); }
    // The actions' buttons in order, then "X"; empty without a root.
    const std::vector<Engine::Handle<Engine::Button>>& Buttons() const { return _buttons; }

private:
    std::vector<Action> _actions;
    Engine::Handle<Engine::CanvasGroup> _group;
    std::vector<Engine::Handle<Engine::Button>> _buttons;
    std::vector<Base::Subscription> _presses;
};

} // namespace Corvane::Tallyrun::Events::Core
