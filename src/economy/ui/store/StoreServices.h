#pragma once

#include <functional>
#include <memory>

namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}
namespace Corvane::Platform {
class GScreenAnalyticsController;
class IGameAnalyticsSender;
} // namespace Corvane::Platform
namespace Corvane::Tallyrun::Coins {
class ICoinsFacade;
}
namespace Corvane::Tallyrun::GameUi {
class IBoardStyle;
}

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::Economy {

class StoreRepository;

// What the store's screens use, handed to their templates. Store, Coins,
// Localization and DefaultStyle are required; a missing screen tracker,
// analytics sender or sound player leaves its reports or sounds out.
struct StoreServices {
    std::shared_ptr<StoreRepository> Store;
    std::shared_ptr<Coins::ICoinsFacade> Coins;
    std::shared_ptr<Localization::ILocalizationController> Localization;
    // The board's own style, which every preview themes.
    std::shared_ptr<GameUi::IBoardStyle> DefaultStyle;
    std::shared_ptr<Platform::GScreenAnalyticsController> Screens;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    std::shared_ptr<Sound::IPlaybackController> Sounds;
    // The manager of the scene the store shows in: the purchase popup opens
    // there and the store window goes back there.
    std::function<VaneUI::IWindowsManager*()> Windows;
};

} // namespace Corvane::Tallyrun::Economy
