/*
 * Builds the "holiday" gallery page: a decorated street, a row of steps, two sample cards, four
 * buttons and a tooltip, fed with made-up data instead of a running event. BuildHolidayPage puts
 * the parts together on one canvas and returns a shared HolidayPage, which holds the number of
 * steps won and pointers to the parts. The buttons reach that page through a weak pointer and call
 * Light, Next or a scroll on it; Next moves the field, the panel and the tooltip on together.
 * Sizes matter to the field and the panel, so they are laid out again from an after-layout
 * callback, once the canvas has been measured.
 */
#include "events/holiday/ui/gallery/HolidayGalleryPages.h"

#include "base/Format.h"
#include "base/Subscription.h"
#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture2D.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/holiday/ui/field/EventPreparationField.h"
#include "events/holiday/ui/field/EventPreparationItem.h"
#include "events/holiday/ui/field/EventPreparationItemAnimation.h"
#include "events/holiday/ui/field/EventPreparationItemsContainer.h"
#include "events/holiday/ui/screen/EventPreparationTooltip.h"
#include "events/holiday/ui/steps/EventPreparationRadialProgressBar.h"
#include "events/holiday/ui/steps/EventPreparationStepsPanel.h"
#include "events/holiday/ui/widget/EventPreparationWidgetContent.h"
#include "events/holiday/ui/widget/EventPreparationWidgetProgressBar.h"
#include "events/holiday/ui/widget/HolidayWidgetTemplates.h"
#include "l10n/ArabicFixers.h"
#include "l10n/ArabicSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;
using State = EventPreparationStepState;

// The page's sample texts in the gallery's language, formatted with `args`
// and, in Arabic, shaped into display order.
struct PageTexts {
    std::shared_ptr<Localization::LocalizationControllerBase> Texts;

    // Without a controller the key itself serves as the text, so a page built with no texts still
    // shows something readable. Shaping comes last because it reorders the characters: the
    // arguments have to be in the string by then to land in the right place.
    template <typename... Args> std::string operator()(const char* key, const Args&... args) const {
        std::string text = Texts ? Texts->GetValueByKey(key) : std::string(key);
        // A text asked for without arguments skips Format, so braces in it would be shown as they
        // stand.
        if constexpr (sizeof...(Args) > 0) {
            text = Base::Format(text, args...);
        }
        return Texts && Texts->IsArabic() ? Localization::ArabicSupport::Fix(text, false, Texts->UseHindu())
                                          : text;
    }
};

// A picture drawn from a function of its pixel (origin bottom left).
std::shared_ptr<Sprite> Drawn(int w, int h, const std::function<Color(int x, int y)>& at) {
    auto t = Texture2D::Create(w, h, TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            t->SetPixel(x, y, at(x, y));
        }
    }
    t->Apply();
    return Sprite::Create(t, {0, 0, static_cast<float>(w), static_cast<float>(h)});
}

std::shared_ptr<Sprite> Disc(int size, Color c) {
    return Drawn(size, size, [size, c](int x, int y) {
        // Measured from size / 2 and compared by squares, which needs no root. For size 64 the
        // limit is 1024: pixel (0, 32) gives 32 * 32 = 1024 and is coloured, while the corner (0,
        // 0) gives 2048 and stays clear. The edge is hard, with no half-transparent pixels.
        const float dx = static_cast<float>(x) - size / 2.0f, dy = static_cast<float>(y) - size / 2.0f;
        return dx * dx + dy * dy <= size * size / 4.0f ? c : Color::clear();
    });
}

// The sample's items: trees, lanterns and a star over the street, and two
// lightings; the sprites by id, the game's drawings ("sprites/events/" in
// the assets, by scripts/make-sprites.py).
struct Sample {
    std::vector<EventPreparationItemSettings> Items;
    std::vector<EventPreparationLightingSettings> Lightings;
    std::map<std::uint32_t, std::shared_ptr<Sprite>> Sprites;
    std::vector<std::vector<std::uint32_t>> Steps; // the ids each step shows
};

Sample MakeSample(const std::filesystem::path& assets) {
    Sample s;
    // Writes the settings and the sprite under the same id, so an id must be used once: a second
    // use would add another item but replace the first one's sprite.
    const auto item = [&s, &assets](std::uint32_t id, float x, float y, std::int32_t index,
                                    const char* picture) {
        EventPreparationItemSettings settings;
        settings.id = id;
        settings.position = {x, y};
        settings.sortingIndex = index;
        s.Items.push_back(settings);
        s.Sprites[id] = Core::LoadEventPicture(assets, picture);
    };
    item(1, 40, 60, 1, "holiday_fir");
    item(2, 210, 60, 1, "holiday_fir_lit");
    item(3, 150, 150, 2, "holiday_lantern_gold");
    item(4, 200, 170, 2, "holiday_lantern_orange");
    item(5, 130, 240, 3, "holiday_star");
    item(6, 100, 200, 4, "holiday_lantern_blue");
    // The page's Light function is called with these two ids, 100 and 101, and names 100
    // "multiply" in its printout, so the ids here and in the buttons have to change together.
    s.Lightings = {{100, LightingOverlayType::Multiply, {0.55f, 0.6f, 1, 1}, 3},
                   {101, LightingOverlayType::Overlay, {0.9f, 0.55f, 0.3f, 1}, 5}};
    // Ids refer to the items above. The third step brings two items at once, 3 and 4, which is the
    // case where Next staggers its animations.
    s.Steps = {{1}, {2}, {3, 4}, {5}, {6}};
    return s;
}

// Steps before `current` are completed, the one at `current` is under way, the rest are locked.
// StepsAt(1, 8) gives Completed at 0, Current at 1 with the text "1/8" and progress 0.6, and
// Locked from 2 to 7. CompletedLast appears only when `current` reaches `count`, and then no step
// is Current.
std::vector<StepDataPtr> StepsAt(int current, int count) {
    std::vector<StepDataPtr> steps;
    for (int i = 0; i < count; ++i) {
        const State state = i < current ? (i == count - 1 ? State::CompletedLast : State::Completed)
                                        : (i == current ? State::Current : State::Locked);
        steps.push_back(std::make_shared<const EventPreparationStepData>(EventPreparationStepData{
            state, i == current ? std::to_string(current) + "/" + std::to_string(count) : std::string(),
            i == current ? 0.6f : 0}));
    }
    return steps;
}

// The field over the top of the page, its container and item template.
EventPreparationItemsContainer* BuildField(RectTransform* root, bool tablet,
                                           const std::filesystem::path& assets) {
    RectTransform* area = Box("Field", root, {0, 0.47f}, {1, 1}, {0, 0}, {0, 0});
    auto* field = area->gameObject()->AddComponent<EventPreparationField>();
    field->_rectTransform = area;
    // The pivot decides which way a picture grows when it is resized: the left one is held by its
    // right edge and the right one by its left edge, so both extend away from the centre.
    const auto picture = [area](const char* name, Vector2 pivot) {
        RectTransform* rt = Placed(name, area, {0.5f, 0.5f}, pivot, {0, 0}, {10, 10});
        return rt->gameObject()->AddComponent<Image>();
    };
    field->_leftSideImage = picture("Left", {1, 0.5f});
    field->_rightSideImage = picture("Right", {0, 0.5f});
    field->_centerImage = picture("Center", {0.5f, 0.5f});
    // The landscape box (the street's 300 high) is wider than the centre: a
    // tablet shows the sides.
    const auto side = [&] {
        // Null on a phone, where the field gets a centre picture only. It runs once for each side,
        // so a tablet loads the same picture twice.
        return tablet ? Core::LoadEventPicture(assets, "holiday_street_side") : nullptr;
    };
    field->Init(Core::LoadEventPicture(assets, "holiday_street"), side(), side(), {420, 300});
    area->gameObject()->AddComponent<RectMask2D>();
    // Stretched over the centre picture and parented to it, so the items move and scale with the
    // street, not with the whole field area.
    RectTransform* items = Box("Items", field->_centerImage->rectTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* container = items->gameObject()->AddComponent<EventPreparationItemsContainer>();
    container->_field = field;
    RectTransform* itemTemplate = Placed("ItemTemplate", root, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    auto* item = itemTemplate->gameObject()->AddComponent<EventPreparationItem>();
    item->_rectTransform = itemTemplate;
    RectTransform* image = Stretched("Picture", itemTemplate);
    item->_image = image->gameObject()->AddComponent<Image>();
    item->_imageRectTransform = image;
    // Switched off so that the template itself is not drawn; the container is given its game
    // object to make items from.
    itemTemplate->gameObject()->SetActive(false);
    container->_itemTemplate = itemTemplate->gameObject();
    return container;
}

// Puts together a horizontal scroll view (panel, viewport, content, strip) and one step template,
// then hands both to the panel component. That component is added last, when the parts it refers
// to exist.
EventPreparationStepsPanel* BuildPanel(RectTransform* root) {
    RectTransform* panelRect = Box("Steps", root, {0, 0.335f}, {1, 0.415f}, {10, 0}, {-10, 0});
    Fill(panelRect, {0.1f, 0.13f, 0.25f, 0.85f}, true);
    panelRect->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* viewport = Stretched("Viewport", panelRect);
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Anchored to the viewport's left edge with no width of its own. With the pivot on the left as
    // well, widening it later extends it to the right and leaves the first step in place. The
    // strip spans whatever width the content gets.
    RectTransform* content = Box("Content", viewport, {0, 0}, {0, 1}, {0, 0}, {0, 0});
    content->SetPivot({0, 0.5f});
    RectTransform* strip = Box("Strip", content, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 0});
    Fill(strip, {0.45f, 0.5f, 0.7f, 1});
    auto* scroll = panelRect->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetVertical(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);

    RectTransform* rt = Placed("StepTemplate", root, {0, 0.5f}, {0, 0.5f}, {0, 0}, {60, 52});
    auto* item = rt->gameObject()->AddComponent<EventPreparationStepItem>();
    // The shape is drawn in white and coloured by the image, so the tint given here is exactly
    // what shows.
    const auto disc = [rt](const char* name, float size, Color c) {
        RectTransform* r = Placed(name, rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size});
        Image* image = r->gameObject()->AddComponent<Image>();
        image->SetSprite(Disc(64, Color::white()));
        image->SetColor(c);
        return image;
    };
    Image* locked = disc("Locked", 30, {0.35f, 0.38f, 0.5f, 1});
    Image* current = disc("Current", 40, {0.3f, 0.55f, 1, 1});
    Image* completed = disc("Completed", 36, {0.35f, 0.8f, 0.45f, 1});
    auto* ring = Stretched("Ring", rt)->gameObject()->AddComponent<EventPreparationRadialProgressBar>();
    ring->_loadingBar = disc("Fill", 46, {1, 0.85f, 0.35f, 0.9f});
    // The fill disc was made under the template's root. Moving it with `false` keeps its local
    // placement, so it sits in the middle of the ring, which covers the same area.
    ring->_loadingBar->transform()->SetParent(ring->transform(), false);
    ring->_loadingBar->SetType(Image::Type::Filled);
    ring->_loadingBar->SetFillMethod(Image::FillMethod::Radial360);
    ring->_loadingBar->SetFillOrigin(2);
    ring->_loadingBar->SetFillAmount(0);
    // These two get no image on this page: they are bare transforms that give the ring something
    // to turn.
    ring->_dotStatic = Placed("DotStatic", ring->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
    ring->_dotDynamic =
        Placed("DotDynamic", ring->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
    item->_radialProgressBar = ring;
    item->_giftBoxAnimation = disc("Gift", 18, {0.9f, 0.3f, 0.35f, 1})->transform();
    RectTransform* number = Placed("Number", rt, {0.5f, 0}, {0.5f, 0}, {0, -2}, {60, 14});
    item->_number = Label(number, "", 11, Color::white());
    // States share discs: both completed states use the green one and both current states the blue
    // one, told apart by the second value.
    item->_statesData = {{State::Completed, {{completed, 1}}},
                         {State::CompletedLast, {{completed, 1}}},
                         {State::Current, {{current, 1}}},
                         {State::CurrentEmpty, {{current, 0.6f}}},
                         {State::Locked, {{locked, 1}}}};
    rt->gameObject()->SetActive(false);

    auto* panel = panelRect->gameObject()->AddComponent<EventPreparationStepsPanel>();
    panel->CanvasGroup = panelRect->gameObject()->GetComponent<CanvasGroup>();
    panel->ScrollRect = scroll;
    panel->_template = item;
    panel->_viewportTransform = viewport;
    panel->_contentTransform = content;
    panel->_strip = strip;
    return panel;
}

// The card's body drawn as the card shows a stage under way and a won event.
void BuildCards(RectTransform* root, const PageTexts& text) {
    // The body is instantiated from a registered template, so HolidayWidgetTemplates::Register has
    // to run before the cards are built. BuildHolidayPage does that first.
    const auto card = [root, &text](const char* name, float y, bool completed) {
        RectTransform* slot = Placed(name, root, {0.5f, 0}, {0.5f, 0}, {0, y}, {335, 100});
        Fill(slot, {0.16f, 0.2f, 0.32f, 1}, true);
        GameObject* made = Instantiate(HolidayWidgetTemplates::Content, slot, {});
        auto* body = made->GetComponent<EventPreparationWidgetContent>();
        body->_title->SetText(completed ? text("gallery_holiday_completed")
                                        : text("gallery_holiday_counter", 3, 8));
        body->_text->SetText(completed ? "" : text("gallery_holiday_gifts", 1, 4));
        // Set for both cards, although the completed one then hides the bar. The two groups below
        // exclude each other: bar and gift box while under way, completed mark and checkbox once
        // won.
        body->_progress->Configure(3, 8);
        body->_progress->gameObject()->SetActive(!completed);
        body->_giftBox->gameObject()->SetActive(!completed);
        body->_completed->gameObject()->SetActive(completed);
        body->_checkbox->gameObject()->SetActive(completed);
    };
    // Offsets are from the page's bottom edge. At 100 high the cards cover 10 to 110 and 120 to
    // 220, leaving a gap of 10.
    card("CardInProgress", 120, false);
    card("CardCompleted", 10, true);
}

// The screen's tooltip, shown over the step a press of "Next" wins: a
// rounded body that fits its text, over a small arrow.
EventPreparationTooltip* BuildTooltip(RectTransform* root) {
    RectTransform* bubble = Placed("Tooltip", root, {0, 0}, {0.5f, 0}, {0, 0}, {10, 10});
    auto* group = bubble->gameObject()->AddComponent<CanvasGroup>();
    // Built invisible and letting presses through, so that until it is shown it neither covers the
    // steps nor blocks the buttons under it.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    auto* tooltip = bubble->gameObject()->AddComponent<EventPreparationTooltip>();
    // A square turned by 45 degrees. Its centre is 6 above the bubble's bottom and its half
    // diagonal about 7, so it reaches from about -1 to 13; the body starts at 8 and is drawn later
    // in the same colour, which leaves only the lower tip visible as an arrow.
    Fill(Placed("Arrow", bubble, {0.5f, 0}, {0.5f, 0.5f}, {0, 6}, {10, 10}), {1, 0.95f, 0.8f, 1})
        ->transform()
        ->SetLocalEulerAngles({0, 0, 45});
    RectTransform* body = Placed("Body", bubble, {0.5f, 0}, {0.5f, 0}, {0, 8}, {10, 30});
    Fill(body, {1, 0.95f, 0.8f, 1}, true);
    // The layout group sizes the label inside the padding and the fitter sizes the body, so the
    // bubble's width follows the text; the tooltip gets both the fitter and a maximum width of
    // 220.
    auto* row = body->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetPadding({12, 12, 6, 6});
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    RectTransform* label = Stretched("Text", body);
    tooltip->_text = Label(label, "", 13, {0.15f, 0.12f, 0.25f, 1});
    auto* fitter = body->gameObject()->AddComponent<ContentSizeFitter>();
    tooltip->_parentRectTransform = root;
    tooltip->_rectTransform = bubble;
    tooltip->_contentRectTransform = body;
    tooltip->_contentSizeFitter = fitter;
    tooltip->_tooltipCanvasGroup = group;
    tooltip->_positionOffset = {0, 60};
    tooltip->_maxWidth = 220;
    return tooltip;
}

// What the page's buttons change, alive while it shows.
struct HolidayPage {
    // These point at components that belong to the canvas; the page refers to them but does not
    // own them.
    EventPreparationField* Field = nullptr;
    EventPreparationItemsContainer* Container = nullptr;
    EventPreparationStepsPanel* Panel = nullptr;
    EventPreparationTooltip* Tooltip = nullptr;
    PageTexts Text;
    Sample Data;
    // The number of steps won, and at the same time the zero-based index of the step under way. It
    // starts at 1, so the page opens with the first step's item already in place.
    int Step = 1;
    std::shared_ptr<Material> Selected = Material::Create();
    std::function<void(const std::string&)> Print;
    std::vector<Base::Subscription> Clicks;

    // Collects the ids of the won steps in order. With Step at 3 the result is 1, 2, 3, 4. The
    // second bound keeps the index inside Data.Steps.
    std::vector<std::uint32_t> Shown() const {
        std::vector<std::uint32_t> ids;
        for (int i = 0; i < Step && i < static_cast<int>(Data.Steps.size()); ++i) {
            ids.insert(ids.end(), Data.Steps[static_cast<std::size_t>(i)].begin(),
                       Data.Steps[static_cast<std::size_t>(i)].end());
        }
        return ids;
    }
    void ConfigurePanel() {
        Panel->Configure(
            101, StepsAt(Step, 8), true,
            [print = Print](EventPreparationStepItem& item) {
                print("step " + std::to_string(item.Position + 1) + " tapped");
            },
            false);
    }
    void Light(std::uint32_t id) {
        const std::uint32_t ids[] = {id};
        // Read before anything changes, because both the branch and the message below rest on the
        // earlier state: a lighting that was on is turned off and reported as "off". Pressing the
        // other button while one is on takes the second branch, which clears the old lighting
        // before fading in the new one.
        const bool on = Container->GetCurrentLighting() && Container->GetCurrentLighting()->id == id;
        if (on) {
            Container->GetHideLightingTween(ids, false);
        } else {
            Container->HideLighting({});
            Container->ShowLighting({});
            Container->GetShowLightingTween(ids, false);
        }
        Print(std::string(id == 100 ? "multiply" : "overlay") + (on ? " lighting off" : " lighting on"));
    }
    // Step is used as an index first and raised afterwards. From Step 1 a press shows item 2, sets
    // Step to 2, redraws the panel with "2/8" and puts the tooltip over the step at index 1. The
    // panel has eight steps but the data five, so after four presses the page only prints that all
    // are won.
    void Next() {
        if (Step >= static_cast<int>(Data.Steps.size())) {
            Print("every step won");
            return;
        }
        const auto& ids = Data.Steps[static_cast<std::size_t>(Step)];
        ++Step;
        float delay = 0;
        for (EventPreparationItem* item : Container->ShowItems(ids)) {
            item->Animation()->GetShowTween(Selected, Material::MultiplyThenOverlayShader, delay, {});
            // Items of one step appear a twelfth of a second apart: for items 3 and 4 the delays
            // are 0 and about 0.083.
            delay += 1.0f / 12;
        }
        Container->FixSortingOrder();
        Panel->UpdateStepsDataWithAnimation(StepsAt(Step, 8));
        Panel->RunStartAnimation(Step, {});
        // Step has already been raised, so Step - 1 is the step just won. When the panel has no
        // item for it, the tooltip is left out and the rest still happens.
        if (EventPreparationStepItem* item = Panel->GetItem(Step - 1)) {
            Tooltip->ShowTooltip(Text("gallery_holiday_step_won", Step), false, item->transform()->position(),
                                 {0, 0});
        }
        Print("step " + std::to_string(Step) + " won");
    }
};

// Returns the click subscription, which the caller has to keep; the page stores it in Clicks.
// Buttons are 84 wide and the x values used are 90 apart, leaving gaps of 6.
Base::Subscription PageButton(RectTransform* row, const char* name, const std::string& text, float x,
                              std::function<void()> click) {
    RectTransform* rt = Placed(name, row, {0, 0.5f}, {0, 0.5f}, {x, 0}, {84, 30});
    Image* background = Fill(rt, {0.25f, 0.45f, 0.9f, 1}, true);
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(background);
    Label(Stretched("Label", rt), text, 13, Color::white());
    return button->onClick().Subscribe(std::move(click));
}

// The order matters: templates are registered before the cards are made, parts are built and wired
// while the page is put together, then the canvas is switched on and the data goes in.
GalleryPageState BuildHolidayPage(const GalleryPageRun& run) {
    // The cards show the game's drawings, as the result screen's do.
    HolidayWidgetTemplates::Register(HolidayWidgetTemplates::ShippedPictures(run.Assets));
    auto page = std::make_shared<HolidayPage>();
    page->Print = run.Printer();
    page->Text = {run.Texts};
    page->Data = MakeSample(run.Assets);
    GameObject* canvas = PageCanvas("HolidayPage");
    RectTransform* root = Stretched("Root", canvas->transform());
    Fill(root, {0.06f, 0.08f, 0.16f, 1});
    // Mirrored in a right-to-left language, as the game's windows are: the
    // texts set in code mirror back.
    root->gameObject()->AddComponent<Localization::TransformArabicFixer>();
    const bool tablet = Utils::ScreenUtils::IsTablet();
    page->Container = BuildField(root, tablet, run.Assets);
    page->Field = page->Container->_field.Get();
    page->Panel = BuildPanel(root);
    BuildCards(root, page->Text);
    // Both anchors share one height, so the offsets of -15 and 15 make a row 30 high, in the gap
    // between the panel's top at 0.415 and the field's bottom at 0.47.
    RectTransform* row = Box("Buttons", root, {0, 0.443f}, {1, 0.443f}, {0, -15}, {0, 15});
    std::weak_ptr<HolidayPage> weak = page;
    // Turns an action into a click handler that does nothing once the page is gone. The handlers
    // hold it weakly; a shared pointer would keep the page alive for as long as its buttons.
    // Actions are plain function pointers, so the lambdas passed in cannot capture anything.
    const auto on = [weak](void (*act)(HolidayPage&)) {
        return [weak, act] {
            if (const auto held = weak.lock()) {
                act(*held);
            }
        };
    };
    page->Clicks.push_back(PageButton(row, "Multiply", page->Text("gallery_holiday_multiply"), 8,
                                      on([](HolidayPage& p) { p.Light(100); })));
    page->Clicks.push_back(PageButton(row, "Overlay", page->Text("gallery_holiday_overlay"), 98,
                                      on([](HolidayPage& p) { p.Light(101); })));
    page->Clicks.push_back(PageButton(row, "Next", page->Text("gallery_holiday_next"), 188,
                                      on([](HolidayPage& p) { p.Next(); })));
    page->Clicks.push_back(
        PageButton(row, "End", page->Text("gallery_holiday_scroll"), 278, on([](HolidayPage& p) {
                       // Goes back to the start when the row is scrolled away from it, otherwise
                       // to index 7, the last of the eight steps.
                       p.Panel->ForceScrollToIndex(p.Panel->CurrentLeftIndex() > 0 ? 0 : 7);
                       p.Print("steps scrolled");
                   })));
    // Above the page's buttons.
    page->Tooltip = BuildTooltip(root);
    // The field and the panel measure themselves once the canvas has its size.
    canvas->AddComponent<AfterLayout>()->Run = [weak] {
        // The field is laid out before its container, and the panel measured before it is
        // configured. ConfigurePanel is called a second time here, now with real sizes, and the
        // row is then scrolled to the step under way.
        if (const auto held = weak.lock()) {
            held->Field->ConfigureFieldLayout();
            held->Container->OnOrientationChanged();
            held->Panel->OnOrientationChanged();
            held->ConfigurePanel();
            held->Panel->ForceScrollToIndex(held->Step);
        }
    };
    canvas->SetActive(true);
    std::vector<EventPreparationItemSprites> sprites{
        [data = page->Data.Sprites](std::uint32_t id) -> std::shared_ptr<Sprite> {
            const auto at = data.find(id);
            return at == data.end() ? nullptr : at->second;
        }};
    const auto shown = page->Shown();
    page->Container->Configure(page->Data.Items, page->Data.Lightings, sprites, shown);
    page->Panel->OnOrientationChanged();
    page->ConfigurePanel();
    return page;
}

} // namespace

// The lambda is needed to turn the shared HolidayPage into the GalleryPageState that the
// registry's pages return.
void RegisterHolidayGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages) {
    pages.Register(MakeGalleryPage(
        "holiday", [](const GalleryPageRun& run) -> GalleryPageState { return BuildHolidayPage(run); },
        "--headless --script tests/data/holiday_gallery.script"));
}

} // namespace Corvane::Tallyrun::Events::Preparation::Gallery
