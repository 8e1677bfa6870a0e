#pragma once

#include "economy/views/AddOnBoardBoosterViewController.h"
#include "economy/views/BoosterAnimationController.h"
#include "economy/views/BoosterViewController.h"
#include "ui/elements/VaneBoosterButton.h"

namespace Corvane::Engine {
class Transform;
}

namespace Corvane::Tallyrun::Boosters::Views {

// The object tree of one booster button of the game window on the kit's
// booster button: body, icon, count, price and advert badges, active frame
// and tooltip. The icon's picture is the caller's.
struct BoosterButtonParts {
    BoosterViewController* View = nullptr;
    BoosterAnimationController* Animator = nullptr;
    UiElements::VaneBoosterButton* Button = nullptr;
    Engine::Image* Icon = nullptr;
};

namespace BoosterButtonBuilder {

enum class Kind { Hint, Hammer, Add, AddOnBoard };

// Makes the button under `parent` (a root object when null), inactive
// parts hidden; the hint button also gets its emotion. `size` is the
// button's square side.
BoosterButtonParts Build(Engine::Transform* parent, Kind kind, float size = 64);

} // namespace BoosterButtonBuilder

} // namespace Corvane::Tallyrun::Boosters::Views
