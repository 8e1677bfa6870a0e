#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "session/api/avatars/AvatarType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tournaments {
class TournamentsAvatarController;
struct TournamentsAvatarTicket;
} // namespace Corvane::Tallyrun::Tournaments

namespace Corvane::Tallyrun::Tournaments::UI {

// One of the strip's three prize places: name, score, the player's border,
// a gift box when the place wins the avatar prize, the row's avatar (the
// placeholder until its picture comes) and the flare that runs over it when
// the player climbs onto it.
class LeaderboardPrizesElement : public Engine::Behaviour {
public:
    struct Parts {
        Engine::RectTransform* Root = nullptr;
        Engine::CanvasGroup* Group = nullptr;
        Engine::GameObject* GiftBox = nullptr;
        Engine::TextComponent* Name = nullptr; // plain text: names may hold any characters
        Engine::TextComponent* Score = nullptr;
        Engine::GameObject* Border = nullptr;
        Engine::RectTransform* Flare = nullptr;
        // The row's picture over its background; either may be null.
        Engine::Image* Avatar = nullptr;
        Engine::Image* AvatarBackground = nullptr;
        // The player's star over the place; null: none.
        Engine::GameObject* SpecialIconParent = nullptr;
    };

    static void DescribeCopy(Engine::CopyDescription<LeaderboardPrizesElement>& d);

    void Setup(const Parts& parts);
    // Once, when the screen is made: the star on the places and the
    // placeholder (null: the template's picture).
    void Init(bool useSpecialIcon, std::shared_ptr<Engine::Sprite> defaultAvatarSprite);
    void SetSpecialIconState(bool state);
    // `isEmpty`: the placeholder, tinted as one.
    void SetAvatar(std::shared_ptr<Engine::Sprite> sprite, bool isEmpty);
    void SetColors(bool isDefault);
    void SetAvatarEnabled(bool enabled);
    // The row's picture from `avatars` (null: the placeholder stays); an
    // answer for an earlier row is given back.
    void LoadAvatar(TournamentsAvatarController* avatars, const std::string& name, bool isPlayer,
                    std::uint32_t avatarId);
    void OnShow();
    // Gives the picture back and shows the placeholder.
    void OnHide();
    void ConfigureView(bool areAvatarsEnabled, bool isFirstPlace);
    // The name's size: the largest on the player's place, else what
    // auto-sizing picks for the name it shows.
    float GetFontSize();
    void SetFontSize(float size);
    // The name's rect size.
    Engine::Vector2 NameBox() const;
    // The shown name (the object keeps its own SetName).
    void SetUserName(const std::string& name);
    // Another player's name on one line where it fits the name's box at the
    // largest size, else broken after its first word; before the shared
    // size is chosen, and again when the box changes.
    void FitUserName();
    // A score as the board formats it (the player's while games wait).
    void SetScoreText(const std::string& text);
    void SetGiftBoxState(bool state);
    void SetIsPlayer(bool isPlayer);
    bool IsPlayer() const { return _isPlayer; }
    void SetScale(float scale);
    Engine::Sequence CreateFadeAnimation();
    Engine::Sequence CreateUnFadeAndScaleAnimation(float delay);
    Engine::Sequence CreateFlareAnimation();
    Engine::RectTransform* Root() const { return _root.Get(); }
    Engine::CanvasGroup* Group() const { return _group.Get(); }
    Engine::RectTransform* Flare() const { return _flare.Get(); }
    Engine::Image* Avatar() const { return _avatar.Get(); }
    bool IsEmpty() const { return _isEmpty; }

protected:
    void OnDestroy() override;

private:
    void ReleaseAvatar();

    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Engine::CanvasGroup> _group;
    Engine::Handle<Engine::GameObject> _giftBox;
    Engine::Handle<Engine::TextComponent> _name;
    Engine::Handle<Engine::TextComponent> _score;
    Engine::Handle<Engine::GameObject> _border;
    Engine::Handle<Engine::RectTransform> _flare;
    Engine::Handle<Engine::Image> _avatar;
    Engine::Handle<Engine::Image> _avatarBackground;
    Engine::Handle<Engine::GameObject> _specialIconParent;
    std::shared_ptr<Engine::Sprite> _defaultAvatarSprite;
    bool _isEmpty = true;
    bool _isPlayer = false;
    std::string _userName;
    // The shown picture, given back to `_avatars` when it changes.
    TournamentsAvatarController* _avatars = nullptr;
    Corvane::Avatars::AvatarSpritePtr _shownAvatar;
    std::uint32_t _shownAvatarId = 0;
    int _avatarRequest = 0;
    std::shared_ptr<TournamentsAvatarTicket> _ticket;
};

} // namespace Corvane::Tallyrun::Tournaments::UI
