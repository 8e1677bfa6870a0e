#pragma once

#include "economy/ui/AddOnBoardBoosterViewController.h"
#include "economy/ui/BoosterAnimationController.h"
#include "economy/ui/BoosterViewController.h"
#include "ui/elements/VaneBoosterButton.h"

#include <filesystem>
#include <memory>

namespace Corvane::Engine {
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::Tallyrun::Boosters::Views {

// The object tree of one booster button of the game window on the kit's
// booster button: body, icon, count, price and advert badges, active frame
// and tooltip. The icon's picture is the caller's; the view tints it.
struct BoosterButtonParts {
    BoosterViewController* View = nullptr;
    BoosterAnimationController* Animator = nullptr;
    UiElements::VaneBoosterButton* Button = nullptr;
    Engine::Image* Icon = nullptr;
    // The hint's and the hammer's: its bottom stands a gap above the
    // button's top; an owner may raise it over what lies above the button.
    Engine::RectTransform* Tooltip = nullptr;
};

namespace BoosterButtonBuilder {

enum class Kind { Hint, Hammer, Add, AddOnBoard };

// The text of the hammer button's tooltip: hammer mode shows the tooltip
// without naming a key, so the button holds its own.
inline constexpr const char* HammerTooltipKey = "game_screen_hammer_tooltip";
// Between the button's top and its tooltip's bottom.
inline constexpr float TooltipGap = 6;

// The buttons' icons: white shapes on clear ground, drawn by
// scripts/make-sprites.py and shipped as assets/sprites/booster_*.png.
struct BoosterIcons {
    std::shared_ptr<Engine::Sprite> Hint;
    std::shared_ptr<Engine::Sprite> Hammer;
    std::shared_ptr<Engine::Sprite> Add;
    // The marks of a button at zero: an advert to watch, the price's coin.
    std::shared_ptr<Engine::Sprite> Advert;
    std::shared_ptr<Engine::Sprite> Coin;

    // Both add buttons show the add icon.
    const std::shared_ptr<Engine::Sprite>& For(Kind kind) const;
};

// Reads the icons from the assets folder; a missing or broken file gives
// the engine's placeholder sprite, and the reason is logged.
BoosterIcons LoadIcons(const std::filesystem::path& assets);

// Makes the button under `parent` (a root object when null), inactive
// parts hidden; the hint button also gets its emotion. `size` is the
// button's square side; the badges and their texts are sized from it. A
// null `icon` leaves a plain square in its place.
// `sounds` plays the click sound while the view is subscribed; null is silent.
// `marks` gives the advert and coin marks (null: plain squares).
BoosterButtonParts Build(Engine::Transform* parent, Kind kind, float size = 64,
                         std::shared_ptr<Engine::Sprite> icon = nullptr,
                         std::shared_ptr<Sound::IPlaybackController> sounds = nullptr,
                         const BoosterIcons* marks = nullptr);

} // namespace BoosterButtonBuilder

} // namespace Corvane::Tallyrun::Boosters::Views
