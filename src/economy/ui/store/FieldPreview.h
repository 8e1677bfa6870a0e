#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <vector>

namespace Corvane::Engine {
class Image;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::GameUi {
class IBoardStyle;
}

namespace Corvane::Tallyrun::Economy {

// A small board in a style: its background in the grid colour, its border
// in the borders colour, and one row of cells, the third and fourth of
// them selected.
class FieldPreview final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<FieldPreview>& d);

    Engine::Handle<Engine::Image> Background;
    Engine::Handle<Engine::Image> Border;
    // Cell i is CellBackgrounds[i] with CellDigits[i] on it.
    std::vector<Engine::Handle<Engine::Image>> CellBackgrounds;
    std::vector<Engine::Handle<Engine::TextComponent>> CellDigits;

    void ApplyStyle(const GameUi::IBoardStyle& style);
};

} // namespace Corvane::Tallyrun::Economy
