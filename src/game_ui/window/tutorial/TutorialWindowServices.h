#pragma once

#include "core/di/Bindable.h"

#include <functional>
#include <memory>

namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Tallyrun::Boosters::Views::BoosterButtonBuilder {
struct BoosterIcons;
}
namespace Corvane::Tallyrun::Data {
class IGameProfileManager;
}
namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
}
namespace Corvane::Tallyrun::Gameplay {
class ISignalsToViewReceiver;
}

namespace Corvane::Tallyrun::GameUi {

class IBoardViewController;
class TutorialManager;

// What the tutorial window and its view use of the rest of the game, bound
// once per game scene before the window opens; the window finds it by type
// when it is made. The remote parameters, the tutorial manager, the view bus
// and the profile are required. Every other member may be left empty: Find
// puts its null object in its place (no board under the window: no hands at
// cells and no borders; plain add icons; the scene's canvas left as it is).
class TutorialWindowServices final : public virtual Core::Bindable {
public:
    // "new_hint_button_type" and "drag_select_enabled".
    std::shared_ptr<const Economy::ExtendedParamsProvider> Params;
    std::shared_ptr<TutorialManager> Tutorial;
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> SignalsReceiver;
    // The add button's count: the adds left in the running game.
    std::shared_ptr<Data::IGameProfileManager> GameProfile;

    std::shared_ptr<IBoardViewController> BoardViewController;
    // Empty: the add buttons show a plain square for their icon.
    std::shared_ptr<const Boosters::Views::BoosterButtonBuilder::BoosterIcons> BoosterIcons;
    // Empty (Find keeps it so): texts read as their keys.
    std::shared_ptr<const Localization::ILocalizationController> Localization;
    // Switches the game scene's canvas off when the result window opens.
    std::function<void()> HideSceneCanvas;
    // The kept host of the window's delayed steps. Required.
    ::Corvane::Utils::RoutineManager* Routines = nullptr;

    // A copy of the bound instance with every optional member filled. None
    // bound throws InvalidOperationException; a missing required member
    // ArgumentNullException naming it.
    static std::shared_ptr<const TutorialWindowServices> Find();
};

} // namespace Corvane::Tallyrun::GameUi
