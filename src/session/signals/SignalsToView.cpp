/*
 * Defines the bus to the views. The first half of the signal table comes from one row macro, while
 * the emoji popup is written by hand because its send has to answer even when nobody listens.
 */
#include "session/signals/SignalsToView.h"

#include <utility>

namespace Corvane::Tallyrun::Gameplay {

SignalsToView::SignalsToView() = default;
SignalsToView::~SignalsToView() = default;

// The table's second half is defined in SignalsToViewSecond.cpp.
#define TALLYRUN_ROW(...) TALLYRUN_BUS_DEFINITIONS(SignalsToView, void, __VA_ARGS__)
TALLYRUN_SIGNALS_TO_VIEW_FIRST(TALLYRUN_ROW)
#undef TALLYRUN_ROW

Base::Subscription SignalsToView::SubscribeShowEmojiPopup(
    std::function<void(GameUi::EmojiPopupKind, std::string, std::function<void()>, float)> handler) {
    return Signals::SubscribeIfSet(_showEmojiPopup, std::move(handler));
}

void SignalsToView::SendShowEmojiPopup(GameUi::EmojiPopupKind emojiPopupKind, std::string message,
                                       std::function<void()> completeCallback, float delay) {
    if (_showEmojiPopup.Empty()) {
        if (completeCallback) {
            completeCallback();
        }
        return;
    }
    // From here on the callback is in the receivers' hands; this method does not call it.
    _showEmojiPopup.Invoke(emojiPopupKind, std::move(message), std::move(completeCallback), delay);
}

} // namespace Corvane::Tallyrun::Gameplay
