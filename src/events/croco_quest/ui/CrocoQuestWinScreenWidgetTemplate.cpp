/*
 * Builds the result card's object tree in code and registers the builder as the template of its
 * content component. One root carries three state roots that cover the same area, each with its
 * own canvas group. The content component on the root is given the state roots, the groups, the
 * texts and the bar as they are made. A built card starts with the race state on and the other two
 * off.
 */
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "events/croco_quest/ui/CrocoQuestWinScreenWidgetContent.h"
#include "events/croco_quest/ui/CrocoQuestWinScreenWidgetProgress.h"
#include "events/framework/ui/banners/EventBannerKit.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

constexpr float Height = 66;
constexpr Color Track = Color::FromBytes(0x1B, 0x5E, 0x20);
constexpr Color Filled = Color::FromBytes(0xFF, 0xB3, 0x2E);

// A state's root over the whole body, faded by its own group.
GameObject* StateRoot(const char* name, GameObject* parent, Engine::Handle<Engine::CanvasGroup>& group) {
    GameObject* root = Node(name, parent->transform(), {0, 0}, {1, 1});
    group = root->AddComponent<Engine::CanvasGroup>();
    return root;
}

Engine::Handle<Core::CommonEventsLocalizedTextText> StateText(GameObject* object, const char* key,
                                                              float size) {
    return Core::EventBannerKit::EventText(object, key, size, TextAlignmentOptions::Left);
}

GameObject* Build(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("CrocoQuestWinScreenWidget", parent);
    Engine::RectTransform* rt = root->rectTransform();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    // Both vertical anchors lie on the parent's top edge, so this y is the card's whole height,
    // and an x of 0 makes the card as wide as its parent.
    rt->SetSizeDelta({0, Height});
    // Added before the states, because StateRoot writes each new group straight into this
    // component's fields.
    auto* content = root->AddComponent<CrocoQuestWinScreenWidgetContent>();
    content->_rt = rt;

    GameObject* active = StateRoot("Active", root, content->_activeGroup);
    content->_activeRoot = active;
    content->_texts.push_back(
        StateText(Node("Title", active->transform(), {0, 0.55f}, {1, 1}, {-24, 0}), "um_croco_title", 16));
    // The bar spans 0.12 to 0.45 of the height, about 22 of the 66 units, which leaves a gap below
    // the title's band starting at 0.55.
    GameObject* bar = Node("Bar", active->transform(), {0, 0.12f}, {1, 0.45f}, {-24, 0});
    Fill(bar, Track);
    // Both horizontal anchors start at 0, so the fill is empty until its right anchor is moved.
    GameObject* fill = Node("Fill", bar->transform(), {0, 0}, {0, 1});
    fill->rectTransform()->SetPivot({0, 0.5f});
    Fill(fill, Filled);
    auto* progress = bar->AddComponent<CrocoQuestWinScreenWidgetProgress>();
    // The component looks up no parts itself: without the fill it could only wait, and without the
    // text it would show no count.
    progress->_barRt = bar->rectTransform();
    progress->_fillRt = fill->rectTransform();
    progress->_text = Label(Node("Levels", bar->transform(), {0, 0}, {1, 1}), 13, Color::white(),
                            TextAlignmentOptions::Center);
    content->_progress = progress;

    GameObject* pause = StateRoot("Pause", root, content->_pauseGroup);
    content->_pauseRoot = pause;
    content->_texts.push_back(StateText(Node("Title", pause->transform(), {0, 0}, {1, 1}, {-24, 0}),
                                        "um_croco_widget_pause_title", 16));
    // Switched off only once its text is in place; left on, it would lie over the race state.
    pause->SetActive(false);

    GameObject* completed = StateRoot("Completed", root, content->_completedGroup);
    content->_completedRoot = completed;
    content->_texts.push_back(StateText(Node("Title", completed->transform(), {0, 0}, {1, 1}, {-24, 0}),
                                        "um_croco_widget_completed", 16));
    completed->SetActive(false);
    return root;
}

} // namespace

// Defined here because Build belongs to this source's unnamed namespace and cannot be named
// elsewhere.
void CrocoQuestWinScreenWidgetContent::RegisterTemplate() {
    Engine::TemplateRegistry::Register<CrocoQuestWinScreenWidgetContent>(TemplateName, Build);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
