/*
 * Builds the menu banner's object tree and registers it as a template. BuildBanner makes the root
 * with its themed lists, then the texts, the timer chip, the dice chip, the play button and the
 * place badge, and writes the created components into the handles the banner and its helpers work
 * with. Graphics that a theme may repaint go into the colour list under a key. RegisterBanner
 * hands BuildBanner on as the builder.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerTemplate.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/banners/EventBannerLook.h"
#include "events/framework/ui/banners/EventKitBannerTemplates.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerDicesCounter.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerPlace.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventBanner.h"
#include "l10n/themes/ThemedLists.h"
#include "ui/helpers/TemplateParts.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

// The card's own colours; a theme of the event repaints them by key.
constexpr Color Board = Color::FromBytes(0x2F, 0x8F, 0x5B);
// Also the starting colour of the place badge's inner base.
constexpr Color Chip = Color::FromBytes(0x1C, 0x5E, 0x3A);
using Core::EventBannerLook::Sizes;
using Core::EventBannerLook::Themed;

// A chip on the card's bottom edge, from its left (`fromRight` false) or its
// right: its text sits in the chip, which its owner sizes to the text.
GameObject* ChipAt(const char* name, GameObject* parent, bool fromRight, const Sizes& s,
                   Core::CommonEventsThemedColorList& looks, Engine::TextComponent** text) {
    // Anchor and pivot share one side, so the chip grows towards the middle of the card as its
    // owner widens it: a left chip has anchor and pivot x 0 and offset 6, a right one 1 and -6.
    const float side = fromRight ? 1.0f : 0.0f;
    GameObject* chip = Node(name, parent->transform(), {side, 0}, {side, 0}, {60, s.ChipHeight});
    chip->rectTransform()->SetPivot({side, 0});
    chip->rectTransform()->SetAnchoredPosition({fromRight ? -6.0f : 6.0f, 6});
    looks.Add(Themed(Fill(chip, Chip), "um_ev_snl_banner_chip"));
    // Anchored to the whole chip, so the text stays centred at whatever width the chip is given.
    GameObject* label = Node("Text", chip->transform(), {0, 0}, {1, 1});
    *text = Label(label, s.Chip, Color::white(), TextAlignmentOptions::Center);
    looks.Add(Themed(*text, "um_ev_snl_banner_chip_text"));
    return chip;
}

GameObject* BuildBanner(const SnakesAndLaddersEventBanner::EventSource& events, Engine::Transform* parent,
                        const Sizes& s) {
    auto* banner = Core::EventBannerLook::EventBannerRoot<SnakesAndLaddersEventBanner>(
        "SnakesAndLaddersBanner", parent, "snl_banner", events);
    GameObject* root = banner->gameObject();
    // Made before the chips, since ChipAt adds its graphics to this list.
    auto* looks = root->AddComponent<Core::CommonEventsThemedColorList>();
    banner->_colorList = looks;
    banner->_stateList = root->AddComponent<Core::CommonEventsThemedStateList>();
    looks->Add(Themed(Fill(root, Board, true), "um_ev_snl_banner_bg"));

    // Texts on the left, the play button on the right, the chips under them.
    banner->_localizedHeader = Core::EventBannerLook::Header(root, "um_snl_banner_header", s);
    banner->_localizedTitle = Core::EventBannerLook::Title(root, "um_snl_title", s);

    Engine::TextComponent* timerText = nullptr;
    GameObject* timerChip = ChipAt("Timer", root, false, s, *looks, &timerText);
    auto* timer = timerChip->AddComponent<Core::CommonUiTimer>();
    timer->_root = timerChip->rectTransform();
    timer->_text.Text = timerText;
    timer->_textRt = timerText->rectTransform();
    banner->_timer = timer;

    Engine::TextComponent* diceText = nullptr;
    // This node spans the card and is what the counter shows and hides; the chip inside it is what
    // the counter resizes.
    GameObject* diceRoot = Node("Dices", root->transform(), {0, 0}, {1, 1});
    GameObject* diceChip = ChipAt("Chip", diceRoot, true, s, *looks, &diceText);
    auto* dices = diceRoot->AddComponent<SnakesAndLaddersBannerDicesCounter>();
    dices->_root = diceRoot->rectTransform();
    dices->_content = diceChip->rectTransform();
    // The pair's font is not set here; SetText passes over an empty one.
    dices->_text.Text = diceText;
    banner->_dices = dices;

    // The anchors are fractions of the card: 64 to 96 percent of its width, 40 to 90 percent of
    // its height.
    GameObject* play = Node("Play", root->transform(), {0.64f, 0.4f}, {0.96f, 0.9f});
    banner->_button = Core::EventBannerLook::PlayButton(play);
    banner->_localizedButton = Core::EventBannerLook::PlayLabel(play, "um_snl_banner_play", s.Title);

    // The place badge stands in the chips' row on the card's bottom edge,
    // under the play button's left edge: inside the card as the other
    // banners' badges are, clear of the button.
    GameObject* badge =
        Node("Place", root->transform(), {0.64f, 0}, {0.64f, 0}, {s.ChipHeight, s.ChipHeight});
    // With the pivot at the bottom left the badge starts exactly at 0.64 of the width, and 6 units
    // up like the chips.
    badge->rectTransform()->SetPivot({0, 0});
    badge->rectTransform()->SetAnchoredPosition({0, 6});
    auto* place = badge->AddComponent<SnakesAndLaddersBannerPlace>();
    place->_root = badge->rectTransform();
    // The badge's graphics stay off the themed list: SnakesAndLaddersBannerPlace paints them from
    // the place's palette, and the colours here are just what they start with.
    place->_bgOuterShadow = Fill(badge, Color(0, 0, 0, 0.35f));
    // 4 units smaller than the badge each way, which leaves a rim of the outer shadow, 2 units a
    // side when centred.
    GameObject* inner = Node("Inner", badge->transform(), {0, 0}, {1, 1}, {-4, -4});
    place->_bgInnerBase = Fill(inner, Chip);
    place->_bgInnerGradient =
        Fill(Node("Gradient", inner->transform(), {0, 0.5f}, {1, 1}), Color(1, 1, 1, 0.15f));
    place->_text = Label(Node("Text", inner->transform(), {0, 0}, {1, 1}), s.Chip, Color::white(),
                         TextAlignmentOptions::Center);
    // Hidden until SetLeaderboardPosition finds colours for a place.
    badge->SetActive(false);
    banner->_place = place;
    return root;
}

} // namespace

void RegisterBanner(SnakesAndLaddersEventBanner::EventSource events) {
    // Phone and tablet share one builder; their measures reach it through its Sizes argument.
    Core::EventKitBannerTemplates::RegisterPhoneAndTablet<SnakesAndLaddersEventBanner>(
        BannerTemplateName, std::move(events), &BuildBanner);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
