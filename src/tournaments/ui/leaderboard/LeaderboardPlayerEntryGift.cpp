#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGift.h"

#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "tournaments/ui/TournamentsCurves.h"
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

void LeaderboardPlayerEntryGift::AppendGiftStateAnimation(bool newState, bool fromZeroFade,
                                                          Engine::Sequence& sequence,
                                                          std::function<void()> afterSetActive) {
    auto* group = _group.Get();
    auto* rect = rectTransform();
    if (fromZeroFade) {
        SetAlpha(0);
        rect->SetLocalScale({0.8f, 0.8f, 0.8f});
    }
    Engine::Handle<Engine::GameObject> self = gameObject();
    if (newState) {
        sequence.AppendCallback([self] {
            if (auto* go = self.Get()) {
                go->SetActive(true);
            }
        });
        sequence.AppendCallback([after = std::move(afterSetActive)] {
            if (after) {
                after();
            }
        });
    }
    const auto curve = TournamentsCurves::DefaultAnimationCurve();
    if (group) {
        sequence.Append(Engine::Tweens::Alpha(group, newState ? 1.0f : 0.0f, 0.3f));
    }
    sequence.SetEase(curve);
    sequence.Join(Engine::Tweens::LocalScale(rect, newState ? 1.0f : 0.8f, 0.3f).SetEase(curve));
    if (!newState) {
        Engine::Handle<Engine::RectTransform> target = rect;
        sequence.AppendCallback([self, target] {
            if (auto* go = self.Get()) {
                go->SetActive(false);
            }
            if (auto* r = target.Get()) {
                r->SetLocalScale({1, 1, 1});
            }
        });
    }
}

void LeaderboardPlayerEntryGift::AppendGiftScaleAnimation(Engine::Sequence& sequence) {
    auto* rect = rectTransform();
    rect->SetLocalScale({0.5f, 0.5f, 0.5f});
    sequence.Append(
        Engine::Tweens::LocalScale(rect, 1.0f, 0.3f).SetEase(TournamentsCurves::FlyGiftScaleChangeCurve()));
}

Engine::Vector3 LeaderboardPlayerEntryGift::GetGiftPosition() const {
    const auto* rect = rectTransform();
    const auto r = rect->rect();
    return rect->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}

bool LeaderboardPlayerEntryGift::IsActive() const {
    return gameObject()->activeSelf();
}

} // namespace Corvane::Tallyrun::Tournaments::UI
