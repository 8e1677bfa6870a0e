#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "engine/tween/Tween.h"
#include "session/api/avatars/AvatarType.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Tournaments {
class TournamentsAvatarController;
class TournamentsAwardsController;
struct TournamentsAvatarTicket;
} // namespace Corvane::Tallyrun::Tournaments

namespace Corvane::Tallyrun::Tournaments::UI {

class LeaderboardPlayerEntryGiftPopover;

// The prize gift beside a winning row's score, with the prize avatar's
// picture: a tap opens its popover and closes every other one of the board.
class LeaderboardPlayerEntryGift : public Engine::Behaviour {
public:
    // A picture that could not be had is asked for again this often while
    // the gift is active, without a limit.
    static constexpr float AvatarRetryDelay = 5;

    struct Parts {
        Engine::Button* Button = nullptr;
        Engine::CanvasGroup* Group = nullptr;
        LeaderboardPlayerEntryGiftPopover* Popover = nullptr;
        // The prize avatar's picture, the holder shown once it is there and
        // the loader shown until then; any may be null.
        Engine::Image* AvatarImage = nullptr;
        Engine::GameObject* AvatarImageContainer = nullptr;
        Engine::GameObject* Loader = nullptr;
    };

    static void DescribeCopy(Engine::CopyDescription<LeaderboardPlayerEntryGift>& d);

    void Setup(const Parts& parts);
    // `hidePopovers` closes every popover of the board (may be empty). The
    // controllers give the gift's and its popover's pictures; null: none
    // shows. They outlive the gift.
    void Initialize(std::function<void()> hidePopovers, TournamentsAvatarController* avatars = nullptr,
                    TournamentsAwardsController* awards = nullptr);
    void SetState(bool state);
    // Asks for the prize avatar's picture (again for another id); the
    // loader shows until it comes.
    void SetAvatarId(std::uint32_t avatarId);
    std::uint32_t AvatarId() const { return _avatarId; }
    bool HasAvatarSprite() const { return _avatarSprite != nullptr; }
    std::shared_ptr<Engine::Sprite> GetAvatarSprite() const;
    // The row was hidden: the popover lets its picture go.
    void OnHide();
    void SetMedalId(std::uint32_t medalId) { _medalId = medalId; }
    void SetAlpha(float alpha);
    void ShowPopover();
    void HidePopover();
    void OnScrollChanged() { HidePopover(); }
    bool IsActive() const;
    // Adds the gift's appear (or disappear) to `sequence`: fade and scale
    // from 0.8 over 0.3 s; `fromZeroFade` hides it at once, as the sequence
    // is built. `afterSetActive` runs when the gift turns on.
    void AppendGiftStateAnimation(bool newState, bool fromZeroFade, Engine::Sequence& sequence,
                                  std::function<void()> afterSetActive);
    // Scales in from 0.5 over 0.3 s, set at once as the sequence is built.
    void AppendGiftScaleAnimation(Engine::Sequence& sequence);
    // The world position of the gift's centre.
    Engine::Vector3 GetGiftPosition() const;
    LeaderboardPlayerEntryGiftPopover* Popover() const { return _popover.Get(); }

protected:
    void OnDestroy() override;

private:
    // False, changing nothing, without a picture.
    bool TrySetAvatarSprite(const Corvane::Avatars::AvatarSpritePtr& sprite);
    void StartRetryAvatarLoad();
    Engine::Routine RetryAvatarLoad();
    void RequestAvatar(std::function<void()> onFailure);
    void ReleaseAvatarSprite();
    void SetLoaderState(bool state);

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::CanvasGroup> _group;
    Engine::Handle<LeaderboardPlayerEntryGiftPopover> _popover;
    Engine::Handle<Engine::Image> _avatarImage;
    Engine::Handle<Engine::GameObject> _avatarImageContainer;
    Engine::Handle<Engine::GameObject> _loader;
    std::function<void()> _hidePopovers;
    TournamentsAvatarController* _avatars = nullptr;
    std::shared_ptr<TournamentsAvatarTicket> _ticket;
    Corvane::Avatars::AvatarSpritePtr _avatarSprite;
    Engine::Coroutine _retry;
    std::uint32_t _medalId = 0;
    std::uint32_t _avatarId = 0;
    Base::Subscription _clicked;
};

} // namespace Corvane::Tallyrun::Tournaments::UI
