#pragma once

#include "events/framework/ui/widgets/EventScreenDebugPanel.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// A developer's panel over the race screen, built in code into `root`: the
// event's id and five buttons: "go +1", "go all", "go all-1", "go lose"
// (the four moves of the race) and "X", which dims the panel to 0.3 and
// back. Without a root it logs and adds nothing. Its buttons act only
// between Subscribe and Unsubscribe. Main thread.
class CrocoQuestEventScreenDebug {
public:
    CrocoQuestEventScreenDebug(Engine::RectTransform* root, std::uint32_t eventId,
                               std::function<void()> moveNext, std::function<void()> moveAll,
                               std::function<void()> moveAllButOne, std::function<void()> moveLose)
        : _panel(root, eventId,
                 {{"go +1", std::move(moveNext)},
                  {"go all", std::move(moveAll)},
                  {"go all-1", std::move(moveAllButOne)},
                  {"go lose", std::move(moveLose)}},
                 "Croco", false) {}

    void Subscribe() { _panel.Subscribe(); }
    void Unsubscribe() { _panel.Unsubscribe(); }

    Engine::CanvasGroup* Group() const { return _panel.Group(); }
    // "go +1", "go all", "go all-1", "go lose", "X"; empty without a root.
    const std::vector<Engine::Handle<Engine::Button>>& Buttons() const { return _panel.Buttons(); }

private:
    Core::EventScreenDebugPanel _panel;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
