#pragma once

#include "session/api/IEmojiDataProvider.h"

namespace Corvane::Tallyrun::GameUi {

// No emoji popups: none is used or will be shown.
class NoEmojiData final : public IEmojiDataProvider {
public:
    bool WillEmojiPopupBeShown(EmojiPopupKind) override { return false; }
    void ForceEmojiOnce(EmojiPopupKind) override {}
    void ResetMask() override {}
    bool UseEmojiPopup(EmojiPopupKind) const override { return false; }
};

} // namespace Corvane::Tallyrun::GameUi
