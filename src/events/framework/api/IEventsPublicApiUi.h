#pragma once

#include "session/api/GameType.h"

#include <cstdint>
#include <vector>

namespace Corvane::Tallyrun::Events {

// What the events framework's public UI side offers the win screen for a
// game type: the event modules' widgets of the older and the newer widget
// kit, and the event wallets. Each widget is named by the event module that
// offers it, in the modules' order.
class IEventsPublicApiUi {
public:
    virtual ~IEventsPublicApiUi() = default;
    // The event type id of each older-kit widget.
    virtual std::vector<std::uint32_t> GetWinScreenWidgets(Gameplay::GameType gameType) = 0;
    // The subsystem id of each newer-kit widget's data.
    virtual std::vector<std::uint32_t> GetWinScreenWidgetsList(Gameplay::GameType gameType) = 0;
    // How many event wallets there are to show.
    virtual std::size_t GetWalletsCount(Gameplay::GameType gameType) = 0;
};

} // namespace Corvane::Tallyrun::Events
