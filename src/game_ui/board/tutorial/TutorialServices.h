#pragma once

#include "core/api/GameStartPlacement.h"
#include "ui/runtime/ProjectScenes.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Platform {
class ITutorialAnalyticsSender;
}
namespace Corvane::Tallyrun::Data {
class IGameModelManager;
class UserProfileManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
}
namespace Corvane::Tallyrun::Gameplay {
class IGameEvents;
class IGamePreparation;
class ISignalsToViewSender;
} // namespace Corvane::Tallyrun::Gameplay
namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::Tallyrun::GameUi {

class IScreenImprovementsWrapper;
class TutorialManager;

// What the intro tutorial uses of the running game's services, handed down
// by the game scene. The records, the hub, the view bus, the game manager,
// the remote parameters and the tutorial manager are required; the rest may
// be empty, with the meaning given beside each.
struct TutorialServices {
    std::shared_ptr<const Economy::ExtendedParamsProvider> Params;
    std::shared_ptr<Data::UserProfileManager> UserProfile;
    std::shared_ptr<const Data::IGameModelManager> GameModel;
    std::shared_ptr<Gameplay::IGameEvents> GameEvents;
    std::shared_ptr<Gameplay::ISignalsToViewSender> SignalsToView;
    std::shared_ptr<Gameplay::IGamePreparation> Games;
    std::shared_ptr<TutorialManager> Manager;
    // Null: texts read as their keys.
    std::shared_ptr<const Localization::ILocalizationController> Localization;
    // Null: no tutorial analytics.
    std::shared_ptr<Platform::ITutorialAnalyticsSender> Analytics;
    // Null: every game-screen flag off.
    std::shared_ptr<const IScreenImprovementsWrapper> Improvements;
    // Null: no sound.
    std::shared_ptr<Sound::IPlaybackController> Sounds;
    // Empty: SceneHelper::LoadScene.
    std::function<void(ProjectScenes, std::optional<GameStartPlacement>)> LoadScene;
    // The kept host of the steps' waits. Required.
    ::Corvane::Utils::RoutineManager* Routines = nullptr;
};

} // namespace Corvane::Tallyrun::GameUi
