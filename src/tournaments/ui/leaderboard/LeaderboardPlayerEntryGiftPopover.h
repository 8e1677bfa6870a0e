#pragma once

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/Object.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"
#include "session/api/avatars/AvatarType.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Engine {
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

// Marks the leaderboards modal's close button: a tap through the popover's
// close catcher only closes the popover there.
class TournamentsLeaderboardsModalWindowCloseButtonTag : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<TournamentsLeaderboardsModalWindowCloseButtonTag>& d);
};

// The area around an open popover: a tap on it closes the popover and still
// presses the control under the finger (the topmost one only, and not the
// modal's close button).
class LeaderboardPlayerEntryGiftPopoverCloseButton : public Engine::Behaviour,
                                                     public Engine::IPointerDownHandler {
public:
    static void DescribeCopy(Engine::CopyDescription<LeaderboardPlayerEntryGiftPopoverCloseButton>& d);

    void Subscribe(std::function<void()> action) { _onClick = std::move(action); }
    void Unsubscribe() { _onClick = nullptr; }
    bool Armed() const { return static_cast<bool>(_onClick); }
    void OnPointerDown(Engine::PointerEventData& e) override;

private:
    std::function<void()> _onClick;
};

// The popover over a prize gift: the prize avatar, and the place's medal
// when it has one, each with a loader until its picture comes. Shown for
// 5 s after 0.3 s in, then 0.3 s out, sinking 8 units; a new Show restarts
// it. It holds at most one medal picture, given back before another is
// asked for and when it goes.
class LeaderboardPlayerEntryGiftPopover : public Engine::Behaviour {
public:
    static constexpr float AnimationDuration = 0.3f;
    static constexpr float ShowDuration = 5;
    static constexpr float AnimationDistance = 8;

    struct Parts {
        Engine::RectTransform* Rect = nullptr;
        Engine::CanvasGroup* Group = nullptr;
        Engine::RectTransform* Arrow = nullptr;
        Engine::RectTransform* Avatar = nullptr;
        Engine::RectTransform* Medal = nullptr;
        LeaderboardPlayerEntryGiftPopoverCloseButton* CloseButton = nullptr;
        // The two pictures, their holders (shown once the picture is there)
        // and their loaders; any may be null.
        Engine::Image* AvatarImage = nullptr;
        Engine::GameObject* AvatarImageParent = nullptr;
        Engine::GameObject* AvatarLoader = nullptr;
        Engine::Image* MedalImage = nullptr;
        Engine::GameObject* MedalImageParent = nullptr;
        Engine::GameObject* MedalLoader = nullptr;
    };

    static void DescribeCopy(Engine::CopyDescription<LeaderboardPlayerEntryGiftPopover>& d);

    void Setup(const Parts& parts);
    // Null controllers: no picture is asked for. Both outlive the popover.
    void Initialize(TournamentsAvatarController* avatars, TournamentsAwardsController* awards);
    // Lets the avatar's picture go (the row was hidden).
    void OnHide();
    void Show(std::uint32_t medalId, std::uint32_t avatarId);
    void Hide(bool animated);
    float GetPositionX() const;
    bool HasMedal() const { return _hasMedal; }
    std::uint32_t AvatarId() const { return _avatarId; }

    float PaddingAvatar = 12;
    float PaddingMedal = 15;
    float ArrowPositionXWithMedal = 34.45f;
    float ArrowPositionXWithoutMedal = 0;
    float PopupPositionXWithMedal = -33.8f;
    float PopupPositionXWithoutMedal = 0;
    float PopupPositionY = 64.1f;

protected:
    void OnDestroy() override;

private:
    void PlayHide();
    void ConfigureLayout();
    void SetMedalId(std::uint32_t medalId);
    void SetAvatarId(std::uint32_t avatarId);
    void ReleaseMedal();
    void ReleaseAvatar();
    void SetMedalLoaderState(bool state);
    void SetAvatarLoaderState(bool state);

    TournamentsAvatarController* _avatars = nullptr;
    TournamentsAwardsController* _awards = nullptr;
    std::shared_ptr<TournamentsAvatarTicket> _ticket;
    Engine::Handle<Engine::Image> _avatarImage;
    Engine::Handle<Engine::GameObject> _avatarImageParent;
    Engine::Handle<Engine::GameObject> _avatarLoader;
    Engine::Handle<Engine::Image> _medalImage;
    Engine::Handle<Engine::GameObject> _medalImageParent;
    Engine::Handle<Engine::GameObject> _medalLoader;
    std::shared_ptr<Engine::Sprite> _medalSprite;
    Corvane::Avatars::AvatarSpritePtr _avatarSprite;
    std::uint32_t _shownAvatarId = 0;
    // Bumped at each request and release: a later answer is given back.
    int _medalRequest = 0;
    // Shared with answers still out: false once the popover is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    Engine::Handle<Engine::RectTransform> _rect;
    Engine::Handle<Engine::CanvasGroup> _group;
    Engine::Handle<Engine::RectTransform> _arrow;
    Engine::Handle<Engine::RectTransform> _avatar;
    Engine::Handle<Engine::RectTransform> _medal;
    Engine::Handle<LeaderboardPlayerEntryGiftPopoverCloseButton> _closeButton;
    bool _hasMedal = false;
    std::uint32_t _avatarId = 0;
    Engine::Sequence _sequence;
    Engine::EaseCurve _curve = Engine::EaseCurve::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);
};

} // namespace Corvane::Tallyrun::Tournaments::UI
