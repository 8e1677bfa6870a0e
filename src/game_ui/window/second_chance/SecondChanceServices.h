#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Platform {
class IGameAnalyticsSender;
class IRewardedWrapper;
class IVaneCrashlytics;
} // namespace Corvane::Platform
namespace Corvane::VaneUI {
class WindowsManager;
}
namespace Corvane::Tallyrun::Data {
class IGameModelManager;
class IGameProfileManager;
} // namespace Corvane::Tallyrun::Data

namespace Corvane::Tallyrun::GameUi {

// What the second chance uses of the game scene. Every field is required;
// the windows manager, whose popup queue the offer waits in, must outlive
// the controller.
struct SecondChanceServices {
    std::shared_ptr<Data::IGameProfileManager> GameProfile;
    std::shared_ptr<Data::IGameModelManager> GameModel;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    std::shared_ptr<Platform::IRewardedWrapper> Rewarded;
    std::shared_ptr<Localization::ILocalizationController> Localization;
    VaneUI::WindowsManager* Windows = nullptr;
    // The remote number of adds offered ("second_chance_adds").
    std::function<std::int32_t()> AddsCount;
    // The add booster's counter, counting from `from` to `to`.
    std::function<void(std::int32_t from, std::int32_t to)> AnimateAdds;
    std::function<bool()> IsGameScene;
    // Optional: without one, a failed offer goes unlogged.
    std::shared_ptr<Platform::IVaneCrashlytics> Crashlytics;
};

} // namespace Corvane::Tallyrun::GameUi
