#pragma once

#include "core/tasks/Task.h"
#include "session/api/IEmojiDataProvider.h"
#include "session/api/IEmojiPopupController.h"

#include <vector>

namespace Corvane::Fakes {

// The game screen's emoji popups without a screen: every popup is in use,
// none earns an animation, and what was forced or shown is kept.
class FakeEmojiPopups final : public Tallyrun::GameUi::IEmojiDataProvider,
                              public Tallyrun::GameUi::IEmojiPopupController {
public:
    using Kind = Tallyrun::GameUi::EmojiPopupKind;
    std::vector<Kind> Forced;
    std::vector<Kind> Shown;
    int Resets = 0;

    bool WillEmojiPopupBeShown(Kind) override { return false; }
    void ForceEmojiOnce(Kind kind) override { Forced.push_back(kind); }
    void ResetMask() override { ++Resets; }
    bool UseEmojiPopup(Kind) const override { return true; }

    std::optional<std::function<Core::Tasks::Task<>()>>
    RunOnMatchEmoji(const Tallyrun::Gameplay::MatchInfo&, std::optional<Tallyrun::GameUi::EmojiMatchScores>,
                    const std::function<bool()>&, bool) override {
        return std::nullopt;
    }
    Core::Tasks::Task<> RunOnAddEmoji() override { return Core::Tasks::CompletedTask(); }
    void ForceShowEmojiPopup(Kind kind, bool, std::optional<std::string>) override { Shown.push_back(kind); }
};

} // namespace Corvane::Fakes
