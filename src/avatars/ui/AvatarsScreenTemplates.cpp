/*
 * Builds the object trees of the avatars screen and its embeddable collection in code, wiring each
 * created part into the fields of the view components that use it. RegisterAvatarsScreen stores
 * two builders by name: BuildScreen makes a window with a header and puts BuildAvatarsContent's
 * tree in its body, while the Me page uses that content tree alone. Within the content, a strip of
 * segments sits beside a masked viewer that holds the two lists, and an inactive holder keeps the
 * row and cell templates. Sizes and anchors here are starting values, several of them zero where
 * other code sets the width. Children are created back to front, so the order of the calls matters
 * for what covers what.
 */
#include "avatars/core/AvatarsController.h"
#include "avatars/ui/AvatarsPictureViews.h"
#include "avatars/ui/AvatarsScreen.h"
#include "avatars/ui/AvatarsTemplates.h"
#include "awards/ui/scroller/PooledListTemplate.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GraphicRaycaster.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/elements/SegmentedControlsV2Item.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Avatars::AvatarsTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using Engine::Transform;
using Tallyrun::UI::TemplateParts::Fill;
using Tallyrun::UI::TemplateParts::KeyedLabel;
using Tallyrun::UI::TemplateParts::Label;
using Tallyrun::UI::TemplateParts::MirroredBack;
using Tallyrun::UI::TemplateParts::Node;
using Tallyrun::UI::TemplateParts::ShrinksToFit;
namespace Palette = Tallyrun::UI::TemplateParts::Palette;

// Height under the picture for the title, text and progress bar. The root, the description node
// and the cell's own field all take it from here, so they stay in step. The lowest band, the text,
// ends 37 down, so a smaller value than that would let it spill out of the cell.
constexpr float DescriptionHeight = 40;

// Anchored to all four edges of the parent with no size or offset, so it follows the parent when
// that is resized.
GameObject* Stretched(const char* name, Transform* parent) {
    return Node(name, parent, {0, 0}, {1, 1});
}

// Makes a square picture with a description strip below it: size 72 gives a root of 72 by 112,
// size 60 one of 60 by 100. The pivot at the left middle means a cell is placed by its left edge.
AvatarsCellView* BuildCell(Transform* parent, float size, const char* name, const PictureSprites& pictures) {
    GameObject* root = Node(name, parent, {0, 1}, {0, 1}, {size, size + DescriptionHeight});
    root->rectTransform()->SetPivot({0, 0.5f});
    // The fill is fully transparent and gives the button a graphic over the whole cell,
    // description included.
    Fill(root, Color(0, 0, 0, 0), true);
    auto* cell = root->AddComponent<AvatarsCellView>();
    cell->_button = root->AddComponent<Engine::Button>();
    cell->_button->SetTransition(Engine::Selectable::Transition::None);
    // The view keeps the same two heights the nodes are built with; change them together.
    cell->_avatarHeight = size;
    cell->_descriptionHeight = DescriptionHeight;

    // Hung from the top edge by its centre: for size 72 the centre is at -36, so the picture
    // covers 0 to -72 and the description starts right there.
    GameObject* content =
        Node("AvatarContent", root->transform(), {0.5f, 1}, {0.5f, 1}, {size, size}, {0, -size / 2});
    cell->_avatarContentRectTransform = content->rectTransform();
    // Created before the picture and the lock, so the selector lies behind both and the lock comes
    // last, on top.
    GameObject* selector = Node("Selector", content->transform(), {0, 0}, {1, 1});
    Fill(selector, Themed("um_avatars_selector", Palette::Blue));
    cell->_selector = selector->AddComponent<Engine::CanvasGroup>();
    cell->_spriteContainer = BuildPicture(content->transform(), size, pictures);
    GameObject* lock = Stretched("Lock", content->transform());
    Fill(lock, Themed("um_avatars_icon_locked", Color::FromBytes(0xE4, 0xE9, 0xF0)));
    const Color sign = Themed("um_avatars_icon_lock", Color::FromBytes(0xA9, 0xB1, 0xC2));
    // Without a lock sprite a text glyph stands in, in the same colour and scaled by the same 0.4:
    // 28.8 for a 72 cell, 24 for a 60 one.
    if (pictures.Lock) {
        Engine::Image* icon = Fill(
            Node("Icon", lock->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {size * 0.4f, size * 0.4f}), sign);
        icon->SetSprite(pictures.Lock);
        icon->SetPreserveAspect(true);
    } else {
        Label(Node("Glyph", lock->transform(), {0, 0}, {1, 1}), size * 0.4f, sign,
              TextAlignmentOptions::Center, "?");
    }
    // A new cell starts unlocked in looks; the view gets the object itself to switch it on.
    lock->SetActive(false);
    cell->_lock = lock;

    // Centred at -size - 20, which for size 72 is -92, so it spans -72 to -112 and ends at the
    // root's bottom edge.
    GameObject* description = Node("Description", root->transform(), {0, 1}, {1, 1}, {0, DescriptionHeight},
                                   {0, -size - DescriptionHeight / 2});
    cell->_description = description;
    // The cell's texts are set in code: each reads forward in the screen
    // mirrored for a right-to-left language.
    cell->_title = MirroredBack(
        ShrinksToFit(Label(Node("Title", description->transform(), {0, 1}, {1, 1}, {0, 18}, {0, -11}), 12,
                           Palette::Ink, TextAlignmentOptions::Center),
                     12));
    cell->_title->SetFontStyle(Engine::FontStyles::Bold);
    cell->_text = MirroredBack(
        ShrinksToFit(Label(Node("Text", description->transform(), {0, 1}, {1, 1}, {0, 16}, {0, -29}), 11,
                           Palette::Muted, TextAlignmentOptions::Center),
                     11));
    // Spans 7 to 13 down from the description's top, inside the title's band of 2 to 20, while the
    // text starts at 21. The bar and the title therefore overlap if both are shown; the bar and
    // the text do not.
    cell->_progressBar =
        BuildProgressBar(Node("Progress", description->transform(), {0, 1}, {1, 1}, {-12, 6}, {0, -10}));
    return cell;
}

// The kind goes into ObjectType, and the templates made here use a different one each: space,
// empty, retry, basic and special. Keep a new row's kind distinct from these.
AScrollerRowItem* BuildPlainRow(Transform* parent, const char* name, const char* kind) {
    GameObject* object = GameObject::Create(name, parent);
    auto* row = object->AddComponent<AScrollerRowItem>();
    row->ObjectType = kind;
    return row;
}

AScrollerRowItem* BuildEmptyRow(Transform* parent) {
    AScrollerRowItem* row = BuildPlainRow(parent, "EmptyRow", "empty");
    KeyedLabel(Node("Text", row->transform(), {0, 0.5f}, {1, 0.5f}, {-48, 60}), "um_avatars_empty", 15,
               Palette::Muted);
    return row;
}

// Holds two full-size panels, the offline message with its button and the loading text, of which
// the row starts with the first shown. The view receives both panels so it can swap them.
AvatarsRetryRowView* BuildRetryRow(Transform* parent) {
    GameObject* object = GameObject::Create("RetryRow", parent);
    auto* row = object->AddComponent<AvatarsRetryRowView>();
    row->ObjectType = "retry";
    GameObject* retry = Stretched("Offline", object->transform());
    Engine::TextComponent* offline =
        KeyedLabel(Node("Text", retry->transform(), {0, 0.5f}, {1, 0.5f}, {-48, 48}, {0, 40}),
                   "um_avatars_offline", 15, Palette::Muted);
    // Depends on KeyedLabel putting the localizing component on the same object as the text it
    // returns; the field is for changing the message's key rather than its plain string.
    row->_offlineText = offline->gameObject()->GetComponent<Localization::LocalizedTextTextField>();
    // The button covers -46 to -2 around the middle and the message above it 16 to 64, which
    // leaves a gap of 18 between them.
    GameObject* button = Node("Retry", retry->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 44}, {0, -24});
    Fill(button, Themed("um_avatars_retry_bg", Palette::Blue), true);
    KeyedLabel(Stretched("Label", button->transform()), "um_avatars_retry", 16, Color::white());
    row->_retryButton = button->AddComponent<Engine::Button>();
    row->_retryContent = retry;
    GameObject* loader = Stretched("Loading", object->transform());
    KeyedLabel(Node("Text", loader->transform(), {0, 0.5f}, {1, 0.5f}, {-48, 48}), "um_avatars_loading", 15,
               Palette::Muted);
    loader->SetActive(false);
    row->_loaderContent = loader;
    return row;
}

// The cell templates go under `cells`, not under the row, so the row object itself starts without
// any cells in it. Each row template gets its own pair, large and small, so the basic and special
// rows share none.
AvatarsRowView* BuildRow(Transform* parent, Transform* cells, const char* name, const char* kind,
                         const PictureSprites& pictures) {
    GameObject* object = GameObject::Create(name, parent);
    auto* row = object->AddComponent<AvatarsRowView>();
    row->ObjectType = kind;
    row->_cellTemplate = BuildCell(cells, 72, "Cell", pictures);
    row->_cellTemplateSmall = BuildCell(cells, 60, "CellSmall", pictures);
    return row;
}

UiElements::SegmentedControlsV2* BuildSegments(Transform* parent) {
    // With the anchors across the full width, -32 leaves 16 free on each side; a height of 36
    // centred in the 52 strip leaves 8 above and below.
    GameObject* rect = Node("SegmentedControl", parent, {0, 0.5f}, {1, 0.5f}, {-32, 36});
    auto* control = rect->AddComponent<UiElements::SegmentedControlsV2>();
    GameObject* panel = Stretched("Panel", rect->transform());
    Fill(panel, Themed("segmented_controls_bg", Color::FromBytes(0xE4, 0xE9, 0xF0)), true);
    control->_root = panel;
    // Made before the items so that it lies behind their texts. It has no width yet and a left
    // pivot, so position and width can be set from the left edge; the white fill inside is inset
    // by 2 on each side.
    GameObject* marker = Node("Marker", panel->transform(), {0, 0}, {0, 1});
    marker->rectTransform()->SetPivot({0, 0.5f});
    Fill(Node("Fill", marker->transform(), {0, 0}, {1, 1}, {-4, -4}), Color::white());
    control->_selection = marker->rectTransform();
    control->_itemParent = Stretched("Items", panel->transform())->rectTransform();
    control->_separatorParent = Stretched("Separators", panel->transform())->rectTransform();
    // The item and separator are patterns for the control, so their holder is inactive and neither
    // shows up as a segment of its own.
    GameObject* templates = GameObject::Create("Templates", rect->transform());
    templates->SetActive(false);
    GameObject* item = Node("Item", templates->transform(), {0, 0}, {0, 1}, {100, 0});
    item->rectTransform()->SetPivot({0, 0.5f});
    Fill(item, Color(1, 1, 1, 0), true);
    auto* itemComponent = item->AddComponent<UiElements::SegmentedControlsV2Item>();
    itemComponent->_button = item->AddComponent<Engine::Button>();
    itemComponent->_button->SetTransition(Engine::Selectable::Transition::None);
    // Both states' labels fill the same area of the item, one over the other, so only one of them
    // should be visible at a time.
    itemComponent->_selectedText = MirroredBack(
        Label(Stretched("On", item->transform()), 14, Palette::Ink, TextAlignmentOptions::Center));
    itemComponent->_deselectedText = MirroredBack(ShrinksToFit(
        Label(Stretched("Off", item->transform()), 14, Palette::Muted, TextAlignmentOptions::Center), 14));
    itemComponent->_badgeParent = item->rectTransform();
    control->_itemTemplate = itemComponent;
    GameObject* separator = Node("Separator", templates->transform(), {0, 0.5f}, {0, 0.5f}, {1, 20});
    control->_separatorTemplate = Fill(separator, Color::FromBytes(0xC8, 0xCE, 0xD8));
    return control;
}

// The root is a point without size at the parent's centre, and the visible box is its child, so
// the box can be moved and resized apart from the root.
AvatarsTooltip* BuildTooltip(Transform* parent) {
    GameObject* root = Node("Tooltip", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    auto* tooltip = root->AddComponent<AvatarsTooltip>();
    tooltip->_canvasGroup = root->AddComponent<Engine::CanvasGroup>();
    // Starts invisible through alpha rather than by being inactive, so blocking raycasts must be
    // off as well, or the unseen box would catch touches meant for the cells beneath.
    tooltip->_canvasGroup->SetAlpha(0);
    tooltip->_canvasGroup->SetBlocksRaycasts(false);
    GameObject* content = Node("Content", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 36});
    Fill(content, Themed("um_avatars_tooltip_bg", Palette::Ink));
    tooltip->_content = content->rectTransform();
    tooltip->_text = MirroredBack(Label(Node("Text", content->transform(), {0, 0}, {1, 1}, {-24, -8}), 13,
                                        Color::white(), TextAlignmentOptions::Center));
    return tooltip;
}

// Returns the list component inside the page, not the page object; the page is its container under
// the pager's content.
VaneScrollV2* BuildList(Transform* parent, const char* name) {
    // The pager sets the page's width and place.
    GameObject* page = Node(name, parent, {0, 0}, {0, 1});
    page->rectTransform()->SetPivot({0, 0.5f});
    return Awards::UI::MakePooledList(page->transform()).List;
}

// Returns the window object with its view controller already wired. The tab bar itself is not
// built here: the controller only receives the setup.
GameObject* BuildScreen(Transform* parent, AvatarsController* root,
                        const std::shared_ptr<Engine::Sprite>& avatar, const AvatarsTabBarSetup& tabBar,
                        const PictureSprites& pictures) {
    constexpr float Header = 52;
    GameObject* window = GameObject::Create("AvatarsScreen", parent);
    window->rectTransform()->Stretch();
    // A nested canvas takes its own raycaster; without one the buttons inside it would get no
    // input.
    window->AddComponent<Engine::Canvas>();
    window->AddComponent<Engine::GraphicRaycaster>();
    auto* screen = window->AddComponent<AvatarsScreenVc>();
    screen->_avatarsController = root;
    // An empty button list means no tab bar. This does not look at the device, so the flag is the
    // same for phone and tablet.
    screen->_needTabBar = !tabBar.Buttons.empty();
    screen->_tabBarSetup = tabBar;
    Fill(Stretched("Background", window->transform()), Themed("um_avatars_screen_bg", Palette::Paper), true);
    GameObject* header = Node("Header", window->transform(), {0, 1}, {1, 1}, {0, Header}, {0, -Header / 2});
    KeyedLabel(Stretched("Title", header->transform()), "me_avatars", 18, Palette::Ink)
        ->SetFontStyle(Engine::FontStyles::Bold);
    // The tap area is 52 by 44 and centred 30 from the left edge, so it spans 4 to 56, far larger
    // than the arrow drawn in it.
    GameObject* back = Node("Back", header->transform(), {0, 0.5f}, {0, 0.5f}, {52, 44}, {30, 0});
    Fill(back, Color(0, 0, 0, 0), true);
    Label(Stretched("Arrow", back->transform()), 26, Palette::Blue, TextAlignmentOptions::Center, "<");
    screen->_backButton = back->AddComponent<Engine::Button>();
    GameObject* body = Node("Body", window->transform(), {0, 0}, {1, 1});
    // Lowers only the body's top edge by the header's 52; the other three edges stay on the
    // window's.
    body->rectTransform()->SetOffsetMax({0, -Header});
    screen->_bodyRectTransform = body->rectTransform();
    screen->_avatarsContent = BuildAvatarsContent(body->transform(), root, avatar, pictures);
    return window;
}

} // namespace

// Builds the tabs' whole tree under `parent` and returns its component. The root and default
// avatar are handed over first, then each part is stored in its field as it is made.
AvatarsWindowContent* BuildAvatarsContent(Transform* parent, AvatarsController* root,
                                          std::shared_ptr<Engine::Sprite> defaultAvatar,
                                          const PictureSprites& pictures) {
    GameObject* object = Stretched("AvatarsContent", parent);
    auto* content = object->AddComponent<AvatarsWindowContent>();
    content->SetRoot(root, std::move(defaultAvatar));
    GameObject* strip =
        Node("Segments", object->transform(), {0, 1}, {1, 1}, {0, content->_segmentsParentHeight});
    // With the pivot on the top edge, a change of the strip's height moves only its bottom edge,
    // and the line anchored there goes along.
    strip->rectTransform()->SetPivot({0.5f, 1});
    content->_segmentsParentRectTransform = strip->rectTransform();
    GameObject* segments = Stretched("SegmentsHolder", strip->transform());
    content->_segments = segments;
    content->_segmentedControls = BuildSegments(segments->transform());
    GameObject* line = Node("Line", strip->transform(), {0, 0}, {1, 0}, {0, 1}, {0, 0.5f});
    Fill(line, Themed("um_avatars_separator", Color::FromBytes(0xDD, 0xE1, 0xE8)));
    content->_lineUnderSegments = line;
    GameObject* viewer = Stretched("Viewer", object->transform());
    content->_viewerRectTransform = viewer->rectTransform();
    // Clips the pages to the viewer, so a neighbouring page stays hidden until it is turned into
    // view. The tooltip is under the viewer too and is clipped the same way.
    viewer->AddComponent<Engine::RectMask2D>();
    // No width yet; the left pivot makes the content grow to the right as pages are laid out.
    GameObject* pages = Node("Pages", viewer->transform(), {0, 0}, {0, 1});
    pages->rectTransform()->SetPivot({0, 0.5f});
    auto* pagesScroll = viewer->AddComponent<Engine::ScrollRect>();
    pagesScroll->SetContent(pages->rectTransform());
    pagesScroll->SetViewport(viewer->rectTransform());
    // The pages move sideways only, which leaves vertical drags to the lists. Without inertia the
    // content stops when released, and clamping keeps it from being dragged past the first or last
    // page.
    pagesScroll->SetVertical(false);
    pagesScroll->SetInertia(false);
    pagesScroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    content->_pagesScroll = pagesScroll;
    // The pager is given this listener below, so it has to exist first; the content keeps a handle
    // to the same one.
    content->_dragListener = viewer->AddComponent<Awards::UI::AwardsDragListener>();
    content->_pagesViewer = viewer->AddComponent<Awards::UI::PagesViewer>();
    content->_pagesViewer->_contentRoot = pages->rectTransform();
    content->_pagesViewer->_dragListener = content->_dragListener;
    content->_basicList = BuildList(pages->transform(), "BasicTab");
    content->_specialList = BuildList(pages->transform(), "SpecialTab");
    // A child of the viewer rather than of the pages, so it does not slide with them, and made
    // after them so that it lies on top.
    content->_tooltip = BuildTooltip(viewer->transform());

    // Inactive, so the templates below it are never shown themselves, even though each is active
    // on its own.
    GameObject* templates = GameObject::Create("RowTemplates", object->transform());
    templates->SetActive(false);
    content->_spaceTemplate = BuildPlainRow(templates->transform(), "SpaceRow", "space");
    content->_emptyTemplate = BuildEmptyRow(templates->transform());
    content->_retryTemplate = BuildRetryRow(templates->transform());
    content->_rowTemplate =
        BuildRow(templates->transform(), templates->transform(), "BasicRow", "basic", pictures);
    content->_specialRowTemplate =
        BuildRow(templates->transform(), templates->transform(), "SpecialRow", "special", pictures);
    return content;
}

// Only stores builders; nothing is created until one is called with a parent, and each call makes
// a new tree. The captured sprites, setup and pictures are copies that live as long as the
// registration, while `root` is a bare pointer.
void RegisterAvatarsScreen(AvatarsController* root, std::shared_ptr<Engine::Sprite> defaultAvatar,
                           AvatarsTabBarSetup tabBar, PictureSprites pictures) {
    Engine::TemplateRegistry::Register<AvatarsScreenVc>(
        AvatarsScreenVc::TemplateName, [root, defaultAvatar, tabBar, pictures](Transform* parent) {
            return BuildScreen(parent, root, defaultAvatar, tabBar, pictures);
        });
    // The Me page has no header, back button or tab bar. The builder must return an object, hence
    // the step from the component back to its owner.
    Engine::TemplateRegistry::Register<AvatarsWindowContent>(
        AvatarsWindowContent::MePageTemplateName, [root, defaultAvatar, pictures](Transform* parent) {
            return BuildAvatarsContent(parent, root, defaultAvatar, pictures)->gameObject();
        });
}

// Phones and tablets refer to the same template by name, so both get the tree from BuildScreen.
// The name has to match the one used in RegisterAvatarsScreen, which is why both take it from the
// same constant.
void AddAvatarsScreenTo(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddViewController(Engine::TemplateReference::ByName(AvatarsScreenVc::TemplateName));
    settings.Tablet().AddViewController(Engine::TemplateReference::ByName(AvatarsScreenVc::TemplateName));
}

} // namespace Corvane::Avatars::AvatarsTemplates
