/*
 * Checks how event texts are named, shortened and looked up. The plain tests call the static
 * helpers for counters and provider names; the fixture sets a SubControllerLocalization on top of
 * an app localization controller that has one general text. Event texts go in as providers, one
 * for each part of an event, and join the app's controller under a name made from the event's two
 * numbers. Lookups then go through the event first and reach the app's own texts only on request.
 * The app controller must be initialized before the event texts are attached to it.
 */
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationTextFileProvider.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Localization::Testing::JsonFile;
using Localization::Testing::Lang;

TEST(EventTexts, CounterFormatting) {
    struct Case {
        int amount;
        bool withPlus;
        const char* separator;
        const char* expected;
    };
    // Amounts below 1000, negative ones included, are written in full. Larger ones keep one
    // decimal that is cut, not rounded: 1250 gives 1.2, and 1050 gives 1.0, whose zero is dropped.
    // Millions are the largest unit, so 2147483647 becomes 2147.4M although 2147.48 would round
    // up.
    const Case cases[] = {
        {999, true, ".", "+999"},     {1000, false, ".", "1K"},
        {1250, false, ".", "1.2K"},   {1250, false, ",", "1,2K"},
        {1050, false, ".", "1K"},     {2500000, false, ".", "2.5M"},
        {-1500, false, ".", "-1500"}, {2147483647, false, ".", "2147.4M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            LocalizationUtils::GetCounterFormatted(c.amount, "{0}{1}{2}", "K", "M", c.withPlus, c.separator),
            c.expected)
            << c.amount;
    // A mask from an event's texts that does not format still shows the number.
    EXPECT_EQ(LocalizationUtils::GetCounterFormatted(1250, "{0}{7", "K", "M", false, "."), "1.2K");
}

TEST(EventTexts, Naming) {
    EXPECT_EQ(LocalizationUtils::GetProviderName(111, 42), "um_events_111_42");
    // An empty part name stands for the event's main texts and sets the flag; a named part keeps
    // its name and clears it.
    EXPECT_EQ(LocalizationUtils::GetProviderPart(""), (LocalizationUtils::ProviderPart{"main", true}));
    EXPECT_EQ(LocalizationUtils::GetProviderPart("banner"),
              (LocalizationUtils::ProviderPart{"banner", false}));
}

class EventTextsController : public ::testing::Test {
protected:
    EventTextsController() {
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            Localization::Testing::FilesOf(
                {JsonFile("en", {{"general", "From the app"}}, true, false, {Lang("en")}),
                 JsonFile("ar", {{"general", "من التطبيق"}}, false, true, {Lang("ar")})}),
            nullptr, nullptr, nullptr);
        provider->Initialize();
        _app = std::make_shared<Localization::LocalizationControllerBase>(provider);
        _app->Initialize();
        _texts.Initialize(_app);
    }

    std::shared_ptr<Localization::AdditionalLocalizationTextFileProvider>
    Part(const char* part, Localization::Testing::Items items) {
        // Only creates the provider; it takes effect once a test adds it. Both languages carry the
        // same items, so a key is found whichever language is set.
        return _texts.CreateAdditionalProvider(
            111, 42,
            Localization::Testing::FilesOf({JsonFile("en", items, true, false, {Lang("en")}),
                                            JsonFile("ar", items, false, true, {Lang("ar")})}),
            part, 0, true);
    }

    std::shared_ptr<Localization::LocalizationControllerBase> _app;
    SubControllerLocalization _texts;
};

TEST_F(EventTextsController, AddsRemovesAndLooksUpByPart) {
    ASSERT_TRUE(_texts.TryAddLocalizationEvent(Part("banner", {{"b", "Banner text"}})));
    ASSERT_TRUE(_texts.TryAddLocalizationEvent(Part("", {{"m", "Main text"}})));
    EXPECT_TRUE(_app->HasProvider("um_events_111_42", "main"));
    EXPECT_EQ(_texts.GetTranslation("b", 111, 42), "Banner text");
    // The last argument allows falling back to the app's texts. Without it a key the event lacks
    // gives no value, even though the app knows it.
    EXPECT_EQ(_texts.GetTranslation("general", 111, 42, true, false), std::nullopt);
    EXPECT_EQ(_texts.GetTranslation("general", 111, 42, true, true), "From the app");
    // Event 43 has no provider, and the texts of event 42 must not answer for it.
    EXPECT_EQ(_texts.GetTranslation("general", 111, 43, true, false), std::nullopt);

    // Naming a part removes that part only; the call without one below removes what is left of the
    // event.
    EXPECT_TRUE(_texts.TryRemoveLocalizationEvent(111, 42, "banner"));
    EXPECT_FALSE(_app->HasProvider("um_events_111_42", "banner"));
    EXPECT_TRUE(_app->HasProvider("um_events_111_42", "main"));
    ASSERT_TRUE(_texts.TryAddLocalizationEvent(Part("banner", {{"b", "Banner text"}})));
    EXPECT_TRUE(_texts.TryRemoveLocalizationEvent(111, 42));
    EXPECT_FALSE(_app->HasProvider("um_events_111_42"));
    // Removing what is already gone still counts as success, for the whole event and for a single
    // part, so callers may repeat it.
    EXPECT_TRUE(_texts.TryRemoveLocalizationEvent(111, 42));
    EXPECT_TRUE(_texts.TryRemoveLocalizationEvent(111, 42, "banner"));

    // A provider without language files is refused.
    EXPECT_FALSE(_texts.TryAddLocalizationEvent(
        _texts.CreateAdditionalProvider(111, 42, Localization::Testing::FilesOf({}), "x", 0, false)));
    EXPECT_FALSE(_texts.TryAddLocalizationEvent(nullptr));
}

TEST_F(EventTextsController, ArabicIsShapedOnlyWithFix) {
    _app->SetLanguage("ar");
    ASSERT_TRUE(_app->IsArabic());
    ASSERT_TRUE(_texts.TryAddLocalizationEvent(Part("", {{"m", "مرحبا"}})));
    // With the fix off the text comes back as stored, which shows that shaping happens on lookup
    // and not when the provider is added.
    EXPECT_EQ(_texts.GetTranslation("m", 111, 42, false), "مرحبا");
    const auto shaped = _texts.GetTranslation("m", 111, 42, true);
    ASSERT_TRUE(shaped);
    // Checks only that shaping changes the text, so the exact glyphs are not pinned here.
    EXPECT_NE(*shaped, "مرحبا");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
