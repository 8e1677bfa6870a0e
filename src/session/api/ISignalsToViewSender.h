#pragma once

#include "session/api/SignalsToViewTable.h"

namespace Corvane::Tallyrun::Gameplay {

// The sending side of the signals to view: one pure virtual per row of the
// table, e.g. `SendHintHighlight(CellId cellA, CellId cellB, bool skip,
// float delay)`.
class ISignalsToViewSender {
public:
    virtual ~ISignalsToViewSender() = default;

#define TALLYRUN_ROW(...) TALLYRUN_BUS_SEND_PURE(void, __VA_ARGS__)
    TALLYRUN_SIGNALS_TO_VIEW(TALLYRUN_ROW)
#undef TALLYRUN_ROW
    // Without receivers the callback (when given) is called here, so a caller
    // waiting for the popup goes on.
    virtual void SendShowEmojiPopup(GameUi::EmojiPopupKind emojiPopupKind, std::string message,
                                    std::function<void()> completeCallback, float delay) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
