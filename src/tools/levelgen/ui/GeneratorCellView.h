#pragma once

#include "base/Subscription.h"
#include "engine/EventSystem.h"
#include "tools/levelgen/GeneratorCellModel.h"
#include "tools/levelgen/ui/ComponentViewBase.h"
#include "tools/levelgen/ui/GeneratorCellStyle.h"

#include <memory>

namespace Corvane::Engine {
class Button;
class Graphic;
class Image;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tools::LevelGen {

// One cell of the grid: its background shows whether it is in the painted
// shape, its digit the cell's number (none for no number and for the
// placeholder 0). A click toggles the shape; entering it with the primary
// button held (after the press) paints it, so the designer paints by dragging.
class GeneratorCellView final : public ComponentView<GeneratorCellModel>,
                                public Engine::IPointerEnterHandler {
public:
    // The parts: the digit's image and the label that shows a digit without
    // a sprite (either may be null), the background, the button.
    void Setup(Engine::Image* digit, Engine::TextComponent* digitLabel, Engine::Graphic* background,
               Engine::Button* button, std::shared_ptr<const GeneratorCellStyle> style);

    void OnPointerEnter(Engine::PointerEventData& e) override;

protected:
    void OnBind(GeneratorCellModel& cell) override;
    void OnUnbind() override;

private:
    void ShowActive();
    void ShowNumber();

    Engine::Image* _digit = nullptr;
    Engine::TextComponent* _digitLabel = nullptr;
    Engine::Graphic* _background = nullptr;
    Engine::Button* _button = nullptr;
    std::shared_ptr<const GeneratorCellStyle> _style;
    Base::Subscription _cellChanged;
    Base::Subscription _clicked;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
