#pragma once

#include "session/api/EmojiPopupKind.h"

namespace Corvane::Tallyrun::GameUi {

class IEmojiDataProvider {
public:
    virtual ~IEmojiDataProvider() = default;

    // Whether a popup of the kind would be shown now; a forced-once flag of
    // the kind is consumed by the call.
    virtual bool WillEmojiPopupBeShown(EmojiPopupKind kind) = 0;
    // Whether a forced-once flag of the kind is due now; the flag is consumed.
    virtual bool WillEmojiPopupBeShownForced(EmojiPopupKind kind) {
        (void)kind;
        return false;
    }
    // Marks the kind to be shown once, at its next chance.
    virtual void ForceEmojiOnce(EmojiPopupKind kind) = 0;
    // Counts the kind as shown in this stage.
    virtual void WriteToMask(EmojiPopupKind kind) { (void)kind; }
    // Forgets which kinds were shown once in this stage.
    virtual void ResetMask() = 0;
    // Whether the game shows the popup of that kind at all.
    virtual bool UseEmojiPopup(EmojiPopupKind kind) const = 0;
};

} // namespace Corvane::Tallyrun::GameUi
