/*
 * Colours, measures and places one tab and passes its clicks on with its type. The bar drives it:
 * Initialize refreshes the text, then a layout calls SetWidth, SetCommonLayoutParameters and
 * SetXPosition in that order, with UpdateLayoutForTablet last on tablets.
 */
#include "ui/elements/TabBarButton.h"

#include "engine/GameObject.h"
#include "l10n/themes/ThemeManager.h"

#include <algorithm>

namespace Corvane::UiElements {

// The click subscription is not listed, so a copied tab needs its own OnSubscribe.
void TabBarButton::DescribeCopy(Engine::CopyDescription<TabBarButton>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&TabBarButton::_button)
        .Reference(&TabBarButton::_icon)
        .Reference(&TabBarButton::_graphics)
        .Reference(&TabBarButton::_textField)
        .Reference(&TabBarButton::_rectTransform)
        .Field(&TabBarButton::_minPadding)
        .Field(&TabBarButton::_spaceBetweenIconAndText)
        .Field(&TabBarButton::_state)
        .Field(&TabBarButton::Type)
        .Reference(&TabBarButton::Text)
        .Field(&TabBarButton::_enabledColorKey)
        .Field(&TabBarButton::_disabledColorKey);
}

TabletTabPlacement PlaceTabletTab(float buttonWidth, float textWidth, float iconWidth, float space,
                                  float minPadding) {
    // With a button of 100, an icon of 24 and space and padding of 8, the label gets at most 52. A
    // text of 70 is cut to 52, giving insets of 8 and 40; a text of 30 gives 19 and 51. The outer
    // max keeps the width from going negative.
    const float labelWidth =
        std::max(0.0f, std::min(textWidth, buttonWidth - 2 * minPadding - iconWidth - space));
    const float inset = (buttonWidth - (labelWidth + iconWidth + space)) / 2;
    return {inset, inset + iconWidth + space, labelWidth};
}

void TabBarButton::SetState(bool value) {
    _state = value;
    // A key without a theme colour gives full transparency, so the graphics vanish instead of
    // keeping the old state's colour.
    const Engine::Color color =
        Localization::ThemeManager::GetColorStatic(value ? _enabledColorKey : _disabledColorKey)
            .value_or(Engine::Color{0, 0, 0, 0});
    for (const auto& graphic : _graphics) {
        if (Engine::Graphic* g = graphic.Get()) {
            g->SetColor(color);
        }
    }
}

Engine::RectTransform* TabBarButton::RectTransform() {
    // Looked up on first use and kept, so a tab without a preset rect works too.
    if (!_rectTransform.Get()) {
        _rectTransform = gameObject()->rectTransform();
    }
    return _rectTransform.Get();
}

void TabBarButton::Initialize() {
    // The localized field is searched for on the label's own object. Once found it is kept, and
    // later calls only refresh the text.
    if (!_textField.Get() && Text.Get()) {
        _textField = Text->gameObject()->GetComponent<Localization::LocalizedTextTextField>();
    }
    if (auto* field = _textField.Get()) {
        field->UpdateTextValue();
    }
}

void TabBarButton::OnSubscribe(std::function<void(TabBarButtonType)> onClick) {
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick().Subscribe([this, onClick = std::move(onClick)] {
            // Type is read at the click, not when subscribing.
            if (onClick)
                onClick(Type);
        });
    }
}

void TabBarButton::OnUnsubscribe() {
    _click = {};
}

void TabBarButton::SetWidth(float width) {
    RectTransform()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

void TabBarButton::SetCommonLayoutParameters() {
    Engine::RectTransform* rect = RectTransform();
    // Read before the anchors move. With both x anchors at 0 the size delta is the width itself,
    // and a y delta of 0 between anchors 0 and 1 means the parent's full height.
    const float width = rect->rect().width;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({width, 0});
    rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
}

void TabBarButton::SetXPosition(float x) {
    Engine::RectTransform* rect = RectTransform();
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

void TabBarButton::UpdateLayoutForTablet() {
    if (auto* field = _textField.Get()) {
        // The text has to be current before its preferred width is measured below.
        field->UpdateTextValue();
    }
    Engine::TextComponent* label = Text.Get();
    Engine::Image* icon = _icon.Get();
    if (!label || !icon) {
        return;
    }
    const float iconWidth = icon->rectTransform()->rect().width;
    const TabletTabPlacement place = PlaceTabletTab(RectTransform()->rect().width, label->preferredWidth(),
                                                    iconWidth, _spaceBetweenIconAndText, _minPadding);
    using Edge = Engine::RectTransform::Edge;
    icon->rectTransform()->SetInsetAndSizeFromParentEdge(Edge::Left, place.IconInset, iconWidth);
    label->rectTransform()->SetInsetAndSizeFromParentEdge(Edge::Left, place.LabelInset, place.LabelWidth);
}

} // namespace Corvane::UiElements
