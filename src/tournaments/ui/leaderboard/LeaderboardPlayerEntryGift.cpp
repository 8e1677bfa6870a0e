#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGift.h"

#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGiftPopover.h"

namespace Corvane::Tallyrun::Tournaments::UI {

void LeaderboardPlayerEntryGift::DescribeCopy(Engine::CopyDescription<LeaderboardPlayerEntryGift>& d) {
    d.Base<Engine::Behaviour>();
}

void LeaderboardPlayerEntryGift::Setup(const Parts& parts) {
    _button = parts.Button;
    _group = parts.Group;
    _popover = parts.Popover;
}

void LeaderboardPlayerEntryGift::SetState(bool state) {
    gameObject()->SetActive(state);
    if (auto* popover = _popover.Get()) {
        popover->Hide(false);
    }
    _clicked = {};
    if (auto* button = _button.Get(); button && state) {
        _clicked = button->onClick().Subscribe([this] { ShowPopover(); });
    }
}

void LeaderboardPlayerEntryGift::SetAlpha(float alpha) {
    if (auto* group = _group.Get()) {
        group->SetAlpha(alpha);
    }
}

void LeaderboardPlayerEntryGift::ShowPopover() {
    if (_hidePopovers) {
        _hidePopovers();
    }
    if (auto* popover = _popover.Get()) {
        popover->Show(_medalId, _avatarId);
    }
}

void LeaderboardPlayerEntryGift::HidePopover() {
    auto* popover = _popover.Get();
    // Only an open popover has a hide to play.
    if (popover && popover->gameObject()->activeSelf()) {
        popover->Hide(true);
    }
}

bool LeaderboardPlayerEntryGift::IsActive() const { return gameObject()->activeSelf(); }

} // namespace Corvane::Tallyrun::Tournaments::UI
