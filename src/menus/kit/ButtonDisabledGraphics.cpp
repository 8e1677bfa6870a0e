/*
 * Polls the button's interactable flag in Update and, on a change, writes the colours, tag
 * overrides and icon sprites for the new state. SetGraphics and SetTexts split the authored data
 * into parallel vectors, which DescribeCopy lists as references and plain fields; entries at one
 * index belong together. Update compares the flag with _isInteractable and calls Apply only when
 * they differ.
 */
#include "menus/kit/ButtonDisabledGraphics.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Selectable.h"

namespace Corvane::Tallyrun::UI {

void ButtonDisabledGraphics::DescribeCopy(Engine::CopyDescription<ButtonDisabledGraphics>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&ButtonDisabledGraphics::_graphicTargets)
        .Field(&ButtonDisabledGraphics::_graphicColors)
        .Reference(&ButtonDisabledGraphics::_textTargets)
        .Field(&ButtonDisabledGraphics::_textOverrides)
        .Reference(&ButtonDisabledGraphics::_textIcons)
        .Field(&ButtonDisabledGraphics::_textAssets);
}

void ButtonDisabledGraphics::SetGraphics(const std::vector<GraphicData>& graphics) {
    _graphicTargets.clear();
    _graphicColors.clear();
    for (const GraphicData& data : graphics) {
        _graphicTargets.emplace_back(data.Target);
        _graphicColors.emplace_back(data.EnabledColor, data.DisabledColor);
    }
}

// All four vectors are emptied and refilled together, as Apply reads them with one index bounded
// by the size of _textTargets.
void ButtonDisabledGraphics::SetTexts(const std::vector<TextData>& texts) {
    _textTargets.clear();
    _textOverrides.clear();
    _textIcons.clear();
    _textAssets.clear();
    for (const TextData& data : texts) {
        _textTargets.emplace_back(data.Target);
        _textOverrides.push_back(data.OverrideTagsDisabled);
        _textIcons.emplace_back(data.Icon);
        _textAssets.emplace_back(data.EnabledAsset, data.DisabledAsset);
    }
}

Engine::Selectable* ButtonDisabledGraphics::Button() {
    // The lookup runs again on each call for as long as the handle holds no button.
    if (!_button) {
        _button = Engine::Handle<Engine::Selectable>(gameObject()->GetComponent<Engine::Selectable>());
    }
    return _button.Get();
}

void ButtonDisabledGraphics::Update() {
    const Engine::Selectable* button = Button();
    if (!button) {
        return;
    }
    const bool interactable = button->interactable();
    // An empty optional means no state was seen yet: the first one is recorded without Apply,
    // which tells it apart from a real change.
    if (!_isInteractable) {
        _isInteractable = interactable;
        return;
    }
    if (*_isInteractable != interactable) {
        _isInteractable = interactable;
        Apply(interactable);
    }
}

void ButtonDisabledGraphics::Apply(bool interactable) {
    for (std::size_t i = 0; i < _graphicTargets.size(); ++i) {
        if (Engine::Graphic* graphic = _graphicTargets[i].Get()) {
            graphic->SetColor(interactable ? _graphicColors[i].first : _graphicColors[i].second);
        }
    }
    for (std::size_t i = 0; i < _textTargets.size(); ++i) {
        if (Engine::TextComponent* label = _textTargets[i].Get()) {
            label->SetOverrideColorTags(_textOverrides[i] && !interactable);
        }
        Engine::Image* icon = _textIcons[i].Get();
        const std::shared_ptr<Engine::Sprite>& asset =
            interactable ? _textAssets[i].first : _textAssets[i].second;
        // An icon is changed only while its label exists, even though the label itself is not
        // touched here.
        if (_textTargets[i].Get() && icon && asset) {
            icon->SetSprite(asset);
        }
    }
}

} // namespace Corvane::Tallyrun::UI
