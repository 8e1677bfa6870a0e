/*
 * Feeds JSON text to the paths reader and compares the ten resulting strings, in one fixed order,
 * with what each input should give. A value is taken when the root is an object and the member has
 * exactly the expected name and holds a string; otherwise the field stays empty.
 */
#include "events/framework/common/EventKitResourcesPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
namespace {

// The text must be well-formed JSON: the parse throws on anything else before the reader is
// reached.
EventKitResourcesPaths Read(const char* text) {
    EventKitResourcesPaths paths;
    paths.ReadResourcesPaths(nlohmann::json::parse(text));
    return paths;
}

// The expected lists below are matched by position, so a reordering here must be repeated in them.
std::vector<std::string> All(const EventKitResourcesPaths& p) {
    return {p.UiSceneSettingsPath,        p.TutorialsPath,
            p.FinishContentLosePath,      p.LocalizationTextFilesPath,
            p.ThemesProviderPath,         p.WinScreenWidgetBasePath,
            p.WinScreenWidgetContentPath, p.WinScreenPromoWidgetScriptablePath,
            p.PromoContentPath,           p.PromoWithGradientContentPath};
}

TEST(EventKitResourcesPaths, EachPathIsTheMemberOfItsNameAndAnythingElseReadsEmpty) {
    const auto full = Read(R"({"UiSceneSettingsPath": "a", "TutorialsPath": "b", "FinishContentLosePath": "c",
        "LocalizationTextFilesPath": "d", "ThemesProviderPath": "e", "WinScreenWidgetBasePath": "f",
        "WinScreenWidgetContentPath": "g", "WinScreenPromoWidgetScriptablePath": "h",
        "PromoContentPath": "i", "PromoWithGradientContentPath": "j", "StoryPicturesPath": "k"})");
    EXPECT_EQ(All(full), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));

    // A member of the wrong type, a missing one, a differently cased one.
    const auto odd = Read(R"({"UiSceneSettingsPath": 7, "TutorialsPath": null, "themesProviderPath": "e",
        "PromoContentPath": ["i"], "LocalizationTextFilesPath": "d"})");
    // Of the five members given, "d" alone is a string under its exact name, and it lands in the
    // fourth place.
    EXPECT_EQ(All(odd), (std::vector<std::string>{"", "", "", "d", "", "", "", "", "", ""}));

    EXPECT_EQ(All(Read(R"(["UiSceneSettingsPath", "a"])")), std::vector<std::string>(10));
    EXPECT_EQ(All(Read(R"("UiSceneSettingsPath")")), std::vector<std::string>(10));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
