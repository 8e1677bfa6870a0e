#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerTemplate.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerDicesCounter.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerEventSource.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerPlace.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventBanner.h"
#include "l10n/themes/ThemedLists.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

// The card's own colours; a theme of the event repaints them by key.
constexpr Color Board = Color::FromBytes(0x2F, 0x8F, 0x5B);
constexpr Color Chip = Color::FromBytes(0x1C, 0x5E, 0x3A);
constexpr Color Play = Color::FromBytes(0xFF, 0xB3, 0x2E);

struct Sizes {
    float Header;
    float Title;
    float Chip;
    float ChipHeight;
    float Badge;
};
constexpr Sizes Phone{13, 20, 14, 24, 30};
constexpr Sizes Tablet{15, 24, 16, 28, 36};

std::shared_ptr<Localization::ThemedColorData> Themed(Engine::Graphic* graphic, const char* key) {
    return std::make_shared<Localization::ThemedColorData>(Localization::ThemedColorData{graphic, true, key});
}

Engine::Handle<Core::CommonEventsLocalizedTextText> EventText(GameObject* object, const char* key, float size,
                                                              TextAlignmentOptions alignment) {
    Engine::TextComponent* label = Label(object, size, Color::white(), alignment);
    auto* text = object->AddComponent<Core::CommonEventsLocalizedTextText>();
    text->_textField = label;
    text->_key = key;
    return text;
}

// A chip from the card's left edge: its text sits in `content`, which the
// owner sizes to the text.
GameObject* ChipAt(const char* name, GameObject* root, float left, const Sizes& s, Core::CommonEventsThemedColorList& looks,
                   Engine::TextComponent** text) {
    GameObject* chip = Node(name, root->transform(), {0, 0}, {0, 0}, {90, s.ChipHeight}, {left + 45, 10 + s.ChipHeight / 2});
    chip->rectTransform()->SetPivot({0, 0.5f});
    chip->rectTransform()->SetAnchoredPosition({left, 10 + s.ChipHeight / 2});
    looks.Add(Themed(Fill(chip, Chip), "um_ev_snl_banner_chip"));
    GameObject* label = Node("Text", chip->transform(), {0, 0}, {1, 1});
    *text = Label(label, s.Chip, Color::white(), TextAlignmentOptions::Center);
    looks.Add(Themed(*text, "um_ev_snl_banner_chip_text"));
    return chip;
}

GameObject* BuildBanner(const SnakesAndLaddersEventBanner::EventSource& events, Engine::Transform* parent,
                        const Sizes& s) {
    GameObject* root = GameObject::Create("SnakesAndLaddersBanner", parent);
    root->rectTransform()->Stretch();
    auto* banner = root->AddComponent<SnakesAndLaddersEventBanner>();
    banner->_rt = root->rectTransform();
    banner->_bannerType = "snl_banner";
    banner->_events = events;
    auto* looks = root->AddComponent<Core::CommonEventsThemedColorList>();
    banner->_colorList = looks;
    banner->_stateList = root->AddComponent<Core::CommonEventsThemedStateList>();
    looks->Add(Themed(Fill(root, Board, true), "um_ev_snl_banner_bg"));

    banner->_localizedHeader = EventText(Node("Header", root->transform(), {0, 0.68f}, {0.64f, 0.94f}, {-24, 0}),
                                         "um_snl_banner_header", s.Header, TextAlignmentOptions::Left);
    banner->_localizedTitle = EventText(Node("Title", root->transform(), {0, 0.36f}, {0.64f, 0.7f}, {-24, 0}),
                                        "um_snl_title", s.Title, TextAlignmentOptions::Left);

    Engine::TextComponent* timerText = nullptr;
    GameObject* timerChip = ChipAt("Timer", root, 12, s, *looks, &timerText);
    auto* timer = timerChip->AddComponent<Core::CommonUiTimer>();
    timer->_root = timerChip->rectTransform();
    timer->_text.Text = timerText;
    timer->_textRt = timerText->rectTransform();
    banner->_timer = timer;

    Engine::TextComponent* diceText = nullptr;
    GameObject* diceRoot = Node("Dices", root->transform(), {0, 0}, {1, 1});
    GameObject* diceChip = ChipAt("Chip", diceRoot, 120, s, *looks, &diceText);
    auto* dices = diceRoot->AddComponent<SnakesAndLaddersBannerDicesCounter>();
    dices->_root = diceRoot->rectTransform();
    dices->_content = diceChip->rectTransform();
    dices->_text.Text = diceText;
    banner->_dices = dices;

    GameObject* play = Node("Play", root->transform(), {0.66f, 0.22f}, {0.96f, 0.78f});
    Fill(play, Play, true);
    auto* button = play->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    banner->_button = button;
    banner->_localizedButton = EventText(Node("Label", play->transform(), {0, 0}, {1, 1}), "um_snl_banner_play", s.Title * 0.8f,
                                         TextAlignmentOptions::Center);

    // The place badge sits on the play button's top corner.
    GameObject* badge = Node("Place", play->transform(), {1, 1}, {1, 1}, {s.Badge, s.Badge}, {-4, -4});
    auto* place = badge->AddComponent<SnakesAndLaddersBannerPlace>();
    place->_root = badge->rectTransform();
    place->_bgOuterShadow = Fill(badge, Color(0, 0, 0, 0.35f));
    GameObject* inner = Node("Inner", badge->transform(), {0, 0}, {1, 1}, {-4, -4});
    place->_bgInnerBase = Fill(inner, Chip);
    place->_bgInnerGradient = Fill(Node("Gradient", inner->transform(), {0, 0.5f}, {1, 1}), Color(1, 1, 1, 0.15f));
    place->_text = Label(Node("Text", inner->transform(), {0, 0}, {1, 1}), s.Chip, Color::white(), TextAlignmentOptions::Center);
    badge->SetActive(false);
    banner->_place = place;
    return root;
}

} // namespace

void RegisterBanner(SnakesAndLaddersEventBanner::EventSource events) {
    using Engine::DeviceKind;
    Engine::TemplateRegistry::Register<SnakesAndLaddersEventBanner>(
        BannerTemplateName, [events](Engine::Transform* parent) { return BuildBanner(events, parent, Phone); },
        {DeviceKind::Phone, std::nullopt});
    Engine::TemplateRegistry::Register<SnakesAndLaddersEventBanner>(
        BannerTemplateName, [events](Engine::Transform* parent) { return BuildBanner(events, parent, Tablet); },
        {DeviceKind::Tablet, std::nullopt});
}

void RegisterBanner(const std::shared_ptr<SnakesAndLaddersController>& controller) {
    std::weak_ptr<SnakesAndLaddersController> held = controller;
    RegisterBanner([held](std::uint32_t eventId) -> std::shared_ptr<ISnakesAndLaddersBannerEvent> {
        const auto live = held.lock();
        return live ? SnakesAndLaddersBannerEventSource::Find(*live, eventId) : nullptr;
    });
    controller->Banner().UsePrototypes(&BannerPrototype);
}

Core::EventBannerBase* BannerPrototype(const std::string& view) {
    if (!Engine::TemplateRegistry::Find(view)) {
        return nullptr;
    }
    GameObject* prototype = Engine::TemplateReference::ByName(view).Prototype(Engine::TemplateTarget{});
    return prototype ? prototype->GetComponent<Core::EventBannerBase>() : nullptr;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
