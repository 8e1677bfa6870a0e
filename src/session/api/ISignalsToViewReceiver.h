#pragma once

#include "session/api/SignalsToViewTable.h"

namespace Corvane::Tallyrun::Gameplay {

// The receiving side of the signals to view. A subscription lasts until its
// token goes; the same handler subscribed twice is called twice. An empty
// handler subscribes nothing.
class ISignalsToViewReceiver {
public:
    virtual ~ISignalsToViewReceiver() = default;

#define TALLYRUN_ROW(...) TALLYRUN_BUS_SUBSCRIBE_PURE(void, __VA_ARGS__)
    TALLYRUN_SIGNALS_TO_VIEW(TALLYRUN_ROW)
#undef TALLYRUN_ROW
    [[nodiscard]] virtual Base::Subscription SubscribeShowEmojiPopup(
        std::function<void(GameUi::EmojiPopupKind, std::string, std::function<void()>, float)> handler) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
