#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "session/api/EmojiPopupKind.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {
class ParticleSystem;
}
namespace Corvane::Tallyrun::Gameplay {
class ISignalsToViewReceiver;
}

namespace Corvane::Tallyrun::GameUi {

class DigitsDoublePopupView;
class DigitsSinglePopupView;
class EmojiPopupViewBase;
class IEmojiPopupEventsReceiver;

// The emoji popups of the game window: one view per kind, at most one popup
// playing and one request waiting, the more urgent one (a smaller kind
// number, the bet's goal before all) replacing a waiting one. A replaced or
// refused request is dropped without its callback; its caller's wait ends
// by its own time-out. Main thread only.
class EmojiPopupContainerView final : public Engine::Behaviour {
public:
    static constexpr const char* _AddingTextKey = "game_screen_emoji_add_numbers";
    static constexpr const char* _NoMovesTextKey = "game_screen_no_more_moves_title";

    static void DescribeCopy(Engine::CopyDescription<EmojiPopupContainerView>& d);

    // Template parts.
    EmojiPopupViewBase* _rowToRowMatchPopup = nullptr;
    EmojiPopupViewBase* _diagonalMatchPopup = nullptr;
    EmojiPopupViewBase* _highscorePopup = nullptr;
    EmojiPopupViewBase* _stageClearPopup = nullptr;
    EmojiPopupViewBase* _longMatchPopup = nullptr;
    EmojiPopupViewBase* _rowClearPopup = nullptr;
    EmojiPopupViewBase* _addPopup = nullptr;
    EmojiPopupViewBase* _noMovesPopup = nullptr;
    EmojiPopupViewBase* _noPairsHintPopup = nullptr;
    DigitsSinglePopupView* _digitEmojiSingle = nullptr;
    DigitsDoublePopupView* _digitEmojiDouble = nullptr;
    Engine::ParticleSystem* _particles = nullptr;

    // The signal bus and the digits bus; either may be null (then that
    // source is not listened to).
    void Init(std::shared_ptr<Gameplay::ISignalsToViewReceiver> signalsReceiver,
              std::shared_ptr<IEmojiPopupEventsReceiver> emojiPopupEventsReceiver);
    void Subscribe();
    void Unsubscribe();
    // Every popup's bubble is at most `width` wide (0.9 of the board's cells).
    void SetMaxWidth(float width);

    void SchedulePopup(EmojiPopupKind kind, std::string message, std::function<void()> callback, float delay);
    std::optional<EmojiPopupKind> Shown() const { return _shown; }
    std::optional<EmojiPopupKind> NextToShow() const;
    // The view of the kind; a kind above 11 throws ArgumentOutOfRangeException ("kind").
    EmojiPopupViewBase* ViewOf(EmojiPopupKind kind) const;

protected:
    // Bubbles at most 0.9 of the board area's width.
    void Start() override;
    void Update() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    struct Request {
        EmojiPopupKind Kind;
        std::string Message;
        std::function<void()> Callback;
        double DueTime;
    };
    static int Priority(EmojiPopupKind kind);
    void FirePopup(EmojiPopupKind kind, const std::string& message, std::function<void()> callback);

    std::shared_ptr<Gameplay::ISignalsToViewReceiver> _signalsReceiver;
    std::shared_ptr<IEmojiPopupEventsReceiver> _emojiPopupEventsReceiver;
    std::optional<EmojiPopupKind> _shown;
    std::optional<Request> _nextToShow;
    Base::Subscription _showEmojiPopup;
    Base::Subscription _singleDigit;
    Base::Subscription _doubleDigit;
    // Ends with the container, so a popup finishing after it is gone
    // touches nothing.
    std::shared_ptr<EmojiPopupContainerView*> _self = std::make_shared<EmojiPopupContainerView*>(this);
};

} // namespace Corvane::Tallyrun::GameUi
