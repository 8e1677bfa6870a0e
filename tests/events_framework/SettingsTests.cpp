/*
 * Checks how the events' settings are read and answered: the shipped asset file, text that is not
 * JSON, a small per-module file, and settings objects built by hand. The cases start from the
 * shipped file, a default-constructed object or literal JSON, and then compare the getters with
 * expected values. Reading problems are observed through a recording analytics object that has to
 * exist before the load. The server link goes into process-wide server settings, from which the
 * network part works out its URLs when asked.
 */
#include "events/framework/settings/EventCoreSettingsDevScriptable.h"
#include "events/framework/settings/EventCoreSettingsScriptable.h"
#include "events/framework/settings/EventModuleSettingsFile.h"
#include "events/framework/ui/settings_scene/EventCoreSettingsSceneScriptable.h"
#include "fakes/RecordingAnalytics.h"
#include "net/ServerSettings.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Core::Settings {
namespace {

// Loads the file again on each call, so a test may change the object it gets.
std::shared_ptr<EventCoreSettingsScriptable> Shipped() {
    return EventCoreSettingsScriptable::Load(TALLYRUN_SHIPPED_ASSETS);
}

// The link is pasted into the JSON as it is, so it must hold no quotes or backslashes. A failed
// ASSERT leaves just this helper; the calling test carries on.
void LinkEventsCore(const std::string& link) {
    auto settings = Net::ServerSettingsScrObj::FromJson(
        R"({"links": [{"moduleName": "events.core", "link": ")" + link + R"("}]})");
    ASSERT_TRUE(settings);
    Net::ServerSettings::Init(*settings);
}

TEST(EventsSettings, ShippedValues) {
    // Must come before the load, or a report made while reading would not be recorded.
    Fakes::ScopedRecordingAnalytics recorder;
    const auto settings = Shipped();
    EXPECT_TRUE(recorder->Events().empty()) << "the shipped file reads cleanly";
    EXPECT_EQ(settings->Network()->TimeoutConfig(), 15);
    EXPECT_EQ(settings->Network()->TimeoutPackage(), 180);
    EXPECT_EQ(settings->Ui()->BannerSystemId, 1000u);
    EXPECT_EQ(settings->Ui()->SystemId(), 0u);
    EXPECT_FALSE(settings->SceneNames().VcsPhone.empty());
    EXPECT_FALSE(settings->Avatars()->_badgeTemplate.empty());
    // A default-constructed object has to agree with the shipped file on these two values.
    const EventCoreSettingsUiScriptable fresh;
    EXPECT_EQ(fresh.BannerSystemId, 1000u);
    EXPECT_EQ(fresh.SystemId(), 0u);
}

TEST(EventsSettings, ReleaseUrlsComeFromTheServerLink) {
    // Loaded before the link is set: the same object answers empty URLs first and full ones
    // afterwards, so the URLs cannot be fixed at load time.
    const auto settings = Shipped();
    EXPECT_EQ(settings->Network()->ConfigUrl(), "");
    EXPECT_EQ(settings->Network()->CdnUrl(), "");
    LinkEventsCore("http://127.0.0.1:8080");
    EXPECT_EQ(settings->Network()->ConfigUrl(), "http://127.0.0.1:8080/api/v2/event_core");
    EXPECT_EQ(settings->Network()->CdnUrl(), "http://127.0.0.1:8080/api/v2/coord");
    // Asking for Stage has no effect here: Target still answers Release and the URL stays the one
    // made from the link.
    settings->Network()->_target = EventsCoreTarget::Stage;
    EXPECT_EQ(settings->Network()->Target(), EventsCoreTarget::Release);
    EXPECT_EQ(settings->Network()->ConfigUrl(), "http://127.0.0.1:8080/api/v2/event_core");
}

TEST(EventsSettings, SceneWithoutProcessorAnswersNone) {
    // The scene gets its names and nothing that could resolve them. Lookups then answer null,
    // replacements answer false and the lists come back empty, so callers must be ready for each
    // of these.
    EventCoreSettingsSceneScriptable scene(Shipped()->SceneNames());
    const Corvane::Core::TypeKey type = Corvane::Core::TypeKey::Of<EventCoreSettingsSceneScriptable>();
    EXPECT_EQ(scene.GetViewController(type, false), nullptr);
    EXPECT_EQ(scene.GetTemplate(type, true), nullptr);
    EXPECT_EQ(scene.GetView(type, false, VaneUI::VaneScreenOrientation{}), nullptr);
    EXPECT_FALSE(scene.ReplaceTemplate(type, {}, false));
    EXPECT_FALSE(scene.ReplaceViewController(type, {}, false));
    EXPECT_FALSE(scene.ReplaceView(type, {}, false));
    EXPECT_TRUE(scene.GetAllVc(false).empty());
    EXPECT_TRUE(scene.GetAllView(true).empty());
    EXPECT_TRUE(scene.GetAllTemplates(false).empty());
}

TEST(EventsSettings, BadgeNamingNoTemplateFails) {
    EventCoreSettingsAvatarsScriptable avatars;
    // A badge name that is set but not registered fails validation, and the getter answers null.
    // The error text is compared letter for letter, so a change of wording in the settings class
    // has to be made here too.
    avatars._badgeTemplate = "events.avatars.NoSuchBadge";
    const auto valid = avatars.IsValid();
    ASSERT_FALSE(valid);
    EXPECT_EQ(valid.Error().message, "badgeTemplate didn't setted up");
    EXPECT_EQ(avatars.BadgeTemplate(), nullptr);
}

// Outside an editor the run-time switches count; a package is the first
// entry of its type and id.
TEST(EventsSettings, DeveloperSwitchesAnswerTheRunTimeFlagsAndTheFirstMatchingPackage) {
    EventCoreSettingsDevScriptable dev;
    EXPECT_EQ(dev.GetCvrPackage(1, 2), nullptr);
    EXPECT_EQ(dev.GetBundlePackage(1, 2), nullptr);
    EXPECT_FALSE(dev.MasterConfig());
    // The two switches are of different kinds: the editor one is set and UseInternalMasterConfig
    // stays false, the run-time one is set and UseInternalPackages turns true.
    dev._useInternalMasterConfigEditor = true;
    dev._useInternalPackagesRuntime = true;
    // The lookup of (1, 2) passes over neither field: it gives "first.cvr", not the later
    // "second.cvr", and (2, 1) gives the swapped entry. (2, 2) matches one number of an entry at
    // most and so finds nothing.
    dev._internalCvrPackages = {{1, 2, "first.cvr"}, {2, 1, "swapped.cvr"}, {1, 2, "second.cvr"}};
    dev._internalBundlePackages = {{3, 4, {}}, {3, 4, {}}};
    EXPECT_FALSE(dev.UseInternalMasterConfig());
    EXPECT_TRUE(dev.UseInternalPackages());
    ASSERT_NE(dev.GetCvrPackage(1, 2), nullptr);
    EXPECT_EQ(dev.GetCvrPackage(1, 2)->Asset, "first.cvr");
    EXPECT_EQ(dev.GetCvrPackage(2, 1)->Asset, "swapped.cvr");
    EXPECT_EQ(dev.GetCvrPackage(2, 2), nullptr);
    // The two entries are equal, so the address tells which one was returned. It also shows that
    // the pointer leads into the settings' own list and is no use after that list changes.
    EXPECT_EQ(dev.GetBundlePackage(3, 4), &dev.InternalBundlePackages()[0]);
}

// Broken text still yields a usable object, never null here, with the same timeout and system id
// as the shipped file.
TEST(EventsSettings, NotJsonGivesDefaultsAndOneReport) {
    Fakes::ScopedRecordingAnalytics recorder;
    const auto settings = EventCoreSettingsScriptable::FromJson("{not json", "EventCoreSettings.json");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Network()->TimeoutConfig(), 15);
    EXPECT_EQ(settings->Ui()->BannerSystemId, 1000u);
    const auto reports = recorder->EventsNamed("game_handled_exception");
    // Exactly one report: a second one for the same broken text would fail the test as well.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_EQ(reports[0].Param("module"), "events.core");
}

// A module's settings file: its click, fade and popup icon as written, the
// defaults for a file that is missing or does not read and for a key of
// another kind.
TEST(EventsSettings, AModulesSettingsFileGivesItsClickFadeAndIconOrTheDefaults) {
    struct Case {
        const char* Text; // null: no file
        std::string Click;
        bool Fade;
        std::string Icon = "";
    };
    // Keys fall back one by one: the last case keeps "Tap" while the fade stays true and the icon
    // empty. A root that is an array gives the defaults as a whole.
    const std::vector<Case> cases = {
        {R"({"ClickSoundId": "UISecondaryButtonsPressed", "UseOpenFade": false,
             "AppIconForPopups": "sprites/app_icon.png"})",
         "UISecondaryButtonsPressed", false, "sprites/app_icon.png"},
        {nullptr, "", true},
        {"{not json", "", true},
        {R"(["UISecondaryButtonsPressed"])", "", true},
        {R"({"ClickSoundId": 5, "UseOpenFade": "no", "AppIconForPopups": 1})", "", true},
        {R"({"ClickSoundId": "Tap"})", "Tap", true},
    };
    const Corvane::Tests::TempDirectory dir;
    for (const Case& c : cases) {
        const std::filesystem::path file = dir / "ModuleSettings.json";
        // The cases share one file name. Without the removal, the case with no file would read the
        // text left by the case before it; removing a file that is not there is no error.
        std::filesystem::remove(file);
        if (c.Text) {
            dir.Write("ModuleSettings.json", c.Text);
        }
        const EventModuleSettingsFile settings = ReadEventModuleSettingsFile(file);
        EXPECT_EQ(settings.ClickSoundId, c.Click) << (c.Text ? c.Text : "no file");
        EXPECT_EQ(settings.UseOpenFade, c.Fade) << (c.Text ? c.Text : "no file");
        EXPECT_EQ(settings.AppIconForPopups, c.Icon) << (c.Text ? c.Text : "no file");
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core::Settings
