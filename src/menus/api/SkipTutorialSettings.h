#pragma once

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Gameplay {
class ISignalsToGameplaySender;
}

namespace Corvane::Tallyrun::Menus {

// What the skip-tutorial popup is opened with. Its skip button sends the
// tutorial's force-complete signal through the sender (when there is one)
// and leaves the popup open; its continue button runs OnContinue (when set)
// and goes back. OnSkip is carried but not called.
struct SkipTutorialSettings {
    SkipTutorialSettings(std::function<void()> onSkip, std::function<void()> onContinue,
                         std::shared_ptr<Gameplay::ISignalsToGameplaySender> signalsToGameplaySender)
        : OnSkip(std::move(onSkip)), OnContinue(std::move(onContinue)),
          SignalsToGameplaySender(std::move(signalsToGameplaySender)) {}

    std::function<void()> OnSkip;
    std::function<void()> OnContinue;
    std::shared_ptr<Gameplay::ISignalsToGameplaySender> SignalsToGameplaySender;
};

} // namespace Corvane::Tallyrun::Menus
