#pragma once

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Gameplay {
class ISignalsToGameplaySender;
}

namespace Corvane::Tallyrun::Menus {

// The argument of the skip-tutorial popup. The tutorial window passes no
// skip action (skipping goes through the sender), a continue action and the
// running game's sender; each may be empty.
struct SkipTutorialSettings {
    std::function<void()> OnSkip;
    std::function<void()> OnContinue;
    std::shared_ptr<Gameplay::ISignalsToGameplaySender> SignalsToGameplaySender;
};

} // namespace Corvane::Tallyrun::Menus
