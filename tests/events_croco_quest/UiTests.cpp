// The module's views: its banner template and the scene settings an event's
// Resources package names.
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "events/croco_quest/ui/CrocoQuestBannerTemplate.h"
#include "events/croco_quest/ui/CrocoQuestEventBanner.h"
#include "events/croco_quest/ui/CrocoQuestSceneSettings.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/UiSceneSettingsBase.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// A window an event's scene settings can name.
class SampleWindow final : public VaneUI::AbstractWindowViewController {
public:
    std::string ScreenId() const override { return "croco_sample"; }
};

// Templates are made under a running engine.
class CrocoQuestViews : public testing::Test {
protected:
    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
};

TEST_F(CrocoQuestViews, TheTemplateIsRegisteredUnderThePackagesNameWithTheEventsTexts) {
    EXPECT_EQ(Engine::TemplateRegistry::Find(BannerTemplateName), nullptr);
    RegisterBanner();
    ASSERT_NE(Engine::TemplateRegistry::Find(BannerTemplateName), nullptr);
    Engine::GameObject* prototype =
        Engine::TemplateReference::ByName(BannerTemplateName).Prototype(Engine::TemplateTarget{});
    ASSERT_NE(prototype, nullptr);
    auto* banner = prototype->GetComponent<CrocoQuestEventBanner>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->BannerType(), "croco_banner");
    ASSERT_TRUE(banner->_localizedTitle && banner->_button && banner->_timer);
    EXPECT_EQ(banner->_localizedTitle->_key, "um_croco_banner_title");
}

TEST_F(CrocoQuestViews, AnAssetGivesSettingsOnlyForTheRegisteredWindowsItNames) {
    Engine::TemplateRegistry::Register<SampleWindow>("croco_sample", [](Engine::Transform* parent) {
        auto* object = Engine::GameObject::Create("croco_sample", parent);
        object->AddComponent<SampleWindow>();
        return object;
    });
    struct Case {
        const char* Name;
        const char* Asset;
        bool HasSettings;
    };
    const Case cases[] = {
        {"not JSON", "{", false},
        {"not an object", "[\"croco_sample\"]", false},
        {"no window list", R"({"name": "scene_settings"})", false},
        {"a list of another kind", R"({"Windows": "croco_sample"})", false},
        {"only unregistered names", R"({"Windows": ["croco_nowhere", 7, ""]})", false},
        {"a registered name among others", R"({"Windows": ["croco_nowhere", "croco_sample"]})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto settings = CrocoQuestSceneSettings::Build(7001, BytesOf(c.Asset));
        EXPECT_EQ(settings != nullptr, c.HasSettings);
        if (settings) {
            for (const bool isTablet : {false, true}) {
                const auto windows = settings->GetAllVc(isTablet);
                ASSERT_EQ(windows.size(), 1U);
                EXPECT_EQ(windows[0]->ScreenId(), "croco_sample");
            }
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
