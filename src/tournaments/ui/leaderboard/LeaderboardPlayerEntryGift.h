#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Vector3.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>

namespace Corvane::Engine {
class Button;
class CanvasGroup;
class RectTransform;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tournaments::UI {

class LeaderboardPlayerEntryGiftPopover;

// The prize gift beside a winning row's score: a tap opens its popover and
// closes every other one of the board.
class LeaderboardPlayerEntryGift : public Engine::Behaviour {
public:
    struct Parts {
        Engine::Button* Button = nullptr;
        Engine::CanvasGroup* Group = nullptr;
        LeaderboardPlayerEntryGiftPopover* Popover = nullptr;
    };

    static void DescribeCopy(Engine::CopyDescription<LeaderboardPlayerEntryGift>& d);

    void Setup(const Parts& parts);
    // `hidePopovers` closes every popover of the board (may be empty).
    void Initialize(std::function<void()> hidePopovers) { _hidePopovers = std::move(hidePopovers); }
    void SetState(bool state);
    void SetAvatarId(std::uint32_t avatarId) { _avatarId = avatarId; }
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

private:
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::CanvasGroup> _group;
    Engine::Handle<LeaderboardPlayerEntryGiftPopover> _popover;
    std::function<void()> _hidePopovers;
    std::uint32_t _medalId = 0;
    std::uint32_t _avatarId = 0;
    Base::Subscription _clicked;
};

} // namespace Corvane::Tallyrun::Tournaments::UI
