#pragma once

#include "session/api/ISignalsToViewReceiver.h"
#include "session/api/ISignalsToViewSender.h"

namespace Corvane::Tallyrun::Gameplay {

// Instructions and notices to the board views and the game window, and
// between views. Delivery is as on SignalsToGameplay: synchronous, in
// subscription order, stopped by a throwing receiver. One bus for the whole
// run: receivers of a game scene must drop their tokens when it ends.
class SignalsToView final : public ISignalsToViewReceiver, public ISignalsToViewSender {
public:
    SignalsToView() = default;
    SignalsToView(const SignalsToView&) = delete;
    SignalsToView& operator=(const SignalsToView&) = delete;

#define TALLYRUN_ROW(...) TALLYRUN_BUS_OVERRIDES(void, __VA_ARGS__)
    TALLYRUN_SIGNALS_TO_VIEW(TALLYRUN_ROW)
#undef TALLYRUN_ROW
    Base::Subscription SubscribeShowEmojiPopup(
        std::function<void(GameUi::EmojiPopupKind, std::string, std::function<void()>, float)> handler)
        override;
    void SendShowEmojiPopup(GameUi::EmojiPopupKind emojiPopupKind, std::string message,
                            std::function<void()> completeCallback, float delay) override;

private:
    struct Events {
#define TALLYRUN_ROW(...) TALLYRUN_BUS_EVENT(void, __VA_ARGS__)
        TALLYRUN_SIGNALS_TO_VIEW(TALLYRUN_ROW)
#undef TALLYRUN_ROW
    };
    Events _events;
    Base::Event<GameUi::EmojiPopupKind, std::string, std::function<void()>, float> _showEmojiPopup;
};

} // namespace Corvane::Tallyrun::Gameplay
