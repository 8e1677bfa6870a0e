#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/snakes_and_ladders/assets/SnakesAndLaddersEventAssets.h"

#include <cstdint>
#include <optional>

namespace Corvane::Engine {
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

// The menu banner's leaderboard place on a badge in the place's colours;
// hidden for a place the palette has no colours for.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class ISnakesAndLaddersBannerEvent;

class SnakesAndLaddersBannerPlace final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersBannerPlace>& d);

    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Engine::Image> _bgOuterShadow;
    Engine::Handle<Engine::Image> _bgInnerBase;
    Engine::Handle<Engine::Image> _bgInnerGradient;
    Engine::Handle<Engine::TextComponent> _text;

    // Follows the event's place from now on; `ev` is read only here, its
    // palette is kept.
    void Initialize(ISnakesAndLaddersBannerEvent& ev);
    void SetLeaderboardPosition(std::uint32_t position);
    void UpdateColors();

protected:
    void OnDestroy() override { _positionChanged.Reset(); }

private:
    std::optional<SnakesAndLaddersEventPlacePaletteScriptable> _colors;
    const SnakesAndLaddersEventPlacePaletteItem* _palette = nullptr;
    Base::Subscription _positionChanged;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
