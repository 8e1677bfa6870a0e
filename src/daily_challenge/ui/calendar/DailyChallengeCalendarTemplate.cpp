/*
 * Builds the calendar's object trees in code and hands their parts to the behaviours that drive
 * them. Register ties template names to BuildWindow and BuildMonthPage, and AddTo lists the window
 * in the UI settings under the same name. BuildWindow makes the frame around the pages and passes
 * BuildMonthPage on as the page builder, so it creates no month itself. Within a parent, later
 * children draw over earlier ones, so the order of the Node calls is part of the design. Parts
 * shown only in some states are left inactive or at zero alpha here.
 */
#include "daily_challenge/ui/calendar/DailyChallengeCalendarTemplate.h"

#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindow.h"
#include "daily_challenge/ui/calendar/arrival/DailyChallengeArrivalParts.h"
#include "daily_challenge/ui/components/DailyChallengePopoverLayoutController.h"
#include "daily_challenge/ui/components/DailyChallengeShapes.h"
#include "daily_challenge/ui/cup/DailyChallengeCupImage.h"
#include "daily_challenge/ui/cup/DailyChallengeCupImageTemplate.h"
#include "daily_challenge/ui/cup_window/DailyChallengeCupWindowTemplate.h"
#include "daily_challenge/ui/day/DailyChallengeCalendarDayBehaviour.h"
#include "daily_challenge/ui/month/DailyChallengeCalendarMonthBehaviour.h"
#include "daily_challenge/ui/scroll/DailyChallengeScrollList.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialTemplate.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicFixers.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/TabBarController.h"
#include "ui/elements/TabBarTemplate.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/UiSceneSettings.h"

#include <algorithm>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCalendarTemplate {

namespace {

using DailyChallengeShapes::Picture;
using DailyChallengeShapes::Themed;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using Engine::Transform;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;
namespace Palette = UI::TemplateParts::Palette;

// A text the page sets itself: the window is mirrored for right-to-left
// languages, so the text is mirrored back to read.
Engine::TextComponent* ReadingLabel(GameObject* object, float fontSize, Color color,
                                    TextAlignmentOptions alignment) {
    // Used for texts filled in later by page code, such as day numbers, the month title and the
    // weekday names. Labels with a localization key go through KeyedLabel, and plain star glyphs
    // use Label directly.
    Engine::TextComponent* text = Label(object, fontSize, color, alignment);
    object->AddComponent<Localization::TextArabicFixer>();
    return text;
}

// The sprites the day cells have in common. A page makes one set and passes it to its cells, so
// the pictures are not generated again for each day; shared ownership keeps them alive after the
// set itself is gone.
struct Shapes {
    std::shared_ptr<Engine::Sprite> Disc = DailyChallengeShapes::Disc(96);
    std::shared_ptr<Engine::Sprite> Ring = DailyChallengeShapes::Ring(96, 8);
    std::shared_ptr<Engine::Sprite> Dot = DailyChallengeShapes::Disc(16);
};

// Builds one cell with no date in it. Only the root and the number start active; the progress bar,
// glow, badge and picture parts wait for the day's state. The name counts from one, so index 0 is
// "Day1".
DailyChallengeCalendarDayBehaviour* BuildDay(Transform* parent, int index, const Shapes& shapes) {
    GameObject* root = Node(("Day" + std::to_string(index + 1)).c_str(), parent, {0, 1}, {0, 1}, {34, 34});
    // The anchors and the pivot are both the top left corner, so a cell's position is simply its
    // offset from the grid's top left.
    root->rectTransform()->SetPivot({0, 1});
    auto* day = root->AddComponent<DailyChallengeCalendarDayBehaviour>();
    // Alpha 0 draws nothing; the fill is there so that the whole square of the cell can be tapped,
    // not just its visible parts.
    Fill(root, Color(0, 0, 0, 0), true);
    auto* button = root->AddComponent<Engine::Button>();
    // The cell's look comes from its day state, so the button must not tint or swap graphics by
    // itself.
    button->SetTransition(Engine::Selectable::Transition::None);
    day->_button = button;

    GameObject* bar = Node("ProgressBar", root->transform(), {0, 0}, {1, 1});
    day->_progressBack = Picture(Node("Back", bar->transform(), {0, 0}, {1, 1}), shapes.Ring, Palette::Muted);
    Engine::Image* fill = Picture(Node("Fill", bar->transform(), {0, 0}, {1, 1}), shapes.Ring, Palette::Blue);
    // The coloured ring lies over the muted one and is revealed clockwise by its fill amount,
    // leaving the muted ring visible for the remainder.
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Radial360);
    fill->SetFillOrigin(2);
    fill->SetFillClockwise(true);
    day->_progressFill = fill;
    // The marker spans the whole bar while its dot sits at the top edge, so turning the marker
    // about its centre carries the dot round the ring. A turn of -90 degrees takes it from the top
    // to the right side.
    GameObject* marker = Node("Marker", bar->transform(), {0, 0}, {1, 1});
    day->_progressMarker = marker->rectTransform();
    GameObject* dot = Node("Circle", marker->transform(), {0.5f, 1}, {0.5f, 1}, {6, 6}, {0, -1.5f});
    day->_progressMarkerImage = Picture(dot, shapes.Dot, Palette::Blue);
    bar->SetActive(false);
    day->_progressBar = bar;

    // The ripple's glow: the cell's second child, over the progress ring.
    GameObject* glow = Node("WinGlow", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {48, 48});
    Color glowColor = Themed("cup_unlocked", Palette::Gold);
    // The alpha is set outright, so the glow stays translucent even when the theme's colour is
    // opaque. At 48 across on a 34 cell it reaches 7 beyond each side.
    glowColor.a = 0.45f;
    day->_winStar = Picture(glow, shapes.Disc, glowColor);
    glow->SetActive(false);

    GameObject* badge = Node("CompletedDay", root->transform(), {0, 0}, {1, 1});
    GameObject* badgeBack = Node("Background", badge->transform(), {0, 0}, {1, 1});
    Picture(badgeBack, shapes.Disc, Themed("cup_unlocked", Palette::Gold));
    // The disc is handed over apart from the badge, so it can be animated without moving the star,
    // which is its sibling and not its child.
    day->_completedBadgeBackground = badgeBack->rectTransform();
    GameObject* star = Node("Star", badge->transform(), {0, 0}, {1, 1});
    Label(star, 20, Color::white(), TextAlignmentOptions::Center, "\u2605");
    badge->SetActive(false);
    day->_completedBadge = badge;

    // The picture cell's parts, shown only with custom day images: the disc
    // behind the number, the placeholder star while a picture is asked for,
    // and the picture.
    GameObject* numberBack = Node("NumberBack", root->transform(), {0, 0}, {1, 1});
    day->_imageSelectionBackCenter =
        Picture(numberBack, shapes.Disc, Themed("back_calendar_month", Palette::Paper));
    numberBack->SetActive(false);
    GameObject* placeholder = Node("PicturePlaceholder", root->transform(), {0, 0}, {1, 1});
    Label(placeholder, 18, Palette::Muted, TextAlignmentOptions::Center, "\u2605");
    placeholder->SetActive(false);
    day->_picturePlaceholder = placeholder;
    GameObject* picture = Node("Picture", root->transform(), {0, 0}, {1, 1});
    day->_imageCompleted = Fill(picture, Color::white());
    picture->SetActive(false);

    // Created last so that the number draws over the badge and the picture when those are shown.
    GameObject* number = Node("Number", root->transform(), {0, 0}, {1, 1});
    day->_number = ReadingLabel(number, 17, Palette::Ink, TextAlignmentOptions::Center);
    return day;
}

// The flares behind the pages' cup, in a frame as high as the cup area: a
// soft glow and crossed rays (the back flares, dim while the month is open),
// and a bright core that shows with the cup's picture (the dynamic flare).
void AddFlares(DailyChallengeCalendarWindow* window, Transform* parent) {
    GameObject* frame = Node("Flares", parent, {0, 1}, {1, 1}, {0, 200});
    frame->rectTransform()->SetPivot({0.5f, 1});
    // The frame joins the window's top rects, so it is laid out together with the cup area it sits
    // behind.
    window->_topRects.emplace_back(frame->rectTransform());
    Color tint = Themed("win_screen_rays_color", Color(1, 0.85f, 0.4f, 1));
    // Multiplied instead of replaced, so transparency in the theme's colour is kept. From an alpha
    // of 1 the base becomes 0.22, the glow 0.396 and the rays 0.44; the min calls below keep
    // stronger results within 1.
    tint.a *= 0.22f;
    GameObject* gradient = Node("Gradient", frame->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    Color glowTint = tint;
    glowTint.a = std::min(1.0f, tint.a * 1.8f);
    Picture(gradient, DailyChallengeShapes::Glow(128), glowTint);
    window->_gradientRect = gradient->rectTransform();
    window->_gradientSizeMultiplier = 0.95f;
    // The glow and the rays share one list and the core goes into another, so the two sets can
    // fade independently. Each fades through its own canvas group, leaving the picture's colour
    // untouched.
    window->_flares.emplace_back(gradient->AddComponent<Engine::CanvasGroup>());
    GameObject* rays = Node("FirstFlares", frame->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 240});
    window->_firstFlaresRect = rays->rectTransform();
    window->_firstFlaresSizeMultiplier = 1.15f;
    Color rayTint = tint;
    rayTint.a = std::min(1.0f, tint.a * 2);
    Picture(rays, DailyChallengeShapes::Rays(256, 8), rayTint);
    window->_flares.emplace_back(rays->AddComponent<Engine::CanvasGroup>());
    GameObject* core = Node("SecondFlares", frame->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150});
    Color glow = Themed("win_screen_flares_color", Color(1, 0.95f, 0.7f, 1));
    glow.a *= 0.6f;
    Picture(core, DailyChallengeShapes::Glow(128), glow);
    window->_secondFlaresRect = core->rectTransform();
    window->_secondFlaresSizeMultiplier = 0.75f;
    auto* coreGroup = core->AddComponent<Engine::CanvasGroup>();
    // The group's alpha multiplies with the picture's: an opaque theme colour shows at 0.6 × 0.8 =
    // 0.48.
    coreGroup->SetAlpha(0.8f);
    window->_dynamicFlares.emplace_back(coreGroup);
}

// Children are added from back to front: background, flares, pages, arrows, play button, tab bar,
// toasts, flying star and fade. Moving a block changes what covers what.
GameObject* BuildWindow(Transform* parent) {
    GameObject* root = GameObject::Create("DailyChallengeCalendar", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* window = root->AddComponent<DailyChallengeCalendarWindow>();
    Fill(Node("Background", root->transform(), {0, 0}, {1, 1}), Themed("back_calendar_month", Palette::Paper),
         true);
    AddFlares(window, root->transform());

    GameObject* scrollObject = Node("Scroll", root->transform(), {0, 0}, {1, 1});
    auto* scroll = scrollObject->AddComponent<DailyChallengeScrollList>();
    // The transparent fill lets a drag start on the empty space between a page's parts.
    Fill(scrollObject, Color(0, 0, 0, 0), true);
    // The list moves sideways only, without gliding on or springing back after a drag. Settling on
    // a month is therefore left to the window's code.
    scroll->SetVertical(false);
    scroll->SetInertia(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    // Anchored to the left edge at full height with no width of its own; the width has to be set
    // to suit the pages it holds.
    GameObject* pages = Node("Pages", scrollObject->transform(), {0, 0}, {0, 1});
    scroll->SetContent(pages->rectTransform());
    window->_scroll = scroll;
    window->_scrollGroup = scrollObject->AddComponent<Engine::CanvasGroup>();
    window->_calendarRect = scrollObject->rectTransform();
    // Only the function is stored here; pages come into being when the window calls it.
    window->_pageBuilder = BuildMonthPage;
    window->_tutorialPages = {DailyChallengeTutorialTemplate::Pages()};

    // The arrows flank the cup area; the window places them with the page's layout.
    const auto arrow = [&](const char* name, float anchorX, float x, const char* glyph) {
        // Both arrows hang from the top edge. Anchor 0 with x 40 and anchor 1 with x -40 make them
        // mirror images at any screen width.
        GameObject* object = Node(name, root->transform(), {anchorX, 1}, {anchorX, 1}, {48, 48}, {x, -90});
        Picture(object, DailyChallengeShapes::Disc(96),
                Themed("calendar_day_progress_bar_back_default", Color::white()), true);
        Label(Node("Glyph", object->transform(), {0, 0}, {1, 1}), 26, Palette::Ink,
              TextAlignmentOptions::Center, glyph);
        auto* button = object->AddComponent<Engine::Button>();
        button->SetTransition(Engine::Selectable::Transition::None);
        // The group covers the disc and the glyph together, so a single alpha fades the whole
        // arrow at either end of the list.
        return std::pair{button, object->AddComponent<Engine::CanvasGroup>()};
    };
    std::tie(window->_previousButton, window->_previousGroup) = arrow("PreviousArrow", 0, 40, "\u2039");
    std::tie(window->_nextButton, window->_nextGroup) = arrow("NextArrow", 1, -40, "\u203A");

    // Stretched between the side edges with 40 taken off, which leaves 20 at each side: a parent
    // 375 wide gives a button 335 wide.
    GameObject* playParent =
        Node("PlayButtonParent", root->transform(), {0, 1}, {1, 1}, {-40, 56}, {0, -500});
    playParent->rectTransform()->SetPivot({0.5f, 1});
    window->_playButtonParent = playParent->rectTransform();
    GameObject* play = Node("PlayButton", playParent->transform(), {0, 0}, {1, 1});
    UI::VaneButton* playButton = UI::TemplateParts::KeyedButton(play, Themed("dc_play_button", Palette::Blue),
                                                                Color::white(), "dc_calendar_play", 20);
    window->_playButton = &playButton->Button();
    GameObject* progress = Node("Progress", play->transform(), {1, 0.5f}, {1, 0.5f}, {28, 28}, {-30, 0});
    Engine::Image* loader = Picture(progress, DailyChallengeShapes::Ring(56, 6), Color::white());
    loader->SetType(Engine::Image::Type::Filled);
    loader->SetFillMethod(Engine::Image::FillMethod::Radial360);
    // Three quarters of a ring leave a gap, without which turning the loader would not be visible.
    loader->SetFillAmount(0.75f);
    window->_progressGroup = progress->AddComponent<Engine::CanvasGroup>();
    // Hidden by alpha, not by deactivation, so the loader can fade in without being activated
    // first.
    window->_progressGroup.Get()->SetAlpha(0);

    // Anchored to the top of the button's parent with its pivot at the bottom, so the popover
    // grows upwards, away from the button, when its text needs more height.
    GameObject* popover = Node("Popover", playParent->transform(), {0, 1}, {1, 1}, {0, 40}, {0, 48});
    popover->rectTransform()->SetPivot({0.5f, 0});
    // The card takes the page's own colour on the light theme: its shadow
    // sets it off.
    Fill(Node("Shadow", popover->transform(), {0, 0}, {1, 1}, {4, 4}, {0, -2}),
         Themed("calendar_popover_shadow", Color(0, 0, 0, 0.15f)));
    // Added after the shadow to cover it. The shadow is 4 larger and sits 2 lower, so it shows by
    // 2 at each side and 4 below, and not at the top.
    Fill(Node("Card", popover->transform(), {0, 0}, {1, 1}),
         Themed("calendar_popover_background", Palette::Paper));
    Engine::TextComponent* popoverText = UI::TemplateParts::KeyedLabel(
        Node("Text", popover->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}), "dc_calendar_loading", 15,
        Themed("calendar_popover_text", Palette::Ink));
    // The font size stays fixed and long translations wrap, so the text asks for more height
    // instead of shrinking. The layout controller receives both the text and the popover's rect to
    // fit one to the other.
    popoverText->SetEnableAutoSizing(false);
    popoverText->SetEnableWordWrapping(true);
    auto* popoverLayout = popover->AddComponent<DailyChallengePopoverLayoutController>();
    popoverLayout->Content = popover->rectTransform();
    popoverLayout->Text = popoverText;
    window->_popover = popover->AddComponent<Engine::CanvasGroup>();
    popover->SetActive(false);

    window->_tabBar = UiElements::BuildTabBar(
        root->transform(), {{UiElements::TabBarButtonType::Main, {}, "tab_bar_main"},
                            {UiElements::TabBarButtonType::DailyChallenge, {}, "tab_bar_daily"},
                            {UiElements::TabBarButtonType::Me, {}, "tab_bar_me"}});

    // The toast card is made here on its first show, above the pages.
    GameObject* toasts = Node("Toasts", root->transform(), {0, 0}, {1, 1});
    window->_contentRoot = toasts->rectTransform();

    // The arrival's flying star and its mask, made on the first flight.
    GameObject* animations = Node("Animations", root->transform(), {0, 0}, {1, 1});
    window->_animationObjectsParent = animations->rectTransform();
    window->_starBuilder = DailyChallengeArrivalTemplates::BuildStar;
    window->_maskBuilder = DailyChallengeArrivalTemplates::BuildMask;

    GameObject* fade = Node("Fade", root->transform(), {0, 0}, {1, 1});
    // The fade has the background's colour and is the last child, so when shown it can blend the
    // entire window into a plain page.
    window->_fadeImage = Fill(fade, Themed("back_calendar_month", Palette::Paper));
    fade->SetActive(false);
    return root;
}

} // namespace

// Builds an empty month page, used both as the window's page builder and as a registered template.
// The cup area hangs from the top and the calendar stands on the bottom, so a taller page widens
// the gap between them: at the starting heights of 200 and 400, a page 700 high leaves 100.
GameObject* BuildMonthPage(Transform* parent) {
    const Shapes shapes;
    // Full height but no width, as with the pages' container; the width comes from whoever lays
    // the pages out.
    GameObject* root = Node("MonthPage", parent, {0, 0}, {0, 1});
    auto* page = root->AddComponent<DailyChallengeCalendarMonthBehaviour>();

    GameObject* cupArea = Node("CupArea", root->transform(), {0.5f, 1}, {0.5f, 1}, {335, 200});
    cupArea->rectTransform()->SetPivot({0.5f, 1});
    page->_cupArea = cupArea->rectTransform();
    page->_cupImage = DailyChallengeCupImageTemplate::Build(cupArea->transform(), {120, 120},
                                                            Awards::AwardResourceType::Thumbnail);

    GameObject* calendar = Node("CalendarArea", root->transform(), {0.5f, 0}, {0.5f, 0}, {335, 400});
    calendar->rectTransform()->SetPivot({0.5f, 0});
    page->_calendarArea = calendar->rectTransform();

    // The 48 of height is used up exactly by the title's 28 at the top and the counter's 20 at the
    // bottom.
    GameObject* info = Node("MonthInfo", calendar->transform(), {0, 1}, {1, 1}, {0, 48});
    info->rectTransform()->SetPivot({0.5f, 1});
    page->_monthInfo = info->rectTransform();
    GameObject* title = Node("Title", info->transform(), {0, 1}, {1, 1}, {0, 28});
    title->rectTransform()->SetPivot({0.5f, 1});
    page->_textMonth = ReadingLabel(title, 22, Palette::Ink, TextAlignmentOptions::Center);
    page->_textMonth.Get()->SetFontStyle(Engine::FontStyles::Bold);
    GameObject* counter = Node("Counter", info->transform(), {0, 0}, {1, 0}, {0, 20});
    counter->rectTransform()->SetPivot({0.5f, 0});
    page->_textProgress = ReadingLabel(counter, 15, Palette::Muted, TextAlignmentOptions::Center);

    // The month info, this row and the day grid are all anchored to the calendar's top without an
    // offset. They overlap until the page's layout spreads them, which is why each rect is handed
    // to the page.
    GameObject* row = Node("DaysShort", calendar->transform(), {0, 1}, {1, 1}, {0, 20});
    row->rectTransform()->SetPivot({0.5f, 1});
    page->_daysShortContent = row->rectTransform();
    page->_daysShortGroup = row->AddComponent<Engine::CanvasGroup>();
    for (int k = 0; k < DaysPerRow; ++k) {
        GameObject* label =
            Node(("Day" + std::to_string(k)).c_str(), row->transform(), {0, 1}, {0, 1}, {34, 20});
        label->rectTransform()->SetPivot({0.5f, 1});
        // The labels start without text and are kept in column order, so the index in the list is
        // the column. Their names count from zero, unlike those of the day cells.
        page->_daysShort.emplace_back(ReadingLabel(label, 13, Palette::Muted, TextAlignmentOptions::Center));
    }

    GameObject* grid = Node("Days", calendar->transform(), {0.5f, 1}, {0.5f, 1}, {335, 260});
    grid->rectTransform()->SetPivot({0.5f, 1});
    page->_daysContent = grid->rectTransform();
    // One disc serves the whole month, so it belongs to the page and not to a cell. At 40 across
    // it shows 3 beyond each side of a 34 cell.
    GameObject* selection = Node("Selection", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40});
    page->_daySelectionImage =
        Picture(selection, shapes.Disc, Themed("calendar_day_progress_bar_select", Palette::Blue));
    selection->SetActive(false);
    // A fixed number of cells is made whatever the month's length, so a page can be given another
    // month without building or destroying cells.
    for (int i = 0; i < DaysInMonthCells; ++i) {
        page->_days.emplace_back(BuildDay(grid->transform(), i, shapes));
    }
    return root;
}

// Registers builders without running them. The cup window and the tutorial are included, so one
// call covers every template the calendar relies on.
void Register() {
    Engine::TemplateRegistry::Register<DailyChallengeCalendarWindow>(
        DailyChallengeCalendarWindow::TemplateName, BuildWindow);
    Engine::TemplateRegistry::Register<DailyChallengeCalendarMonthBehaviour>(MonthPage, BuildMonthPage);
    DailyChallengeCupWindowTemplate::Register();
    DailyChallengeTutorialTemplate::Register();
}

// Phone and tablet share one reference. It is looked up by name, so it must use the same
// TemplateName as Register.
void AddTo(VaneUI::UiSceneSettings& settings) {
    const auto window = Engine::TemplateReference::ByName(DailyChallengeCalendarWindow::TemplateName);
    settings.Phone().AddViewController(window);
    settings.Tablet().AddViewController(window);
    // The calendar opens the cup window and the tutorial over itself.
    DailyChallengeCupWindowTemplate::AddTo(settings);
    DailyChallengeTutorialTemplate::AddTo(settings);
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCalendarTemplate
