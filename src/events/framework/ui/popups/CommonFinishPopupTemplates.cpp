/*
 * Builds the finish popup and its time-over line as object trees in code and registers each under
 * its name. The builders fill the fields that CommonFinishPopupVc, CommonFinishPopupTimer and
 * CommonFinishPopupScaler work with, so a block added here usually needs a field there. The
 * popup's tree has just an empty holder for the line and the name of its template; the line itself
 * is made when a showing asks for it.
 */
#include "events/framework/ui/popups/CommonFinishPopupTemplates.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::Events::Core::CommonFinishPopupTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Localization::ProjectFontStyle;
namespace P = CommonPopupTemplateParts;

Color Muted() {
    return P::Themed("um_ev_core_popup_timer_text", Color::FromBytes(0x4A, 0x50, 0x60));
}

// With both anchors in the parent's middle, the size delta is the real size and a position is an
// offset from that middle. CommonFinishPopupTimer::SetText counts on this when it places the icon
// and the text.
RectTransform* Centred(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    RectTransform* rt = GameObject::Create(name, parent)->rectTransform();
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    return rt;
}

// A clock and the text, centred together in the holder.
GameObject* BuildTimeOverLine(Engine::Transform* parent) {
    GameObject* root = P::Root("TimeOverLine", parent);
    auto* line = root->AddComponent<CommonFinishPopupTimer>();
    RectTransform* icon = Centred("Icon", root->transform(), {20, 20});
    P::Rounded(icon, Muted());
    RectTransform* hand = Centred("Hand", icon, {2, 8});
    hand->SetAnchoredPosition({0, 3});
    hand->gameObject()->AddComponent<Engine::Image>()->SetColor(Color::white());
    RectTransform* text = Centred("Text", root->transform(), {200, 24});
    line->_title = P::Text(text, 16, Muted(), ProjectFontStyle::CalloutBold);
    // SetText takes the text's preferred width as the length of a single line and then resizes
    // this block to it, so the 200 above is just a starting width.
    line->_title.Text->SetEnableWordWrapping(false);
    line->_icon = icon;
    line->_space = 8;
    line->_minHeight = 24;
    return root;
}

GameObject* BuildFinish(Engine::Transform* parent) {
    GameObject* root = P::Root("CommonFinishPopup", parent);
    auto* popup = root->AddComponent<CommonFinishPopupVc>();
    const P::Frame frame = P::MakeFrame(root, *popup);
    popup->_canvas = frame.Canvas;
    RectTransform* title = P::TopBlock("Title", frame.Body, 30);
    // This has to agree with the scaler's _heightBeforeTitle, 32 by default: ConfigureHeight
    // counts that distance but never moves the title.
    title->SetAnchoredPosition({0, -32});
    popup->_title = P::Text(title, 22, P::TitleColor(), ProjectFontStyle::Title3Bold);
    // This block and the two after it get no position here; ConfigureHeight places them at each
    // showing, once their heights are known.
    RectTransform* content = P::TopBlock("Content", frame.Body, 0, 0);
    RectTransform* timer = P::TopBlock("TimeOver", frame.Body, 24);
    RectTransform* text = P::TopBlock("Text", frame.Body, 40);
    popup->_text = P::Text(text, 16, P::TextColor(), ProjectFontStyle::BodyDefault);
    popup->_contentHolder = content;
    popup->_timerHolder = timer;
    popup->_timerTemplate = Engine::TemplateReference::ByName(TimeOverLine);
    // The button's height of 50 and its offset of 24 come out of the scaler's _heightAfterText
    // (106), so a taller button needs a larger value there.
    const auto button = P::Button("Button", frame.Body, {279, 50}, {0, 24}, P::ButtonFill(), P::ButtonText());
    popup->_button = button.Button;
    popup->_buttonText = button.Label;
    auto* scaler = root->AddComponent<CommonFinishPopupScaler>();
    scaler->_popupRt = frame.Body;
    scaler->_titleRt = title;
    scaler->_contentRt = content;
    scaler->_timerRt = timer;
    scaler->_textRt = text;
    popup->_scaler = scaler;
    return root;
}

} // namespace

// Both templates are needed: the popup looks the line up by the name TimeOverLine, so the name
// registered here and the one in BuildFinish must stay the same.
void AddTo(VaneUI::UiSceneSettings& settings, IEventsFramework* events) {
    Engine::TemplateRegistry::Register<CommonFinishPopupTimer>(TimeOverLine, BuildTimeOverLine);
    Engine::TemplateRegistry::Register<CommonFinishPopupVc>(Finish, P::BoundTo(events, BuildFinish));
    P::AddPopup(settings, Finish);
}

} // namespace Corvane::Tallyrun::Events::Core::CommonFinishPopupTemplates
