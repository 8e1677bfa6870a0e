#pragma once

#include "engine/Color.h"
#include "game_ui/board/style/BoardStyleColorKey.h"

#include <memory>
#include <vector>

namespace Corvane::Engine {
class EaseCurve;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

// Everything the board needs of its look.
class IBoardStyle {
public:
    virtual ~IBoardStyle() = default;

    virtual Engine::Color GetColor(BoardStyleColorKey key) const = 0;
    // The colour without any decorator's override: the innermost style's.
    virtual Engine::Color GetDefaultColor(BoardStyleColorKey key) const = 0;
    // The ease of the digit shake; it starts and ends at 0. Never null.
    virtual const std::shared_ptr<const Engine::EaseCurve>& ShakeAnimation() const = 0;
    // The digit sprites, element 0 for the digit 1. May be empty.
    virtual const std::vector<std::shared_ptr<Engine::Sprite>>& Numbers() const = 0;
};

} // namespace Corvane::Tallyrun::GameUi
