/*
 * Builds the banner's object tree in code and registers the builder for phones and tablets. The
 * root holds two full-size views, Active and Pause, and a play button beside them; each part is
 * stored in a field of the banner component, which later fills in texts, timers and colours. The
 * views start in the state the component assumes by default, so a banner without an event still
 * looks consistent.
 */
#include "events/croco_quest/ui/CrocoQuestBannerTemplate.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/ui/CrocoQuestEventBanner.h"
#include "events/croco_quest/ui/CrocoQuestEventBannerGradient.h"
#include "events/framework/ui/banners/EventBannerKit.h"
#include "events/framework/ui/banners/EventBannerLook.h"
#include "events/framework/ui/banners/EventKitBannerTemplates.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "ui/elements/UIGradient.h"
#include "ui/helpers/TemplateParts.h"

#include <utility>

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

using Engine::Color;
using Engine::GameObject;
using namespace UI::TemplateParts;

constexpr Color Board = Color::FromBytes(0x2E, 0x7D, 0x32);
constexpr Color Chip = Color::FromBytes(0x1B, 0x5E, 0x20);
// Without a header the title takes the column's top.
constexpr float TitleTop = 0.9f;
using Core::EventBannerLook::Sizes;

GameObject* BuildBanner(const std::function<CrocoQuestController*()>& controller, Engine::Transform* parent,
                        const Sizes& s) {
    auto* banner = Core::EventBannerLook::ControllerBannerRoot<CrocoQuestEventBanner>("CrocoQuestBanner",
                                                                                      parent, controller);
    GameObject* root = banner->gameObject();
    Fill(root, Board, true);

    // Each view: its title on the left, its countdown under it.
    GameObject* active = Node("Active", root->transform(), {0, 0}, {1, 1});
    banner->_stateActive = active;
    // Over the board's own colour only once the event's theme gives both
    // of its colours.
    Engine::Image* background = Fill(active, Color::white());
    // The picture and the gradient start disabled, and the gradient component enables both once it
    // has two colours. It finds the picture through the gradient's own object, so the two must
    // stay on the same node.
    background->SetEnabled(false);
    auto* gradient = active->AddComponent<UiElements::UIGradient>();
    gradient->SetEnabled(false);
    // The gradient component gets its target here; without it, its colour update returns before
    // doing anything.
    banner->_background = active->AddComponent<CrocoQuestEventBannerGradient>();
    banner->_background->_gradient = gradient;
    banner->_localizedTitle = Core::EventBannerLook::Title(active, "um_croco_banner_title", s, TitleTop);
    banner->_timer = Core::EventBannerKit::TimerChip(active, Chip, s.Chip, s.ChipHeight);
    GameObject* pause = Node("Pause", root->transform(), {0, 0}, {1, 1});
    banner->_statePause = pause;
    banner->_localizedPauseTitle =
        Core::EventBannerLook::Title(pause, "um_croco_banner_pause_title", s, TitleTop);
    banner->_pauseTimer = Core::EventBannerKit::TimerChip(pause, Chip, s.Chip, s.ChipHeight);
    // Matches the component's initial _isActiveView of true. SetState leaves the views alone while
    // there is no event, so this is what such a banner shows.
    pause->SetActive(false);

    // Play on the right, as wide as its text needs.
    GameObject* play = Node("Play", root->transform(), {1, 0.5f}, {1, 0.5f}, {72, 2 * s.ChipHeight});
    // With the pivot on the right edge the button grows to the left. Its right edge stays 8 inside
    // the banner: 72 wide it covers 80 to 8 from the edge, 120 wide it covers 128 to 8.
    play->rectTransform()->SetPivot({1, 0.5f});
    play->rectTransform()->SetAnchoredPosition({-8, 0});
    banner->_button = Core::EventBannerLook::PlayButton(play);
    banner->_buttonRt = play->rectTransform();
    banner->_localizedButton = Core::EventBannerLook::PlayLabel(play, "um_croco_banner_play", s.Title);
    return root;
}

} // namespace

// The getter is handed on, not called, so registering does not need the controller to exist yet.
void RegisterBanner(std::function<CrocoQuestController*()> controller) {
    Core::EventKitBannerTemplates::RegisterPhoneAndTablet<CrocoQuestEventBanner>(
        BannerTemplateName, std::move(controller), &BuildBanner);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
