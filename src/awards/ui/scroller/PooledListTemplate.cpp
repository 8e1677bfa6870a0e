#include "awards/ui/scroller/PooledListTemplate.h"

#include "awards/ui/scroller/VaneScrollV2.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/render/RectMask2D.h"

namespace Corvane::Awards::UI {

PooledListParts MakePooledList(Engine::Transform* parent) {
    Engine::GameObject* listObject = Engine::GameObject::Create("List", parent);
    Engine::RectTransform* view = listObject->rectTransform();
    view->SetAnchorMin({0, 0});
    view->SetAnchorMax({1, 1});
    view->SetSizeDelta({0, 0});
    view->SetAnchoredPosition({0, 0});
    // Clear, but a raycast target: drags and the wheel anywhere on the list
    // reach it, between rows too.
    listObject->AddComponent<Engine::Graphic>()->SetColor(Engine::Color(0, 0, 0, 0));
    listObject->AddComponent<Engine::RectMask2D>();

    Engine::GameObject* contentObject = Engine::GameObject::Create("Content", listObject->transform());
    Engine::RectTransform* content = contentObject->rectTransform();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* layout = contentObject->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);

    PooledListParts parts;
    parts.List = listObject->AddComponent<VaneScrollV2>();
    parts.List->SetContent(content);
    // A desktop wheel's notch is one unit; a notch moves about a quarter row.
    parts.List->SetScrollSensitivity(WheelNotchUnits);
    parts.Content = content;
    return parts;
}

} // namespace Corvane::Awards::UI
