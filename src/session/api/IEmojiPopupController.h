#pragma once

#include "board/model/MatchInfo.h"
#include "core/tasks/Task.h"
#include "session/api/EmojiMatchScores.h"
#include "session/api/EmojiPopupKind.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::GameUi {

// The game screen's emoji popups that follow the player's moves.
class IEmojiPopupController {
public:
    virtual ~IEmojiPopupController() = default;

    // The popup a match earns, if any: its animation, to run in the game
    // screen's queue, or none when the match earns no popup. The popup has
    // started when this returns; the task ends when it has played or after
    // 2 s. Absent `scores` is reported and earns none. `isGameFinished`
    // answers whether the game is ending.
    virtual std::optional<std::function<Core::Tasks::Task<>()>>
    RunOnMatchEmoji(const Gameplay::MatchInfo& matchInfo, std::optional<EmojiMatchScores> scores,
                    const std::function<bool()>& isGameFinished, bool isMatchPlacement) = 0;
    // The popup of the add button; completes when it has played.
    virtual Core::Tasks::Task<> RunOnAddEmoji() = 0;
    // Shows the popup at once; `markShown` counts it as shown in the stage.
    virtual void ForceShowEmojiPopup(EmojiPopupKind kind, bool markShown,
                                     std::optional<std::string> message) = 0;
};

} // namespace Corvane::Tallyrun::GameUi
