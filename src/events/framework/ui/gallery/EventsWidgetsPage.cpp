/*
 * Builds one page with the events' common widgets side by side: themed colours and texts, a
 * countdown, a paginator, a states button, a spinner, a gift box, three backgrounds and a banner.
 * The widgets are first created and wired by hand, while their colours are gathered in one list;
 * then the page is activated and the list, the texts, the button and the timer are initialised for
 * the sample event. The returned services own the framework and the looks that the backgrounds
 * point to, so they must live as long as the page.
 */
#include "events/framework/ui/gallery/EventsWidgetsPage.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/common/IEventsFramework.h"
#include "events/framework/ui/banners/EventBannerBase.h"
#include "events/framework/ui/banners/SimpleBannerHolder.h"
#include "events/framework/ui/gallery/SampleEvent.h"
#include "events/framework/ui/popups/CommonEventsPopupBackgroundController.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/themes/CommonEventFastThemesAccess.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "events/framework/ui/widgets/CommonEventsGiftBox.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/framework/ui/widgets/CommonEventsThemedStatesButton.h"
#include "events/framework/ui/widgets/CommonPaginator.h"
#include "l10n/ArabicFixers.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/ThemesPage.h"

namespace Corvane::Tallyrun::Events::Core::Gallery {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;

namespace {

// Indexed by the numeric value of SelectionState, so the order must follow that enum.
constexpr const char* StateNames[] = {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"};

// The page's states button: prints each state it shows.
class PrintingStatesButton final : public CommonEventsThemedStatesButton {
public:
    std::function<void(const std::string&)> Print;

protected:
    void DoStateTransition(SelectionState state, bool instant) override {
        // Compared and recorded before the base class runs, then printed after it, so the line
        // appears once the transition has been made. A transition to the state already shown still
        // reaches the base class but prints nothing. Print may be empty until the page sets it, so
        // it is checked before the call.
        const bool isNew = IsInitializedState(state);
        CommonEventsThemedStatesButton::DoStateTransition(state, instant);
        if (isNew && Print)
            Print(std::string("button ") + StateNames[static_cast<int>(state)]);
    }

private:
    // Despite its name this both tests and records: it returns true when the state differs from
    // the last one and stores it. Calling it twice for one transition would give false the second
    // time.
    bool IsInitializedState(SelectionState state) {
        const bool isNew = _shown != static_cast<int>(state);
        _shown = static_cast<int>(state);
        return isNew;
    }
    // -1 matches no entry of StateNames, so the first state counts as new.
    int _shown = -1;
};

// Pairs a graphic with a theme key; nothing is coloured here. The graphic keeps the colour it was
// made with until the list holding the pair is initialised.
std::shared_ptr<Localization::ThemedColorData> Colour(Graphic* graphic, const char* key,
                                                      bool useAlpha = true) {
    return std::make_shared<Localization::ThemedColorData>(
        Localization::ThemedColorData{graphic, useAlpha, key});
}

// Makes a label that stays empty until its component is initialised, which the page does for all
// such texts in one loop at the end. The rect must already be in the page's tree by then, or the
// loop will not find it.
CommonEventsLocalizedTextText* EventText(RectTransform* rect, const char* key, float size, Color color) {
    TextComponent* label = Label(rect, "", size, color);
    auto* text = label->gameObject()->AddComponent<CommonEventsLocalizedTextText>();
    text->_key = key;
    return text;
}

// A white disc, or its upper half: the round ends of the backgrounds'
// gradient segments; `square` a plain white square.
std::shared_ptr<Sprite> Disc(bool half, bool square = false) {
    constexpr int size = 64;
    // The half shape is 64 wide and 32 high, the others 64 by 64.
    const auto texture = Texture2D::Create(size, half ? size / 2 : size, TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < (half ? size / 2 : size); ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - size / 2.0f;
            // For the half shape the centre lies on the lower edge of the texture, so the widest
            // row is at the bottom and the curve faces up.
            const float dy = y + 0.5f - (half ? 0.0f : size / 2.0f);
            // The limit is the squared radius, 64 * 64 / 4 = 1024. The corner pixel of the full
            // disc is 31.5 off on both axes, which gives 1984.5 and stays clear; the pixel at x
            // 32, y 0 gives 992.5 and is white. With square set the distance is not looked at.
            texture->SetPixel(
                x, y, square || dx * dx + dy * dy <= size * size / 4.0f ? Color::white() : Color::clear());
        }
    }
    texture->Apply();
    return Sprite::Create(texture,
                          {0, 0, static_cast<float>(size), static_cast<float>(half ? size / 2 : size)});
}

// The sample event's banner: its title on the event's card colour.
class SampleBanner final : public EventBannerBase {
protected:
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
};

} // namespace

// What the page keeps alive: the framework the widgets reach.
class EventsWidgetsServices {
public:
    std::shared_ptr<IEventsFramework> Controller;
    // The backgrounds get a raw pointer to this. It is declared after Controller and so destroyed
    // before it, which matters because it is built over the framework's themes.
    std::unique_ptr<IFastThemesAccess> Looks;
};

std::shared_ptr<EventsWidgetsServices>
BuildEventsWidgetsPage(std::shared_ptr<IEventsFramework> framework,
                       std::shared_ptr<Localization::LocalizationControllerBase> localization,
                       std::function<void(const std::string&)> print) {
    auto services = std::make_shared<EventsWidgetsServices>();
    services->Controller = std::move(framework);
    // Taken from the services, since the parameter has just been moved from.
    IEventsFramework& controller = *services->Controller;
    constexpr auto type = SampleEvent::Type;
    constexpr auto id = SampleEvent::Id;

    // The layout is set by hand: most blocks hang from the top centre and their y is the distance
    // down. The timer takes 92 to 132, the card 152 to 302, the dots 314 to 342, the button 370 to
    // 422, the backgrounds 500 to 572 and the banner 590 to 650. A block that grows needs the ones
    // below it moved.
    GameObject* page = PageCanvas("EventsWidgetsPage");
    RectTransform* root = Stretched("Root", page->transform());
    // Mirrored in a right-to-left language; the labels mirror back.
    root->gameObject()->AddComponent<Localization::TransformArabicFixer>();
    // Collects the pairs of graphic and theme key from the whole page. The white and black given
    // to these graphics are placeholders until Initialize is called near the end.
    auto* looks = root->gameObject()->AddComponent<CommonEventsThemedColorList>();
    looks->Add(Colour(Fill(root, Color::white()), "um_events_111_42_page"));

    RectTransform* header = Box("Header", root, {0, 1}, {1, 1}, {0, -72}, {0, 0});
    looks->Add(Colour(Fill(header, Color::white()), "um_events_111_42_header"));
    auto* title = EventText(Stretched("Title", header), "gallery_events_widgets_title", 24, Color::white());
    looks->Add(Colour(title->GetComponent<TextComponent>(), "um_events_111_42_header_text"));

    // The countdown on a card as wide as its text.
    RectTransform* timerRoot = Placed("Timer", root, {0.5f, 1}, {0.5f, 1}, {0, -92}, {120, 40});
    looks->Add(Colour(Fill(timerRoot, Color::white(), true), "um_ev_core_popup_counter_bg"));
    RectTransform* timerText = Placed("Text", timerRoot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
    TextComponent* timerLabel = Label(timerText, "", 20, Color::black());
    looks->Add(Colour(timerLabel, "um_ev_core_popup_counter_text"));
    auto* timer = timerRoot->gameObject()->AddComponent<CommonUiTimer>();
    // The timer's parts are wired by hand: the card, the label and the label's rect, which lets
    // the card follow the width of the text.
    timer->_root = timerRoot;
    timer->_text.Text = timerLabel;
    timer->_textRt = timerText;

    // The slider: a card showing its page and the dots below it.
    RectTransform* card = Placed("Slider", root, {0.5f, 1}, {0.5f, 1}, {0, -152}, {300, 150});
    looks->Add(Colour(Fill(card, Color::white(), true), "um_events_111_42_card"));
    TextComponent* pageLabel = Label(Stretched("Page", card), "", 28, Color::black());
    looks->Add(Colour(pageLabel, "um_events_111_42_ink"));
    RectTransform* dotsArea = Placed("Dots", root, {0.5f, 1}, {0.5f, 1}, {0, -314}, {160, 28});
    RectTransform* row = Stretched("Row", dotsArea);
    auto* rowLayout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    rowLayout->SetSpacing(10);
    rowLayout->SetChildAlignment(TextAnchor::MiddleCenter);
    // The layout group places the dots but must leave their size alone. Five dots of 14 with four
    // gaps of 10 take 110 of the 160 available.
    rowLayout->SetChildControlWidth(false);
    rowLayout->SetChildControlHeight(false);
    auto* paginator = dotsArea->gameObject()->AddComponent<CommonPaginator>();
    // One active and one inactive dot are enough here; the paginator makes the rest when it is
    // configured for its page count.
    paginator->_activeDot =
        Fill(Placed("Active", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {14, 14}), Color::white(), true);
    paginator->_inactiveDots.emplace_back(
        Fill(Placed("Dot", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {14, 14}), Color::white(), true));
    looks->Add(Colour(paginator->_activeDot.Get(), "um_ev_core_popup_dots_on"));
    looks->Add(Colour(paginator->_inactiveDots[0].Get(), "um_ev_core_popup_dots_off"));
    // Created after the row, so it lies over the dots and takes the clicks for the whole area. The
    // clear image is there because a button needs a graphic to be hit.
    RectTransform* dotsButton = Stretched("Button", dotsArea);
    dotsButton->gameObject()->AddComponent<Image>()->SetColor(Color::clear());
    paginator->_paginatorButton = dotsButton->gameObject()->AddComponent<Button>();

    // The themed states button.
    RectTransform* claim = Placed("Claim", root, {0.5f, 1}, {0.5f, 1}, {0, -370}, {220, 52});
    // Not added to the colour list: the states button sets this colour itself, and the list would
    // be a second writer to the same image.
    Image* claimBack = Fill(claim, Color::white(), true);
    EventText(Stretched("Label", claim), "gallery_events_widgets_claim", 18, Color::white());
    auto* button = claim->gameObject()->AddComponent<PrintingStatesButton>();
    // Copied, not moved, because the paginator's click handler below needs the printer as well.
    button->Print = print;
    button->ChangeStateWithAnimation = true;
    button->_normalStateData = {1, {{claimBack, false, "um_events_111_42_button"}}};
    button->_statesData = {
        {Selectable::SelectionState::Pressed, 1, {{claimBack, false, "um_events_111_42_button_pressed"}}}};

    // The spinner and the gift box side by side.
    RectTransform* spinner = Placed("Spinner", root, {0.5f, 1}, {0.5f, 1}, {-60, -460}, {48, 48});
    // It turns about its centre, so it stays in its place at every angle.
    spinner->SetPivot({0.5f, 0.5f});
    looks->Add(Colour(
        Fill(Placed("Ring", spinner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {48, 48}), Color::white(), true),
        "um_ev_core_popup_dots_off"));
    // A small bar at the top of the ring. The ring looks the same at every angle, so this is the
    // part that shows the turning.
    RectTransform* arc = Placed("Arc", spinner, {0.5f, 1}, {0.5f, 1}, {0, 0}, {12, 20});
    looks->Add(Colour(Fill(arc, Color::white(), true), "um_ev_core_popup_loader"));
    spinner->gameObject()->AddComponent<CommonEventsSpinner>();
    RectTransform* giftArea = Placed("Gift", root, {0.5f, 1}, {0.5f, 1}, {60, -436}, {56, 56});
    RectTransform* box = Placed("Box", giftArea, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {44, 44});
    looks->Add(Colour(Fill(box, Color::white(), true), "um_ev_core_popup_reward_icon_bg"));
    looks->Add(
        Colour(Fill(Placed("Ribbon", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {8, 44}), Color::white()),
               "um_ev_core_popup_reward_icon"));
    auto* gift = giftArea->gameObject()->AddComponent<CommonEventsGiftBox>();
    gift->_box = box;
    gift->_delay = 1;

    // The three kinds of popup background over the event's colours.
    services->Looks =
        std::make_unique<CommonEventFastThemesAccess<SubControllerThemes, std::uint32_t, std::uint32_t>>(
            controller.Themes(), type, id, std::nullopt, true, true);
    const std::shared_ptr<Sprite> pixel = Disc(false, true);
    const std::shared_ptr<Sprite> halfDisc = Disc(true);
    // One, two and three colour points, with positions rising from 0; a single point means a plain
    // colour.
    const std::vector<std::vector<GradientPoint>> kinds = {
        {{"um_events_111_42_header", 0}},
        {{"um_events_111_42_button", 0}, {"um_events_111_42_header", 1}},
        {{"um_events_111_42_button", 0}, {"um_events_111_42_card", 0.5f}, {"um_events_111_42_header", 1}},
    };
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        RectTransform* area = Placed("Background", root, {0.5f, 1}, {0.5f, 1},
                                     {(static_cast<float>(i) - 1) * 100, -500}, {80, 72});
        auto* painter = area->gameObject()->AddComponent<CommonEventsPopupBackgroundController>();
        painter->RootRt = area;
        // A new settings object for each background, because the points differ; the sprites are
        // shared.
        auto settings = std::make_shared<CommonBackgroundSettings>();
        settings->FullCircle = pixel;
        settings->HalfCircle = halfDisc;
        settings->PixelSprite = pixel;
        settings->Ppu = 1;
        settings->Points = kinds[i];
        painter->Initialize(settings, services->Looks.get());
    }

    // A banner of the event in a plain holder slot.
    RectTransform* strip = Placed("BannerStrip", root, {0.5f, 1}, {0.5f, 1}, {0, -590}, {300, 60});
    SimpleBannerHolder* holder = SimpleBannerHolder::Make(strip);
    // Stretches the holder over the whole strip, with no margin.
    holder->rectTransform()->SetAnchorMin({0, 0});
    holder->rectTransform()->SetAnchorMax({1, 1});
    holder->rectTransform()->SetOffsetMin({0, 0});
    holder->rectTransform()->SetOffsetMax({0, 0});
    // The same 300 as the width of the strip above; the two have to change together.
    holder->PreConfigure(300);
    // The banner's content goes under the parent the holder provides, not under the strip itself.
    RectTransform* bannerRoot = Stretched("SampleBanner", holder->ContentParent());
    looks->Add(Colour(Fill(bannerRoot, Color::white(), true), "um_events_111_42_header"));
    auto* bannerTitle =
        EventText(Stretched("Title", bannerRoot), "gallery_events_widgets_title", 20, Color::white());
    looks->Add(Colour(bannerTitle->GetComponent<TextComponent>(), "um_events_111_42_header_text"));
    auto* banner = bannerRoot->gameObject()->AddComponent<SampleBanner>();
    banner->Configure(*holder, id);

    // Comes after the hand-made wiring above, so the components have their parts when the page
    // turns active.
    page->SetActive(true);
    // Shown at once: the page's pictures are taken on its first frames.
    holder->DoAnimationShow(false, {});
    // One call serves every pair added above, so a new themed graphic needs just its Add before
    // this point.
    looks->Initialize(controller.ThemesHandle(), type, id);
    // Passing true includes inactive objects. The loop finds the page title, the button's label
    // and the banner's title, and will pick up any further text made by EventText inside the page.
    for (auto* text : page->GetComponentsInChildren<CommonEventsLocalizedTextText>(true))
        text->Initialize(&controller.Localization(), type, id);
    button->Initialize(controller.ThemesHandle(), type, id);
    timer->Initialize(type, id, "gallery_events_widgets_d", "gallery_events_widgets_h",
                      "gallery_events_widgets_m", "gallery_events_widgets_s",
                      std::make_shared<TimerFormatter>(&controller.Localization()));
    // 3190.5 minutes from now, so the countdown begins at 2 days, 5 hours, 10 minutes and 30
    // seconds.
    timer->StartTimer(
        Corvane::Core::CTime::Now() + Corvane::Core::TimeSpan::FromMinutes((2 * 24 + 5) * 60 + 10.5), true);

    const std::string pageFormat = PageText(*localization, "gallery_events_widgets_page");
    // Captures by value because the click handler keeps a copy after this function has returned.
    // The format is fetched once, so the localization object is not needed for later pages.
    auto showPage = [pageLabel, paginator, pageFormat](int index) {
        // Turns the index, which counts from 0, into a page number: index 2 is shown as page 3 of
        // 5.
        pageLabel->SetText(Base::Format(pageFormat, index + 1, 5));
        paginator->Select(index);
    };
    // The dots' own colours, which the copies for more pages take.
    const auto& themes = controller.Themes();
    // Set before Configure, which makes the further dots: those are not in the colour list and
    // would otherwise miss the theme's colours. If the theme has no colour for the key, value_or
    // keeps the paginator's own.
    paginator->SetActiveColor(
        themes.GetColor(type, id, "um_ev_core_popup_dots_on", true, true).value_or(paginator->ActiveColor()));
    paginator->SetInactiveColor(themes.GetColor(type, id, "um_ev_core_popup_dots_off", true, true)
                                    .value_or(paginator->InactiveColor()));
    // The same 5 is written into the page label by showPage.
    paginator->Configure(5);
    showPage(0);
    // Shared, because the handler outlives this function and a lambda that is not mutable could
    // not change a captured int. It starts at 0 to match the page shown just above.
    auto current = std::make_shared<int>(0);
    paginator->OnPaginatorClick()
        .Subscribe([current, showPage, print](bool forward) {
            *current += forward ? 1 : -1;
            showPage(*current);
            print("page " + std::to_string(*current + 1));
        })
        .Detach();
    return services;
}

} // namespace Corvane::Tallyrun::Events::Core::Gallery
