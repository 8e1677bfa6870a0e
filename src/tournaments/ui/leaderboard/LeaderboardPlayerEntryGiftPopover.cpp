/*
 * Runs the popover of a prize gift: its pictures, its layout, and one tween sequence that fades it
 * in, waits and fades it out. Show sets the medal flag first, because the layout and both
 * animations take their x position from it. Pictures come through callbacks, so an answer is
 * matched by request number for the medal and by ticket for the avatar, and a stale picture goes
 * back to the controller that gave it.
 */
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGiftPopover.h"

#include "avatars/ui/AvatarsContent.h"
#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/rewards/TournamentsAvatarTicket.h"
#include "tournaments/rewards/TournamentsAwardsController.h"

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
        // A copy is run because the popover's action is Hide, which calls Unsubscribe: clearing
        // _onClick would destroy the function while it is still running.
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
        // The catcher itself can be among the hits, as an animated hide leaves the popover active.
        // Graphics without a Selectable are passed over, so the search reaches the control below
        // them.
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
    _avatarImage = parts.AvatarImage;
    _avatarImageParent = parts.AvatarImageParent;
    _avatarLoader = parts.AvatarLoader;
    _medalImage = parts.MedalImage;
    _medalImageParent = parts.MedalImageParent;
    _medalLoader = parts.MedalLoader;
    if (!_ticket) {
        _ticket = std::make_shared<TournamentsAvatarTicket>();
    }
}

void LeaderboardPlayerEntryGiftPopover::Initialize(TournamentsAvatarController* avatars,
                                                   TournamentsAwardsController* awards) {
    // Pictures are released before the pointer changes, because they go back to the controller
    // that gave them. The same pointer again keeps them.
    if (avatars != _avatars) {
        ReleaseAvatar();
        _avatars = avatars;
    }
    if (awards != _awards) {
        ReleaseMedal();
        _awards = awards;
    }
}

void LeaderboardPlayerEntryGiftPopover::SetMedalLoaderState(bool state) {
    if (auto* loader = _medalLoader.Get()) {
        loader->SetActive(state);
    }
    if (auto* parent = _medalImageParent.Get()) {
        parent->SetActive(!state);
    }
}

void LeaderboardPlayerEntryGiftPopover::SetAvatarLoaderState(bool state) {
    if (auto* loader = _avatarLoader.Get()) {
        loader->SetActive(state);
    }
    if (auto* parent = _avatarImageParent.Get()) {
        parent->SetActive(!state);
    }
}

void LeaderboardPlayerEntryGiftPopover::SetMedalId(std::uint32_t medalId) {
    // The picture of the last show goes back before another is asked for.
    ReleaseMedal();
    SetMedalLoaderState(true);
    if (medalId == 0 || !_awards) {
        return;
    }
    // ReleaseMedal has already raised the number once, so from 4 it went to 5 and this request
    // gets 6. An answer carrying 6 is taken only while the number is still 6.
    const int request = ++_medalRequest;
    TournamentsAwardsController* awards = _awards;
    _awards->LoadMedalSprite(
        medalId,
        [this, alive = _alive, request, awards](const std::shared_ptr<Engine::Sprite>& sprite) {
            // The alive flag is shared and read first: once it is false, the rest of the test must
            // not touch this object. An unwanted picture goes back through the captured
            // controller, since _awards may have changed. A null picture leaves the loader
            // showing.
            if (!*alive || request != _medalRequest || !sprite) {
                if (sprite) {
                    awards->UnloadMedalSprite(sprite);
                }
                return;
            }
            _medalSprite = sprite;
            if (auto* image = _medalImage.Get()) {
                image->SetSprite(sprite);
            }
            SetMedalLoaderState(false);
        },
        nullptr);
}

void LeaderboardPlayerEntryGiftPopover::ReleaseMedal() {
    // Raised even when no picture is held, as this is what cancels a request still out.
    ++_medalRequest;
    if (_medalSprite && _awards) {
        _awards->UnloadMedalSprite(_medalSprite);
    }
    _medalSprite.reset();
    if (auto* image = _medalImage.Get()) {
        image->SetSprite(nullptr);
    }
}

void LeaderboardPlayerEntryGiftPopover::SetAvatarId(std::uint32_t avatarId) {
    // A picture already on show is kept when the same id comes again. An id still loading does not
    // match here, so it is asked for again under a new ticket.
    if (_avatarSprite && avatarId == _shownAvatarId) {
        return;
    }
    ReleaseAvatar();
    SetAvatarLoaderState(true);
    if (avatarId == 0 || !_avatars) {
        return;
    }
    TournamentsAvatarController* avatars = _avatars;
    _avatars->LoadAvatar(
        avatarId,
        [this, alive = _alive, avatars, avatarId,
         ticket = _ticket](const Corvane::Avatars::AvatarSpritePtr& sprite) {
            // ReleaseAvatar replaces the ticket, so a different pointer marks an answer to an
            // older request, and a held _avatarSprite turns down a second answer to the same one.
            // The captured ticket stays alive for the give-back.
            if (!*alive || ticket != _ticket || _avatarSprite || !sprite) {
                if (sprite) {
                    avatars->UnloadAvatarSprite(avatarId, ticket.get(), sprite);
                }
                return;
            }
            _avatarSprite = sprite;
            _shownAvatarId = avatarId;
            if (auto* image = _avatarImage.Get()) {
                image->SetSprite(Corvane::Avatars::EngineSprite(sprite));
            }
            SetAvatarLoaderState(false);
        },
        _ticket.get(), nullptr);
}

void LeaderboardPlayerEntryGiftPopover::ReleaseAvatar() {
    // The unload needs the id and ticket of the load, so it comes before both are reset.
    if (_avatarSprite && _avatars) {
        _avatars->UnloadAvatarSprite(_shownAvatarId, _ticket.get(), _avatarSprite);
    }
    _avatarSprite.reset();
    _shownAvatarId = 0;
    if (auto* image = _avatarImage.Get()) {
        image->SetSprite(nullptr);
    }
    // A ticket per picture, as the gift's: a late answer is given back.
    if (_ticket) {
        _ticket->Destroyed = true;
    }
    _ticket = std::make_shared<TournamentsAvatarTicket>();
}

void LeaderboardPlayerEntryGiftPopover::OnHide() {
    ReleaseAvatar();
    SetAvatarLoaderState(true);
}

float LeaderboardPlayerEntryGiftPopover::GetPositionX() const {
    return _hasMedal ? PopupPositionXWithMedal : PopupPositionXWithoutMedal;
}

void LeaderboardPlayerEntryGiftPopover::Show(std::uint32_t medalId, std::uint32_t avatarId) {
    _hasMedal = medalId != 0;
    _avatarId = avatarId;
    gameObject()->SetActive(true);
    SetMedalId(medalId);
    SetAvatarId(avatarId);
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
            // The handle is emptied first, so that PlayHide's Kill does not act on the sequence
            // that is just completing.
            _sequence = {};
            PlayHide();
        });
    }
    if (auto* close = _closeButton.Get()) {
        close->Subscribe([this] { Hide(true); });
    }
}

// With the default paddings, an avatar 60 wide and no medal give 60 + 2 * 12 = 84. A medal 40 wide
// makes the content 60 + 12 + 40 = 112 and the panel 112 + 2 * 15 = 142.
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
    // The x is set at once to the value both tweens aim for, so the panel only moves up or down.
    // With the default height a full hide leaves it at 64.1 - 8 = 56.1, and the next Show raises
    // it from there.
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
    // The catcher is disarmed first, so a second tap during the fade does not start the hide
    // again.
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
    ReleaseMedal();
    ReleaseAvatar();
    *_alive = false;
    // ReleaseAvatar has just made a new ticket, so that one is marked as well. For the same reason
    // it is not null here, even if Setup never ran.
    _ticket->Destroyed = true;
}

} // namespace Corvane::Tallyrun::Tournaments::UI
