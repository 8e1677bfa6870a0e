/*
 * Runs the gift on the player's leaderboard row: it loads an avatar picture, shows a loader until
 * it arrives, opens a popover on a click, and adds its own fades and scalings to a caller's
 * sequence. Setup supplies the parts, Initialize the controller, and SetAvatarId then starts the
 * load. Answers may come late, so each picture is requested under a ticket, and an answer is shown
 * only if its ticket is still the current one. ReleaseAvatarSprite is the one place where a
 * picture is given back and the ticket replaced.
 */
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGift.h"

#include "avatars/ui/AvatarsContent.h"
#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/rewards/TournamentsAvatarTicket.h"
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
    _avatarImage = parts.AvatarImage;
    _avatarImageContainer = parts.AvatarImageContainer;
    _loader = parts.Loader;
    // A repeated Setup keeps the ticket, so a load already under way stays valid.
    if (!_ticket) {
        _ticket = std::make_shared<TournamentsAvatarTicket>();
    }
}

void LeaderboardPlayerEntryGift::Initialize(std::function<void()> hidePopovers,
                                            TournamentsAvatarController* avatars,
                                            TournamentsAwardsController* awards) {
    _hidePopovers = std::move(hidePopovers);
    if (avatars != _avatars) {
        // Must run before the pointer changes, because the picture has to go back to the
        // controller that supplied it.
        ReleaseAvatarSprite();
        _avatars = avatars;
    }
    if (auto* popover = _popover.Get()) {
        popover->Initialize(avatars, awards);
    }
    SetLoaderState(!_avatarSprite);
}

void LeaderboardPlayerEntryGift::SetLoaderState(bool state) {
    if (auto* loader = _loader.Get()) {
        loader->SetActive(state);
    }
    if (auto* container = _avatarImageContainer.Get()) {
        container->SetActive(!state);
    }
}

void LeaderboardPlayerEntryGift::SetAvatarId(std::uint32_t avatarId) {
    // The same id without a picture is not skipped: it drops the pending request and asks again.
    if (avatarId == _avatarId && _avatarSprite) {
        return;
    }
    ReleaseAvatarSprite();
    _avatarId = avatarId;
    SetLoaderState(true);
    // The failure may be reported after this gift is gone, hence the handle in place of `this`.
    RequestAvatar([self = Engine::Handle<LeaderboardPlayerEntryGift>(this)] {
        if (auto* gift = self.Get()) {
            gift->StartRetryAvatarLoad();
        }
    });
}

void LeaderboardPlayerEntryGift::RequestAvatar(std::function<void()> onFailure) {
    // Returns without calling onFailure, so no retry starts either. An id set before Initialize
    // has supplied a controller leaves the loader showing until SetAvatarId is called again.
    if (!_avatars || _avatarId == 0) {
        return;
    }
    const std::uint32_t id = _avatarId;
    TournamentsAvatarController* avatars = _avatars;
    // The callback shares ownership of the ticket, which keeps the raw pointer passed below valid
    // while the callback exists. It also means a newer ticket cannot reuse the address, so
    // comparing the two is reliable.
    _avatars->LoadAvatar(
        id,
        [self = Engine::Handle<LeaderboardPlayerEntryGift>(this), id, avatars,
         ticket = _ticket](const Corvane::Avatars::AvatarSpritePtr& sprite) {
            LeaderboardPlayerEntryGift* gift = self.Get();
            if (!gift || gift->_ticket != ticket || gift->_avatarSprite) {
                // Meant for another id, or a second answer: nobody shows it.
                avatars->UnloadAvatarSprite(id, ticket.get(), sprite);
                return;
            }
            gift->TrySetAvatarSprite(sprite);
        },
        _ticket.get(), std::move(onFailure));
}

bool LeaderboardPlayerEntryGift::TrySetAvatarSprite(const Corvane::Avatars::AvatarSpritePtr& sprite) {
    if (!sprite) {
        // An empty answer changes nothing: the loader stays, and a running retry goes on.
        return false;
    }
    _avatarSprite = sprite;
    if (auto* image = _avatarImage.Get()) {
        image->SetSprite(Corvane::Avatars::EngineSprite(sprite));
    }
    SetLoaderState(false);
    return true;
}

void LeaderboardPlayerEntryGift::StartRetryAvatarLoad() {
    // Stops the earlier loop first so that two never run side by side. While the object is
    // inactive in the hierarchy, no new loop is started.
    if (_retry.IsRunning()) {
        StopCoroutine(_retry);
    }
    _retry = {};
    if (gameObject()->activeInHierarchy()) {
        _retry = StartCoroutine(RetryAvatarLoad());
    }
}

Engine::Routine LeaderboardPlayerEntryGift::RetryAvatarLoad() {
    // Waits before each request, since the loop starts after a failure. The id is read anew on
    // every pass, so a changed avatar is picked up, and the loop ends once a picture is set.
    while (!_avatarSprite) {
        co_yield Engine::WaitForSeconds{AvatarRetryDelay};
        // No failure callback here: it would restart this coroutine from within its own attempt,
        // and the loop already tries again.
        RequestAvatar(nullptr);
    }
}

std::shared_ptr<Engine::Sprite> LeaderboardPlayerEntryGift::GetAvatarSprite() const {
    const auto* image = _avatarImage.Get();
    return image ? image->sharedSprite() : nullptr;
}

void LeaderboardPlayerEntryGift::ReleaseAvatarSprite() {
    if (_avatarSprite && _avatars) {
        // Uses the ticket the picture was requested under, so this has to come before the ticket
        // is replaced below.
        _avatars->UnloadAvatarSprite(_avatarId, _ticket.get(), _avatarSprite);
    }
    _avatarSprite.reset();
    if (auto* image = _avatarImage.Get()) {
        image->SetSprite(nullptr);
    }
    // Each picture asked for under a ticket of its own: an answer still out
    // finds its ticket gone and the controller gives it back, and it never
    // displaces the next picture's place in the controller's books.
    if (_ticket) {
        _ticket->Destroyed = true;
    }
    _ticket = std::make_shared<TournamentsAvatarTicket>();
}

void LeaderboardPlayerEntryGift::OnHide() {
    SetLoaderState(!_avatarSprite);
    if (auto* popover = _popover.Get()) {
        popover->OnHide();
    }
}

void LeaderboardPlayerEntryGift::OnDestroy() {
    ReleaseAvatarSprite();
    // The release above has just created a fresh ticket; this marks that one as destroyed too.
    _ticket->Destroyed = true;
}

void LeaderboardPlayerEntryGift::SetState(bool state) {
    gameObject()->SetActive(state);
    if (auto* popover = _popover.Get()) {
        popover->Hide(false);
    }
    // Drops the previous subscription first, so repeated calls with true do not make one click
    // open the popover several times.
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
        // Runs before Show, since hiding afterwards could close the popover just opened.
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

// Adds a 0.3 second fade and scale to the sequence. Showing activates the object first, hiding
// deactivates it last, and afterSetActive is called only when showing.
void LeaderboardPlayerEntryGift::AppendGiftStateAnimation(bool newState, bool fromZeroFade,
                                                          Engine::Sequence& sequence,
                                                          std::function<void()> afterSetActive) {
    auto* group = _group.Get();
    auto* rect = rectTransform();
    if (fromZeroFade) {
        // Applied at once, not when the sequence reaches this step, so the gift is already
        // transparent and small while earlier steps play.
        SetAlpha(0);
        rect->SetLocalScale({0.8f, 0.8f, 0.8f});
    }
    // The sequence may outlive the gift, so its callbacks check handles.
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
                // Only the scale is restored after hiding. A faded group keeps alpha 0 until
                // SetAlpha or a showing animation raises it.
                r->SetLocalScale({1, 1, 1});
            }
        });
    }
}

void LeaderboardPlayerEntryGift::AppendGiftScaleAnimation(Engine::Sequence& sequence) {
    auto* rect = rectTransform();
    // Takes effect immediately, so the gift stays at half size until its turn in the sequence
    // comes.
    rect->SetLocalScale({0.5f, 0.5f, 0.5f});
    sequence.Append(
        Engine::Tweens::LocalScale(rect, 1.0f, 0.3f).SetEase(TournamentsCurves::FlyGiftScaleChangeCurve()));
}

Engine::Vector3 LeaderboardPlayerEntryGift::GetGiftPosition() const {
    const auto* rect = rectTransform();
    const auto r = rect->rect();
    // Takes the middle of the rectangle, not the pivot: with x = 0 and width 100 the local point
    // is 50, with x = -50 it is 0.
    return rect->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}

bool LeaderboardPlayerEntryGift::IsActive() const {
    // Reports the object's own flag, so it can be true under an inactive parent.
    return gameObject()->activeSelf();
}

} // namespace Corvane::Tallyrun::Tournaments::UI
