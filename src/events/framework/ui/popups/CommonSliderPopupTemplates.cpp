/*
 * Builds the tutorial and reward popups' object trees in code and registers them as templates
 * under their window ids. AddTo hands one builder per popup to the registry. A builder makes a
 * root with its popup component, calls the shared Build for the frame, title, viewer, dots and
 * button, and wires a scaler to the body, title and viewer. Build writes the parts straight into
 * the popup's fields, so the popup component must exist before Build runs.
 */
#include "events/framework/ui/popups/CommonSliderPopupTemplates.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/widgets/CommonPaginator.h"
#include "ui/elements/DragListener.h"
#include "ui/windows/UiSceneSettings.h"

#include <type_traits>

namespace Corvane::Tallyrun::Events::Core::CommonSliderPopupTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Localization::ProjectFontStyle;
namespace P = CommonPopupTemplateParts;

RectTransform* Child(const char* name, Engine::Transform* parent) {
    return GameObject::Create(name, parent)->rectTransform();
}

// The parts both popups have, made into a popup's template.
struct SliderFrame {
    // What a builder still needs after Build to wire its scaler; the row, the dots and the button
    // are reached through the popup's fields instead.
    P::Frame Frame;
    RectTransform* Title = nullptr;
    RectTransform* Viewer = nullptr;
};

// The viewer over the pages (bottom edge `bottom` above the body's), the
// row the finger drags, the dots above the button and the button itself.
template <typename Popup, typename Slider> SliderFrame Build(GameObject* root, Popup& popup, float bottom) {
    SliderFrame made;
    made.Frame = P::MakeFrame(root, popup);
    popup._canvas = made.Frame.Canvas;
    RectTransform* body = made.Frame.Body;
    made.Title = P::TopBlock("Title", body, 28);
    made.Title->SetAnchoredPosition({0, -32});
    popup._title = P::Text(made.Title, 22, P::TitleColor(), ProjectFontStyle::Title3Bold);

    RectTransform* viewer = Child("Viewer", body);
    viewer->SetAnchorMin({0, 0});
    viewer->SetAnchorMax({1, 1});
    // The anchors stretch the viewer over the body, so these offsets are insets: with `bottom`
    // 166, a body 500 high leaves 500 - 166 - 60 = 274 for the pages.
    viewer->SetOffsetMin({0, bottom});
    viewer->SetOffsetMax({0, -60});
    // Clear, but it takes the drags.
    viewer->gameObject()->AddComponent<Engine::Image>()->SetColor(Color(1, 1, 1, 0));
    // Clips the pages to the viewer; without it the neighbours of the current page would show
    // beside it.
    viewer->gameObject()->AddComponent<Engine::RectMask2D>();
    RectTransform* row = Child("Row", viewer);
    // Pinned to the viewer's left edge at full height, with the pivot on that edge, so the row
    // grows to the right. Its width starts at 0 because no pages exist yet.
    row->SetAnchorMin({0, 0});
    row->SetAnchorMax({0, 1});
    row->SetPivot({0, 0.5f});
    row->SetSizeDelta({0, 0});
    auto* scroll = viewer->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(row);
    scroll->SetViewport(viewer);
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // Without inertia the row does not coast on after the finger lifts. Elastic movement still
    // lets it be pulled past either end and spring back.
    scroll->SetInertia(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Elastic);
    popup._dragListener = viewer->gameObject()->AddComponent<UiElements::DragListener>();
    popup._contentRt = row;
    auto* slider = row->gameObject()->AddComponent<Slider>();
    slider->_slidesParent = row;
    popup._slider = slider;
    made.Viewer = viewer;

    // The dots: the active one takes the current page's place in the row.
    RectTransform* dotsArea = Child("Dots", body);
    // Both anchors on one point make the size delta the plain size, and keep the dots at the same
    // distance from the bottom however high the body grows.
    dotsArea->SetAnchorMin({0.5f, 0});
    dotsArea->SetAnchorMax({0.5f, 0});
    dotsArea->SetSizeDelta({200, 28});
    dotsArea->SetAnchoredPosition({0, 104});
    RectTransform* dotsRow = Child("Row", dotsArea);
    dotsRow->Stretch();
    auto* layout = dotsRow->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(8);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The layout only places the dots and leaves their 10 by 10 size alone. Three dots take 3 * 10
    // + 2 * 8 = 46 of the 200 width, and eleven take 190.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* paginator = dotsArea->gameObject()->AddComponent<CommonPaginator>();
    const auto dot = [&](const char* name, Color color) {
        RectTransform* rt = Child(name, dotsRow);
        rt->SetSizeDelta({10, 10});
        return P::Rounded(rt, color);
    };
    // The colours are set before the dots because the dots are made from these two fields.
    paginator->_activeColor = P::Themed("um_ev_core_popup_dots_on", Color::FromBytes(0x2F, 0x80, 0xED));
    paginator->_inactiveColor = P::Themed("um_ev_core_popup_dots_off", Color::FromBytes(0xD9, 0xE2, 0xF2));
    paginator->_activeDot = dot("Active", paginator->_activeColor);
    paginator->_inactiveDots.emplace_back(dot("Dot", paginator->_inactiveColor));
    // The clear button covers the whole strip, so a tap need not hit a small dot. It is a sibling
    // of the dots' row, as a child would be laid out like another dot.
    RectTransform* dotsButton = Child("Button", dotsArea);
    dotsButton->Stretch();
    dotsButton->gameObject()->AddComponent<Engine::Image>()->SetColor(Color(1, 1, 1, 0));
    paginator->_paginatorButton = dotsButton->gameObject()->AddComponent<Engine::Button>();
    popup._paginator = paginator;

    const auto next = P::Button("Next", body, {279, 50}, {0, 24}, P::ButtonFill(), P::ButtonText());
    using ButtonType = typename std::remove_pointer_t<decltype(popup._button.Get())>;
    // The component type is taken from the popup's own `_button` handle, so each popup gets its
    // own button class without a further template argument.
    auto* button = next.Button->gameObject()->template AddComponent<ButtonType>();
    button->_button = next.Button;
    button->_text = next.Label;
    popup._button = button;
    return made;
}

GameObject* BuildTutorial(Engine::Transform* parent) {
    GameObject* root = P::Root("CommonTutorialPopup", parent);
    auto* popup = root->AddComponent<CommonTutorialPopupVc>();
    const auto made = Build<CommonTutorialPopupVc, CommonTutorialSlider>(root, *popup, 166);
    auto* scaler = root->AddComponent<CommonTutorialPopupScaler>();
    scaler->_popupRt = made.Frame.Body;
    scaler->_titleRt = made.Title;
    scaler->_viewerRt = made.Viewer;
    popup->_scaler = scaler;
    return root;
}

GameObject* BuildReward(Engine::Transform* parent) {
    GameObject* root = P::Root("CommonRewardPopup", parent);
    auto* popup = root->AddComponent<CommonRewardPopupVc>();
    // Added before Build, unlike in the tutorial, because its `_offsetWithPaginator` is the
    // viewer's bottom edge; the template and the scaler thus share one value.
    auto* scaler = root->AddComponent<CommonRewardPopupScaler>();
    const auto made =
        Build<CommonRewardPopupVc, CommonRewardSlider>(root, *popup, scaler->_offsetWithPaginator);
    scaler->_popupRt = made.Frame.Body;
    scaler->_titleRt = made.Title;
    scaler->_viewerRt = made.Viewer;
    popup->_scaler = scaler;
    return root;
}

} // namespace

void AddTo(VaneUI::UiSceneSettings& settings, IEventsFramework* events) {
    // The builders take only a parent, so BoundTo ties `events` to them. Both templates are
    // registered before the settings get their ids.
    Engine::TemplateRegistry::Register<CommonTutorialPopupVc>(Tutorial, P::BoundTo(events, BuildTutorial));
    Engine::TemplateRegistry::Register<CommonRewardPopupVc>(Reward, P::BoundTo(events, BuildReward));
    P::AddPopup(settings, Tutorial);
    P::AddPopup(settings, Reward);
}

} // namespace Corvane::Tallyrun::Events::Core::CommonSliderPopupTemplates
