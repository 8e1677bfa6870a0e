/*
 * Builds the postcard banner in code and registers the builder with the framework's banner kit.
 * BuildBanner makes the root, paints it and stores each part in a handle of the
 * PostcardEventBanner on that root; the banner fills and drives those parts later, once it is
 * configured for an event.
 */
#include "events/postcard/ui/PostcardBannerTemplate.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/banners/EventBannerKit.h"
#include "events/framework/ui/banners/EventBannerLook.h"
#include "events/framework/ui/banners/EventKitBannerTemplates.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/postcard/ui/PostcardBannerGradients.h"
#include "events/postcard/ui/PostcardEventBanner.h"
#include "ui/elements/UIGradient.h"
#include "ui/helpers/TemplateParts.h"

#include <utility>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

using Engine::Color;
using Engine::GameObject;
using namespace UI::TemplateParts;

// The gradient's ends until PostcardBannerGradients first paints over them. Chip also colours the
// countdown's chip, which the theme's gradient does not touch.
constexpr Color Card = Color::FromBytes(0xC2, 0x45, 0x6E);
constexpr Color Chip = Color::FromBytes(0x8E, 0x2A, 0x4E);
using Core::EventBannerLook::Sizes;

GameObject* BuildBanner(const std::function<PostcardController*()>& controller, Engine::Transform* parent,
                        const Sizes& s) {
    auto* banner = Core::EventBannerLook::ControllerBannerRoot<PostcardEventBanner>("PostcardBanner", parent,
                                                                                    controller);
    GameObject* root = banner->gameObject();
    // A white card the event's banner theme tints, top to bottom.
    Fill(root, Color::white(), true);
    auto* gradient = root->AddComponent<UiElements::UIGradient>();
    gradient->SetColors(Card, Chip);
    auto* gradients = root->AddComponent<PostcardBannerGradients>();
    gradients->_gradient = gradient;
    // The themes go in as a source that is asked at each refresh, not as a pointer taken while the
    // template is built.
    gradients->_themes = ThemesOf(controller);
    banner->_gradients = gradients;

    // Texts on the left over the countdown, the play button on the right.
    banner->_localizedHeader = Core::EventBannerLook::Header(root, "um_postcard_banner_header", s);
    banner->_localizedTitle = Core::EventBannerLook::Title(root, "um_postcard_title", s);
    banner->_timer = Core::EventBannerKit::TimerChip(root, Chip, s.Chip, s.ChipHeight);

    GameObject* play = Node("Play", root->transform(), {0.64f, 0.3f}, {0.96f, 0.8f});
    // The button and its label share the play node, but the banner needs a handle to each: it
    // switches the button by the event's state and fills the label's text per event.
    banner->_button = Core::EventBannerLook::PlayButton(play);
    banner->_localizedButton = Core::EventBannerLook::PlayLabel(play, "um_postcard_banner_play", s.Title);
    return root;
}

} // namespace

// One builder serves phones and tablets, so a difference in size between them has to come through
// its `Sizes` argument.
void RegisterBanner(std::function<PostcardController*()> controller) {
    Core::EventKitBannerTemplates::RegisterPhoneAndTablet<PostcardEventBanner>(
        BannerTemplateName, std::move(controller), &BuildBanner);
}

// The name goes to the kit as given; it is not checked against `BannerTemplateName`.
Core::EventBannerBase* BannerPrototype(const std::string& view) {
    return Core::EventKitBannerTemplates::BannerPrototype(view);
}

} // namespace Corvane::Tallyrun::Events::Postcard
