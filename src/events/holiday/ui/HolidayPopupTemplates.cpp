// The holiday popups' middles, in a unit of their own for compile time.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/ui/HolidayScreens.h"
#include "events/holiday/ui/HolidayTemplates.h"
#include "events/holiday/ui/popups/EventPreparationAwardsPopupContent.h"
#include "events/holiday/ui/popups/EventPreparationFinishPopupContent.h"
#include "events/holiday/ui/popups/EventPreparationPromoContent.h"
#include "events/holiday/ui/popups/EventPreparationPromoWithGradientBackground.h"
#include "events/holiday/ui/popups/EventPreparationPromoWithGradientContent.h"
#include "ui/elements/UIGradient.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::Preparation::HolidayTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using Engine::Transform;
using namespace UI::TemplateParts;

// The default promo's middle: a framed picture under a gradient, both
// coloured from the event's themes.
GameObject* BuildPromoContent(std::function<Core::SubControllerThemes*()> themes,
                              const std::shared_ptr<Engine::Sprite>& town, Transform* parent) {
    GameObject* root = GameObject::Create("EventPreparationPromoContent", parent);
    root->rectTransform()->Stretch();
    auto* content = root->AddComponent<EventPreparationPromoContent>();
    content->_rt = root->rectTransform();
    // The function is stored, not its result, so the themes are asked for when the component needs
    // them and not while the template is built.
    content->_themes = std::move(themes);
    content->_colorKeyTop = "um_event_preparation_promopopup_top";
    content->_colorKeyBottom = "um_event_preparation_promopopup_bottom";
    content->_colorKeyFrame = "um_event_preparation_promopopup_frame";
    GameObject* frame = Node("Frame", root->transform(), {0.1f, 0.05f}, {0.9f, 0.95f});
    content->_frame = Fill(frame, Lights);
    // Stretched over the frame but 8 smaller each way, so 4 of the Lights colour shows on every
    // side as a border.
    GameObject* picture = Node("Picture", frame->transform(), {0, 0}, {1, 1}, {-8, -8});
    Fill(picture, Color::white());
    auto* gradient = picture->AddComponent<UiElements::UIGradient>();
    // Both ends start as Night, so the gradient is one flat blue until the event's colours are
    // set.
    gradient->SetColors(Night, Night);
    content->_gradient = gradient;
    if (town) {
        // Over the whole picture, its sky clear for the gradient's.
        Node("Town", picture->transform(), {0, 0}, {1, 1})->AddComponent<Engine::Image>()->SetSprite(town);
    }
    return root;
}

// The gradient promo's middle: a winter picture whose sky takes the event's
// promo top colour.
GameObject* BuildPromoWithGradientContent(std::function<Core::SubControllerThemes*()> themes,
                                          Transform* parent) {
    GameObject* root = GameObject::Create("EventPreparationPromoWithGradientContent", parent);
    root->rectTransform()->Stretch();
    auto* content = root->AddComponent<EventPreparationPromoWithGradientContent>();
    content->_rt = root->rectTransform();
    content->_themes = std::move(themes);
    // The same key as the default promo's top colour, so both promos follow one theme entry. The
    // tree and the star get no key and keep their fixed colours.
    content->_backgroundColorKeyTop = "um_event_preparation_promopopup_top";
    GameObject* sky = Node("Background", root->transform(), {0.08f, 0.04f}, {0.92f, 0.96f});
    content->_background = Fill(sky, Night);
    // Anchored at a tenth of the sky's height and raised by 55, half of its 110, so the tree's
    // foot stands on that point whatever the sky's size.
    GameObject* tree = Node("Tree", sky->transform(), {0.5f, 0.1f}, {0.5f, 0.1f}, {72, 110}, {0, 55});
    Fill(tree, Color::FromBytes(0x2E, 0x8B, 0x57));
    Fill(Node("Star", tree->transform(), {0.5f, 1}, {0.5f, 1}, {18, 18}, {0, 6}), Lights);
    return root;
}

// Behind the gradient promo: falling snow in the event's snow colour.
GameObject* BuildPromoWithGradientBackground(std::function<std::weak_ptr<Core::SubControllerThemes>()> themes,
                                             Transform* parent) {
    GameObject* root = GameObject::Create("EventPreparationPromoWithGradientBackground", parent);
    root->rectTransform()->SetSizeDelta({320, 0});
    auto* background = root->AddComponent<EventPreparationPromoWithGradientBackground>();
    background->_rt = root->rectTransform();
    auto* looks = root->AddComponent<Core::CommonEventsThemedColorList>();
    background->_themedColorList = looks;
    background->_themes = std::move(themes);
    // Places as shares of the background's width and height, each used for both anchors, so a
    // flake stays 8 by 8 and keeps its relative place when the background is resized: {0.1, 0.9}
    // is near the top left.
    constexpr Engine::Vector2 Flakes[] = {{0.1f, 0.9f},  {0.3f, 0.75f}, {0.55f, 0.88f}, {0.8f, 0.7f},
                                          {0.2f, 0.35f}, {0.7f, 0.3f},  {0.9f, 0.5f},   {0.45f, 0.15f}};
    for (const Engine::Vector2 at : Flakes) {
        GameObject* flake = Node("Flake", root->transform(), at, at, {8, 8});
        // Each flake is an entry of its own under the one snow key, so a theme recolours them
        // together; Snow is their colour until then.
        looks->Add(std::make_shared<Localization::ThemedColorData>(
            Localization::ThemedColorData{Fill(flake, Snow), true, "um_event_preparation_promopopup_snow"}));
    }
    return root;
}

// One of the award's looks: the drawing, centred at `size` (turning when
// `turns`), or the typed sign where the asset tree has no drawing; in the
// night's blue, which reads on the popup's white card.
void AwardLook(GameObject* look, const std::shared_ptr<Engine::Sprite>& sprite, Engine::Vector2 size,
               bool turns, const char* sign, float signSize) {
    // The sign goes on the look itself and the function ends here, so `turns` has no effect
    // without a drawing: a missing spinner gives a still ellipsis.
    if (!sprite) {
        Label(look, signSize, Night, TextAlignmentOptions::Center, sign);
        return;
    }
    GameObject* icon = Node("Icon", look->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    Fill(icon, Night)->SetSprite(sprite);
    if (turns) {
        icon->AddComponent<Core::CommonEventsSpinner>();
    }
}

// The finish-win popup's middle: the award's picture, its loading look and
// its no-internet look.
GameObject* BuildFinishContentWin(std::function<const Core::SubControllerAwards*()> awards,
                                  std::function<std::uint32_t()> awardId, const Core::AwardLookSprites& looks,
                                  Transform* parent) {
    GameObject* root = GameObject::Create("EventPreparationFinishContent", parent);
    root->rectTransform()->Stretch();
    auto* content = root->AddComponent<EventPreparationFinishPopupContent>();
    content->_rt = root->rectTransform();
    GameObject* award = Node("Award", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {140, 140});
    // Off while the component is added and its fields are set, on again at the end, so code that
    // runs on activation finds the functions and the pictures in place. New fields belong between
    // the two calls.
    award->SetActive(false);
    auto* picture = award->AddComponent<EventPreparationAwardsPopupContent>();
    picture->_awards = std::move(awards);
    picture->_awardId = std::move(awardId);
    // Loading, NoInternet and Image cover the same 140 by 140 square. None of them is switched off
    // here; which one shows is left to the component that gets the pointers.
    GameObject* loading = Node("Loading", award->transform(), {0, 0}, {1, 1});
    AwardLook(loading, looks.Spinner, {36, 36}, true, "\u2026", 18);
    picture->_loading = loading;
    GameObject* offline = Node("NoInternet", award->transform(), {0, 0}, {1, 1});
    AwardLook(offline, looks.Unavailable, {88, 88}, false, "!", 28);
    picture->_noInternet = offline;
    // White keeps the award picture's own colours, where the looks above tint their drawings
    // Night.
    picture->_image = Fill(Node("Image", award->transform(), {0, 0}, {1, 1}), Color::white());
    award->SetActive(true);
    return root;
}

// The time-up popup's middle: the gift the player did not get to, under
// the winter night.
GameObject* BuildFinishContentTimeUp(Transform* parent) {
    GameObject* root = GameObject::Create("EventPreparationTimeUpContent", parent);
    root->rectTransform()->Stretch();
    // The same component as in the win popup, but with only _rt set: this picture is drawn from
    // fixed colours and needs no award.
    auto* content = root->AddComponent<EventPreparationFinishPopupContent>();
    content->_rt = root->rectTransform();
    GameObject* sky = Node("Picture", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {140, 140});
    Fill(sky, Night);
    GameObject* gift = Node("Gift", sky->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {0, -8});
    Fill(gift, Color::FromBytes(0xE6, 0x4D, 0x59));
    Fill(Node("Ribbon", gift->transform(), {0.5f, 0}, {0.5f, 1}, {10, 0}), Lights);
    // Stretched across the gift's top and 8 wider than it: 64 + 8 gives 72, so the lid stands out
    // 4 on each side.
    Fill(Node("Lid", gift->transform(), {0, 1}, {1, 1}, {8, 14}, {0, 4}), Color::FromBytes(0xC8, 0x3C, 0x48));
    return root;
}

} // namespace

// The builders stay in the registry after this call, so they capture copies of what they need and
// only a weak pointer to the controller.
void RegisterPopupContents(std::weak_ptr<EventPreparationController> controller,
                           const Core::AwardLookSprites& looks,
                           std::shared_ptr<Engine::Sprite> promoPicture) {
    // Null once the controller is gone; before that, whatever the framework holds at the moment of
    // the call.
    const auto themes = [controller]() -> Core::SubControllerThemes* {
        const auto held = controller.lock();
        return held ? held->Framework().Themes : nullptr;
    };
    Engine::TemplateRegistry::Register<EventPreparationPromoContent>(
        PromoContent, [themes, promoPicture](Transform* parent) {
            // A copy goes in on each build: BuildPromoContent moves its argument into the
            // component, and the captured function has to stay whole for the next build.
            return BuildPromoContent(themes, promoPicture, parent);
        });
    Engine::TemplateRegistry::Register<EventPreparationPromoWithGradientContent>(
        PromoWithGradientContent,
        [themes](Transform* parent) { return BuildPromoWithGradientContent(themes, parent); });
    const auto themesHandle = ThemesOf(controller);
    Engine::TemplateRegistry::Register<EventPreparationPromoWithGradientBackground>(
        PromoWithGradientBackground,
        [themesHandle](Transform* parent) { return BuildPromoWithGradientBackground(themesHandle, parent); });
    const auto awards = [controller]() -> const Core::SubControllerAwards* {
        const auto held = controller.lock();
        return held ? held->Framework().Awards : nullptr;
    };
    // The finish-win popup names its award just before it opens.
    const auto awardId = [controller]() -> std::uint32_t {
        // Read when the popup asks, not at registration. The cast is needed because Ui belongs to
        // HolidayScreens and not to the interface; 0 is the answer when the controller or its
        // screens are missing.
        const auto held = controller.lock();
        auto* screens = held ? dynamic_cast<HolidayScreens*>(held->Screens()) : nullptr;
        return screens ? screens->Ui().FirstAwardId() : 0;
    };
    Engine::TemplateRegistry::Register<EventPreparationFinishPopupContent>(
        FinishContentWin, [awards, awardId, looks](Transform* parent) {
            return BuildFinishContentWin(awards, awardId, looks, parent);
        });
    // The same component type as the win popup's under another name, so the name alone tells the
    // two apart. This builder needs nothing captured and is passed as it is.
    Engine::TemplateRegistry::Register<EventPreparationFinishPopupContent>(FinishContentTimeUp,
                                                                           BuildFinishContentTimeUp);
}

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayTemplates
