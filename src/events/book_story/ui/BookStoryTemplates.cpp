#include "events/book_story/ui/BookStoryTemplates.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/book_story/ui/BookPopupContents.h"
#include "events/book_story/ui/BookRewardPages.h"
#include "events/book_story/ui/BookScreens.h"
#include "events/book_story/ui/BookWinScreenCard.h"
#include "events/book_story/ui/screen/BookScreenTemplates.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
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
constexpr Color Play = Color::FromBytes(0xFF, 0xB3, 0x2E);

struct Sizes {
    float Title;
    float Chip;
    float ChipHeight;
};
constexpr Sizes Phone{20, 14, 24};
constexpr Sizes Tablet{24, 16, 28};

std::shared_ptr<Localization::ThemedColorData> Themed(Engine::Graphic* graphic, const char* key) {
    return std::make_shared<Localization::ThemedColorData>(Localization::ThemedColorData{graphic, true, key});
}

// A countdown chip on `parent` at `anchor`, its text sized by the timer.
Core::CommonUiTimer* Countdown(GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                               const Sizes& s) {
    GameObject* chip = Node("Timer", parent->transform(), anchor, anchor, {80, s.ChipHeight});
    chip->rectTransform()->SetPivot(anchor);
    chip->rectTransform()->SetAnchoredPosition(position);
    Fill(chip, Chip);
    Engine::TextComponent* text = Label(Node("Text", chip->transform(), {0, 0}, {1, 1}), s.Chip,
                                        Color::white(), TextAlignmentOptions::Center);
    auto* timer = chip->AddComponent<Core::CommonUiTimer>();
    timer->_root = chip->rectTransform();
    timer->_text.Text = text;
    timer->_textRt = text->rectTransform();
    return timer;
}

GameObject* BuildBanner(const EventsBookStoryBanner::ScreensSource& screens, Engine::Transform* parent,
                        const Sizes& s) {
    GameObject* root = GameObject::Create("BookStoryBanner", parent);
    root->rectTransform()->Stretch();
    auto* banner = root->AddComponent<EventsBookStoryBanner>();
    banner->_rt = root->rectTransform();
    banner->_bannerType = "book_banner";
    banner->_screens = screens;
    auto* looks = root->AddComponent<Core::CommonEventsThemedColorList>();
    banner->_colorList = looks;
    looks->Add(Themed(Fill(root, Cover, true), "um_event_bookstory_banner_bg"));

    GameObject* title = Node("Title", root->transform(), {0, 0.4f}, {0.62f, 0.92f}, {-12, 0});
    Engine::TextComponent* titleLabel =
        ShrinksToFit(Label(title, s.Title, Color::white(), TextAlignmentOptions::Left), s.Title);
    looks->Add(Themed(titleLabel, "um_event_bookstory_title"));
    auto* titleText = title->AddComponent<Core::CommonEventsLocalizedTextText>();
    titleText->_textField = titleLabel;
    titleText->_key = "um_book_title";
    banner->_title = titleText;

    banner->_timer = Countdown(root, {0, 0}, {6, 6}, s);

    GameObject* play = Node("Play", root->transform(), {0.64f, 0.3f}, {0.96f, 0.8f});
    Fill(play, Play, true);
    auto* button = play->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    banner->_button = button;
    banner->_buttonText = ShrinksToFit(Label(Node("Label", play->transform(), {0, 0}, {1, 1}), s.Title * 0.8f,
                                             Color::white(), TextAlignmentOptions::Center),
                                       s.Title * 0.8f);
    return root;
}

} // namespace

void Register(EventsBookStoryBanner::ScreensSource screens, const std::filesystem::path& assets) {
    using Engine::DeviceKind;
    Engine::TemplateRegistry::Register<EventsBookStoryBanner>(
        Banner, [screens](Engine::Transform* parent) { return BuildBanner(screens, parent, Phone); },
        {DeviceKind::Phone, std::nullopt});
    Engine::TemplateRegistry::Register<EventsBookStoryBanner>(
        Banner, [screens](Engine::Transform* parent) { return BuildBanner(screens, parent, Tablet); },
        {DeviceKind::Tablet, std::nullopt});
    const auto drawn = [&assets](const std::filesystem::path& file, const char* name) {
        const auto texture = Engine::TextureLoader::FromPngFile((assets / "sprites" / file).string());
        return texture ? Engine::TextureLoader::SpriteOrPlaceholder(texture, name) : nullptr;
    };
    BookScreenTemplates::Register(5, drawn("onboarding_hand.png", "onboarding_hand"),
                                  drawn(std::filesystem::path("menu") / "check.png", "check"));
    BookRewardPages::Register(
        [screens]() -> std::weak_ptr<Core::SubControllerAwards> {
            const auto found = screens ? screens() : nullptr;
            return found ? found->AwardsHandle() : std::weak_ptr<Core::SubControllerAwards>();
        },
        assets);
    BookWinScreenCard::RegisterTemplate();
    BookPopupContents::Register(
        [screens](std::uint32_t eventId, const std::string& key) -> std::optional<Color> {
            const auto found = screens ? screens() : nullptr;
            return found ? found->Ui().ThemeColor(eventId, key) : std::nullopt;
        });
}

} // namespace Corvane::Tallyrun::Events::BookStory::BookStoryTemplates
