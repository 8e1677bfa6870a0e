/*
 * Plays emoji popups one at a time on behalf of the signal bus. A signal reaches SchedulePopup,
 * which keeps at most one waiting request; Update fires it once it is due and nothing is playing,
 * and FirePopup hands it to the view of its kind. The kind stays in _shown until the view reports
 * its end, and that report is what lets the next request through. Digit values come over a second
 * bus straight to the digit views. Init must come before Subscribe, which listens only to the
 * buses it finds.
 */
#include "game_ui/board/emoji/EmojiPopupContainerView.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "game_ui/board/emoji/EmojiPopupViews.h"
#include "session/api/IEmojiPopupEvents.h"
#include "session/api/ISignalsToViewReceiver.h"

namespace Corvane::Tallyrun::GameUi {

// Only the template parts are listed. The buses, the subscriptions, the shown kind and the waiting
// request are not.
void EmojiPopupContainerView::DescribeCopy(Engine::CopyDescription<EmojiPopupContainerView>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EmojiPopupContainerView::_rowToRowMatchPopup)
        .Reference(&EmojiPopupContainerView::_diagonalMatchPopup)
        .Reference(&EmojiPopupContainerView::_highscorePopup)
        .Reference(&EmojiPopupContainerView::_stageClearPopup)
        .Reference(&EmojiPopupContainerView::_longMatchPopup)
        .Reference(&EmojiPopupContainerView::_rowClearPopup)
        .Reference(&EmojiPopupContainerView::_addPopup)
        .Reference(&EmojiPopupContainerView::_noMovesPopup)
        .Reference(&EmojiPopupContainerView::_noPairsHintPopup)
        .Reference(&EmojiPopupContainerView::_digitEmojiSingle)
        .Reference(&EmojiPopupContainerView::_digitEmojiDouble)
        .Reference(&EmojiPopupContainerView::_particles);
}

void EmojiPopupContainerView::Init(std::shared_ptr<Gameplay::ISignalsToViewReceiver> signalsReceiver,
                                   std::shared_ptr<IEmojiPopupEventsReceiver> emojiPopupEventsReceiver) {
    _signalsReceiver = std::move(signalsReceiver);
    _emojiPopupEventsReceiver = std::move(emojiPopupEventsReceiver);
}

void EmojiPopupContainerView::Subscribe() {
    // Dropping the old subscriptions first means a second call does not make one signal arrive
    // twice.
    Unsubscribe();
    if (_signalsReceiver) {
        _showEmojiPopup = _signalsReceiver->SubscribeShowEmojiPopup(
            [this](EmojiPopupKind kind, std::string message, std::function<void()> callback, float delay) {
                SchedulePopup(kind, std::move(message), std::move(callback), delay);
            });
    }
    if (_emojiPopupEventsReceiver) {
        // The handlers hold the view found now, so a digit view assigned later hears nothing until
        // Subscribe runs again.
        if (_digitEmojiSingle) {
            _singleDigit = _emojiPopupEventsReceiver->SubscribeSingleDigitEmojiValueSet(
                [view = _digitEmojiSingle](std::uint8_t digit) { view->SetDigit(digit); });
        }
        if (_digitEmojiDouble) {
            _doubleDigit = _emojiPopupEventsReceiver->SubscribeDoubleDigitEmojiValueSet(
                [view = _digitEmojiDouble](std::uint8_t first, std::uint8_t second) {
                    view->SetDigits(first, second);
                });
        }
    }
}

void EmojiPopupContainerView::Unsubscribe() {
    _showEmojiPopup.Reset();
    _singleDigit.Reset();
    _doubleDigit.Reset();
}

void EmojiPopupContainerView::SetMaxWidth(float width) {
    // The casts give the braced list a single element type; without them it would mix three
    // pointer types and not compile.
    for (EmojiPopupViewBase* view :
         {_rowToRowMatchPopup, _diagonalMatchPopup, _highscorePopup, _stageClearPopup, _longMatchPopup,
          _rowClearPopup, _addPopup, _noMovesPopup, _noPairsHintPopup,
          static_cast<EmojiPopupViewBase*>(_digitEmojiSingle),
          static_cast<EmojiPopupViewBase*>(_digitEmojiDouble)}) {
        if (view) {
            view->SetMaxWidth(width);
        }
    }
}

void EmojiPopupContainerView::Start() {
    const float width = gameObject()->rectTransform()->rect().width;
    // An area with no width yet sets no limit, since 0 would squeeze the bubbles away. A width of
    // 300 gives 270.
    if (width > 0) {
        SetMaxWidth(0.9f * width);
    }
}

int EmojiPopupContainerView::Priority(EmojiPopupKind kind) {
    return kind == EmojiPopupKind::ExtraChallengeComplete ? -1 : static_cast<int>(kind);
}

std::optional<EmojiPopupKind> EmojiPopupContainerView::NextToShow() const {
    return _nextToShow ? std::optional(_nextToShow->Kind) : std::nullopt;
}

void EmojiPopupContainerView::SchedulePopup(EmojiPopupKind kind, std::string message,
                                            std::function<void()> callback, float delay) {
    // Equal priority is refused too, so the earlier request stays. With number 5 waiting, 7 and
    // another 5 are dropped, while 3 takes the place with its own message, callback and due time.
    if (_nextToShow && Priority(kind) >= Priority(_nextToShow->Kind)) {
        return;
    }
    _nextToShow = Request{kind, std::move(message), std::move(callback),
                          static_cast<double>(Engine::Time::time()) + delay};
}

void EmojiPopupContainerView::Update() {
    if (_shown || !_nextToShow || _nextToShow->DueTime > static_cast<double>(Engine::Time::time())) {
        return;
    }
    // The waiting place is emptied before firing, because a kind without a view runs its callback
    // at once, and a request scheduled from there must not be wiped afterwards.
    Request request = std::move(*_nextToShow);
    _nextToShow.reset();
    FirePopup(request.Kind, request.Message, std::move(request.Callback));
}

EmojiPopupViewBase* EmojiPopupContainerView::ViewOf(EmojiPopupKind kind) const {
    switch (kind) {
    case EmojiPopupKind::StageClear:
        return _stageClearPopup;
    case EmojiPopupKind::DigitsCompletedSingle:
        return _digitEmojiSingle;
    case EmojiPopupKind::DigitsCompletedDouble:
        return _digitEmojiDouble;
    // The bet's goal has no view of its own and borrows the high score one.
    case EmojiPopupKind::HighScore:
    case EmojiPopupKind::ExtraChallengeComplete:
        return _highscorePopup;
    case EmojiPopupKind::RowClear:
        return _rowClearPopup;
    case EmojiPopupKind::DiagonalMatch:
        return _diagonalMatchPopup;
    case EmojiPopupKind::RowToRow:
        return _rowToRowMatchPopup;
    case EmojiPopupKind::LongMatch:
        return _longMatchPopup;
    case EmojiPopupKind::Add:
        return _addPopup;
    case EmojiPopupKind::NoMoves:
        return _noMovesPopup;
    case EmojiPopupKind::NoPairsHint:
        return _noPairsHintPopup;
    }
    throw Base::ArgumentOutOfRangeException("kind");
}

void EmojiPopupContainerView::FirePopup(EmojiPopupKind kind, const std::string& message,
                                        std::function<void()> callback) {
    _shown = kind;
    EmojiPopupViewBase* view = ViewOf(kind);
    const char* key = kind == EmojiPopupKind::Add       ? _AddingTextKey
                      : kind == EmojiPopupKind::NoMoves ? _NoMovesTextKey
                                                        : "";
    // The caller's callback runs while _shown is still set, so a popup it schedules waits for a
    // later Update. The callback may also destroy the container, which is why the weak handle is
    // tested after it and not before.
    auto done = [self = std::weak_ptr(_self), callback = std::move(callback)] {
        if (callback) {
            callback();
        }
        if (const auto alive = self.lock()) {
            (*alive)->_shown.reset();
        }
    };
    // A kind without a view ends at once: its caller is still called back and _shown is freed, or
    // no later popup could play.
    if (!view) {
        done();
        return;
    }
    view->Play(message, key, std::move(done));
    if (_particles && (kind == EmojiPopupKind::StageClear || kind == EmojiPopupKind::HighScore ||
                       kind == EmojiPopupKind::NoPairsHint)) {
        // The template leaves the particle object off, so it is switched on before the burst is
        // played.
        _particles->gameObject()->SetActive(true);
        _particles->Play();
    }
}

} // namespace Corvane::Tallyrun::GameUi
