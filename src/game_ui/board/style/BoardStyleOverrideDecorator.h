#pragma once

#include "game_ui/board/style/IBoardStyle.h"

#include <map>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::GameUi {

// A style that changes single colours of the style it wraps. Chains of
// decorators answer with the outermost override of a key; GetDefaultColor
// skips every override and answers with the innermost style's colour.
class BoardStyleOverrideDecorator : public IBoardStyle {
public:
    // `defaultStyle` must not be null.
    explicit BoardStyleOverrideDecorator(std::shared_ptr<IBoardStyle> defaultStyle);

    Engine::Color GetColor(BoardStyleColorKey key) const override;
    Engine::Color GetDefaultColor(BoardStyleColorKey key) const override;
    const std::shared_ptr<const Engine::EaseCurve>& ShakeAnimation() const override;
    const std::vector<std::shared_ptr<Engine::Sprite>>& Numbers() const override;

    const std::shared_ptr<IBoardStyle>& Default() const { return _default; }

    // Written in place; cells styled through this decorator see a change at
    // their next restyle.
    std::map<BoardStyleColorKey, Engine::Color> Override;
    // Replacement digit sprites; nothing sets them in the game.
    std::optional<std::vector<std::shared_ptr<Engine::Sprite>>> NumbersOverride;

private:
    std::shared_ptr<IBoardStyle> _default;
};

// The store era's decorator: darker closed digits and a blue new-add scan.
class StoreBoardStyleDecorator final : public BoardStyleOverrideDecorator {
public:
    explicit StoreBoardStyleDecorator(std::shared_ptr<IBoardStyle> defaultStyle);
};

} // namespace Corvane::Tallyrun::GameUi
