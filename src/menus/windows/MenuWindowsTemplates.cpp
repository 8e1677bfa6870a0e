/*
 * Builds four small window hierarchies in code and offers them to scenes by template name.
 * Register stores one builder per view, each with its own copy of the sprites; when a builder
 * runs, it makes a root through ViewRoot, fills it with nodes and hands the view the parts it acts
 * on. The restart and skip-tutorial windows share the layout made by Card and differ in texts,
 * button names and the order their buttons are passed on. The Add functions put the same template
 * names in a scene's phone and tablet lists, so both devices get the same layout.
 */
#include "menus/windows/MenuWindowsTemplates.h"

#include "core/di/TypeKey.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextTextField.h"
#include "menus/kit/DesignConstants.h"
#include "menus/windows/AreYouSureRestartWindowView.h"
#include "menus/windows/LoaderWindowView.h"
#include "menus/windows/SkipTutorialWindowController.h"
#include "menus/windows/SkipTutorialWindowView.h"
#include "menus/windows/SplashWindowView.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::Menus::MenuWindowsTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using UI::TemplateParts::Fill;
using UI::TemplateParts::KeyedButton;
using UI::TemplateParts::KeyedLabel;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;
using UI::TemplateParts::Panel;
using UI::TemplateParts::Palette::Paper;

// A full-screen view root with its own canvas and the raycaster the window
// switches with its input.
template <typename V> V* ViewRoot(const char* name, Transform* parent) {
    // The view component goes on last, when the canvas and raycaster are already on the object.
    GameObject* root = GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    return root->AddComponent<V>();
}

// A dimmed screen with a card: a title, a description and two buttons, the
// first blue. Returns the two buttons.
std::pair<UI::VaneButton*, UI::VaneButton*> Card(Transform* root, const char* titleKey,
                                                 const char* descriptionKey, const char* firstKey,
                                                 const char* secondKey,
                                                 const std::shared_ptr<Engine::Sprite>& panel) {
    // The dimming node is made before the card, so the card follows it among the root's children
    // and lies over it.
    GameObject* dim = Node("Dim", root, {0, 0}, {1, 1});
    Fill(dim, Color(0, 0, 0, 0.5f), true);
    GameObject* card = Node("Card", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {311, 236});
    Panel(card, Color::white(), panel);
    // The title and the description are anchored to both sides of the card, so their negative
    // widths are insets: 311 - 32 leaves the title 279 wide, and 311 - 40 leaves the description
    // 271.
    GameObject* title = Node("Title", card->transform(), {0, 1}, {1, 1}, {-32, 28}, {0, -34});
    KeyedLabel(title, titleKey, 20, UI::DesignConstants::VaneDarkBlue)
        ->SetFontStyle(Engine::FontStyles::Bold);
    GameObject* description = Node("Description", card->transform(), {0, 1}, {1, 1}, {-40, 48}, {0, -84});
    Engine::TextComponent* text =
        KeyedLabel(description, descriptionKey, 15, Color::FromBytes(0x7A, 0x84, 0x99));
    // The description may need more than one line at that width, so it wraps; its box is 48 high
    // against the title's 28.
    text->SetEnableWordWrapping(true);
    // The buttons hang from the card's bottom edge at 88 and 36. That puts them 52 apart, more
    // than the 48 and 40 they are high, so they do not overlap; keep that in mind when changing a
    // height.
    GameObject* first = Node("FirstButton", card->transform(), {0.5f, 0}, {0.5f, 0}, {247, 48}, {0, 88});
    Localization::LocalizedTextTextField* firstField = nullptr;
    // KeyedButton hands the label's field back through the pointer, which is dereferenced right
    // after the call, so it must have been filled by then.
    UI::VaneButton* firstButton =
        KeyedButton(first, UI::DesignConstants::VaneBlue, Color::white(), firstKey, 18, &firstField, panel);
    firstField->NeedUpdateFontStyleSettings = false;
    GameObject* second = Node("SecondButton", card->transform(), {0.5f, 0}, {0.5f, 0}, {247, 40}, {0, 36});
    Localization::LocalizedTextTextField* secondField = nullptr;
    // The second button's fill has zero alpha and it gets no panel picture, so it reads as plain
    // blue text under the solid first button.
    UI::VaneButton* secondButton =
        KeyedButton(second, Color(1, 1, 1, 0), UI::DesignConstants::VaneBlue, secondKey, 17, &secondField);
    secondField->NeedUpdateFontStyleSettings = false;
    return {firstButton, secondButton};
}

GameObject* BuildRestart(Transform* parent, const Sprites& sprites) {
    auto* view = ViewRoot<AreYouSureRestartWindowView>("GameRestart", parent);
    // Card returns its buttons from top to bottom, so the blue one restarts and the plain one
    // cancels.
    const auto [restart, cancel] = Card(view->transform(), "game_restart_title", "game_restart_description",
                                        "game_restart_confirm", "game_restart_cancel", sprites.Panel);
    // Card gives its buttons neutral names; each window renames them after what they do.
    restart->gameObject()->SetName("Restart");
    cancel->gameObject()->SetName("Cancel");
    view->SetButtons(restart, cancel);
    return view->gameObject();
}

GameObject* BuildSkipTutorial(Transform* parent, const Sprites& sprites) {
    auto* view = ViewRoot<SkipTutorialWindowView>("SkipTutorial", parent);
    const auto [resume, skip] = Card(view->transform(), "skip_tutorial_title", "skip_tutorial_description",
                                     "skip_tutorial_continue", "skip_tutorial_skip", sprites.Panel);
    resume->gameObject()->SetName("Continue");
    skip->gameObject()->SetName("Skip");
    // The view takes skip first, while the card has continue on top as the blue button. The order
    // is therefore the reverse of Card's result; swapping the two here would make each button do
    // the other's work.
    view->SetButtons(skip, resume);
    return view->gameObject();
}

GameObject* BuildLoader(Transform* parent, const Sprites& sprites) {
    auto* view = ViewRoot<LoaderWindowView>("Loader", parent);
    // The backdrop and the spinner are both children of the node that carries the StoreLoader, so
    // the component has its whole picture beneath it.
    GameObject* loader = Node("StoreLoader", view->transform(), {0, 0}, {1, 1});
    GameObject* back = Node("Back", loader->transform(), {0, 0}, {1, 1});
    // The backdrop starts fully clear; the colour it is meant to reach, black at LoaderBackAlpha,
    // goes to Setup below together with the fade time.
    Engine::Image* backImage = Fill(back, Color(0, 0, 0, 0), true);
    GameObject* spinner = Node("Spinner", loader->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {48, 48});
    Engine::Image* spin = Fill(spinner, Color::white());
    // Without a picture the spinner stays a white 48 by 48 square, and the loader still works.
    if (sprites.Spinner) {
        spin->SetSprite(sprites.Spinner);
        spin->SetPreserveAspect(true);
    }
    auto* storeLoader = loader->AddComponent<StoreLoader>();
    storeLoader->Setup(spinner->rectTransform(), backImage, Color(0, 0, 0, LoaderBackAlpha),
                       LoaderFadeSeconds, LoaderTurnSeconds);
    // The view hides the loader through this reference when it unsubscribes; left unset, that step
    // would be skipped.
    view->SetStoreLoader(storeLoader);
    return view->gameObject();
}

GameObject* BuildSplash(Transform* parent, const Sprites& sprites) {
    auto* view = ViewRoot<SplashWindowView>("Splash", parent);
    Fill(Node("Background", view->transform(), {0, 0}, {1, 1}), Paper, true);
    GameObject* iconParent = Node("IconParent", view->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    // The group sits on the icon's parent, so its alpha covers the icon too. It starts at 0, which
    // keeps the icon invisible until the alpha is raised.
    auto* group = iconParent->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0);
    GameObject* icon = Node("Icon", iconParent->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    // White leaves the picture's own colours as they are, since the fill colour tints it. With no
    // picture the blue makes a visible 200 by 200 square on the paper background.
    Engine::Image* image = Fill(icon, sprites.Icon ? Color::white() : UI::DesignConstants::VaneBlue);
    if (sprites.Icon) {
        image->SetSprite(sprites.Icon);
        image->SetPreserveAspect(true);
    }
    view->Setup(iconParent->rectTransform(), group, true, icon->transform());
    return view->gameObject();
}

// The reference carries just the name, so it must be the one the view was registered under; both
// sides take it from TemplateName.
template <typename V> void Add(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddWindow(Engine::TemplateReference::ByName(V::TemplateName));
    settings.Tablet().AddWindow(Engine::TemplateReference::ByName(V::TemplateName));
}

} // namespace

void Register(Sprites sprites) {
    using Engine::TemplateRegistry::Register;
    // The lambdas capture the sprites by value, so the pictures stay alive as long as the registry
    // keeps the builders, whatever the caller does with its own copy.
    Register<AreYouSureRestartWindowView>(
        AreYouSureRestartWindowView::TemplateName,
        [sprites](Transform* parent) { return BuildRestart(parent, sprites); });
    Register<SkipTutorialWindowView>(SkipTutorialWindowView::TemplateName, [sprites](Transform* parent) {
        return BuildSkipTutorial(parent, sprites);
    });
    // The tutorial window opens the skip popup by its class name.
    (void)Core::TypeKey::Of<SkipTutorialWindowController>();
    Register<LoaderWindowView>(LoaderWindowView::TemplateName,
                               [sprites](Transform* parent) { return BuildLoader(parent, sprites); });
    Register<SplashWindowView>(SplashWindowView::TemplateName,
                               [sprites](Transform* parent) { return BuildSplash(parent, sprites); });
}

void AddMenuWindowsTo(VaneUI::UiSceneSettings& settings) {
    Add<AreYouSureRestartWindowView>(settings);
    Add<LoaderWindowView>(settings);
}

void AddSplashTo(VaneUI::UiSceneSettings& settings) {
    Add<SplashWindowView>(settings);
}

// The loader is added here as well as in AddMenuWindowsTo, so each list is complete without the
// other.
void AddSkipTutorialTo(VaneUI::UiSceneSettings& settings) {
    Add<SkipTutorialWindowView>(settings);
    Add<LoaderWindowView>(settings);
}

} // namespace Corvane::Tallyrun::Menus::MenuWindowsTemplates
