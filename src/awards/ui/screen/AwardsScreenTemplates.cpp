/*
 * Builds the object trees of the awards screen and of the awards page inside another window, and
 * registers both as templates. Each tree is made in the same order: the content component, the
 * selector, separator and viewer area, the hidden row templates, the viewer with its list factory,
 * the toast, and Bind at the end. They differ in the viewer: the screen pages sideways through a
 * scroll view, while the page lays its lists over a card.
 */
#include "awards/ui/screen/AwardsScreenTemplates.h"

#include "awards/ui/rows/AwardsListTemplates.h"
#include "awards/ui/rows/IAwardsListServices.h"
#include "awards/ui/screen/AwardsHeaderPanel.h"
#include "awards/ui/screen/AwardsScreenVc.h"
#include "awards/ui/screen/AwardsWindowContent.h"
#include "awards/ui/screen/AwardsWindowContentInnerTablet.h"
#include "awards/ui/scroller/PooledListTemplate.h"
#include "awards/ui/tabs/AwardsTabView.h"
#include "awards/ui/viewers/AwardsDragListener.h"
#include "awards/ui/viewers/AwardsTabsViewer.h"
#include "awards/ui/viewers/AwardsTabsViewerInnerTablet.h"
#include "awards/ui/viewers/PagesViewer.h"
#include "base/Exceptions.h"
#include "core/di/TypeKey.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/elements/SegmentedControlsV2Item.h"
#include "ui/elements/ToastController.h"
#include "ui/elements/UiElementsThemeColorKey.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/ToastCardTemplate.h"
#include "ui/windows/UiSceneSettings.h"

#include <vector>

namespace Corvane::Awards::UI::AwardsScreenTemplates {

namespace {

using namespace Engine;
using Tallyrun::UI::TemplateParts::Fill;
using Tallyrun::UI::TemplateParts::KeyedLabel;
using Tallyrun::UI::TemplateParts::Label;
using Tallyrun::UI::TemplateParts::MirroredBack;
using Tallyrun::UI::TemplateParts::Node;
namespace Palette = Tallyrun::UI::TemplateParts::Palette;
using Key = UiElements::UiElementsThemeColorKey;

// Nodes are placed by their centre unless a pivot is set, which is why halves of these heights
// appear as positions: the 56 high header sits at -28 from the top, so its upper edge meets the
// screen's.
constexpr float HeaderHeight = 56;
constexpr float SelectorHeight = 44;

// The colour is read once, while the tree is built; `fallback` stands in when the theme has none
// for `key`.
Color ThemeColor(const char* key, Color fallback) {
    return Localization::ThemeManager::GetColorStatic(key).value_or(fallback);
}
Color KitColor(Key key, Color fallback) {
    return Localization::ThemeManager::GetColorStatic(key).value_or(fallback);
}

RectTransform* Stretched(const char* name, Transform* parent) {
    return Node(name, parent, {0, 0}, {1, 1})->rectTransform();
}

// A text button of `size` at `position` from the anchor (both anchors at
// `anchor`), its label the language's text of `key`.
GameObject* HeaderButton(const char* name, Transform* parent, Vector2 anchor, Vector2 position,
                         const char* key) {
    GameObject* object = Node(name, parent, anchor, anchor, {80, 40}, position);
    Fill(object, Color(1, 1, 1, 0), true);
    object->AddComponent<Button>()->SetTransition(Selectable::Transition::None);
    KeyedLabel(Node("Label", object->transform(), {0, 0}, {1, 1}), key, 17, Palette::Blue);
    return object;
}

// The kit's segmented control over the whole of `rect`.
UiElements::SegmentedControlsV2* BuildSelector(RectTransform* rect) {
    auto* control = rect->gameObject()->AddComponent<UiElements::SegmentedControlsV2>();
    RectTransform* panel = Stretched("Panel", rect);
    Fill(panel->gameObject(), KitColor(Key::segmented_controls_bg, Color::FromBytes(0xE3, 0xE8, 0xF0)), true);
    control->_root = panel->gameObject();
    GameObject* marker = Node("Marker", panel, {0, 0}, {0, 1});
    marker->rectTransform()->SetPivot({0, 0.5f});
    // The visible part of the marker: 24 narrower than it, so 12 in from each end, and 3 high with
    // its centre at 3.5, which puts it 2 to 5 above the bottom.
    Fill(Node("Line", marker->transform(), {0, 0}, {1, 0}, {-24, 3}, {0, 3.5f}),
         KitColor(Key::main_color, Palette::Blue), true);
    control->_selection = marker->rectTransform();
    control->_itemParent = Stretched("Items", panel);
    control->_separatorParent = Stretched("Separators", panel);

    // The item, badge and separator below are patterns for the control. Their inactive holder
    // keeps them off the screen, and as a child of `rect` it goes when the selector does.
    GameObject* templates = GameObject::Create("Templates", rect);
    templates->SetActive(false);
    GameObject* item = Node("Item", templates->transform(), {0, 0}, {0, 1}, {100, 0});
    item->rectTransform()->SetPivot({0, 0.5f});
    Fill(item, Color(1, 1, 1, 0), true);
    auto* itemComponent = item->AddComponent<UiElements::SegmentedControlsV2Item>();
    itemComponent->_button = item->AddComponent<Button>();
    itemComponent->_button->SetTransition(Selectable::Transition::None);
    // The tabs' texts are set in code: each reads forward in the screen
    // mirrored for a right-to-left language.
    itemComponent->_selectedText = MirroredBack(Label(Node("On", item->transform(), {0, 0}, {1, 1}), 15,
                                                      Color::white(), TextAlignmentOptions::Center));
    itemComponent->_deselectedText = MirroredBack(Label(Node("Off", item->transform(), {0, 0}, {1, 1}), 15,
                                                        Color::white(), TextAlignmentOptions::Center));
    // Two tabs share a phone's width: a long label shrinks to its half.
    for (Engine::TextComponent* text :
         {itemComponent->_selectedText.Get(), itemComponent->_deselectedText.Get()}) {
        text->SetFontSizeMax(15);
        text->SetFontSizeMin(10);
        text->SetEnableAutoSizing(true);
    }
    // Centred 14 in from the right edge, the 20 wide badge keeps 4 clear of it. The anchors count
    // from the badge's parent, so this holds once it sits in an item, the `_badgeParent` below.
    GameObject* badge = Node("Badge", templates->transform(), {1, 0.5f}, {1, 0.5f}, {20, 20}, {-14, 0});
    auto* badgeComponent = badge->AddComponent<UiElements::SegmentedControlsV2Badge>();
    badgeComponent->_background = Fill(badge, Color::white(), true);
    badgeComponent->_text = MirroredBack(Label(Node("Count", badge->transform(), {0, 0}, {1, 1}), 12,
                                               Color::white(), TextAlignmentOptions::Center));
    itemComponent->_badgeTemplate = badgeComponent;
    itemComponent->_badgeParent = item->rectTransform();
    control->_itemTemplate = itemComponent;
    GameObject* separator = Node("Separator", templates->transform(), {0, 0.5f}, {0, 0.5f}, {1, 20});
    control->_separatorTemplate = Fill(separator, Color::white());
    return control;
}

// A tab's list, made on first use under the viewer's strip: an object of
// its own with a canvas group (the island fades it) and the pooled list.
TabListFactory ListFactory(std::shared_ptr<IAwardsListServices> services, AwardsListTemplates templates) {
    // The factory holds a share of the services because each view gets them as a plain reference:
    // they last at least as long as the factory. Capturing `templates` by value lets the caller's
    // local go out of scope.
    return [services = std::move(services), templates](AwardsTab tab, Transform* parent) -> AwardsTabView* {
        GameObject* holder =
            Node(tab == AwardsTab::Challenges ? "Challenges" : "Events", parent, {0, 0}, {1, 1});
        holder->AddComponent<CanvasGroup>();
        const PooledListParts parts = MakePooledList(holder->transform());
        auto* view = holder->AddComponent<AwardsTabView>();
        view->Setup(tab, *services, parts.List, templates.ForTab(tab));
        return view;
    };
}

AwardsListTemplates RowTemplates(Transform* parent, IAwardsListServices& services) {
    GameObject* holder = GameObject::Create("RowTemplates", parent);
    // Row templates are whole rows built in the live tree, so their holder is switched off to keep
    // them from showing.
    holder->SetActive(false);
    return BuildAwardsListTemplates(holder->transform(), services);
}

// The selector band, the line under it and the viewer's area of a content
// filling `root`; the caller adds the viewer.
struct ContentParts {
    RectTransform* Selector = nullptr;
    RectTransform* Separator = nullptr;
    RectTransform* Viewer = nullptr;
};
// Also stores what it makes on `content`, except the viewer component, which each caller sets
// before it calls Bind.
ContentParts BuildContentParts(Transform* root, AwardsWindowContentBase& content) {
    ContentParts parts;
    // The band is 44 - 12 = 32 high and centred 22 below the top, so 6 stay free above and below
    // it within SelectorHeight. The -32 leaves 16 at each side.
    GameObject* selector =
        Node("Segmented", root, {0, 1}, {1, 1}, {-32, SelectorHeight - 12}, {0, -SelectorHeight / 2});
    parts.Selector = selector->rectTransform();
    content._segmentedControlsGO = selector;
    content._segmentedControls = BuildSelector(parts.Selector);
    GameObject* line = Node("Separator", root, {0, 1}, {1, 1}, {0, 1});
    line->rectTransform()->SetPivot({0.5f, 1});
    Fill(line, ThemeColor("Separator", Color::FromBytes(0xDD, 0xE2, 0xEA)));
    parts.Separator = line->rectTransform();
    content._separator = parts.Separator;
    // Covers the whole root, the selector's strip included. The room for the selector goes to the
    // content as a separate offset, {0, -44}, and isn't built into the area's size.
    GameObject* viewer = Node("Viewer", root, {0, 0}, {1, 1});
    parts.Viewer = viewer->rectTransform();
    content._viewerRT = parts.Viewer;
    content._viewerOffsetWithSegmented = {0, -SelectorHeight};
    return parts;
}

// The paging viewer over `area`: a horizontal scroll view over the strip of
// pages and the drag listener beside it.
AwardsTabsViewer* BuildPagingViewer(RectTransform* area, const AwardsScreenServices& services,
                                    const AwardsListTemplates& templates) {
    GameObject* object = area->gameObject();
    Fill(object, Color(1, 1, 1, 0), true);
    object->AddComponent<RectMask2D>();
    GameObject* strip = Node("Pages", area, {0, 0}, {0, 1});
    strip->rectTransform()->SetPivot({0, 0.5f});
    auto* scroll = object->AddComponent<ScrollRect>();
    scroll->SetViewport(area);
    scroll->SetContent(strip->rectTransform());
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // Without inertia the strip doesn't coast on after a drag, so where it goes next is left to
    // code and not to the scroll view.
    scroll->SetInertia(false);
    // One listener serves both the pager and the viewer, so they follow the same drags.
    auto* listener = object->AddComponent<AwardsDragListener>();
    listener->IsRightToLeft = services.IsRightToLeft;
    auto* pager = object->AddComponent<PagesViewer>();
    pager->_contentRoot = strip->rectTransform();
    pager->_dragListener = listener;
    auto* viewer = object->AddComponent<AwardsTabsViewer>();
    viewer->_rootRt = area;
    viewer->_parent = strip->rectTransform();
    viewer->_pagesViewer = pager;
    viewer->_scrollRect = scroll;
    viewer->_dragListener = listener;
    viewer->MakeTab = ListFactory(services.Lists, templates);
    return viewer;
}

// The sprites go in by position, so their order must stay that of the fields of Sprites.
Tallyrun::UI::ToastCardTemplate::Sprites ToastSprites(const IAwardsListServices& services) {
    return {services.NamedSprite("toast/no_network"), services.NamedSprite("toast/close"),
            services.NamedSprite("toast/disc")};
}

GameObject* BuildScreenTree(Transform* parent, const AwardsScreenServices& services) {
    GameObject* root = GameObject::Create("AwardsScreen", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    auto* screen = root->AddComponent<AwardsScreenVc>();
    // The first child, so it is drawn behind the header and the content.
    Fill(Node("Background", root->transform(), {0, 0}, {1, 1}), ThemeColor("Background2", Palette::Paper),
         true);

    GameObject* header =
        Node("Header", root->transform(), {0, 1}, {1, 1}, {0, HeaderHeight}, {0, -HeaderHeight / 2});
    Fill(header, ThemeColor("Background1", Color::white()));
    // Being 176 narrower than the header leaves 88 at each side. The buttons are 80 wide and
    // centred 48 from the edges, so they end at 88 and the title's box begins there.
    KeyedLabel(Node("Title", header->transform(), {0, 0}, {1, 1}, {-176, 0}), "me_awards", 17, Palette::Ink)
        ->SetFontStyle(FontStyles::Bold);
    auto* panel = header->AddComponent<AwardsHeaderPanel>();
    GameObject* back = HeaderButton("BackButton", header->transform(), {0, 0.5f}, {48, 0}, "common_back");
    GameObject* done = HeaderButton("DoneButton", header->transform(), {1, 0.5f}, {-48, 0}, "common_done");
    panel->_backButton = back;
    panel->_doneButton = done;
    screen->_headerPanel = panel;

    // Shorter than the screen by the header's 56 and moved down by half of that. On a screen 800
    // high it covers 56 to 800, from the header's lower edge to the bottom.
    GameObject* body =
        Node("Content", root->transform(), {0, 0}, {1, 1}, {0, -HeaderHeight}, {0, -HeaderHeight / 2});
    auto* content = body->AddComponent<AwardsWindowContent>();
    // The content gets both buttons, since either can be the one that AwardsHeaderPanel::Setup
    // leaves visible.
    content->_closeButtons = {back->GetComponent<Button>(), done->GetComponent<Button>()};
    const ContentParts parts = BuildContentParts(body->transform(), *content);
    const AwardsListTemplates templates = RowTemplates(body->transform(), *services.Lists);
    content->_viewer = BuildPagingViewer(parts.Viewer, services, templates);
    content->_toastController =
        Tallyrun::UI::ToastCardTemplate::Build(body->transform(), ToastSprites(*services.Lists));
    screen->_awardsWindowContent = content;
    // Stays at the end, when the content already has its buttons, viewer and toast.
    screen->Bind(*services.Manager, *services.Lists);
    return root;
}

GameObject* BuildMePageTree(Transform* parent, const AwardsScreenServices& services) {
    GameObject* root = GameObject::Create("AwardsMePage", parent);
    root->rectTransform()->Stretch();
    auto* page = root->AddComponent<AwardsWindowContentInnerTablet>();
    // The inner area, centred, narrowed by the page at each show.
    GameObject* inner = Node("Inner", root->transform(), {0, 0}, {1, 1}, {-32, -16}, {0, -8});
    // Takes the same place as `inner`, so a change to one needs the other. In a page 800 high both
    // are 784 high and moved down 8: 16 free at the top, none at the bottom, and 16 at each side.
    GameObject* innerBackground =
        Node("InnerBackground", root->transform(), {0, 0}, {1, 1}, {-32, -16}, {0, -8});
    // Made after `inner` but moved to the front of the order, so it is drawn behind it.
    innerBackground->transform()->SetAsFirstSibling();
    page->_innerContentRt = inner->rectTransform();
    page->_innerContentBgRt = innerBackground->rectTransform();
    const ContentParts parts = BuildContentParts(inner->transform(), *page);
    const AwardsListTemplates templates = RowTemplates(inner->transform(), *services.Lists);

    // The island: a card hung from the viewer's top, as tall as the list's
    // visible content.
    GameObject* card = Node("Island", parts.Viewer, {0, 1}, {1, 1}, {0, 0});
    // With the pivot at the top, a change of the card's height moves only its lower edge.
    card->rectTransform()->SetPivot({0.5f, 1});
    auto* background = Fill(card, ThemeColor("Background1", Color::white()));
    GameObject* lists = Node("Lists", parts.Viewer, {0, 0}, {1, 1});
    auto* viewer = parts.Viewer->gameObject()->AddComponent<AwardsTabsViewerInnerTablet>();
    viewer->_rootRt = parts.Viewer;
    viewer->_parent = lists->rectTransform();
    viewer->_background = background;
    viewer->_offsetWithSegmented = SelectorHeight;
    viewer->MakeTab = ListFactory(services.Lists, templates);
    page->_viewer = viewer;
    // Hung from `root` and not from `inner`, so the toast isn't confined to the narrowed area.
    page->_toastController =
        Tallyrun::UI::ToastCardTemplate::Build(root->transform(), ToastSprites(*services.Lists));
    page->Bind(*services.Manager, *services.Lists);
    return root;
}

} // namespace

// Here and in BuildMePage, `services` must have both Manager and Lists: the build dereferences
// them, and the null checks are in Register, which these calls don't pass through.
GameObject* BuildScreen(Transform* parent, const AwardsScreenServices& services) {
    return BuildScreenTree(parent, services);
}

GameObject* BuildMePage(Transform* parent, const AwardsScreenServices& services) {
    return BuildMePageTree(parent, services);
}

void Register(AwardsScreenServices services) {
    // Both checks come before the first registration, so a throw leaves neither template
    // registered.
    if (!services.Manager) {
        throw Base::ArgumentNullException("Manager");
    }
    if (!services.Lists) {
        throw Base::ArgumentNullException("Lists");
    }
    // Each builder captures its own copy of `services`, because it runs long after this call has
    // returned.
    TemplateRegistry::Register<AwardsScreenVc>(AwardsScreenVc::TemplateName, [services](Transform* parent) {
        return BuildScreenTree(parent, services);
    });
    TemplateRegistry::Register<AwardsWindowContentInnerTablet>(
        AwardsWindowContentInnerTablet::TemplateName,
        [services](Transform* parent) { return BuildMePageTree(parent, services); });
    // The manager makes the controller by its type.
    (void)Core::TypeKey::Of<AwardsScreenVc>();
}

// Phone and tablet get the same screen, referred to by the name that Register files it under. The
// inner page isn't listed here.
void AddTo(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddViewController(TemplateReference::ByName(AwardsScreenVc::TemplateName));
    settings.Tablet().AddViewController(TemplateReference::ByName(AwardsScreenVc::TemplateName));
}

} // namespace Corvane::Awards::UI::AwardsScreenTemplates
