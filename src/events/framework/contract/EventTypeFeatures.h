#pragma once

#include "engine/TemplateReference.h"
#include "events/framework/api/EventNotificationData.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/links/EventNotificationIntent.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The optional behaviours a type registers with AddFeature<T> and the
// framework finds with GetFeature<T>(); a type without one is treated as not
// supporting the operation. In the any-level operations `id` is the level id
// of the game just played ("default" when it has none), `mode` the game
// type's number and `difficulty` 0 in this game.
namespace Corvane::VaneUI::Widgets {
struct VaneWidgetSetup;
struct VaneWidgetDataPair;
} // namespace Corvane::VaneUI::Widgets
namespace Corvane::VaneUI::Wallet {
struct VaneWalletDataPair;
}

namespace Corvane::Tallyrun::Events::Core {

// The widget kit's types are presentation's: the framework only passes them
// on, so they travel behind pointers made where the type is complete.
using WidgetSetupList = std::vector<VaneUI::Widgets::VaneWidgetSetup>;
using WidgetDataPairs = std::vector<std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair>>;
using WalletDataPairs = std::vector<std::shared_ptr<VaneUI::Wallet::VaneWalletDataPair>>;

class IEventTypeFeatureAnyLevels {
public:
    virtual ~IEventTypeFeatureAnyLevels() = default;
    virtual void AnyLevelStarted(const std::string& /*id*/, std::int32_t /*mode*/,
                                 std::int32_t /*difficulty*/) {}
    virtual void AnyLevelCompleted(const std::string& /*id*/, std::int32_t /*mode*/,
                                   std::int32_t /*difficulty*/) {}
    virtual void AnyLevelLose(const std::string& /*id*/, std::int32_t /*mode*/, std::int32_t /*difficulty*/) {
    }
    virtual void AnyLevelCompleted(const std::string& id, std::int32_t mode, std::int32_t difficulty,
                                   const std::any& /*additionalData*/) {
        AnyLevelCompleted(id, mode, difficulty);
    }
    virtual void AnyLevelLose(const std::string& id, std::int32_t mode, std::int32_t difficulty,
                              const std::any& /*additionalData*/) {
        AnyLevelLose(id, mode, difficulty);
    }
};

class IEventTypeFeatureDeeplink {
public:
    virtual ~IEventTypeFeatureDeeplink() = default;
    virtual bool TryOpenByDeeplink(const EventDeeplink& /*deeplink*/) { return false; }
};

class IEventTypeFeatureNotifications {
public:
    virtual ~IEventTypeFeatureNotifications() = default;
    virtual std::optional<std::vector<EventNotificationData>> GetNotifications() { return std::nullopt; }
    virtual bool TryOpenFromNotification(const EventNotificationIntent& /*intent*/) { return false; }
};

class IEventTypeFeaturePreWinScreenAnimation {
public:
    virtual ~IEventTypeFeaturePreWinScreenAnimation() = default;
    virtual bool TryShowPreWinScreenAnimation(std::function<void()> onDone) = 0;
};

class IEventTypeFeatureScorePoints {
public:
    virtual ~IEventTypeFeatureScorePoints() = default;
    virtual void LevelScorePointsAchieved(const std::string& /*id*/, std::int32_t /*mode*/,
                                          std::int32_t /*difficulty*/, std::uint32_t /*points*/,
                                          const std::any& /*additionalData*/) {}
};

// One win-screen widget of a type: its template by name (the events UI
// gives the widget class later) and the data handed to the widget.
struct WinScreenWidgetPair {
    WinScreenWidgetPair(Engine::TemplateReference widgetTemplate, std::any data)
        : WidgetTemplate(std::move(widgetTemplate)), Data(std::move(data)) {}
    // Stamped by the framework when it collects the pairs.
    std::uint32_t EventTypeId = 0;
    Engine::TemplateReference WidgetTemplate;
    std::any Data;
    // No widget template says it is a wallet yet.
    bool IsWallet() const { return false; }
};
using WinScreenWidgetPairs = std::vector<std::shared_ptr<WinScreenWidgetPair>>;

class IEventTypeFeatureWinScreenWidgets {
public:
    virtual ~IEventTypeFeatureWinScreenWidgets() = default;
    virtual void SetupWidgetLogic(const WidgetSetupList& /*setup*/) {}
    virtual std::optional<WidgetDataPairs> GetWidgetsList(std::int32_t /*gameMode*/) { return std::nullopt; }
    virtual std::optional<WalletDataPairs> GetWalletsList(std::int32_t /*gameMode*/) { return std::nullopt; }
    virtual std::optional<WinScreenWidgetPairs> GetWidgets(std::int32_t gameMode) = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
