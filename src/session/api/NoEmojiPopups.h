/*
 * Implements the popup controller without state or drawing, so a game screen can make its usual
 * calls in any order.
 */
#pragma once

#include "session/api/IEmojiPopupController.h"

namespace Corvane::Tallyrun::GameUi {

// No emoji popups: none is shown, and a popup's run ends at once.
class NoEmojiPopups final : public IEmojiPopupController {
public:
    std::optional<std::function<Core::Tasks::Task<>()>> RunOnMatchEmoji(const Gameplay::MatchInfo&,
                                                                        std::optional<EmojiMatchScores>,
                                                                        const std::function<bool()>&,
                                                                        bool) override {
        // No task is made to queue; `scores` is never looked at, so absent ones go unreported
        // here.
        return std::nullopt;
    }
    // Already completed, so awaiting it does not hold the caller up.
    Core::Tasks::Task<> RunOnAddEmoji() override { return Core::Tasks::CompletedTask(); }
    // Counts nothing as shown, even with `markShown` true.
    void ForceShowEmojiPopup(EmojiPopupKind, bool, std::optional<std::string>) override {}
};

} // namespace Corvane::Tallyrun::GameUi
