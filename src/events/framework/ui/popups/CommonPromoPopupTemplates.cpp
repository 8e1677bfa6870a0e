/*
 * Builds the object trees of the two promo popups in code and registers them as window templates.
 * Each builder makes a root with its popup controller, takes the body and canvas from the shared
 * frame, adds the text and content blocks and the buttons, and last adds a scaler. The controller
 * and the scaler get handles to the same blocks: on show the controller fills them and passes the
 * measured heights to the scaler. Texts, the module's content and the event's colours are not set
 * here, since they come with the settings of an opening.
 */
#include "events/framework/ui/popups/CommonPromoPopupTemplates.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/popups/CommonPromoPopupScaler.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "ui/elements/UIGradient.h"
#include "ui/elements/gradients/VaneLinearGradientBase.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::Events::Core::CommonPromoPopupTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Localization::ProjectFontStyle;
namespace P = CommonPopupTemplateParts;

using P::ButtonFill;
using P::ButtonText;
using P::EmptyButtonFill;

// The buttons' column at the bottom of the body; the scaler sets the space
// below it.
Engine::VerticalLayoutGroup* ButtonsColumn(RectTransform* body, RectTransform*& column) {
    // The caller needs both results: the rect as the parent for its buttons, and the returned
    // group for the scaler.
    column = GameObject::Create("Buttons", body)->rectTransform();
    column->Stretch();
    auto* group = column->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    group->SetChildAlignment(Engine::TextAnchor::LowerCenter);
    group->SetSpacing(8);
    // With control and forced expansion off, the group places the buttons but leaves their sizes
    // alone. Two buttons 50 high with the spacing of 8 take 50 + 8 + 50 = 108.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    return group;
}

// The countdown on a chip as wide as its text, centred in its block.
CommonUiTimer* Countdown(RectTransform* block) {
    GameObject* chip = GameObject::Create("Chip", block);
    RectTransform* chipRt = chip->rectTransform();
    // Both anchors sit on the block's centre, so the size delta is the chip's whole size, 120 by
    // 28, whatever the width of the block.
    chipRt->SetAnchorMin({0.5f, 0.5f});
    chipRt->SetAnchorMax({0.5f, 0.5f});
    chipRt->SetSizeDelta({120, 28});
    chip->AddComponent<Engine::Image>()->SetColor(
        P::Themed("um_ev_core_popup_counter_bg", Color::FromBytes(0xD9, 0xE2, 0xF2)));
    RectTransform* textRt = GameObject::Create("Text", chipRt)->rectTransform();
    textRt->Stretch();
    CommonTextTextFontPair text =
        P::Text(textRt, 16, P::Themed("um_ev_core_popup_timer_text", P::TextColor()),
                ProjectFontStyle::FootnoteMedium);
    // The countdown has to stay on one line; a second line would not fit a chip 28 high.
    text.Text->SetEnableWordWrapping(false);
    // The timer component sits on the block, while the root it is given is the chip inside it.
    auto* timer = block->gameObject()->AddComponent<CommonUiTimer>();
    timer->_root = chipRt;
    timer->_text = text;
    timer->_textRt = textRt;
    return timer;
}

// Returns the root with the fields of the popup and the scaler set. The block heights given here
// are starting values, apart from the countdown's.
GameObject* BuildPlain(Engine::Transform* parent) {
    GameObject* root = P::Root("CommonPromoPopup", parent);
    auto* popup = root->AddComponent<CommonPromoPopupVc>();
    // The controller must already exist here, because the frame is made for it.
    const P::Frame frame = P::MakeFrame(root, *popup);
    popup->_canvas = frame.Canvas;
    RectTransform* title = P::TopBlock("Title", frame.Body, 30);
    popup->_title = P::Text(title, 22, P::TitleColor(), ProjectFontStyle::Title3Bold);
    // Starts with no height: the module's content is put in on show, and its height is passed to
    // the scaler then.
    RectTransform* content = P::TopBlock("Content", frame.Body, 0, 0);
    // ConfigureHeight has no argument for the countdown, so this height of 28, the same as the
    // chip's, is the one the column works with.
    RectTransform* countdown = P::TopBlock("Countdown", frame.Body, 28);
    RectTransform* text = P::TopBlock("Text", frame.Body, 40);
    popup->_text = P::Text(text, 16, P::TextColor(), ProjectFontStyle::BodyDefault);
    popup->_contentHolder = content;
    popup->_timer = Countdown(countdown);

    RectTransform* buttons = nullptr;
    auto* column = ButtonsColumn(frame.Body, buttons);
    // Play is created before OK and so stands above it in the column.
    const auto play = P::Button("Play", buttons, {279, 50}, {0, 0}, ButtonFill(), ButtonText());
    popup->_buttonPlay = play.Button;
    popup->_buttonPlayText = play.Label;
    // The label takes the colour that fills the play button, since this button has an empty fill
    // of its own.
    const auto ok = P::Button("Ok", buttons, {279, 50}, {0, 0}, EmptyButtonFill(), ButtonFill());
    popup->_buttonOk = ok.Button;
    popup->_buttonOkText = ok.Label;
    // A child of the body and not of the buttons' column, so the layout group gives it no place in
    // the stack.
    popup->_buttonClose = P::Cross(frame.Body);

    // The scaler needs the same rects the popup fills; a block left out here would be skipped when
    // the column is laid out.
    auto* scaler = root->AddComponent<CommonPromoPopupScaler>();
    scaler->_popupRt = frame.Body;
    scaler->_titleRt = title;
    scaler->_contentRt = content;
    scaler->_timerRt = countdown;
    scaler->_textRt = text;
    scaler->_verticalLayoutGroup = column;
    popup->_scaler = scaler;
    return root;
}

// White texts over the gradient; the play button stands on its shadow.
GameObject* BuildGradient(Engine::Transform* parent) {
    GameObject* root = P::Root("CommonPromoPopupWithGradient", parent);
    auto* popup = root->AddComponent<CommonPromoPopupWithGradientVc>();
    const P::Frame frame = P::MakeFrame(root, *popup);
    popup->_canvas = frame.Canvas;
    popup->_popup = frame.Body;
    // The gradients multiply the body's colour.
    frame.Body->GetComponent<Engine::Image>()->SetColor(Color::white());
    // Both gradient components go on the body, because the settings may carry either two colours
    // or a list of points. The popup hands both components over on show.
    popup->_gradient = frame.Body->gameObject()->AddComponent<UiElements::UIGradient>();
    popup->_linearGradient = frame.Body->gameObject()->AddComponent<UiElements::VaneLinearGradient>();
    RectTransform* content = P::TopBlock("Content", frame.Body, 0, 0);
    RectTransform* title = P::TopBlock("Title", frame.Body, 30);
    popup->_title = P::Text(title, 24, Color::white(), ProjectFontStyle::Title2Bold);
    RectTransform* text = P::TopBlock("Text", frame.Body, 40);
    popup->_text = P::Text(text, 16, Color::white(), ProjectFontStyle::BodyDefault);
    popup->_contentHolder = content;

    RectTransform* buttons = nullptr;
    auto* column = ButtonsColumn(frame.Body, buttons);
    // The shadow is the play button's lower edge, a little below it.
    GameObject* playSlot = GameObject::Create("PlaySlot", buttons);
    // The slot is the 50-high button plus 4 for the shadow's visible edge, so the column counts 54
    // for play. With OK shown the stack is 54 + 8 + 50 = 112.
    playSlot->rectTransform()->SetSizeDelta({279, 54});
    RectTransform* shadow = GameObject::Create("Shadow", playSlot->transform())->rectTransform();
    shadow->SetAnchorMin({0, 0});
    shadow->SetAnchorMax({1, 1});
    shadow->SetOffsetMin({0, 0});
    // Lowers the shadow's top by 4: in the slot it covers 0 to 50 from the bottom, while the
    // button, held to the top, covers 4 to 54. The strip from 0 to 4 stays visible. The shadow is
    // created before the button so that it is drawn behind it.
    shadow->SetOffsetMax({0, -4});
    // Black is a placeholder; ShowLogic passes this image on together with the event's shadow
    // colour.
    popup->_buttonShadow = P::Rounded(shadow, Color::black());
    const auto play =
        P::Button("Play", playSlot->transform(), {279, 50}, {0, 0}, Color::white(), ButtonFill(), {0.5f, 1});
    popup->_buttonPlay = play.Button;
    popup->_buttonPlayText = play.Label;
    const auto ok = P::Button("Ok", buttons, {279, 50}, {0, 0}, EmptyButtonFill(), ButtonFill());
    popup->_buttonOk = ok.Button;
    popup->_buttonOkText = ok.Label;
    popup->_buttonClose = P::Cross(frame.Body);

    auto* scaler = root->AddComponent<CommonPromoPopupWithGradientScaler>();
    scaler->_popupRt = frame.Body;
    scaler->_titleRt = title;
    scaler->_contentRt = content;
    scaler->_textRt = text;
    scaler->_verticalLayoutGroup = column;
    popup->_scaler = scaler;
    return root;
}

} // namespace

// The type given to Register is the controller that the matching builder puts on its root. The
// template name ties the registration to the entry in the settings, so a new popup needs both
// calls.
void AddTo(VaneUI::UiSceneSettings& settings, IEventsFramework* events) {
    Engine::TemplateRegistry::Register<CommonPromoPopupVc>(Plain, P::BoundTo(events, BuildPlain));
    Engine::TemplateRegistry::Register<CommonPromoPopupWithGradientVc>(Gradient,
                                                                       P::BoundTo(events, BuildGradient));
    P::AddPopup(settings, Plain);
    P::AddPopup(settings, Gradient);
}

} // namespace Corvane::Tallyrun::Events::Core::CommonPromoPopupTemplates
