/*
 * Builds the store window and its purchase popup as trees of game objects, writing the parts that
 * change later into the component that drives each tree. Register stores one factory per template
 * name; when a factory runs, it makes a stretched root with a canvas and raycaster and fills it.
 * The window's tree comes from BuildContent, which also works under another parent, and its cards
 * are made through the MakeCard callback. Without a coin, check or back sprite, a flat fill or a
 * text mark takes its place. AddTo lists the same template names for phone and tablet.
 */
#include "economy/ui/store/StoreTemplates.h"

#include "economy/ui/store/FieldPreview.h"
#include "economy/ui/store/StorePreviewItemView.h"
#include "economy/ui/store/StorePurchasePopupController.h"
#include "economy/ui/store/StoreWindowContent.h"
#include "economy/ui/store/StoreWindowViewController.h"
#include "economy/ui/views/coins/CoinsCounter.h"
#include "economy/ui/views/coins/CoinsCounterTemplate.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game_ui/window/components/TabBarController.h"
#include "l10n/ArabicFixers.h"
#include "l10n/LocalizedTextTextField.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/elements/effects/VanePopupAnimation.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/UiSceneSettings.h"

#include <string>

namespace Corvane::Tallyrun::Economy::StoreTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using Engine::Transform;
using UI::TemplateParts::Fill;
using UI::TemplateParts::KeyedLabel;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;
using UI::TemplateParts::Panel;
using UI::TemplateParts::Palette::Blue;
using UI::TemplateParts::Palette::Ink;
using UI::TemplateParts::Palette::Muted;
using UI::TemplateParts::Palette::Paper;

const Color Red = Color::FromBytes(0xEB, 0x57, 0x57);
const Color Highlight = Color::FromBytes(0xDD, 0xEB, 0xFD);
const Color ActiveTab = Color::FromBytes(0x2E, 0x86, 0xED);
const Color InactiveTab = Color::FromBytes(0xE3, 0xE8, 0xF0);
// Heights stack from the top: the bar covers 0 to 56, the tabs 60 to 100, and the list starts at
// 116. BuildTabBar and BuildContent both derive their offsets from these two, so a change here
// moves what lies below.
constexpr float TopBarHeight = 56;
constexpr float TabsHeight = 40;
constexpr float CardHeight = 96;
// Shared by the preview, the digit table and the card's text offset, so a new count or size shifts
// TextLeft along: now 16 + 5 * 26 + 6 + 12 = 164.
constexpr int PreviewCells = 5;
constexpr float PreviewCell = 24;
// A card's texts start past its preview (16 in, 5 cells, its frame) and
// keep room at the right for the selected card's check mark.
constexpr float TextLeft = 16 + PreviewCells * (PreviewCell + 2) + 6 + 12;
// The check mark is 32 wide and centred 32 from the right edge, so it covers 16 to 48 from that
// edge; 56 leaves 8 free before the title.
constexpr float CheckRoom = 56;

// Puts both the engine's Button and a VaneButton on the object and returns the latter. `label` is
// null where no single text belongs to the button, as for a whole card or the back arrow.
UI::VaneButton* MakeButton(GameObject* object, Engine::TextComponent* label) {
    object->AddComponent<Engine::Button>();
    auto* button = object->AddComponent<UI::VaneButton>();
    button->Setup(label, Ink, Muted);
    return button;
}

// The coin beside a price: the sprite kept to its shape, else a gold square.
void CoinIcon(GameObject* object, const Sprites& sprites) {
    Engine::Image* image = Fill(object, Color::FromBytes(0xF2, 0xB7, 0x05));
    if (sprites.Coin) {
        image->SetSprite(sprites.Coin);
        image->SetPreserveAspect(true);
    }
}

// `position` is the centre of the frame, measured from the middle of the parent's left edge, so a
// caller that wants a given left edge adds half the width of 136, which is 68.
FieldPreview* BuildPreview(Transform* parent, Engine::Vector2 position) {
    const float width = PreviewCells * (PreviewCell + 2) + 6;
    GameObject* border =
        Node("FieldPreview", parent, {0, 0.5f}, {0, 0.5f}, {width, PreviewCell + 8}, position);
    auto* preview = border->AddComponent<FieldPreview>();
    preview->Border = Fill(border, Color::black());
    GameObject* background = Node("Background", border->transform(), {0, 0}, {1, 1}, {-2, -2});
    preview->Background = Fill(background, Color::white());
    // One digit per cell. An array with fewer digits than PreviewCells is filled up with null
    // pointers, and one with more does not compile, so change both together.
    static constexpr const char* Digits[PreviewCells] = {"1", "9", "5", "5", "3"};
    for (int i = 0; i < PreviewCells; ++i) {
        // Centres fall at 15, 41, 67, 93 and 119 inside a background 134 wide, which leaves 3
        // before the first cell and 3 after the last.
        GameObject* cell =
            Node("Cell", background->transform(), {0, 0.5f}, {0, 0.5f}, {PreviewCell, PreviewCell},
                 {3 + PreviewCell / 2 + static_cast<float>(i) * (PreviewCell + 2), 0});
        preview->CellBackgrounds.emplace_back(Fill(cell, Color::white()));
        GameObject* digit = Node("Digit", cell->transform(), {0, 0}, {1, 1});
        preview->CellDigits.emplace_back(
            UI::TemplateParts::MirroredBack(Label(digit, 15, Ink, TextAlignmentOptions::Center, Digits[i])));
    }
    return preview;
}

// Adds one card at the end of the list and places it directly, without a layout group. The slot
// comes from the number of children the list has, so the list must hold nothing but cards, and
// taking one out of the middle would make the next card land on the last slot in use.
StorePreviewItemView* BuildCard(Transform* list, const Sprites& sprites) {
    // Read before the new object joins the list: the first card gets 0 and its centre at -48, half
    // its height; the next lies one CardStep lower.
    const int index = static_cast<int>(list->childCount());
    GameObject* root = Node("StoreItem", list, {0, 1}, {1, 1}, {-24, CardHeight},
                            {0, -CardHeight / 2 - static_cast<float>(index) * StoreWindowContent::CardStep});
    auto* card = root->AddComponent<StorePreviewItemView>();
    Panel(root, Color::white(), sprites.Panel, true);
    GameObject* selected = Node("Selected", root->transform(), {0, 0}, {1, 1});
    Panel(selected, Highlight, sprites.Panel, false);
    card->SelectedBackground = selected;
    card->Preview = BuildPreview(root->transform(), {16 + (PreviewCells * (PreviewCell + 2) + 6) / 2, 0});
    // The title and the price share one left edge after the preview; the
    // title stops short of the selected card's check mark.
    GameObject* title = Node("Title", root->transform(), {0, 0.5f}, {1, 0.5f}, {-TextLeft - CheckRoom, 28},
                             {(TextLeft - CheckRoom) / 2, 14});
    // On a card W wide the title spans 164 to W - 56: its width is W - 220 and its centre is moved
    // right by 54.
    KeyedLabel(title, "theme_store_default", 17, Ink, TextAlignmentOptions::Left);
    card->Title = title->GetComponent<Localization::LocalizedTextTextField>();
    GameObject* price =
        Node("Price", root->transform(), {0, 0.5f}, {0, 0.5f}, {96, 32}, {TextLeft + 48, -14});
    card->PriceObject = price;
    GameObject* coin = Node("Coin", price->transform(), {0, 0.5f}, {0, 0.5f}, {22, 22}, {12, 0});
    CoinIcon(coin, sprites);
    card->CoinImage = coin->rectTransform();
    GameObject* priceText = Node("PriceText", price->transform(), {0, 0}, {1, 1}, {-30, 0}, {15, 0});
    // Set in code: it reads forward in the store mirrored for Arabic.
    card->PriceText = UI::TemplateParts::MirroredBack(Label(priceText, 17, Ink, TextAlignmentOptions::Left));
    card->AffordableColor = Ink;
    card->UnaffordableColor = Red;
    GameObject* check = Node("CheckMark", root->transform(), {1, 0.5f}, {1, 0.5f}, {32, 32}, {-32, 0});
    if (sprites.Check) {
        Engine::Image* badge = Fill(Node("Icon", check->transform(), {0, 0}, {1, 1}), Blue);
        badge->SetSprite(sprites.Check);
        badge->SetPreserveAspect(true);
        // A tick reads one way only: turned back inside the mirrored store.
        badge->gameObject()->AddComponent<Localization::TransformArabicFixer>();
    } else {
        Fill(check, Blue);
        UI::TemplateParts::MirroredBack(Label(Node("Mark", check->transform(), {0, 0}, {1, 1}), 18,
                                              Color::white(), TextAlignmentOptions::Center, "OK"));
    }
    card->CheckMark = check;
    card->Button = MakeButton(root, nullptr);
    card->SetState(StorePreviewItemView::None, 0, true);
    return card;
}

// The categories' tab bar: a row of toggles under a horizontal scroll view,
// the selected one blue. The row is the strip's width: the tabs keep their
// width where they fit and narrow together where the strip is narrower (the
// player's screen on a phone), so none is cut at the strip's edge.
UI::Components::TabBarController* BuildTabBar(Transform* parent,
                                              std::shared_ptr<Sound::IPlaybackController> sounds) {
    // Four tabs want 4 * 84 + 3 * 4 + 24 = 372. On a strip 360 wide the layout gives each (360 -
    // 24 - 12) / 4 = 81; at 64 it stops shrinking them.
    constexpr float Width = 84;
    constexpr float NarrowestWidth = 64;
    GameObject* tabs =
        Node("Tabs", parent, {0, 1}, {1, 1}, {0, TabsHeight}, {0, -TopBarHeight - TabsHeight / 2 - 4});
    Fill(tabs, Color(1, 1, 1, 0), true);
    tabs->AddComponent<Engine::RectMask2D>();
    auto* bar = tabs->AddComponent<UI::Components::TabBarController>();
    auto* scroll = tabs->AddComponent<Engine::ScrollRect>();
    // Dragging is off both ways, since the row is stretched to the strip; the component is still
    // needed because the bar holds it as _scrollRect.
    scroll->SetVertical(false);
    scroll->SetHorizontal(false);
    GameObject* content = Node("Content", tabs->transform(), {0, 0}, {1, 1});
    content->rectTransform()->SetPivot({0, 0.5f});
    auto* row = content->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetPadding({12, 12, 4, 4});
    row->SetSpacing(4);
    row->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    // The group picks widths between the minimum and preferred ones of each LayoutElement, which
    // is what narrows the tabs; heights stay as the tab was built, 32.
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    scroll->SetViewport(tabs->rectTransform());
    scroll->SetContent(content->rectTransform());

    // The template hangs under the strip and not under Content, so the row never lays it out, and
    // it is switched off below so that it does not show itself.
    GameObject* tab = Node("Tab", tabs->transform(), {0, 0.5f}, {0, 0.5f}, {Width, TabsHeight - 8});
    auto* size = tab->AddComponent<Engine::LayoutElement>();
    size->SetMinWidth(NarrowestWidth);
    size->SetPreferredWidth(Width);
    Engine::Image* background = Fill(tab, InactiveTab, true);
    auto* toggle = tab->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(background);
    KeyedLabel(Node("Label", tab->transform(), {0, 0}, {1, 1}), "", 13, Ink);
    tab->SetActive(false);

    bar->_scrollRect = scroll;
    bar->_tabsContent = content->rectTransform();
    bar->_tabTemplate = toggle;
    bar->_toggleGroup = tabs->AddComponent<Engine::ToggleGroup>();
    bar->_activeColor = ActiveTab;
    bar->_inactiveColor = InactiveTab;
    bar->Sounds = std::move(sounds);
    return bar;
}

// Title, price and preview stay as made here until they are set through the view. Objects are made
// back to front, the dim before the card, since later siblings draw on top.
GameObject* BuildPurchasePopup(Transform* parent, const Sprites& sprites) {
    GameObject* root = GameObject::Create("StorePurchasePopup", parent);
    root->rectTransform()->Stretch();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<StorePurchasePopupView>();
    view->_rootCanvas = canvas;
    GameObject* dim = Node("Dim", root->transform(), {0, 0}, {1, 1});
    Engine::Image* back = Fill(dim, Color(0, 0, 0, 0.5f), true);
    GameObject* card = Node("Card", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {311, 300});
    Panel(card, Color::white(), sprites.Panel);
    auto* content = card->AddComponent<Engine::CanvasGroup>();
    view->ContentRect = card->rectTransform();
    GameObject* title = Node("Title", card->transform(), {0, 1}, {1, 1}, {-32, 28}, {0, -36});
    view->Title = Label(title, 19, Ink, TextAlignmentOptions::Center);
    view->Title->SetFontStyle(Engine::FontStyles::Bold);
    GameObject* previewRow = Node("PreviewRow", card->transform(), {0.5f, 1}, {0.5f, 1}, {142, 40}, {0, -92});
    view->Preview = BuildPreview(previewRow->transform(), {71, 0});
    GameObject* price = Node("Price", card->transform(), {0.5f, 1}, {0.5f, 1}, {120, 32}, {0, -142});
    CoinIcon(Node("Coin", price->transform(), {0, 0.5f}, {0, 0.5f}, {24, 24}, {24, 0}), sprites);
    view->PriceText = Label(Node("PriceText", price->transform(), {0, 0}, {1, 1}, {-44, 0}, {22, 0}), 20, Ink,
                            TextAlignmentOptions::Left);
    view->Text = Label(Node("Text", card->transform(), {0, 1}, {1, 1}, {-40, 1}, {0, -170}), 1, Muted,
                       TextAlignmentOptions::Center);
    // `y` is the button's centre above the card's bottom edge. With a height of 44, Buy at 84
    // covers 62 to 106 and Cancel at 32 covers 10 to 54, which leaves 8 between them.
    const auto makeButton = [&](const char* name, const char* key, float y, Color fill, Color text) {
        GameObject* object = Node(name, card->transform(), {0.5f, 0}, {0.5f, 0}, {247, 44}, {0, y});
        Engine::Image* background = Panel(object, fill, sprites.Panel);
        Engine::TextComponent* label =
            KeyedLabel(Node("Label", object->transform(), {0, 0}, {1, 1}), key, 17, text);
        return std::pair{object, UiElements::AddAnimatedButton(object, background, label)};
    };
    view->_button1 = makeButton("Buy", "theme_store_buy", 84, Blue, Color::white()).second;
    auto [cancel, cancelButton] = makeButton("Cancel", "theme_store_cancel", 32, Color(1, 1, 1, 0), Blue);
    view->_button2 = cancelButton;
    view->Button2Container = cancel;
    auto* animation = root->AddComponent<UiElements::VanePopupAnimation>();
    animation->_back = back;
    animation->_content = content;
    return root;
}

// Adds only a root, its canvas and the view around BuildContent; the lookup of StoreWindowContent
// succeeds because BuildContent puts that component on the very object it returns.
GameObject* BuildWindow(Transform* parent, const Sprites& sprites, const StoreServices& services) {
    GameObject* root = GameObject::Create("StoreWindow", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<StoreWindowView>();
    GameObject* content = BuildContent(root->transform(), sprites, services);
    view->Content = content->GetComponent<StoreWindowContent>();
    return root;
}

} // namespace

// Collects pointers in `parts` while the tree grows and hands them to the content in one Setup
// call at the end, so a new part must be assigned before that call. Sibling order matters: the
// popover comes last so that it lies above the tabs and the list.
GameObject* BuildContent(Transform* parent, const Sprites& sprites, const StoreServices& services) {
    GameObject* root = Node("StoreContent", parent, {0, 0}, {1, 1});
    auto* content = root->AddComponent<StoreWindowContent>();
    StoreWindowContent::Parts parts;
    parts.BackgroundImage = Fill(root, Paper, true);

    GameObject* bar =
        Node("TopBar", root->transform(), {0, 1}, {1, 1}, {0, TopBarHeight}, {0, -TopBarHeight / 2});
    Fill(bar, Color::white());
    GameObject* back = Node("Back", bar->transform(), {0, 0.5f}, {0, 0.5f}, {48, 40}, {36, 0});
    Fill(back, Color::FromBytes(0xE3, 0xE8, 0xF0), true);
    if (sprites.Back) {
        // Drawn as the game window's back is; the store's mirroring for a
        // right-to-left language turns it to point right.
        Engine::Image* arrow =
            Fill(Node("Icon", back->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {22, 22}), Ink);
        arrow->SetSprite(sprites.Back);
        arrow->SetPreserveAspect(true);
        parts.Back = MakeButton(back, nullptr);
    } else {
        parts.Back = MakeButton(back, Label(Node("Label", back->transform(), {0, 0}, {1, 1}), 18, Ink,
                                            TextAlignmentOptions::Center, "<"));
    }
    KeyedLabel(Node("Title", bar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {160, 32}), "theme_store_title",
               19, Ink)
        ->SetFontStyle(Engine::FontStyles::Bold);
    Coins::CoinsCounter* counter = Coins::BuildCoinsCounter(bar->transform(), sprites.Coin, sprites.Panel);
    counter->rectTransform()->SetAnchoredPosition({-12, -10});
    // A layer of its own, which the purchase popup lifts above itself.
    counter->Setup(counter->CountText(), counter->CoinIconTransform(),
                   counter->gameObject()->AddComponent<Engine::Canvas>());
    parts.CoinsCounter = counter;

    parts.TabBar = BuildTabBar(root->transform(), services.Sounds);
    // Insets the top by 56 + 40 + 20 = 116: the height shrinks by that much and the centre drops
    // by half of it, so the bottom edge stays on the parent's.
    GameObject* viewport =
        Node("Viewport", root->transform(), {0, 0}, {1, 1}, {0, -(TopBarHeight + TabsHeight + 20)},
             {0, -(TopBarHeight + TabsHeight + 20) / 2});
    Fill(viewport, Color(1, 1, 1, 0), true);
    viewport->AddComponent<Engine::RectMask2D>();
    parts.ListFade = viewport->AddComponent<Engine::CanvasGroup>();
    GameObject* list = Node("List", viewport->transform(), {0, 1}, {1, 1});
    // With the pivot at the top, a change of the list's height extends it downwards and leaves the
    // cards, which are placed from the top, where they are.
    list->rectTransform()->SetPivot({0.5f, 1});
    parts.List = list->rectTransform();
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(viewport->rectTransform());
    scroll->SetContent(list->rectTransform());
    scroll->SetHorizontal(false);
    parts.Scroll = scroll;

    // The not-enough-coins popover: a card near the bottom over a catcher
    // of taps that hides it.
    GameObject* popover = Node("NotEnoughCoinsPopover", root->transform(), {0, 0}, {1, 1});
    popover->AddComponent<Engine::CanvasGroup>();
    parts.PopoverCatcher = MakeButton(popover, nullptr);
    Fill(popover, Color(0, 0, 0, 0), true);
    GameObject* note = Node("Note", popover->transform(), {0.5f, 0}, {0.5f, 0}, {280, 56}, {0, 80});
    Panel(note, Ink, sprites.Panel, false);
    KeyedLabel(Node("Label", note->transform(), {0, 0}, {1, 1}), "theme_store_not_enough_coins", 16,
               Color::white());
    parts.Popover = popover;

    // Copies `sprites` because the callback is kept by the content and can run after BuildContent
    // has returned, when the reference may no longer be valid.
    parts.MakeCard = [sprites](Transform* into) { return BuildCard(into, sprites); };
    content->Setup(services, std::move(parts));
    content->SetWindowsManager(services.Windows);
    return root;
}

// The lambdas keep their own copies of what they need, so the shared services stay alive as long
// as the window's factory does. The popup's factory captures the sprites alone, since its tree
// uses no service.
void Register(Sprites sprites, StoreServices services) {
    Engine::TemplateRegistry::Register<StoreWindowView>(
        StoreWindowView::TemplateName,
        [sprites, services](Transform* parent) { return BuildWindow(parent, sprites, services); });
    Engine::TemplateRegistry::Register<StorePurchasePopupView>(
        StorePurchasePopupView::TemplateName,
        [sprites](Transform* parent) { return BuildPurchasePopup(parent, sprites); });
    // The manager makes the controllers by their types.
    (void)Core::TypeKey::Of<StoreWindowViewController>();
    (void)Core::TypeKey::Of<StorePurchasePopupController>();
}

// Adds both templates by name only, so nothing is built here; the names are the ones Register
// uses, and a name without a registration would have no factory behind it.
void AddTo(VaneUI::UiSceneSettings& settings) {
    for (const char* name : {StoreWindowView::TemplateName, StorePurchasePopupView::TemplateName}) {
        settings.Phone().AddWindow(Engine::TemplateReference::ByName(name));
        settings.Tablet().AddWindow(Engine::TemplateReference::ByName(name));
    }
}

} // namespace Corvane::Tallyrun::Economy::StoreTemplates
