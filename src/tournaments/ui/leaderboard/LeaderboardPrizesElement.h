#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <string>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tournaments::UI {

// One of the strip's three prize places: name, score, the player's border,
// a gift box when the place wins the avatar prize, and the flare that runs
// over it when the player climbs onto it.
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
    };

    static void DescribeCopy(Engine::CopyDescription<LeaderboardPrizesElement>& d);

    void Setup(const Parts& parts);
    // The shown name (the object keeps its own SetName).
    void SetUserName(const std::string& name);
    void SetScore(std::int32_t score);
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

private:
    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Engine::CanvasGroup> _group;
    Engine::Handle<Engine::GameObject> _giftBox;
    Engine::Handle<Engine::TextComponent> _name;
    Engine::Handle<Engine::TextComponent> _score;
    Engine::Handle<Engine::GameObject> _border;
    Engine::Handle<Engine::RectTransform> _flare;
    bool _isPlayer = false;
};

} // namespace Corvane::Tallyrun::Tournaments::UI
