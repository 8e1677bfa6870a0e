/*
 * Drives the rows of the Me window's list, from the shared base up to the two button kinds.
 * Initialize binds a row to its model and applies what the settings fix: texts, icon, chevron and
 * a starting height. From then on show and layout calls steer the row: they match its visibility
 * to the element's availability, measure its texts and set the final height. A tap goes from the
 * engine button through OnButtonClick to the two actions reachable from the model. Handles may be
 * empty, so the shared helpers accept null.
 */
#include "ui/elements/me_window/MeWindowControl.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextTextField.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/me_window/MeWindowControlBigButton.h"
#include "ui/elements/me_window/MeWindowControlDefaultButton.h"
#include "ui/elements/me_window/MeWindowElementModel.h"
#include "ui/elements/me_window/MeWindowGroupsController.h"

namespace Corvane::UiElements {

using Localization::LocalizedTextTextField;
using Key = UiElementsThemeColorKey;

namespace {

// A title or subtitle by key: an empty key hides it.
void ConfigureKeyedText(LocalizedTextTextField* field, const std::string& key) {
    if (!field)
        return;
    // Switching the object off does more than hide the text: the height calculations test the same
    // activeSelf flag and leave a hidden text out of the sum.
    if (key.empty()) {
        field->gameObject()->SetActive(false);
        return;
    }
    field->gameObject()->SetActive(true);
    // StartUp runs here and again at each measurement, so it has to bear repeated calls on one
    // field.
    field->StartUp();
    field->SetKeyProperty(key);
}

// The preferred height of a text at its current width; 0 without one.
float PreferredHeight(LocalizedTextTextField* field) {
    if (!field)
        return 0;
    field->StartUp();
    Engine::TextComponent* text = field->textField();
    return text ? text->preferredHeight() : 0;
}

void SetRectHeight(LocalizedTextTextField* field, float height) {
    if (field)
        field->rectTransform()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

// The choice is made while a control initializes, through ConfigureChevron; the layout passes do
// not ask again.
void ShowOnPhonesOnly(Engine::GameObject* object) {
    if (object)
        object->SetActive(!Utils::ScreenUtils::IsTablet());
}

} // namespace

// ---- base -----------------------------------------------------------------

void MeWindowControl::DescribeCopy(Engine::CopyDescription<MeWindowControl>& d) {
    d.Base<Engine::Behaviour>().Reference(&MeWindowControl::Rect);
}

// The pointer is stored before OnInitialize runs, because the configure steps that read Model()
// skip their work while it is null.
void MeWindowControl::Initialize(MeWindowElementModel& model) {
    _model = &model;
    OnInitialize();
}

// Turns the control on without asking whether its element is available. The controller's OnShow
// therefore runs a layout pass right after it, in which UpdateLayout hides the unavailable ones.
void MeWindowControl::ShowLogic() {
    gameObject()->SetActive(true);
    _isShown = true;
}

void MeWindowControl::HideLogic() {
    gameObject()->SetActive(false);
    _isShown = false;
}

// An element without an availability function keeps its present state. Comparing with _isShown
// makes ShowLogic and HideLogic run only on a change: when a shown element becomes unavailable,
// the first pass hides it and the next pass finds nothing to do.
void MeWindowControl::UpdateLayout() {
    if (!_model || !_model->Settings || !_model->Settings->GetControlAvailabilityFunc)
        return;
    const bool available = _model->Settings->GetControlAvailabilityFunc(*_model);
    if (available && !_isShown) {
        ShowLogic();
    } else if (!available && _isShown) {
        HideLogic();
    }
}

// For the button kinds this is just a starting value, which the height measured from their texts
// replaces when they are shown. An empty space keeps it.
void MeWindowControl::ConfigureHeight() {
    if (_model && _model->Settings)
        SetHeight(_model->Settings->Height);
}

void MeWindowControl::SetHeight(float height) {
    if (Engine::RectTransform* rect = Rect.Get()) {
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    }
}

// Null is accepted, so callers can pass a handle's Get() straight in.
void MeWindowControl::SetColor(Engine::Graphic* graphic, UiElementsThemeColorKey key) {
    if (!graphic)
        return;
    if (std::optional<Engine::Color> color = Localization::ThemeManager::GetColorStatic(key))
        graphic->SetColor(*color);
}

// ---- button base ----------------------------------------------------------

void MeWindowControlButton::DescribeCopy(Engine::CopyDescription<MeWindowControlButton>& d) {
    d.Base<MeWindowControl>()
        .Reference(&MeWindowControlButton::_button)
        .Reference(&MeWindowControlButton::_background)
        .Reference(&MeWindowControlButton::_title);
}

// An earlier subscription is dropped first, so a second call still leaves one OnButtonClick per
// tap.
void MeWindowControlButton::Subscribe() {
    _click.Reset();
    if (Engine::Button* button = _button.Get())
        _click = button->onClick().Subscribe([this] { OnButtonClick(); });
}

void MeWindowControlButton::Unsubscribe() {
    _click.Reset();
}

void MeWindowControlButton::Select() {
    _selected = true;
    SetSelectedColors();
}

void MeWindowControlButton::Deselect() {
    _selected = false;
    SetDeselectedColors();
}

// Colours are copied into the graphics when they are painted, so a new theme shows only after a
// repaint. Select and Deselect record _selected for this moment: it tells which of the two sets to
// paint again.
void MeWindowControlButton::OnThemeChanged() {
    if (_selected) {
        SetSelectedColors();
    } else {
        SetDeselectedColors();
    }
}

void MeWindowControlButton::SetSelectedColors() {
    SetColor(_background.Get(), Key::me_window_tablet_selected_color);
    SetColor(_title.Get(), Key::me_window_title_text_selected);
}

void MeWindowControlButton::SetDeselectedColors() {
    SetColor(_background.Get(), Key::me_window_button_background);
    SetColor(_title.Get(), Key::me_window_title_text);
}

// The element's own action runs before the window's, so whatever it changes is in place when the
// window reacts. For models made by the controller the second action plays the click sound and may
// open a page. Before Initialize there is no model and a tap does nothing.
void MeWindowControlButton::OnButtonClick() {
    MeWindowElementModel* model = Model();
    if (!model)
        return;
    if (model->Settings && model->Settings->PressActionDefault)
        model->Settings->PressActionDefault(*model);
    if (model->PressActionInner)
        model->PressActionInner(*model);
}

void MeWindowControlEmptySpace::DescribeCopy(Engine::CopyDescription<MeWindowControlEmptySpace>& d) {
    d.Base<MeWindowControl>();
}

// ---- big button -----------------------------------------------------------

void MeWindowControlBigButton::DescribeCopy(Engine::CopyDescription<MeWindowControlBigButton>& d) {
    // Object handles are listed through Reference and plain values through Field, after the base
    // class has listed its own. A member added to the class enters the description only if it gets
    // a line here.
    d.Base<MeWindowControlButton>()
        .Reference(&MeWindowControlBigButton::_textContainer)
        .Reference(&MeWindowControlBigButton::_titleText)
        .Reference(&MeWindowControlBigButton::_subtitleText)
        .Reference(&MeWindowControlBigButton::_icon)
        .Reference(&MeWindowControlBigButton::_chevron)
        .Field(&MeWindowControlBigButton::_paddingVertical)
        .Field(&MeWindowControlBigButton::_spaceBetweenTexts)
        .Field(&MeWindowControlBigButton::_minButtonHeight)
        .Field(&MeWindowControlBigButton::_textContainerRightTablet)
        .Field(&MeWindowControlBigButton::_textContainerRightPhone);
}

// The text width is settled here and the height later. Wrapped text grows taller as its box gets
// narrower, so ShowLogic and UpdateLayout must measure after ConfigureTextWidth has run.
void MeWindowControlBigButton::OnInitialize() {
    ConfigureHeight();
    ConfigureTitleText();
    ConfigureIcon();
    ConfigureChevron();
    ConfigureSubtitleText();
    ConfigureTextWidth();
}

void MeWindowControlBigButton::ShowLogic() {
    MeWindowControlButton::ShowLogic();
    // Each show starts from the deselected look, so a caller that wants the button to look
    // selected has to call Select after ShowLogic.
    SetDeselectedColors();
    ConfigureButtonHeightFromTextSize();
}

void MeWindowControlBigButton::UpdateLayout() {
    // The base call may show or hide the button, so it goes before the measurement.
    // PostUpdateLayout runs this whole method once more.
    MeWindowControlButton::UpdateLayout();
    ConfigureButtonHeightFromTextSize();
}

void MeWindowControlBigButton::ConfigureTitleText() {
    if (Model())
        ConfigureKeyedText(_titleText.Get(), Model()->Settings->LocalizationKeyTitle);
}

void MeWindowControlBigButton::ConfigureSubtitleText() {
    if (Model())
        ConfigureKeyedText(_subtitleText.Get(), Model()->Settings->LocalizationKeySubtitile);
}

// Adds up the visible texts, sizes their container, then the button. With the default values, a
// title of 20 and a subtitle of 16 give c = 20 + 16 + 8 = 44; 44 + 32 = 76 is below the minimum,
// so the button becomes 82 high. A title of 40 gives c = 64 and a height of 96. Without a subtitle
// the space between the texts goes too.
void MeWindowControlBigButton::ConfigureButtonHeightFromTextSize() {
    LocalizedTextTextField* title = _titleText.Get();
    LocalizedTextTextField* subtitle = _subtitleText.Get();
    // A hidden text counts for nothing.
    const float a = title && title->gameObject()->activeSelf() ? PreferredHeight(title) : 0;
    // activeSelf is the text's own switch and ignores its parents, so a subtitle in use still
    // counts while the button around it is off.
    const bool hasSubtitle = subtitle && subtitle->gameObject()->activeSelf();
    const float b = hasSubtitle ? PreferredHeight(subtitle) : 0;
    const float c = hasSubtitle ? a + b + _spaceBetweenTexts : a;
    if (Engine::RectTransform* block = _textContainer.Get()) {
        block->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, c);
    }
    SetRectHeight(title, a);
    SetRectHeight(subtitle, b);
    SetHeight(std::max(_minButtonHeight, c + _paddingVertical));
}

void MeWindowControlBigButton::ConfigureIcon() {
    if (Engine::Image* icon = _icon.Get(); icon && Model())
        icon->SetSprite(Model()->Settings->Sprite);
}

void MeWindowControlBigButton::ConfigureChevron() {
    ShowOnPhonesOnly(_chevron.Get());
}

void MeWindowControlBigButton::ConfigureTextWidth() {
    Engine::RectTransform* block = _textContainer.Get();
    if (!block)
        return;
    // The right edge is an offset from the anchor, so the inset is negated below. With the
    // defaults the text stops 52 short of it on phones, where the chevron is shown, and 16 short
    // on tablets.
    const float inset = Utils::ScreenUtils::IsTablet() ? _textContainerRightTablet : _textContainerRightPhone;
    block->SetOffsetMax({-inset, block->offsetMax().y});
}

// ---- default button -------------------------------------------------------

void MeWindowControlDefaultButton::DescribeCopy(Engine::CopyDescription<MeWindowControlDefaultButton>& d) {
    d.Base<MeWindowControlButton>()
        .Reference(&MeWindowControlDefaultButton::_titleText)
        .Reference(&MeWindowControlDefaultButton::_icon)
        .Reference(&MeWindowControlDefaultButton::_iconBack)
        .Field(&MeWindowControlDefaultButton::_firstElementSprite)
        .Field(&MeWindowControlDefaultButton::_middleElementSprite)
        .Field(&MeWindowControlDefaultButton::_oneElementSprite)
        .Reference(&MeWindowControlDefaultButton::_chevron)
        .Field(&MeWindowControlDefaultButton::_paddingVertical)
        .Field(&MeWindowControlDefaultButton::_minButtonHeight);
}

void MeWindowControlDefaultButton::OnInitialize() {
    ConfigureHeight();
    ConfigureText();
    ConfigureIcon();
    ConfigureIconBackColor();
    ConfigureChevron();
}

void MeWindowControlDefaultButton::ShowLogic() {
    MeWindowControlButton::ShowLogic();
    SetDeselectedColors();
    // Controls are shown one after another, so members further down the group may still be hidden
    // now. The form chosen here can be provisional; PostUpdateLayout chooses again once every
    // control has been through UpdateLayout.
    ConfigureGroupBackground();
    ConfigureButtonHeightFromTextSize();
}

void MeWindowControlDefaultButton::UpdateLayout() {
    MeWindowControlButton::UpdateLayout();
    // Comes after the base call, so that this control's own shown state is up to date when the
    // group's lines are worked out.
    if (Model() && Model()->GroupsController)
        Model()->GroupsController->UpdateGroupLineVisibility(*Model());
    ConfigureButtonHeightFromTextSize();
}

void MeWindowControlDefaultButton::ConfigureText() {
    if (Model())
        ConfigureKeyedText(_titleText.Get(), Model()->Settings->LocalizationKeyTitle);
}

void MeWindowControlDefaultButton::ConfigureIcon() {
    if (Engine::Image* icon = _icon.Get(); icon && Model())
        icon->SetSprite(Model()->Settings->Sprite);
}

void MeWindowControlDefaultButton::ConfigureIconBackColor() {
    if (Engine::Image* plate = _iconBack.Get(); plate && Model())
        plate->SetColor(Model()->Settings->SpriteBackColor);
}

// The single case is tested first, because a lone visible member is both first and last. With A, B
// and C shown they get the first, middle and last forms; hide C and B turns into the last. A
// button without a groups controller is drawn as a single one.
void MeWindowControlDefaultButton::ConfigureGroupBackground() {
    const MeWindowElementModel* model = Model();
    const MeWindowGroupsController* groups = model ? model->GroupsController : nullptr;
    if (!groups || groups->IsOneVisibleElementInGroup(*model)) {
        SetRoundedAsOne();
    } else if (groups->IsFirstVisibleElement(*model)) {
        SetRoundedAsFirst();
    } else if (groups->IsLastVisibleElement(*model)) {
        SetRoundedAsLast();
    } else {
        SetRoundedAsMiddle();
    }
}

void MeWindowControlDefaultButton::ConfigureChevron() {
    ShowOnPhonesOnly(_chevron.Get());
}

// With the default values a title of 20 gives 20 + 22 = 42, which is raised to 44, while a
// two-line title of 40 gives 62.
void MeWindowControlDefaultButton::ConfigureButtonHeightFromTextSize() {
    LocalizedTextTextField* title = _titleText.Get();
    const float a = title && title->gameObject()->activeSelf() ? PreferredHeight(title) : 0;
    SetRectHeight(title, a);
    SetHeight(std::max(_minButtonHeight, a + _paddingVertical));
}

namespace {

void SetBackground(Engine::Image* background, const std::shared_ptr<Engine::Sprite>& sprite,
                   std::optional<float> verticalScale) {
    if (!background)
        return;
    background->SetSprite(sprite);
    // Sliced drawing keeps the corners at their size while the middle stretches, so one sprite
    // fits buttons of different heights.
    background->SetType(Engine::Image::Type::Sliced);
    if (verticalScale) {
        // The scale is read, changed in y and written back, which keeps x and z. Anything parented
        // under the background is mirrored along with it.
        Engine::Vector3 scale = background->transform()->localScale();
        scale.y = *verticalScale;
        background->transform()->SetLocalScale(scale);
    }
}

} // namespace

// Every form but the last sets the vertical scale back to +1: a button that
// was last and moved up must not keep its corners upside down.
void MeWindowControlDefaultButton::SetRoundedAsOne() {
    SetBackground(_background.Get(), _oneElementSprite, 1.0f);
}
void MeWindowControlDefaultButton::SetRoundedAsFirst() {
    SetBackground(_background.Get(), _firstElementSprite, 1.0f);
}
void MeWindowControlDefaultButton::SetRoundedAsLast() {
    SetBackground(_background.Get(), _firstElementSprite, -1.0f);
}
void MeWindowControlDefaultButton::SetRoundedAsMiddle() {
    if (Engine::Image* background = _background.Get()) {
        background->SetSprite(_middleElementSprite);
        Engine::Vector3 scale = background->transform()->localScale();
        scale.y = 1;
        background->transform()->SetLocalScale(scale);
    }
}

} // namespace Corvane::UiElements
