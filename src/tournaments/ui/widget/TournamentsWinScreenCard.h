#pragma once

#include "core/di/Bindable.h"
#include "engine/Object.h"

#include <memory>

namespace Corvane::Engine {
class Transform;
}
namespace Corvane::UiElements {
class AbstractWidgetController;
}
namespace Corvane::VaneUI {
class WindowsManager;
}

namespace Corvane::Tallyrun::Tournaments {

class TournamentsUiWindows;
class TournamentsWidgetController;

// The result screen's tournament card as the game scene asks for it: the
// prototype the result window copies, made once per scene under `parent`
// over the module's windows' services. Lives for the run; the windows
// outlive it. Main thread.
class TournamentsWinScreenCard : public virtual Core::Bindable {
public:
    explicit TournamentsWinScreenCard(std::shared_ptr<TournamentsUiWindows> windows);
    ~TournamentsWinScreenCard() override;

    // Null while no running, visible tournament can be shown: no card then.
    // `windows`, the scene's, is where the card's "See all" opens the sheet.
    UiElements::AbstractWidgetController* Prototype(Engine::Transform* parent,
                                                    VaneUI::WindowsManager* windows);

private:
    std::shared_ptr<TournamentsUiWindows> _windows;
    Engine::Handle<TournamentsWidgetController> _prototype;
};

} // namespace Corvane::Tallyrun::Tournaments
