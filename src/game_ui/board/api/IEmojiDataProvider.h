#pragma once

#include "game_ui/board/api/EmojiPopupKind.h"

namespace Corvane::Tallyrun::GameUi {

class IEmojiDataProvider {
public:
    virtual ~IEmojiDataProvider() = default;

    // Whether a popup of the kind would be shown now; a forced-once flag of
    // the kind is consumed by the call.
    virtual bool WillEmojiPopupBeShown(EmojiPopupKind kind) = 0;
};

} // namespace Corvane::Tallyrun::GameUi
