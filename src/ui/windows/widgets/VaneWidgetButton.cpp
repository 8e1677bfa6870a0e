/*
 * Runs a card's button: its label, width and colours, and the passing of presses to the data's
 * Click. Initialize stores the data and colours the button; it does not write the label, which is
 * left to UpdateText. While subscribed, a language switch refreshes the label and a theme change
 * the colours. Initialize belongs before Subscribe, because the language listener is attached to
 * the localization stored at that moment.
 */
#include "ui/windows/widgets/VaneWidgetButton.h"

#include "core/api/ILocalizationController.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/windows/widgets/VaneWidgetData.h"

#include <algorithm>

namespace Corvane::VaneUI::Widgets {

void VaneWidgetButton::DescribeCopy(Engine::CopyDescription<VaneWidgetButton>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&VaneWidgetButton::ButtonBackground)
        .Reference(&VaneWidgetButton::Button)
        .Reference(&VaneWidgetButton::ButtonRect)
        .Reference(&VaneWidgetButton::Text)
        .Reference(&VaneWidgetButton::Font)
        .Field(&VaneWidgetButton::ThemeKeyBackground)
        .Field(&VaneWidgetButton::ThemeKeyText)
        .Field(&VaneWidgetButton::MinWidth)
        .Field(&VaneWidgetButton::Paddings);
}

void VaneWidgetButton::Initialize(std::shared_ptr<VaneWidgetButtonData> data,
                                  std::shared_ptr<VaneAbstractWidgetControllerData> widgetData) {
    _data = std::move(data);
    _widgetData = std::move(widgetData);
    _localization = _data ? _data->Localization : nullptr;
    UpdateButtonColors();
}

void VaneWidgetButton::Subscribe() {
    if (auto* button = Button.Get()) {
        _click = button->onClick().Subscribe([this] { OnClick(); });
    }
    InternalSubscribe();
}

void VaneWidgetButton::Unsubscribe() {
    _click = {};
    InternalUnsubscribe();
}

void VaneWidgetButton::InternalSubscribe() {
    // A repeated call keeps the language and theme listeners as they are; the localization of
    // newer data takes effect after an unsubscribe.
    if (_isSubscribed) {
        return;
    }
    if (_localization) {
        _language = _localization->OnLanguageChange().Subscribe([this] {
            if (_data) {
                UpdateText();
            }
        });
    }
    _theme = Localization::ThemeManager::OnThemeChanged().Subscribe([this] { UpdateButtonColors(); });
    _isSubscribed = true;
}

void VaneWidgetButton::InternalUnsubscribe() {
    _language = {};
    _theme = {};
    _isSubscribed = false;
}

void VaneWidgetButton::UpdateButtonColors() {
    if (!_data) {
        return;
    }
    auto* background = ButtonBackground.Get();
    auto* label = Text.Get();
    // The override needs both the flag and GetColors; with the flag alone the theme's colours
    // apply. A theme change calls GetColors again.
    if (_data->Ui.OverrideColors && _data->Ui.GetColors) {
        const auto [back, text] = _data->Ui.GetColors();
        if (background)
            background->SetColor(back);
        if (label)
            label->SetColor(text);
        return;
    }
    // A key without a colour leaves the present one in place, and background and label are looked
    // up independently.
    if (const auto color = Localization::ThemeManager::GetColorStatic(ThemeKeyBackground);
        color && background) {
        background->SetColor(*color);
    }
    if (const auto color = Localization::ThemeManager::GetColorStatic(ThemeKeyText); color && label) {
        label->SetColor(*color);
    }
}

void VaneWidgetButton::UpdateText() {
    auto* label = Text.Get();
    // A language switch on an inactive button is skipped here, so the label stays old until
    // UpdateText runs while it is active.
    if (!_data || !label || !gameObject()->activeInHierarchy()) {
        return;
    }
    label->SetText(_data->GetButtonText());
    // Measured after SetText, so it belongs to the new label. With the default MinWidth and
    // Paddings, a label 40 wide gives max(72, 60) = 72 and one 80 wide gives 100.
    const float width = label->preferredWidth();
    if (auto* rect = ButtonRect.Get()) {
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                        std::max(MinWidth, width + 2 * Paddings));
    }
    label->rectTransform()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

void VaneWidgetButton::OnClick() {
    // Click takes the card's data by reference, so a press without that data is dropped.
    if (_data && _data->Click && _widgetData) {
        _data->Click(*_widgetData);
    }
}

} // namespace Corvane::VaneUI::Widgets
