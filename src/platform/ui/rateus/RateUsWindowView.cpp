/*
 * Runs the simple window's view: it keeps handles to the template's parts, passes button presses
 * to the controller's callbacks and colours the parts from the theme. Setup records the parts and
 * the canvas's own drawing order, which SetSortingOrder later falls back to. The theme listener
 * lives from ShowLogic to HideLogic, so a hidden window is not recoloured; ShowLogic applies the
 * theme itself to catch up. Handles are checked before use, so a missing part is skipped and the
 * rest still works.
 */
#include "platform/ui/rateus/RateUsWindowView.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextTextField.h"
#include "l10n/themes/ThemeManager.h"
#include "platform/ui/rateus/RateUsThemeColors.h"
#include "ui/helpers/VaneButton.h"

namespace Corvane::Platform {

namespace {
using K = RateThemeColorsKey;
} // namespace

// Plain values are listed as fields and the parts as references. The sorting pair has to be
// included because only Setup reads it from the canvas. The theme subscription is left out: its
// listener captures one view's `this`, and ShowLogic makes a new one.
void RateUsWindowView::DescribeCopy(Engine::CopyDescription<RateUsWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Field(&RateUsWindowView::_ownOverrideSorting)
        .Field(&RateUsWindowView::_ownSortingOrder)
        .Reference(&RateUsWindowView::_canvas)
        .Reference(&RateUsWindowView::_yes)
        .Reference(&RateUsWindowView::_no)
        .Reference(&RateUsWindowView::_title)
        .Reference(&RateUsWindowView::_description)
        .Reference(&RateUsWindowView::_yesText)
        .Reference(&RateUsWindowView::_noText)
        .Reference(&RateUsWindowView::_blackout)
        .Reference(&RateUsWindowView::_background)
        .Reference(&RateUsWindowView::_yesImage)
        .Reference(&RateUsWindowView::_yesShadow)
        .Reference(&RateUsWindowView::_noImage);
}

void RateUsWindowView::Setup(const Parts& parts) {
    _canvas = parts.Canvas;
    // Reads the canvas before any SetSortingOrder call has changed it. Run later, this would
    // record a prompt's order as the template's own.
    if (parts.Canvas) {
        _ownOverrideSorting = parts.Canvas->overrideSorting();
        _ownSortingOrder = parts.Canvas->sortingOrder();
    }
    _yes = parts.Yes;
    _no = parts.No;
    _title = parts.Title;
    _description = parts.Description;
    _yesText = parts.YesText;
    _noText = parts.NoText;
    _blackout = parts.Blackout;
    _background = parts.Background;
    _yesImage = parts.YesImage;
    _yesShadow = parts.YesShadow;
    _noImage = parts.NoImage;
}

// Each callback is moved into its button. If the button is missing, its callback is simply
// dropped.
void RateUsWindowView::SubscribeButtons(std::function<void()> onYes, std::function<void()> onNo) {
    if (Tallyrun::UI::VaneButton* yes = _yes.Get()) {
        yes->Subscribe(std::move(onYes));
    }
    if (Tallyrun::UI::VaneButton* no = _no.Get()) {
        no->Subscribe(std::move(onNo));
    }
}

void RateUsWindowView::SetLocalization(
    const std::shared_ptr<Localization::LocalizationControllerBase>& localization,
    const std::shared_ptr<Localization::TextFontsControllerBase>& fonts) {
    for (Engine::TextComponent* text : {_title.Get(), _description.Get(), _yesText.Get(), _noText.Get()}) {
        if (!text) {
            continue;
        }
        // The text may be a plain one without a localized field; it then keeps its present words.
        if (auto* field = text->gameObject()->GetComponent<Localization::LocalizedTextTextField>()) {
            field->SetLocalization(localization, fonts);
        }
    }
}

void RateUsWindowView::SetSortingOrder(int order) {
    if (Engine::Canvas* canvas = _canvas.Get()) {
        // Any order but 0, negative ones too, turns the override on. With a template of no
        // override and order 0, passing 5 sets true and 5, and passing 0 afterwards sets false and
        // 0 again. A template that overrides by itself keeps doing so.
        canvas->SetOverrideSorting(order != 0 || _ownOverrideSorting);
        canvas->SetSortingOrder(order != 0 ? order : _ownSortingOrder);
    }
}

// Removes the callbacks SubscribeButtons added, and any other listener on these two buttons with
// them.
void RateUsWindowView::OnUnsubscribe() {
    for (Tallyrun::UI::VaneButton* button : {_yes.Get(), _no.Get()}) {
        if (button) {
            button->UnsubscribeAll();
        }
    }
}

void RateUsWindowView::ShowLogic(std::function<void()> onComplete) {
    // Assigning replaces the subscription of an earlier showing, so showing again does not leave
    // two listeners in this member.
    _themeChanged = Localization::ThemeManager::OnThemeChanged().Subscribe([this] { ApplyTheme(); });
    // Runs before the base class starts showing the window, so it does not appear in its old
    // colours first.
    ApplyTheme();
    AbstractWindowView::ShowLogic(std::move(onComplete));
}

void RateUsWindowView::HideLogic(std::function<void()> onComplete) {
    // Dropped before the hiding starts, so a theme change during it does not recolour the window.
    _themeChanged.Reset();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

// Runs at each showing and each theme change, so it must be repeatable: it sets colours outright
// and builds nothing on the previous ones.
void RateUsWindowView::ApplyTheme() {
    RateUsThemeColors::Apply(_blackout, K::image_blackout);
    RateUsThemeColors::Apply(_background, K::image_background);
    RateUsThemeColors::Apply(_yesImage, K::image_button_yes);
    RateUsThemeColors::Apply(_yesShadow, K::image_button_yes_shadow);
    RateUsThemeColors::Apply(_noImage, K::image_button_no);
    RateUsThemeColors::Apply(_title, K::text_title);
    RateUsThemeColors::Apply(_description, K::text_description);
    RateUsThemeColors::Apply(_yesText, K::text_yes);
    RateUsThemeColors::Apply(_noText, K::text_no);
    if (Tallyrun::UI::VaneButton* no = _no.Get()) {
        // Takes the whole colour block, changes one entry and sets it back, which keeps the
        // normal, disabled and other states. Unlike the graphics above, a missing key does not
        // keep the old pressed colour, so one theme's colour cannot linger into a theme without
        // it.
        Engine::ColorBlock colors = no->Button().colors();
        colors.pressedColor = Localization::ThemeManager::GetColorStatic(K::image_button_no_pressed)
                                  .value_or(Engine::Color(0, 0, 0, 0));
        no->Button().SetColors(colors);
    }
}

} // namespace Corvane::Platform
