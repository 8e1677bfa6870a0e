/*
 * Draws one grid cell from its model and turns clicks and drags into changes of the model's active
 * flag. Input does not touch the visuals directly: the model's notification leads to ShowActive or
 * ShowNumber. The subscriptions are made in OnBind and released in OnUnbind, which the base class
 * also runs before binding another model. Setup should come first, since OnBind draws at once and
 * subscribes to the button it finds.
 */
#include "tools/levelgen/ui/GeneratorCellView.h"

#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/Graphic.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"

namespace Corvane::Tallyrun::Tools::LevelGen {

void GeneratorCellView::Setup(Engine::Image* digit, Engine::TextComponent* digitLabel,
                              Engine::Graphic* background, Engine::Button* button,
                              std::shared_ptr<const GeneratorCellStyle> style) {
    _digit = digit;
    _digitLabel = digitLabel;
    _background = background;
    _button = button;
    _style = std::move(style);
}

void GeneratorCellView::OnBind(GeneratorCellModel& cell) {
    // Subscribes to the model itself instead of using AddBinding, so OnUnbind has to release this
    // subscription.
    _cellChanged = cell.PropertyChanged.Subscribe([this](const GeneratorModelBase&, const std::string& name) {
        if (name == "Number") {
            ShowNumber();
        } else if (name == "IsActive") {
            ShowActive();
        }
    });
    // Drawn by hand once, as a notification comes only with a later change.
    ShowActive();
    ShowNumber();
    if (_button) {
        _clicked = _button->onClick().Subscribe([this] {
            // Asks for the model at the time of the click instead of capturing the one being
            // bound.
            if (GeneratorCellModel* model = Model()) {
                model->SetIsActive(!model->IsActive());
            }
        });
    }
}

void GeneratorCellView::OnUnbind() {
    _cellChanged.Reset();
    _clicked.Reset();
    if (_button) {
        _button->onClick().Clear();
    }
}

void GeneratorCellView::OnPointerEnter(Engine::PointerEventData& e) {
    // The frame of the press is a click on this cell, not a paint over it.
    Engine::Gamehost& host = Engine::Gamehost::Current();
    if (Model() == nullptr || !host.GetMouseButton(0) || host.GetMouseButtonDown(0)) {
        return;
    }
    // Painting sets the flag rather than toggling it, so crossing a cell twice in one drag leaves
    // it painted.
    Model()->SetIsActive(true);
    // A drag that began on a cell paints that cell too, once it reaches the next.
    Engine::GameObject* pressed = e.rawPointerPress.Get();
    // The press may have landed on a child part of a cell, so the cell view is looked up through
    // the parents. A press that began outside the cells finds none, and only the entered cell is
    // painted.
    GeneratorCellView* start = pressed ? pressed->GetComponentInParent<GeneratorCellView>() : nullptr;
    if (start != nullptr && start != this && start->Model() != nullptr) {
        start->Model()->SetIsActive(true);
    }
}

void GeneratorCellView::ShowActive() {
    if (_background && _style && Model()) {
        _background->SetColor(Model()->IsActive() ? _style->SelectedBackgroundColor
                                                  : _style->DefaultBackgroundColor);
    }
}

void GeneratorCellView::ShowNumber() {
    const std::optional<std::uint8_t> number = Model() ? Model()->Number() : std::nullopt;
    // The range check also guards the array index below: 7 reads Digits[6], while 0 would read
    // before the start.
    const bool digit = number && *number >= 1 && *number <= 9;
    const std::shared_ptr<Engine::Sprite> sprite = digit && _style ? _style->Digits[*number - 1] : nullptr;
    if (_digit) {
        _digit->SetSprite(sprite);
        _digit->gameObject()->SetActive(sprite != nullptr);
    }
    if (_digitLabel) {
        // Image and label exclude each other: the label takes over only for a valid digit without
        // a sprite, and with no digit both are hidden.
        const bool asText = digit && sprite == nullptr;
        _digitLabel->SetText(asText ? std::string(1, static_cast<char>('0' + *number)) : std::string());
        _digitLabel->gameObject()->SetActive(asText);
    }
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
