#pragma once

#include "session/api/IEmojiDataProvider.h"
#include "ui/runtime/BitMask.h"

#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
}
namespace Corvane::Tallyrun::Queue {
class VaneQueueManager;
}

namespace Corvane::Tallyrun::GameUi {

// Which emoji popups are switched on, which were already shown in this
// stage and which the advert logic wants shown at the next chance. One for
// the process; main thread only. The enabled kinds are read from the remote
// switches once, at first use, so a change takes effect at the next start;
// "show_emojis_once" is read at every test.
class EmojiDataProvider final : public IEmojiDataProvider {
public:
    // Both are required (ArgumentNullException naming the missing one).
    EmojiDataProvider(std::shared_ptr<const Economy::ExtendedParamsProvider> extendedParamsProvider,
                      std::shared_ptr<Queue::VaneQueueManager> queueManager);

    bool UseEmojiPopup(EmojiPopupKind kind) const override;
    void ForceEmojiOnce(EmojiPopupKind kind) override { _emojiForcedMask.Set(Bit(kind)); }
    // False while the game screen's queue holds a task (forced bits kept) or
    // the kind is off; else a forced bit is consumed and answers true; else
    // true unless the kind was shown in this stage under "show_emojis_once".
    bool WillEmojiPopupBeShown(EmojiPopupKind kind) override;
    // As above, but only a forced bit answers true.
    bool WillEmojiPopupBeShownForced(EmojiPopupKind kind) override;
    void WriteToMask(EmojiPopupKind kind) override { _shownMask.Set(Bit(kind)); }
    // Forgets the shown kinds; forced bits stay.
    void ResetMask() override { _shownMask.Reset(); }

    // "hint_emotion_enabled" is 1.
    bool IsNewHintEmotionsEnabled() const;
    // "show_emojis_once".
    bool UseEmojisOnce() const;
    // Clears the kind's forced bit; whether it was set.
    bool TryConsumeForcedEmoji(EmojiPopupKind kind);

private:
    static int Bit(EmojiPopupKind kind) { return static_cast<int>(kind); }
    Utils::BitMask16 EnabledMask() const;
    bool QueueIsBusy() const;

    std::shared_ptr<const Economy::ExtendedParamsProvider> _extendedParamsProvider;
    std::shared_ptr<Queue::VaneQueueManager> _queueManager;
    mutable std::optional<Utils::BitMask16> _emojiEnabledMask;
    Utils::BitMask16 _emojiForcedMask;
    Utils::BitMask16 _shownMask;
};

} // namespace Corvane::Tallyrun::GameUi
