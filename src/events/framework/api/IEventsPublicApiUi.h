#pragma once

#include "session/api/GameType.h"
#include "session/api/events/EventPlayRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Wallet {
struct VaneWalletDataPair;
}
namespace Corvane::VaneUI::Widgets {
struct VaneWidgetDataPair;
}
namespace Corvane::Tallyrun::Events::Core {
struct WinScreenWidgetPair;
}

namespace Corvane::Tallyrun::Events {

// What the events framework's public UI side offers the win screen for a
// game type: the event modules' widgets of the older and the newer widget
// kit, and the event wallets. Each widget is named by the event module that
// offers it, in the modules' order.
class IEventsPublicApiUi {
public:
    virtual ~IEventsPublicApiUi() = default;
    // The older-kit widgets: each one's template, data and event type id
    // (events/framework/contract/EventTypeFeatures.h, which a caller
    // includes); never null.
    virtual std::vector<std::shared_ptr<const Core::WinScreenWidgetPair>>
    GetWinScreenWidgets(Gameplay::GameType gameType) = 0;
    // The newer-kit widgets: each one's template and data, whose id names
    // its subsystem (ui/windows/widgets/VaneWidgetData.h); never null.
    virtual std::vector<std::shared_ptr<const VaneUI::Widgets::VaneWidgetDataPair>>
    GetWinScreenWidgetsList(Gameplay::GameType gameType) = 0;
    // The event wallets to show, in the modules' order; the pair's type is
    // the wallet kit's (ui/windows/wallet/VaneWalletsWidgetData.h), which a
    // caller includes: this library stays below the presentation floor.
    virtual std::vector<VaneUI::Wallet::VaneWalletDataPair> GetWalletsList(Gameplay::GameType gameType) = 0;
    // Opens an event's pending popup over the main menu, when one is due;
    // `onPopupClosed` (may be empty) runs when it closes.
    virtual bool TryShowPopup(std::function<void()> onPopupClosed) = 0;
    // Opens the screen of the request's event, from `placement` (an
    // analytics placement's name, "g_event_gamescreen"); false when its type
    // is not running or the event has ended meanwhile, and nothing opened.
    virtual bool OpenEventScreen(const EventPlayRequest& request, const std::string& placement,
                                 bool isBackToWinScreen) = 0;
};

} // namespace Corvane::Tallyrun::Events
