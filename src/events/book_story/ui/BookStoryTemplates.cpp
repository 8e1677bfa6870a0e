/*
 * Builds the menu banner in code and registers the book's view templates with the framework. The
 * banner's builder makes the nodes and stores them in the fields the banner component works with.
 * The other templates get small functions that ask `screens` at the time of use, so registration
 * does not need the screens to exist yet.
 */
#include "events/book_story/ui/BookStoryTemplates.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/book_story/ui/BookPopupContents.h"
#include "events/book_story/ui/BookRewardPages.h"
#include "events/book_story/ui/BookScreens.h"
#include "events/book_story/ui/BookWinScreenCard.h"
#include "events/book_story/ui/screen/BookScreenTemplates.h"
#include "events/framework/ui/banners/EventBannerLook.h"
#include "events/framework/ui/banners/EventKitBannerTemplates.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "l10n/themes/ThemedLists.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::BookStory::BookStoryTemplates {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

// The book's own colours; a theme of the event repaints them by key.
constexpr Color Cover = Color::FromBytes(0x6B, 0x3F, 0x8E);
constexpr Color Chip = Color::FromBytes(0x45, 0x27, 0x5E);
using Core::EventBannerLook::Sizes;
using Core::EventBannerLook::Themed;

// A countdown chip on `parent` at `anchor`, its text sized by the timer.
Core::CommonUiTimer* Countdown(GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                               const Sizes& s) {
    // The anchor is a single point, so the chip keeps a fixed size of 80 by the chip height
    // whatever the size of its parent.
    GameObject* chip = Node("Timer", parent->transform(), anchor, anchor, {80, s.ChipHeight});
    // With the pivot equal to the anchor, `position` is the gap between matching corners: {0, 0}
    // and {6, 6} put the chip's lower left corner 6 units in from the parent's lower left.
    chip->rectTransform()->SetPivot(anchor);
    chip->rectTransform()->SetAnchoredPosition(position);
    Fill(chip, Chip);
    Engine::TextComponent* text = Label(Node("Text", chip->transform(), {0, 0}, {1, 1}), s.Chip,
                                        Color::white(), TextAlignmentOptions::Center);
    auto* timer = chip->AddComponent<Core::CommonUiTimer>();
    // The timer works on these three references; it gets the chip as its root and the text with
    // its rectangle, so all must belong to the same chip.
    timer->_root = chip->rectTransform();
    timer->_text.Text = text;
    timer->_textRt = text->rectTransform();
    return timer;
}

// Builds one banner under `parent` in the sizes given. The same function serves the phone and the
// tablet, so a difference between them belongs in Sizes and not here.
GameObject* BuildBanner(const EventsBookStoryBanner::ScreensSource& screens, Engine::Transform* parent,
                        const Sizes& s) {
    auto* banner = Core::EventBannerLook::BannerRoot<EventsBookStoryBanner>("BookStoryBanner", parent);
    GameObject* root = banner->gameObject();
    banner->_bannerType = "book_banner";
    // The banner gets its own copy of the source and finds its event through it.
    banner->_screens = screens;
    // Colours a theme may repaint are collected in this list by key; a part that is not added
    // keeps the colour it is built with.
    auto* looks = root->AddComponent<Core::CommonEventsThemedColorList>();
    banner->_colorList = looks;
    looks->Add(Themed(Fill(root, Cover, true), "um_event_bookstory_banner_bg"));

    // The title ends at 0.62 of the width and the play button starts at 0.64, so the two do not
    // overlap on any banner width. The title is also 12 units narrower than its anchors span.
    GameObject* title = Node("Title", root->transform(), {0, 0.4f}, {0.62f, 0.92f}, {-12, 0});
    Engine::TextComponent* titleLabel =
        ShrinksToFit(Label(title, s.Title, Color::white(), TextAlignmentOptions::Left), s.Title);
    looks->Add(Themed(titleLabel, "um_event_bookstory_title"));
    // The localized text component writes into the label by key, so the label itself gets no text
    // here.
    auto* titleText = title->AddComponent<Core::CommonEventsLocalizedTextText>();
    titleText->_textField = titleLabel;
    titleText->_key = "um_book_title";
    banner->_title = titleText;

    // The countdown sits in the lower left corner, below the title, which starts at 0.4 of the
    // height.
    banner->_timer = Countdown(root, {0, 0}, {6, 6}, s);

    GameObject* play = Node("Play", root->transform(), {0.64f, 0.3f}, {0.96f, 0.8f});
    banner->_button = Core::EventBannerLook::PlayButton(play);
    // The label starts at four fifths of the title's size and may shrink from there: a title of 20
    // gives a label of 16.
    banner->_buttonText = ShrinksToFit(Label(Node("Label", play->transform(), {0, 0}, {1, 1}), s.Title * 0.8f,
                                             Color::white(), TextAlignmentOptions::Center),
                                       s.Title * 0.8f);
    return root;
}

} // namespace

// The functions below hold `screens` by copy, so they stay usable after this call returns. An
// empty source, or one that returns null, gives an empty result.
void Register(EventsBookStoryBanner::ScreensSource screens, const std::filesystem::path& assets) {
    Core::EventKitBannerTemplates::RegisterPhoneAndTablet<EventsBookStoryBanner>(Banner, screens,
                                                                                 &BuildBanner);
    BookScreenTemplates::Register(5, Core::LoadGamePicture(assets, "onboarding_hand.png"),
                                  Core::LoadGamePicture(assets, "menu/check.png"));
    BookRewardPages::Register(
        [screens]() -> std::weak_ptr<Core::SubControllerAwards> {
            // Asked anew on every call, so the pages follow the screens that exist at that moment.
            const auto found = screens ? screens() : nullptr;
            return found ? found->AwardsHandle() : std::weak_ptr<Core::SubControllerAwards>();
        },
        assets);
    BookWinScreenCard::RegisterTemplate();
    BookPopupContents::Register(
        [screens](std::uint32_t eventId, const std::string& key) -> std::optional<Color> {
            const auto found = screens ? screens() : nullptr;
            // No colour is returned when there are no screens; the caller then has to do without a
            // themed one.
            return found ? found->Ui().ThemeColor(eventId, key) : std::nullopt;
        },
        [screens]() -> std::weak_ptr<Core::SubControllerThemes> {
            const auto found = screens ? screens() : nullptr;
            return found ? found->ThemesHandle() : std::weak_ptr<Core::SubControllerThemes>();
        });
}

} // namespace Corvane::Tallyrun::Events::BookStory::BookStoryTemplates
