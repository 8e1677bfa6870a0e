/*
 * Builds a sample page in code that shows the layout components side by side. The root carries the
 * canvas and its scaler, and a page object below it holds the samples. The page stays inactive
 * while objects are created and set up, then is activated once, which wakes the components with
 * their values in place. Samples are placed by fixed distances from the top, so a new one needs a
 * free band.
 */
#include "app/screens/LayoutPage.h"

#include "app/screens/DeviceSpecificRectHeight.h"
#include "app/screens/DeviceSpecificTextSize.h"
#include "app/screens/GradientRectUpdater.h"
#include "app/screens/MovingObject.h"
#include "app/screens/ResolutionDependedScaleFixer.h"
#include "app/screens/TextPreferredWidth.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/helpers/TemplateParts.h"

#include <memory>

namespace Corvane::Tallyrun {

namespace {

using Engine::Color;
using Engine::GameObject;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;

const Color Ink = Color::FromBytes(0x1E, 0x2A, 0x44);
const Color Blue = Color::FromBytes(0x2F, 0x6B, 0xF0);

// A row at `y` from the top, of the page's width less a margin.
GameObject* Row(const char* name, Engine::Transform* parent, float y, float height) {
    // The anchors span the parent's width, so the size's x is a difference: -48 on a parent 375
    // wide gives a row of 327. The y is negated because upward is positive.
    return Node(name, parent, {0, 1}, {1, 1}, {-48, height}, {0, -y});
}

} // namespace

GameObject* BuildLayoutPage() {
    GameObject* root = GameObject::Create("LayoutPage");
    root->AddComponent<Engine::Canvas>();
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Utils::ScreenUtils::PhoneReferenceResolution);
    scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    // Built inactive, so every behaviour wakes with its template values.
    GameObject* page = Node("Page", root->transform(), {0, 0}, {1, 1});
    page->SetActive(false);
    Fill(page, Color::FromBytes(0xF4, 0xF6, 0xFA));

    GameObject* title = Row("Title", page->transform(), 60, 40);
    Label(title, 26, Ink, Engine::TextAlignmentOptions::Center, "Layout");
    // The title's resting place is y -60, so it starts at 240, waits 0.3 seconds and slides down
    // for one second.
    title->AddComponent<MovingObject>()->Setup(
        0.3f, 1, 300,
        std::make_shared<const Engine::EaseCurve>(
            UiElements::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1)));

    GameObject* bar = Row("DeviceBar", page->transform(), 140, 60);
    Fill(bar, Blue);
    // The third value is for a tablet in landscape; the label below states the same three numbers
    // and must change with them.
    bar->AddComponent<DeviceSpecificRectHeight>()->Setup(60, 90, 70);
    GameObject* barText = Node("Label", bar->transform(), {0, 0}, {1, 1});
    Label(barText, 16, Color::white(), Engine::TextAlignmentOptions::Center,
          "60 on phones, 90 on tablets, 70 turned");

    GameObject* sized = Row("DeviceText", page->transform(), 230, 40);
    Label(sized, 14, Ink, Engine::TextAlignmentOptions::Center, "A text sized for the device");
    sized->AddComponent<DeviceSpecificTextSize>()->Setup(14, 22, 18);

    GameObject* hairline = Row("Hairline", page->transform(), 280, 2);
    Fill(hairline, Ink);
    hairline->AddComponent<ResolutionDependedScaleFixer>()->Setup(true, false, true);

    GameObject* badge = Node("Badge", page->transform(), {0.5f, 1}, {0.5f, 1}, {40, 36}, {0, -330});
    Fill(badge, Color::FromBytes(0xF0, 0x8A, 0x24));
    // Stretched over the badge, so the label follows when the badge's width changes.
    GameObject* badgeText = Node("Label", badge->transform(), {0, 0}, {1, 1});
    Engine::TextComponent* text =
        Label(badgeText, 18, Color::white(), Engine::TextAlignmentOptions::Center, "As wide as its text");
    badge->AddComponent<TextComponentPrefferedSize>()->Setup(text, badge->rectTransform());

    GameObject* gradient = Row("Gradient", page->transform(), 420, 80);
    Engine::Image* image = Fill(gradient, Color::FromBytes(0x9B, 0xB8, 0xF5));
    // The gradient gets a material of its own, because the updater writes corners into it and
    // another graphic sharing it would receive them too.
    image->SetMaterial(Engine::Material::Create());
    // No target is set, so on enabling the updater takes the graphic on this object, the image
    // filled above.
    gradient->AddComponent<GradientRectUpdater>();

    // Must come after the last Setup call, since the components read their values on waking.
    page->SetActive(true);
    return root;
}

} // namespace Corvane::Tallyrun
