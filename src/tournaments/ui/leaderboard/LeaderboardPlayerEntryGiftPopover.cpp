#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGiftPopover.h"

#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"

namespace Corvane::Tallyrun::Tournaments::UI {

void TournamentsLeaderboardsModalWindowCloseButtonTag::DescribeCopy(
    Engine::CopyDescription<TournamentsLeaderboardsModalWindowCloseButtonTag>& d) {
    d.Base<Engine::Behaviour>();
}

void LeaderboardPlayerEntryGiftPopoverCloseButton::DescribeCopy(
    Engine::CopyDescription<LeaderboardPlayerEntryGiftPopoverCloseButton>& d) {
    d.Base<Engine::Behaviour>();
}

void LeaderboardPlayerEntryGiftPopoverCloseButton::OnPointerDown(Engine::PointerEventData& e) {
    if (_onClick) {
        auto action = _onClick;
        action();
    }
    auto* host = Engine::Gamehost::CurrentOrNull();
    if (!host) {
        return;
    }
    // Only the topmost control under the finger: stacked controls would
    // otherwise all fire for one tap.
    for (Engine::GameObject* hit : host->eventSystem().RaycastAll(e.position)) {
        if (!hit || hit == gameObject() || !hit->GetComponent<Engine::Selectable>()) {
            continue;
        }
        if (hit->GetComponent<TournamentsLeaderboardsModalWindowCloseButtonTag>()) {
            return;
        }
        for (const auto& component : hit->components()) {
            if (auto* clicked = dynamic_cast<Engine::IPointerClickHandler*>(component.get())) {
                clicked->OnPointerClick(e);
            }
        }
        return;
    }
}

void LeaderboardPlayerEntryGiftPopover::DescribeCopy(
    Engine::CopyDescription<LeaderboardPlayerEntryGiftPopover>& d) {
    d.Base<Engine::Behaviour>();
}

void LeaderboardPlayerEntryGiftPopover::Setup(const Parts& parts) {
    _rect = parts.Rect;
    _group = parts.Group;
    _arrow = parts.Arrow;
    _avatar = parts.Avatar;
    _medal = parts.Medal;
    _closeButton = parts.CloseButton;
}

float LeaderboardPlayerEntryGiftPopover::GetPositionX() const {
    return _hasMedal ? PopupPositionXWithMedal : PopupPositionXWithoutMedal;
}

void LeaderboardPlayerEntryGiftPopover::Show(std::uint32_t medalId, std::uint32_t avatarId) {
    _hasMedal = medalId != 0;
    _avatarId = avatarId;
    gameObject()->SetActive(true);
    ConfigureLayout();
    _sequence.Kill();
    auto* rect = _rect.Get();
    auto* group = _group.Get();
    if (rect && group) {
        _sequence = Engine::Tweens::NewSequence();
        _sequence.Append(Engine::Tweens::Alpha(group, 1, AnimationDuration).SetEase(Engine::Ease::OutBack));
        _sequence.Join(
            Engine::Tweens::AnchoredPosition(rect, {GetPositionX(), PopupPositionY}, AnimationDuration)
                .SetEase(_curve));
        _sequence.AppendInterval(ShowDuration);
        _sequence.SetLink(gameObject()).OnComplete([this] {
            _sequence = {};
            PlayHide();
        });
    }
    if (auto* close = _closeButton.Get()) {
        close->Subscribe([this] { Hide(true); });
    }
}

void LeaderboardPlayerEntryGiftPopover::ConfigureLayout() {
    auto* rect = _rect.Get();
    if (!rect) {
        return;
    }
    const auto* avatar = _avatar.Get();
    float content = avatar ? avatar->rect().width : 0;
    float margin = PaddingAvatar;
    auto* medal = _medal.Get();
    if (_hasMedal) {
        content += PaddingAvatar + (medal ? medal->rect().width : 0);
        margin = PaddingMedal;
    }
    if (medal) {
        medal->gameObject()->SetActive(_hasMedal);
    }
    rect->SetSizeDelta({content + 2 * margin, rect->sizeDelta().y});
    if (auto* arrow = _arrow.Get()) {
        arrow->SetAnchoredPosition(
            {_hasMedal ? ArrowPositionXWithMedal : ArrowPositionXWithoutMedal, arrow->anchoredPosition().y});
    }
    rect->SetAnchoredPosition({GetPositionX(), rect->anchoredPosition().y});
}

void LeaderboardPlayerEntryGiftPopover::PlayHide() {
    _sequence.Kill();
    auto* rect = _rect.Get();
    auto* group = _group.Get();
    if (!rect || !group) {
        gameObject()->SetActive(false);
        return;
    }
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(Engine::Tweens::Alpha(group, 0, AnimationDuration).SetEase(Engine::Ease::OutCubic));
    _sequence.Join(Engine::Tweens::AnchoredPosition(
                       rect, {GetPositionX(), PopupPositionY - AnimationDistance}, AnimationDuration)
                       .SetEase(_curve));
    _sequence.SetLink(gameObject()).OnComplete([this] {
        _sequence = {};
        gameObject()->SetActive(false);
    });
}

void LeaderboardPlayerEntryGiftPopover::Hide(bool animated) {
    if (auto* close = _closeButton.Get()) {
        close->Unsubscribe();
    }
    if (animated) {
        PlayHide();
        return;
    }
    // Stops the show as well, so that no late hide replays.
    _sequence.Kill();
    _sequence = {};
    gameObject()->SetActive(false);
}

void LeaderboardPlayerEntryGiftPopover::OnDestroy() {
    _sequence.Kill();
}

} // namespace Corvane::Tallyrun::Tournaments::UI
