/*
 * Builds the view trees of the awards lists in code: rows, cells, placeholders, texts and buttons.
 * Small helpers place and fill rects; the cell builders combine them and hand the finished parts
 * to a view's Setup, and the award row builders keep one such cell under an inactive holder as the
 * template for their cells. The same builders are reached in two ways: RegisterAwardsListTemplates
 * wraps them for building by name, and BuildAwardsListTemplates runs the row builders at once.
 * Colours are read from the palette during building, so it has to be configured first.
 */
#include "awards/ui/rows/AwardsListTemplates.h"

#include "awards/ui/rows/AwardRowViews.h"
#include "awards/ui/rows/AwardSkeletons.h"
#include "awards/ui/rows/AwardsPalette.h"
#include "awards/ui/rows/AwardsRowLayout.h"
#include "awards/ui/rows/ChallengeCellView.h"
#include "awards/ui/rows/EventCellView.h"
#include "awards/ui/rows/IAwardsListServices.h"
#include "awards/ui/rows/MessageRowViews.h"
#include "awards/ui/rows/ProgressBar.h"
#include "awards/ui/rows/SkeletonsCellController.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicFixers.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/UIGradient.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Awards::UI {

namespace {

using namespace Engine;
using Tallyrun::UI::TemplateParts::Fill;
using Tallyrun::UI::TemplateParts::Label;
using Tallyrun::UI::TemplateParts::Node;

// Goes with the panel_rounded sprite, which is drawn as Sliced: the 16 wide border isn't stretched
// with the middle, so the corners keep their shape as a panel widens.
constexpr Vector4 PanelBorder{16, 16, 16, 16};
// Used for the built header row and again in ForTab, so the height reported to the list matches
// the template's.
constexpr float HeaderHeight = 34;

// A rect hung `top` below its parent's top edge, `inset` in from both sides.
GameObject* Band(const char* name, Transform* parent, float top, float height, float inset = 0) {
    // The anchors span the parent's width, so the x size is a difference, not a width: an inset of
    // 14 in a parent 104 wide gives 104 - 28 = 76.
    GameObject* object = Node(name, parent, {0, 1}, {1, 1}, {-2 * inset, height}, {0, -top});
    // With the pivot on the top edge, the position is that of the top edge whatever the height. A
    // centred pivot would put half the height above `top`.
    object->rectTransform()->SetPivot({0.5f, 1});
    return object;
}

// A rect of `size` centred `top` below its parent's top edge.
GameObject* TopCentred(const char* name, Transform* parent, float top, Vector2 size) {
    // Both anchors sit on one point, so `size` is the real size and doesn't follow the parent's
    // width.
    GameObject* object = Node(name, parent, {0.5f, 1}, {0.5f, 1}, size, {0, -top});
    object->rectTransform()->SetPivot({0.5f, 1});
    return object;
}

// Texts read the right way round in a view mirrored for a right-to-left
// language.
TextComponent* Text(GameObject* object, float size, Color color, bool wrap = false,
                    TextAlignmentOptions alignment = TextAlignmentOptions::Center) {
    TextComponent* text = Label(object, size, color, alignment);
    // Off unless asked for: the trophy title and the message titles and descriptions wrap, the
    // other texts stay on one line.
    text->SetEnableWordWrapping(wrap);
    object->AddComponent<Localization::TextArabicFixer>();
    return text;
}

// A grey shape with a shine sweeping across it, clipped to the shape.
template <typename Skeleton>
Skeleton* ShineOver(GameObject* shape, Image* background, const AwardsPalette& palette) {
    // Clips the shine made below as a child. A bar's sweep starts and ends outside the bar and
    // would be seen there without the mask.
    shape->AddComponent<RectMask2D>();
    GameObject* shine = Node("Shine", shape->transform(), {0.5f, 0}, {0.5f, 1}, {36, 0});
    Image* light = Fill(shine, palette.Get(PaletteKey::awards_cell_skeleton_light));
    // Starts off, so a newly built cell shows no light.
    light->SetEnabled(false);
    // Only the fields common to both kinds of placeholder are set here; Sprite, Size, Mask, Root
    // and the sweep's ends are left to the caller.
    auto* skeleton = shape->AddComponent<Skeleton>();
    skeleton->Background = background;
    skeleton->ImgMove = light;
    return skeleton;
}

// The picture's placeholder, the texts' placeholders (bars at the texts'
// places) and the no-connection icon, under `cell`.
SkeletonsCellController* Skeletons(GameObject* cell, Vector2 iconSize, float iconTop,
                                   std::initializer_list<std::pair<float, float>> textBars,
                                   const char* placeholder, std::optional<Vector2> iconSkeletonSize,
                                   IAwardsListServices& services) {
    // Each pair in `textBars` is a bar's top and width. The tops count from the top of the cell,
    // because the bars' root is stretched over the whole cell.
    const AwardsPalette& palette = services.Palette();
    GameObject* iconShape = TopCentred("IconSkeleton", cell->transform(), iconTop, iconSize);
    Image* iconBackground = Fill(iconShape, palette.Get(PaletteKey::awards_cell_skeleton));
    // Only the Image is switched off. The object stays active because the no-connection icon hangs
    // under it and would be hidden along with it.
    iconBackground->SetEnabled(false);
    auto* icon = ShineOver<AwardSkeletonMainIcon>(iconShape, iconBackground, palette);
    icon->Sprite = services.NamedSprite(placeholder);
    icon->PlaceholderType = Image::Type::Simple;
    icon->Size = iconSkeletonSize;
    // Child 0 is the shine that ShineOver has just made. A child added to the shape before that
    // one would be taken in its place.
    icon->Mask = iconShape->transform()->GetChild(0)->gameObject();

    GameObject* texts = Node("TextSkeletons", cell->transform(), {0, 0}, {1, 1});
    // One switch for all the bars: each gets this object as its Root.
    texts->SetActive(false);
    std::vector<AwardSkeletonAbstract*> all{icon};
    for (const auto& [top, width] : textBars) {
        GameObject* bar = TopCentred("Bar", texts->transform(), top, {width, 12});
        Image* background = Fill(bar, palette.Get(PaletteKey::awards_cell_skeleton));
        background->SetSprite(services.NamedSprite("panel_rounded", PanelBorder));
        background->SetType(Image::Type::Sliced);
        auto* skeleton = ShineOver<AwardSkeletonTexts>(bar, background, palette);
        skeleton->Root = texts;
        // The sweep runs from beyond one end of the bar to beyond the other. A bar 64 wide gets
        // -52 to 52; the light is 36 wide, so when centred at 52 its near edge is at 34, just past
        // the bar's edge at 32.
        skeleton->From = -width / 2 - 20;
        skeleton->To = width / 2 + 20;
        all.push_back(skeleton);
    }

    // Centred on the picture's place. It shares the shape's mask, so it has to fit inside: 32 wide
    // is well within the 72 of a cup.
    GameObject* noWifi = Node("NoWifi", iconShape->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {32, 32});
    Image* noWifiIcon = Fill(noWifi, palette.Get(PaletteKey::awards_cell_no_wifi));
    noWifiIcon->SetSprite(services.NamedSprite("awards/no_wifi"));
    noWifiIcon->SetPreserveAspect(true);
    noWifi->SetActive(false);

    auto* controller = cell->AddComponent<SkeletonsCellController>();
    // Comes after the loop, when the list is full; `all` is moved from here and must not be read
    // again.
    controller->Setup(noWifiIcon, std::move(all));
    return controller;
}

// `size` is a bound, not the drawn size: with the aspect kept, an image twice as wide as high
// fills only 72 by 36 of a 72 by 72 rect. The object starts inactive, and
// AwardsCellAbstract::SetSprite turns it on once a picture has come.
Image* Picture(GameObject* cell, float top, Vector2 size) {
    GameObject* icon = TopCentred("Icon", cell->transform(), top, size);
    Image* image = Fill(icon, Color::white());
    image->SetPreserveAspect(true);
    icon->SetActive(false);
    return image;
}

// Builds an idle cell: the picture, badge, title, progress bar and progress text all start
// inactive, so nothing of an award shows until the view has one.
ChallengeCellView* BuildCupCell(Transform* parent, IAwardsListServices& services) {
    const AwardsPalette& palette = services.Palette();
    // The width of 104 is only the template's own. AwardsRowAbstract::SetAwards sets the width
    // again on each cell it places.
    GameObject* cell = Node(AwardsTemplateNames::CupCell, parent, {0, 0}, {0, 1}, {104, 0});
    cell->rectTransform()->SetPivot({0, 0.5f});
    // The whole cell takes the tap.
    Fill(cell, Color(1, 1, 1, 0), true);
    auto* button = cell->AddComponent<Button>();
    SkeletonsCellController* skeletons =
        Skeletons(cell, {72, 72}, 8, {{92, 64}, {120, 44}}, "awards/cup_placeholder", std::nullopt, services);
    Image* icon = Picture(cell, 8, {72, 72});

    // A child of the picture, so the badge can't show while the picture is hidden. It sits 6 in
    // and 6 up from the picture's lower right corner.
    GameObject* completed = Node("Completed", icon->transform(), {1, 0}, {1, 0}, {24, 24}, {-6, 6});
    Image* completedIcon = Fill(completed, palette.Get(PaletteKey::MainColor));
    completedIcon->SetSprite(services.NamedSprite("panel_rounded", PanelBorder));
    completedIcon->SetType(Image::Type::Sliced);
    GameObject* mark = Node("Mark", completed->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {14, 14});
    Image* completedMark = Fill(mark, palette.Get(PaletteKey::awards_dc_complete_mark));
    completedMark->SetSprite(services.NamedSprite("star"));
    completed->SetActive(false);
    // Hidden apart from the badge, so switching the badge on doesn't bring up the mark by itself.
    mark->SetActive(false);

    // Tops below count from this band, not from the cell: the bar at 28 stands at 86 + 28 = 114
    // and the text at 46 at 132. The placeholder tops passed to Skeletons count from the cell, so
    // moving this band doesn't move them.
    GameObject* texts = Band("Texts", cell->transform(), 86, 62);
    GameObject* title = Band("Title", texts->transform(), 0, 20);
    TextComponent* titleText = Text(title, 15, palette.Get(PaletteKey::Label));
    title->SetActive(false);
    GameObject* progressObject = Band("Progress", texts->transform(), 28, 6, 14);
    Image* background = Fill(progressObject, palette.Get(PaletteKey::awards_dc_progress_background));
    background->SetSprite(services.NamedSprite("panel_rounded", PanelBorder));
    background->SetType(Image::Type::Sliced);
    // With no width and the pivot on its left edge, the line is empty at first and grows to the
    // right as it is given a width.
    GameObject* line = Node("Line", progressObject->transform(), {0, 0}, {0, 1}, {0, 0});
    line->rectTransform()->SetPivot({0, 0.5f});
    Image* lineImage = Fill(line, palette.Get(PaletteKey::awards_dc_progress_bar));
    lineImage->SetSprite(services.NamedSprite("panel_rounded", PanelBorder));
    lineImage->SetType(Image::Type::Sliced);
    auto* bar = progressObject->AddComponent<ProgressBar>();
    bar->Setup(progressObject->rectTransform(), background, lineImage, AwardsRowLayout::ProgressBarMinimum);
    progressObject->SetActive(false);
    GameObject* progress = Band("ProgressText", texts->transform(), 46, 18);
    TextComponent* progressText = Text(progress, 13, palette.Get(PaletteKey::Label2));
    progress->SetActive(false);

    auto* view = cell->AddComponent<ChallengeCellView>();
    // The parts are matched by position. The two texts share a type, as do the two badge images,
    // so swapping either pair would still compile.
    view->Setup(services, skeletons, icon,
                {titleText, progressText, bar, progressObject, completedIcon, completedMark, button});
    return view;
}

EventCellCrownView* BuildCrown(Transform* parent) {
    // On the medal's upper right, clear of the texts below it.
    GameObject* root = Node(AwardsTemplateNames::Crown, parent, {1, 1}, {1, 1}, {40, 40}, {-4, -10});
    Image* crown = Fill(root, Color::white());
    crown->SetPreserveAspect(true);
    // The rank keeps to the lower 62 percent of the crown, about 25 of its 40 units.
    GameObject* rank = Node("Rank", root->transform(), {0, 0}, {1, 0.62f});
    TextComponent* rankText = Text(rank, 12, Color::white());
    auto* font = rank->AddComponent<Localization::LocalizedTextFont>();
    font->FontStyle = Localization::ProjectFontStyle::FootnoteMedium;
    auto* view = root->AddComponent<EventCellCrownView>();
    view->Setup(root, crown, font, rankText);
    return view;
}

// The picture starts at 4, the title runs from 108 to 142 and the time from 144 to 160. The
// placeholder bars, at 112 and 144, fall within those two bands, so a change to one calls for a
// change to the other.
EventCellView* BuildTrophyCell(Transform* parent, IAwardsListServices& services) {
    const AwardsPalette& palette = services.Palette();
    GameObject* cell = Node(AwardsTemplateNames::TrophyCell, parent, {0, 0}, {0, 1}, {104, 0});
    cell->rectTransform()->SetPivot({0, 0.5f});
    SkeletonsCellController* skeletons = Skeletons(cell, EventCellView::SizeMedal, 4, {{112, 72}, {144, 52}},
                                                   "awards/trophy_placeholder", Vector2{80, 80}, services);
    Image* icon = Picture(cell, 4, EventCellView::SizeMedal);
    GameObject* crownHolder = Node("CrownTemplate", cell->transform(), {0, 0}, {1, 1});
    // The holder is what hides this crown; the crown object itself stays active.
    crownHolder->SetActive(false);
    EventCellCrownView* crown = BuildCrown(crownHolder->transform());

    GameObject* title = Band("Title", cell->transform(), 108, 34, 2);
    // Wraps, unlike a cup's title: 34 high at size 13 leaves room for a second line.
    TextComponent* titleText = Text(title, 13, palette.Get(PaletteKey::Label), true);
    auto* font = title->AddComponent<Localization::LocalizedTextFont>();
    font->FontStyle = Localization::ProjectFontStyle::FootnoteMedium;
    title->SetActive(false);
    GameObject* time = Band("Time", cell->transform(), 144, 16);
    TextComponent* timeText = Text(time, 11, palette.Get(PaletteKey::Label2));
    time->SetActive(false);

    auto* view = cell->AddComponent<EventCellView>();
    view->Setup(services, skeletons, icon, {titleText, timeText, font, crown});
    return view;
}

// `Row` is the view put on the root. `name` becomes both the object's name and its ObjectType, so
// passing the template's registered name keeps the two in step.
template <typename Row> Row* RowRoot(const char* name, Transform* parent, float height) {
    GameObject* row = GameObject::Create(name, parent);
    row->rectTransform()->SetSizeDelta({0, height});
    auto* view = row->AddComponent<Row>();
    view->ObjectType = name;
    return view;
}

ChallengeRowView* BuildCupRow(Transform* parent, IAwardsListServices& services) {
    auto* row = RowRoot<ChallengeRowView>(AwardsTemplateNames::CupRow, parent, AwardsRowLayout::CupRowHeight);
    GameObject* background = Node("Background", row->transform(), {0, 0}, {1, 1});
    Fill(background, Color::white());
    auto* gradient = background->AddComponent<UiElements::UIGradient>();
    row->SetGradient(gradient, services.Palette());
    GameObject* cells = Node("Cells", row->transform(), {0, 0}, {1, 1});
    // Kept apart from Cells, the parent for the cells in use. SetAwards clones the template out of
    // this inactive holder into Cells, so the clones aren't hidden with it.
    GameObject* holder = Node("CellTemplate", row->transform(), {0, 0}, {1, 1});
    holder->SetActive(false);
    row->Setup(BuildCupCell(holder->transform(), services), cells->rectTransform(),
               AwardsRowLayout::CupRowHeight);
    return row;
}

// Put together like a cup row, but without a background or gradient.
EventRowView* BuildTrophyRow(Transform* parent, IAwardsListServices& services) {
    auto* row =
        RowRoot<EventRowView>(AwardsTemplateNames::TrophyRow, parent, AwardsRowLayout::TrophyRowHeight);
    GameObject* cells = Node("Cells", row->transform(), {0, 0}, {1, 1});
    GameObject* holder = Node("CellTemplate", row->transform(), {0, 0}, {1, 1});
    holder->SetActive(false);
    row->Setup(BuildTrophyCell(holder->transform(), services), cells->rectTransform(),
               AwardsRowLayout::TrophyRowHeight);
    return row;
}

// A row that only takes space, and a year's header.
class SpaceRowView final : public AScrollerRowItem {
public:
    static void DescribeCopy(CopyDescription<SpaceRowView>& d) { d.Base<AScrollerRowItem>(); }
};
// Adds nothing to its base, like SpaceRowView: it gives RowRoot a component to attach and the
// registry a type for this template.
class HeaderRowView final : public AScrollerRowItem {
public:
    static void DescribeCopy(CopyDescription<HeaderRowView>& d) { d.Base<AScrollerRowItem>(); }
};

AScrollerRowItem* BuildHeader(Transform* parent, IAwardsListServices& services) {
    auto* row = RowRoot<HeaderRowView>(AwardsTemplateNames::Header, parent, HeaderHeight);
    // Stretched over the row less a margin on both sides: a margin of 16 would make the text 32
    // narrower than the row. The label is aligned left, so it starts at that margin.
    GameObject* text =
        Node("Text", row->transform(), {0, 0}, {1, 1}, {-2 * AwardsRowLayout::RowMarginPhone, 0});
    TextComponent* label =
        Text(text, 22, services.Palette().Get(PaletteKey::Label), false, TextAlignmentOptions::MidlineLeft);
    label->SetFontStyle(FontStyles::Bold);
    return row;
}

// The picture area, title and description of a message row.
MessageBlockParts MessageBlock(Transform* parent, const char* picture, Color pictureColor, float pictureSize,
                               IAwardsListServices& services) {
    const AwardsPalette& palette = services.Palette();
    // Picture, title and description all hang at top 0; no spacing between them is set here.
    // Button isn't filled in, so a row that has one sets it itself.
    MessageBlockParts parts;
    GameObject* block = Node("Block", parent, {0.5f, 1}, {0.5f, 1}, {295, 200});
    parts.CentralBlock = block->rectTransform();
    GameObject* image = TopCentred("Picture", block->transform(), 0, {pictureSize, pictureSize});
    Fill(image, pictureColor)->SetSprite(services.NamedSprite(picture));
    image->GetComponent<Image>()->SetPreserveAspect(true);
    parts.Title = Text(Band("Title", block->transform(), 0, 24), 20, palette.Get(PaletteKey::Label), true);
    parts.Title->SetFontStyle(FontStyles::Bold);
    parts.Description =
        Text(Band("Description", block->transform(), 0, 40), 15, palette.Get(PaletteKey::Label2), true);
    return parts;
}

EmptyRowView* BuildEmptyRow(Transform* parent, IAwardsListServices& services) {
    auto* row = RowRoot<EmptyRowView>(AwardsTemplateNames::Empty, parent, 0);
    // Read straight from the theme, as PaletteKey has no entry for it; the grey is used when the
    // theme lacks the key.
    const Color icon = Localization::ThemeManager::GetColorStatic("awards_events_empty_icon")
                           .value_or(Color(0.7f, 0.7f, 0.75f));
    MessageBlockParts parts = MessageBlock(row->transform(), "awards/trophy_placeholder", icon, 96, services);
    parts.Title->SetText(services.Text("awards_events_empty_title"));
    parts.Description->SetText(services.Text("awards_events_empty_desc"));
    row->Setup(parts);
    return row;
}

RetryRowView* BuildRetryRow(Transform* parent, IAwardsListServices& services) {
    auto* row = RowRoot<RetryRowView>(AwardsTemplateNames::Retry, parent, 0);
    // For the button and loader colours, which PaletteKey doesn't list. A key the theme lacks
    // gives the visible fallback here, where the palette would give transparent black.
    const auto theme = [](const char* key, Color fallback) {
        return Localization::ThemeManager::GetColorStatic(key).value_or(fallback);
    };
    // Content and loader are siblings, so either can be hidden without the other.
    GameObject* content = Node("Content", row->transform(), {0, 0}, {1, 1});
    // Without a server nothing is wrong with the network: the drawn award
    // stands over the not-available texts instead of a no-connection sign.
    MessageBlockParts parts = MessageBlock(
        content->transform(), services.HasServer() ? "awards/no_wifi" : "awards/trophy_placeholder",
        services.Palette().Get(PaletteKey::awards_cell_no_wifi), 64, services);
    // Under the central block rather than the content, so it moves with the block.
    GameObject* buttonObject = TopCentred("RetryButton", parts.CentralBlock, 0, {200, 44});
    Image* face = Fill(buttonObject, theme("awards_try_again", Color(0.18f, 0.5f, 0.93f)), true);
    face->SetSprite(services.NamedSprite("panel_rounded", PanelBorder));
    face->SetType(Image::Type::Sliced);
    auto* button = buttonObject->AddComponent<Button>();
    TextComponent* buttonText = Text(Node("Label", buttonObject->transform(), {0, 0}, {1, 1}), 17,
                                     theme("awards_try_again_text", Color::white()));
    buttonText->SetText(services.Text("awards_retry_button"));
    parts.Button = buttonObject->rectTransform();

    GameObject* loader = Node("Loader", row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {48, 48});
    Fill(loader, theme("awards_screen_loader_icon", Color(0.18f, 0.5f, 0.93f)))
        ->SetSprite(services.NamedSprite("loader_spinner"));
    // Only the content shows at first.
    loader->SetActive(false);
    row->Setup(services, parts, content, loader, button);
    return row;
}

// Takes no services, because a space draws nothing.
AScrollerRowItem* BuildSpace(Transform* parent) {
    return RowRoot<SpaceRowView>(AwardsTemplateNames::Space, parent, 0);
}

} // namespace

TabRowTemplates AwardsListTemplates::ForTab(AwardsTab tab) const {
    TabRowTemplates templates;
    // Both tabs share these templates; only Awards depends on the tab.
    templates.Space = Space;
    templates.Header = Header;
    // The casts give both branches one type, which the conditional operator needs. A tab other
    // than Challenges gets the trophy row.
    templates.Awards = tab == AwardsTab::Challenges ? static_cast<AwardsRowAbstract*>(CupRow)
                                                    : static_cast<AwardsRowAbstract*>(TrophyRow);
    templates.Empty = Empty;
    templates.Retry = Retry;
    templates.HeaderHeight = HeaderHeight;
    return templates;
}

// The lambdas hold `services` by reference and use it when a template is built, not when it is
// registered, so it must still be alive and its palette configured by then. Cells and the crown
// have names of their own here, though the row builders make theirs by direct calls and don't go
// through the registry.
void RegisterAwardsListTemplates(IAwardsListServices& services) {
    using namespace AwardsTemplateNames;
    TemplateRegistry::Register<SpaceRowView>(
        Space, [](Transform* parent) { return BuildSpace(parent)->gameObject(); });
    TemplateRegistry::Register<HeaderRowView>(
        Header, [&services](Transform* parent) { return BuildHeader(parent, services)->gameObject(); });
    TemplateRegistry::Register<ChallengeRowView>(
        CupRow, [&services](Transform* parent) { return BuildCupRow(parent, services)->gameObject(); });
    TemplateRegistry::Register<EventRowView>(
        TrophyRow, [&services](Transform* parent) { return BuildTrophyRow(parent, services)->gameObject(); });
    TemplateRegistry::Register<ChallengeCellView>(
        CupCell, [&services](Transform* parent) { return BuildCupCell(parent, services)->gameObject(); });
    TemplateRegistry::Register<EventCellView>(TrophyCell, [&services](Transform* parent) {
        return BuildTrophyCell(parent, services)->gameObject();
    });
    TemplateRegistry::Register<EventCellCrownView>(
        Crown, [](Transform* parent) { return BuildCrown(parent)->gameObject(); });
    TemplateRegistry::Register<EmptyRowView>(
        Empty, [&services](Transform* parent) { return BuildEmptyRow(parent, services)->gameObject(); });
    TemplateRegistry::Register<RetryRowView>(
        Retry, [&services](Transform* parent) { return BuildRetryRow(parent, services)->gameObject(); });
}

// Calls the builders directly, so it doesn't depend on RegisterAwardsListTemplates having run.
// Cell and crown templates come inside their rows. The struct holds plain pointers to objects
// under `holder` and doesn't keep them alive.
AwardsListTemplates BuildAwardsListTemplates(Transform* holder, IAwardsListServices& services) {
    AwardsListTemplates t;
    t.Space = BuildSpace(holder);
    t.Header = BuildHeader(holder, services);
    t.CupRow = BuildCupRow(holder, services);
    t.TrophyRow = BuildTrophyRow(holder, services);
    t.Empty = BuildEmptyRow(holder, services);
    t.Retry = BuildRetryRow(holder, services);
    return t;
}

} // namespace Corvane::Awards::UI
