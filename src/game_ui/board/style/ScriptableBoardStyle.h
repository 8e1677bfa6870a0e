#pragma once

#include "game_ui/board/style/IBoardStyle.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::GameUi {

// A base style as the designers ship it: a list of colours, the digit
// sprites and the shake curve (assets/settings/board_style.json).
class ScriptableBoardStyle final : public IBoardStyle {
public:
    struct ColorContainer {
        BoardStyleColorKey Name{};
        Engine::Color Color;
    };

    ScriptableBoardStyle(std::vector<ColorContainer> colors,
                         std::shared_ptr<const Engine::EaseCurve> shakeAnimation,
                         std::vector<std::shared_ptr<Engine::Sprite>> numbers);

    // Reads a style file; digit sprites are PNG files named in it, looked up
    // in `spriteFolder`. Never fails: an unreadable or malformed file gives a
    // style with no colours (everything magenta) and no digits and logs one
    // error; an entry naming no key or holding no colour text is left out and
    // logged; a digit sprite that cannot be loaded is the engine's
    // placeholder picture.
    static std::shared_ptr<ScriptableBoardStyle> Load(const std::filesystem::path& file,
                                                      const std::filesystem::path& spriteFolder);

    // The colour of the first entry of the key; magenta (1, 0, 1, 1) when
    // there is none, a colour meant to be noticed.
    Engine::Color GetColor(BoardStyleColorKey key) const override;
    Engine::Color GetDefaultColor(BoardStyleColorKey key) const override { return GetColor(key); }
    const std::shared_ptr<const Engine::EaseCurve>& ShakeAnimation() const override {
        return _shakeAnimation;
    }
    const std::vector<std::shared_ptr<Engine::Sprite>>& Numbers() const override { return _numbers; }

    static constexpr Engine::Color Missing{1, 0, 1, 1};

private:
    std::vector<ColorContainer> _colors;
    std::shared_ptr<const Engine::EaseCurve> _shakeAnimation;
    std::vector<std::shared_ptr<Engine::Sprite>> _numbers;
};

} // namespace Corvane::Tallyrun::GameUi
