/*
 * Registers the tutorial page under its name and builds it on the framework's text page, adding a
 * list of themed colours and an app icon. The page gets functions rather than data: one finds the
 * icon for an event id through controller, processor, event and screens, the other gives the
 * themes. Both hold the controller weakly and give empty answers once it is gone.
 */
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "events/holiday/ui/HolidayScreens.h"
#include "events/holiday/ui/HolidayTemplates.h"
#include "events/holiday/ui/popups/EventPreparationTutorialSliderPageWithAppIcon.h"
#include "ui/helpers/TemplateParts.h"

// The holiday's tutorial pages, apart from the other views for compile time.
namespace Corvane::Tallyrun::Events::Preparation::HolidayTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using namespace UI::TemplateParts;

// Has the same bytes as the header's Night and hides it inside this unnamed namespace, so a change
// of colour belongs in both.
constexpr Color Night = Color::FromBytes(0x1F, 0x3B, 0x6E);

// A tutorial page: the app icon on the art block over its description.
GameObject* BuildTutorialPageWithAppIcon(EventPreparationTutorialSliderPageWithAppIcon::AppIconOf appIconOf,
                                         std::function<std::weak_ptr<Core::SubControllerThemes>()> themes,
                                         Transform* parent) {
    auto* page = Core::CommonSliderPageTemplates::TextPage<EventPreparationTutorialSliderPageWithAppIcon>(
        "EventPreparationTutorialPageWithAppIcon", parent, "um_holiday_tutorial_text", 120, Night);
    GameObject* root = page->gameObject();
    auto* looks = root->AddComponent<Core::CommonEventsThemedColorList>();
    page->_commonEventsThemedColorList = looks;
    page->_themes = std::move(themes);
    Transform* art = root->transform()->Find("Art");
    // Without an Art child the icon goes on the root, centred there at the same 72 by 72.
    GameObject* icon = Node("AppIcon", art ? art : root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {72, 72});
    page->_appIcon = Fill(icon, Color::white());
    page->_appIconOf = std::move(appIconOf);
    return root;
}

} // namespace

void RegisterTutorialPages(std::weak_ptr<EventPreparationController> controller) {
    const auto appIconOf =
        [controller](std::uint32_t eventId) -> std::optional<std::shared_ptr<Engine::Sprite>> {
        const auto held = controller.lock();
        SubControllerProcessor* processor = held ? held->Processor() : nullptr;
        PreparationEvent* event = processor ? processor->GetEvent(eventId) : nullptr;
        // A found event proves that `held` is set, so it is used here without a check of its own.
        auto* screens = event ? dynamic_cast<HolidayScreens*>(held->Screens()) : nullptr;
        if (!screens) {
            // No value means that the event or its screens could not be reached, which a caller
            // can tell apart from a present but null picture.
            return std::nullopt;
        }
        return screens->Ui().GetAppIcon(*event);
    };
    const auto themes = ThemesOf(controller);
    Engine::TemplateRegistry::Register<EventPreparationTutorialSliderPageWithAppIcon>(
        TutorialPageWithAppIcon, [appIconOf, themes](Transform* parent) {
            return BuildTutorialPageWithAppIcon(appIconOf, themes, parent);
        });
}

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayTemplates
