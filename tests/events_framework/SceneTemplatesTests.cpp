// The templates the game registers for the events: every name the shipped
// settings give, and the common popups every module opens.
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/ui/install/EventsSceneTemplates.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonGradualLaunchLockedPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "ui/elements/popups/VanePopupView.h"
#include "ui/windows/UiSceneSettings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using namespace Corvane;
namespace Templates = Corvane::Tallyrun::Events::EventsSceneTemplates;

// Every template name of the settings file: the scene's window lists and
// each "...Template" value of the other parts.
std::vector<std::string> TemplateNames(const nlohmann::json& settings) {
    std::vector<std::string> names;
    for (const char* list : {"vcsPhone", "vcsTablet"}) {
        for (const auto& name : settings.at("scene").at(list)) {
            names.push_back(name.get<std::string>());
        }
    }
    for (const auto& [part, values] : settings.items()) {
        if (!values.is_object()) {
            continue;
        }
        for (const auto& [key, value] : values.items()) {
            if (key.ends_with("Template") && value.is_string()) {
                names.push_back(value.get<std::string>());
            }
        }
    }
    return names;
}

// A name nothing registers would leave an alert, the loading screen or a
// widget unopened in the game: each is found and builds.
TEST(EventsSceneTemplates, EveryNameTheShippedSettingsGiveIsRegisteredAndBuilds) {
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(375, 667, 160)};
    Tallyrun::Events::Core::EventsController framework;
    Templates::AddCommonPopups(*Templates::RegisterAll(), framework);
    std::ifstream file(std::string(TALLYRUN_SHIPPED_ASSETS) + "/settings/EventCoreSettings.json");
    ASSERT_TRUE(file);
    const std::vector<std::string> names = TemplateNames(nlohmann::json::parse(file));
    ASSERT_GE(names.size(), 9u);
    Engine::GameObject* parent = Engine::GameObject::Create("Templates");
    for (const std::string& name : names) {
        const auto found = Engine::TemplateRegistry::Find(name);
        ASSERT_TRUE(found) << name << " is not registered";
        for (const auto& variant : found->Variants) {
            EXPECT_NE(variant.Build(parent->transform()), nullptr) << name;
        }
    }
}

// The alert opens as the kit's message popup, so its view is a window of
// the events' settings; the common popups are view controllers of both
// device kinds.
TEST(EventsSceneTemplates, TheSettingsHoldTheAlertAndEveryCommonPopup) {
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(375, 667, 160)};
    const auto settings = Templates::RegisterAll();
    Tallyrun::Events::Core::EventsController framework;
    Templates::AddCommonPopups(*settings, framework);
    using Core::TypeKey;
    EXPECT_NE(settings->Phone().GetView(TypeKey::Of<UiElements::VanePopupView>(),
                                        VaneUI::VaneScreenOrientation::Portrait),
              nullptr);
    EXPECT_NE(settings->Tablet().GetView(TypeKey::Of<UiElements::VanePopupView>(),
                                         VaneUI::VaneScreenOrientation::Portrait),
              nullptr);
    namespace E = Tallyrun::Events::Core;
    const std::pair<const char*, TypeKey> popups[] = {
        {"promo", TypeKey::Of<E::CommonPromoPopupVc>()},
        {"gradient promo", TypeKey::Of<E::CommonPromoPopupWithGradientVc>()},
        {"tutorial", TypeKey::Of<E::CommonTutorialPopupVc>()},
        {"reward", TypeKey::Of<E::CommonRewardPopupVc>()},
        {"finish", TypeKey::Of<E::CommonFinishPopupVc>()},
        {"gradual-launch locked", TypeKey::Of<E::CommonGradualLaunchLockedPopupVc>()},
        {"avatar promotion", TypeKey::Of<E::CommonAvatarPromotionPopupVc>()},
        {"avatar reward", TypeKey::Of<E::CommonAvatarRewardPopupVc>()},
    };
    for (const auto& [name, type] : popups) {
        EXPECT_NE(settings->Phone().GetViewController(type), nullptr) << name;
        EXPECT_NE(settings->Tablet().GetViewController(type), nullptr) << name;
    }
}

} // namespace
