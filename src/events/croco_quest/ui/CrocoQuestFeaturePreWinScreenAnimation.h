#pragma once

#include "events/framework/contract/EventTypeFeatures.h"

#include <functional>

namespace Corvane::Tallyrun::Events::CrocoQuest {

class SubControllerUi;

// Before the result screen: the event screen of the first event that races
// any games, is Active or Finished, is not terminated and has a result its
// screen has not shown, playing that step and closing itself; `onDone` runs
// once it is hidden. False when no screen opened. The module registers it
// only when its start-up data asks for it. The UI outlives it. Main thread.
class CrocoQuestFeaturePreWinScreenAnimation final : public Core::IEventTypeFeaturePreWinScreenAnimation {
public:
    explicit CrocoQuestFeaturePreWinScreenAnimation(SubControllerUi& ui) : _ui(&ui) {}

    bool TryShowPreWinScreenAnimation(std::function<void()> onDone) override;

private:
    SubControllerUi* _ui;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
