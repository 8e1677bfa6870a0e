/*
 * Builds the object tree that DailyChallengeCupImage works on and stores each part in the
 * component's handles. The picture and the placeholder are siblings filling the root, while the
 * loader bar and the offline icon are children of the placeholder. Parts are left in the state the
 * component's first load expects: picture disabled, loader and offline icon inactive.
 */
#include "daily_challenge/ui/cup/DailyChallengeCupImageTemplate.h"

#include "daily_challenge/ui/components/DailyChallengeShapes.h"
#include "daily_challenge/ui/cup/DailyChallengeCupImage.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/render/Mask.h"
#include "engine/text/TextComponent.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCupImageTemplate {

namespace {

using DailyChallengeShapes::Themed;
using Engine::Color;
using Engine::GameObject;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Node;

} // namespace

DailyChallengeCupImage* Build(Engine::Transform* parent, Engine::Vector2 size,
                              Awards::AwardResourceType type) {
    GameObject* root = Node("CupImage", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    auto* cup = root->AddComponent<DailyChallengeCupImage>();
    cup->_resourceType = type;

    GameObject* picture = Node("Picture", root->transform(), {0, 0}, {1, 1});
    cup->_image = Fill(picture, Color::white());
    cup->_image.Get()->SetPreserveAspect(true);
    // Stays disabled until the component leaves its loading state with a picture; the object
    // itself remains active.
    cup->_image.Get()->SetEnabled(false);

    // The sweep runs across the placeholder and is cut to its disc.
    GameObject* placeholder = Node("Placeholder", root->transform(), {0, 0}, {1, 1});
    cup->_cupPlaceholder =
        DailyChallengeShapes::Picture(placeholder, DailyChallengeShapes::Disc(128),
                                      Themed("dc_calendar_placeholder", Color(0.89f, 0.91f, 0.94f, 1)));
    // The mask clips the placeholder's children, so the loader has to be created beneath it.
    placeholder->AddComponent<Engine::Mask>();
    GameObject* loader = Node("Loader", placeholder->transform(), {0, 0}, {0, 1}, {size.x * 0.4f, 0});
    // With the pivot on its right edge, the bar starts just outside the placeholder's left side.
    // At a width of 200 it covers -80 to 0, and the component's move of 375 takes it to 295 to
    // 375, past the right side.
    loader->rectTransform()->SetPivot({1, 0.5f});
    Color sheen = Themed("dc_calendar_placeholder_loading", Color::white());
    // Moves each channel halfway to white, so 0.6 becomes 0.8, and fixes the opacity at 0.8.
    sheen = Color(0.5f + sheen.r / 2, 0.5f + sheen.g / 2, 0.5f + sheen.b / 2, 0.8f);
    cup->_cupPlaceholderLoader = Fill(loader, sheen);
    GameObject* offline = Node("OfflineIcon", placeholder->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                               {size.x * 0.35f, size.x * 0.35f});
    const Color iconColor = Themed("dc_calendar_placeholder_offline_icon", Color(0.48f, 0.52f, 0.6f, 1));
    cup->_offlineIcon = DailyChallengeShapes::Picture(offline, DailyChallengeShapes::Ring(96, 10), iconColor);
    // The component finds this child by the name "Cross" to hide it when it shows a cup without a
    // server, so the two names must match.
    UI::TemplateParts::Label(Node("Cross", offline->transform(), {0, 0}, {1, 1}), size.x * 0.2f, iconColor,
                             Engine::TextAlignmentOptions::Center, "\u00D7");
    // The component activates whichever of the two suits the connection when a load starts.
    offline->SetActive(false);
    loader->SetActive(false);
    return cup;
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCupImageTemplate
