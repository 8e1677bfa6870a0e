#pragma once

#include "events/framework/ui/widgets/EventScreenDebugPanel.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

// A developer's panel over the event screen, built in code into `root`
// (whose children it replaces): the event's id and four buttons: "+1",
// "-1", "+all-1" (the three actions) and "X", which dims the panel to 0.3
// and back. Without a root it logs and adds nothing. Its buttons act only
// between Subscribe and Unsubscribe. Main thread.
class PostcardEventScreenDebug {
public:
    PostcardEventScreenDebug(Engine::RectTransform* root, std::uint32_t eventId,
                             std::function<void()> plusOne, std::function<void()> minusOne,
                             std::function<void()> completeAllMinusOne)
        : _panel(root, eventId,
                 {{"+1", std::move(plusOne)},
                  {"-1", std::move(minusOne)},
                  {"+all-1", std::move(completeAllMinusOne)}},
                 "Postcard", true) {}

    void Subscribe() { _panel.Subscribe(); }
    void Unsubscribe() { _panel.Unsubscribe(); }
    // Forgets the panel's objects (they stay where they are).
    void Clear() { _panel.Clear(); }

    Engine::CanvasGroup* Group() const { return _panel.Group(); }
    // "+1", "-1", "+all-1", "X"; empty without a root.
    const std::vector<Engine::Handle<Engine::Button>>& Buttons() const { return _panel.Buttons(); }

private:
    Core::EventScreenDebugPanel _panel;
};

} // namespace Corvane::Tallyrun::Events::Postcard
