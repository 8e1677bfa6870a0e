/*
 * Answers whether an emoji popup of a given kind may be shown, from three bit masks indexed by the
 * kind's number: enabled, forced and already shown. The two Will methods test the queue and the
 * enabled mask first and only then use up a forced bit. They change state, so a caller should ask
 * only when it will act on the answer.
 */
#include "game_ui/board/emoji/EmojiDataProvider.h"

#include "base/Exceptions.h"
#include "core/api/QueueConstants.h"
#include "core/async/VaneQueueManager.h"
#include "economy/params/ExtendedParamsProvider.h"

namespace Corvane::Tallyrun::GameUi {

EmojiDataProvider::EmojiDataProvider(
    std::shared_ptr<const Economy::ExtendedParamsProvider> extendedParamsProvider,
    std::shared_ptr<Queue::VaneQueueManager> queueManager)
    : _extendedParamsProvider(std::move(extendedParamsProvider)), _queueManager(std::move(queueManager)) {
    if (!_extendedParamsProvider) {
        throw Base::ArgumentNullException("extendedParamsProvider");
    }
    if (!_queueManager) {
        throw Base::ArgumentNullException("queueManager");
    }
}

// The mask is filled in a local and stored when complete, so a read that throws leaves the cache
// empty and the next call starts again.
Utils::BitMask16 EmojiDataProvider::EnabledMask() const {
    if (!_emojiEnabledMask) {
        const auto& params = *_extendedParamsProvider;
        Utils::BitMask16 mask;
        const auto setIf = [&mask](bool on, EmojiPopupKind kind) {
            if (on) {
                mask.Set(Bit(kind));
            }
        };
        setIf(params.GetStageClearEmojiEnabled(), EmojiPopupKind::StageClear);
        // One switch rules both digit kinds.
        const bool digits = params.GetDigitEmojiEnabled();
        setIf(digits, EmojiPopupKind::DigitsCompletedSingle);
        setIf(digits, EmojiPopupKind::DigitsCompletedDouble);
        setIf(params.GetHighScoreEmojiEnabled(), EmojiPopupKind::HighScore);
        setIf(params.GetRowClearEmojiEnabled(), EmojiPopupKind::RowClear);
        setIf(params.GetDiagonalMatchEmojiEnabled(), EmojiPopupKind::DiagonalMatch);
        setIf(params.GetRowToRowEmojiEnabled(), EmojiPopupKind::RowToRow);
        setIf(params.GetLongMatchEmojiEnabled(), EmojiPopupKind::LongMatch);
        setIf(params.GetAddEmojiEnabled(), EmojiPopupKind::Add);
        setIf(true, EmojiPopupKind::NoMoves);
        setIf(true, EmojiPopupKind::ExtraChallengeComplete);
        setIf(IsNewHintEmotionsEnabled(), EmojiPopupKind::NoPairsHint);
        _emojiEnabledMask = mask;
    }
    return *_emojiEnabledMask;
}

bool EmojiDataProvider::UseEmojiPopup(EmojiPopupKind kind) const {
    return EnabledMask().Get(Bit(kind));
}

bool EmojiDataProvider::QueueIsBusy() const {
    return _queueManager->GetQueue(Queue::Constants::GameScreenWidgetsQueue).Count() > 0;
}

// A true answer from a forced bit holds for one call. Say the kind is forced, was already shown
// and popups come once per stage: the first call gives true, the second false.
bool EmojiDataProvider::WillEmojiPopupBeShown(EmojiPopupKind kind) {
    if (QueueIsBusy() || !UseEmojiPopup(kind)) {
        return false;
    }
    if (TryConsumeForcedEmoji(kind)) {
        return true;
    }
    return !UseEmojisOnce() || !_shownMask.Get(Bit(kind));
}

bool EmojiDataProvider::WillEmojiPopupBeShownForced(EmojiPopupKind kind) {
    if (QueueIsBusy() || !UseEmojiPopup(kind)) {
        return false;
    }
    return TryConsumeForcedEmoji(kind);
}

// Any value but 1 counts as off. The enabled mask keeps the answer it got when it was built, while
// this method asks the provider again at each call.
bool EmojiDataProvider::IsNewHintEmotionsEnabled() const {
    return _extendedParamsProvider->ReadInt(Economy::Param::HintEmotionEnabled) == 1;
}

bool EmojiDataProvider::UseEmojisOnce() const {
    return _extendedParamsProvider->GetIsEmojiPopupShownOnce();
}

bool EmojiDataProvider::TryConsumeForcedEmoji(EmojiPopupKind kind) {
    const bool wasSet = _emojiForcedMask.Get(Bit(kind));
    _emojiForcedMask.Clear(Bit(kind));
    return wasSet;
}

} // namespace Corvane::Tallyrun::GameUi
