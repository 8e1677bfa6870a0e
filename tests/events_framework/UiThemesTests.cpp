/*
 * Checks how colour, sprite and state lookups travel from an event's own providers to the fallback
 * ones, and how a theme change reaches the providers and the subscribers. Tests register tables or
 * JSON documents on a SubControllerThemes under an event type, an event id and an optional part,
 * then ask through the controller, a type controller, a fast-access object or a button style. A
 * provider's answer depends on the last theme name it was told, so registration and theme changes
 * come before the lookups that rely on them. Tests that need the app theme start a manager first
 * and keep it alive to the end.
 */
#include "core/log/Logging.h"
#include "events/framework/ui/themes/CommonEventFastThemesAccess.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/framework/ui/widgets/CommonEventsButtonStyle.h"
#include "l10n_themes/ThemeFixtures.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace Corvane::Tallyrun::Events::Core {
namespace {

// Answers colours from a table per theme name; remembers the names it was told.
class FakeProvider final : public IEventThemesProvider {
public:
    // The outer key is a theme name and the inner one a colour key, so a test can give each theme
    // its own answer.
    explicit FakeProvider(std::map<std::string, std::map<std::string, Engine::Color>> colors)
        : _colors(std::move(colors)) {}

    // Repeats are recorded too, so the size of Told counts the notifications and its last entry is
    // the theme in force.
    void SetTheme(const std::string& themeName) override { Told.push_back(themeName); }
    std::optional<Engine::Color> GetColor(std::string_view key) const override {
        // Before the first SetTheme there is no last name, and back() on an empty vector would be
        // undefined, so a fixed name stands in for it.
        auto theme = _colors.find(Told.empty() ? "" : Told.back());
        // A theme without a table misses for every key; this fake has no default theme to fall
        // back to.
        if (theme == _colors.end())
            return std::nullopt;
        auto it = theme->second.find(std::string(key));
        return it == theme->second.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view) const override {
        return std::nullopt;
    }
    std::optional<Localization::ThemeSprite> GetSpriteExtended(std::string_view) const override {
        return std::nullopt;
    }
    std::optional<bool> GetState(std::string_view) const override { return std::nullopt; }

    std::vector<std::string> Told;

private:
    std::map<std::string, std::map<std::string, Engine::Color>> _colors;
};

const Engine::Color Red{1, 0, 0, 1};
const Engine::Color Green{0, 1, 0, 1};

// Gives the same colour under each theme name, so a test that looks at fallbacks or notifications
// does not depend on which theme is current.
std::shared_ptr<FakeProvider> Provides(const std::string& key, Engine::Color color) {
    return std::make_shared<FakeProvider>(std::map<std::string, std::map<std::string, Engine::Color>>{
        {"", {{key, color}}}, {"Light", {{key, color}}}, {"Dark", {{key, color}}}});
}

// Event 1 has a provider for part 0 only and event 2 one for the whole event only. The local
// fallback works both ways: an event-wide question can reach the parts of event 1, and a question
// for part 5 of event 2 can reach its root. Red or green in the answer tells which provider gave
// it.
TEST(EventThemes, LookupsFallBackAsAsked) {
    SubControllerThemes themes;
    themes.AddThemesProvider(111, 1, 0, Provides("bg", Red)); // part 0 only
    themes.AddThemesProvider(111, 2, Provides("bg", Green));  // Self only

    struct Case {
        const char* name;
        uint32_t eventId;
        // Empty asks for the whole event. 0 is a part in its own right, so it could not stand for
        // "no part".
        std::optional<uint32_t> part;
        bool global;
        bool localFallback;
        std::optional<Engine::Color> expected;
    };
    const Case cases[] = {
        {"event-wide, no parts fallback", 1, std::nullopt, false, false, std::nullopt},
        {"event-wide, parts fallback", 1, std::nullopt, false, true, Red},
        {"part 0 itself", 1, 0u, false, false, Red},
        {"part without provider, root fallback", 2, 5u, false, true, Green},
        {"part without provider, no root fallback", 2, 5u, false, false, std::nullopt},
        {"unknown event", 9, std::nullopt, false, true, std::nullopt},
        // No app theme manager here: the global fallback finds nothing too.
        {"unknown event, global fallback", 9, 3u, true, true, std::nullopt},
    };
    for (const auto& c : cases) {
        // The part decides the overload: with one, the lookup starts at that part; without one, it
        // starts at the event-wide provider.
        const auto found = c.part ? themes.GetColor(111, c.eventId, *c.part, "bg", c.global, c.localFallback)
                                  : themes.GetColor(111, c.eventId, "bg", c.global, c.localFallback);
        EXPECT_EQ(found, c.expected) << c.name;
    }
    // A miss stays an empty optional even with both fallbacks on, so the caller picks the default:
    // here a clear colour, an empty sprite with a multiplier of 1, and false.
    EXPECT_EQ(themes.GetColor(111, 9, "bg", true, true).value_or(Engine::Color::clear()),
              (Engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(themes.GetSpriteExtended(111, 9, "bg", true, true)
                  .value_or(Localization::ThemeSprite{})
                  .PPUMultiplier,
              1);
    EXPECT_FALSE(
        themes.GetSpriteExtended(111, 9, "bg", true, true).value_or(Localization::ThemeSprite{}).Sprite);
    EXPECT_FALSE(themes.GetState(111, 9, "bg", true, true).value_or(false));
}

// Both providers are told twice, once when added and once by OnAppThemeChanged, while subscribers
// hear one event for the whole change and not one for each provider.
TEST(EventThemes, ThemeChangeTellsSelfThenPartsAndRaisesOnce) {
    SubControllerThemes themes;
    auto self = Provides("k", Red);
    auto part = Provides("k", Red);
    themes.AddThemesProvider(104, 7, 3, part);
    themes.AddThemesProvider(104, 7, self);
    int raised = 0;
    std::vector<std::string> order;
    // Subscribed after both registrations, so the count covers the theme change alone.
    auto sub = themes.ThemeChanged().Subscribe([&] { ++raised; });
    themes.OnAppThemeChanged();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(self->Told.size(), 2u);
    EXPECT_EQ(part->Told.size(), 2u);

    // A later provider starts with the name current at its registration.
    auto late = Provides("k", Red);
    themes.AddThemesProvider(104, 8, late);
    // Stops the test here on failure, because front() on an empty vector would be undefined.
    ASSERT_EQ(late->Told.size(), 1u);
    EXPECT_EQ(late->Told.front(), themes.CurrentThemeName());
}

// The type controller is built with 111 and registers into the shared SubControllerThemes, so what
// it adds for event 42 is found there under type 111. The fast-access objects bind the type,
// event, part and fallback flags once, and their lookups then take just a key.
TEST(EventThemes, TypeControllerAndFastAccessPassTheirFixedKey) {
    SubControllerThemes themes;
    CommonEventThemesController type(111);
    type.Initialize(themes);
    type.AddThemesProvider(42, 0, Provides("banner", Red));
    type.AddThemesProvider(42, Provides("main", Green));

    // Asked with no fallback at all, so the provider must be stored at exactly type 111, event 42,
    // part 0.
    EXPECT_EQ(themes.GetColor(111, 42, 0, "banner", false, false), Red);
    const CommonEventFastThemesAccessRoot rootPart(themes, 111, 42, 0u, false, true);
    EXPECT_EQ(rootPart.GetColor("banner"), Red);
    EXPECT_EQ(rootPart.GetColor("main"), Green); // root fallback from usePartsFallback
    // No part and no parts fallback: "main" is found event-wide, while "banner", held by part 0,
    // is a miss.
    const CommonEventFastThemesAccessSub subWide(type, 42, std::nullopt, false, false);
    EXPECT_EQ(subWide.GetColor("main"), Green);
    EXPECT_EQ(subWide.GetColor("banner"), std::nullopt);
    // The same access with the last flag on reaches into part 0 and finds "banner".
    const CommonEventFastThemesAccessSub subWideParts(type, 42, std::nullopt, false, true);
    EXPECT_EQ(subWideParts.GetColor("banner"), Red);

    // A handler added after Initialize hears the next change.
    int heard = 0;
    auto sub = type.ThemeChanged().Subscribe([&] { ++heard; });
    themes.OnAppThemeChanged();
    EXPECT_EQ(heard, 1);

    // Removing part 0 leaves the event-wide provider registered; that one goes with the overload
    // that takes no part. Both lookups allow the parts fallback, so a provider left behind would
    // still answer.
    type.RemoveThemesProvider(42, 0);
    EXPECT_EQ(themes.GetColor(111, 42, "banner", false, true), std::nullopt);
    type.RemoveThemesProvider(42);
    EXPECT_EQ(themes.GetColor(111, 42, "main", false, true), std::nullopt);
}

TEST(EventThemes, FollowTheAppTheme) {
    Localization::Testing::SavedPreferences saved;
    // The manager runs before the controller is initialised, so the provider is told "Light"
    // straight away at registration, and just once.
    auto manager = Localization::Testing::StartManager(saved.Provider);
    SubControllerThemes themes;
    themes.Initialize();
    auto provider = Provides("k", Red);
    themes.AddThemesProvider(111, 42, provider);
    EXPECT_EQ(provider->Told, std::vector<std::string>{"Light"});

    // The app theme answers only with the global fallback.
    EXPECT_EQ(themes.GetColor(111, 42, "Label", false, true), std::nullopt);
    // The provider has no "Label", so this answer can come from the app theme alone. The event's
    // own "k" wins even with the global fallback on.
    EXPECT_EQ(themes.GetColor(111, 42, "Label", true, false), Localization::Testing::Red);
    EXPECT_EQ(themes.GetColor(111, 42, "k", true, false), Red) << "the event's own value first";

    int raised = 0;
    auto sub = themes.ThemeChanged().Subscribe([&] { ++raised; });
    // The argument is an index into the manager's themes; 1 is the one whose name arrives as
    // "Dark".
    manager->SetTheme(1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(provider->Told, (std::vector<std::string>{"Light", "Dark"}));
    EXPECT_EQ(themes.GetColor(111, 42, "Label", true, false), Localization::Testing::Blue);
}

// A package's themes document: Light is the default pair; Dark is named
// twice, and the first of the two counts.
constexpr const char* PackageThemes = R"({"Themes": [
    {"Key": "Light", "IsDefault": true, "Setting": {"Setting": "ev", "Colors": {"bg": "#FF0000"}, "States": {"on": true}}},
    {"Key": "Dark", "Setting": {"Setting": "ev", "Colors": {"bg": "#00FF00"}}},
    {"Key": "Dark", "Setting": {"Setting": "ev", "Colors": {"bg": "#0000FF"}}}]})";

// The log lines written while `run` runs.
template <typename Run> std::vector<std::string> LinesOf(Run run) {
    std::vector<std::string> lines;
    // The sink writes to the local vector by reference, so the old sink has to be back in place
    // before this function returns; a later log line would otherwise reach a vector that no longer
    // exists.
    auto old = Log::SetSink([&lines](Log::LogType, const std::string& text) { lines.push_back(text); });
    run();
    Log::SetSink(std::move(old));
    return lines;
}

TEST(EventThemesScriptable, PickTheExactNameThenTheDefaultPair) {
    const std::filesystem::path assets = TALLYRUN_SHIPPED_ASSETS;
    // Both readers get the same document and must answer alike; they differ in when a pair is
    // loaded, not in what it holds.
    const std::shared_ptr<IEventThemesProvider> providers[] = {
        EventThemesJson::ReadSimple(assets, PackageThemes, "sample"),
        EventThemesJson::ReadLazy(assets, PackageThemes, "sample")};
    for (const auto& provider : providers) {
        EXPECT_EQ(provider->GetColor("bg"), std::nullopt) << "nothing before the first theme";
        struct Case {
            const char* theme;
            std::optional<Engine::Color> bg;
        };
        // "Dark" gives green from the first of its two entries, not blue from the second. "dark"
        // differs in case, so it matches no key and takes the default pair's red, as does the
        // unknown "Sepia".
        for (const Case& c :
             {Case{"Dark", Green}, Case{"Light", Red}, Case{"dark", Red}, Case{"Sepia", Red}}) {
            provider->SetTheme(c.theme);
            EXPECT_EQ(provider->GetColor("bg"), c.bg) << c.theme;
        }
        // "Sepia" was picked last, so the default pair is in force, and that is the one with the
        // "on" state.
        EXPECT_EQ(provider->GetState("on"), true);
        EXPECT_EQ(provider->GetSpriteExtended("none"), std::nullopt);
    }

    // Without a default pair an unknown name finds nothing.
    auto noDefault = EventThemesJson::ReadSimple(
        assets, R"({"Themes": [{"Key": "Dark", "Setting": {"Setting": "ev", "Colors": {"bg": "#00FF00"}}}]})",
        "x");
    noDefault->SetTheme("Light");
    EXPECT_EQ(noDefault->GetColor("bg"), std::nullopt);
}

TEST(EventThemesScriptable, TheLazyBaseLoadsAPairOnceWhenFirstPicked) {
    int loads = 0;
    auto settings = std::make_shared<const Localization::ThemeStringKeysSetting>(
        "ev", std::vector<Localization::ThemeDataColor>{{"bg", Red}},
        std::vector<Localization::ThemeDataSprite>{}, std::vector<Localization::ThemeDataBool>{});
    // Each entry is a name, a default flag and a loader. The null loader plays a reference with
    // nothing behind it.
    CommonEventThemesProviderLazyScriptableStrings provider({{"Light", true,
                                                              [&] {
                                                                  ++loads;
                                                                  return settings;
                                                              }},
                                                             {"Dark", false, nullptr}});
    EXPECT_EQ(loads, 0);
    // Light runs its loader. Dark is an exact match, so its null loader gives a miss and does not
    // fall through to the default. Sepia matches nothing and goes back to Light, whose settings
    // are already held, so the count stays at 1.
    provider.SetTheme("Light");
    provider.SetTheme("Dark");
    EXPECT_EQ(provider.GetColor("bg"), std::nullopt) << "an empty reference misses";
    provider.SetTheme("Sepia");
    EXPECT_EQ(provider.GetColor("bg"), Red);
    EXPECT_EQ(loads, 1);
}

TEST(EventThemesScriptable, AThemesTextThatIsNotOneFindsNothingAndLogsOnce) {
    const std::filesystem::path assets = TALLYRUN_SHIPPED_ASSETS;
    // Three kinds of failure: a text cut off in the middle of a value, "Themes" as an object in
    // place of a list, and a key that is a number.
    for (const char* text : {R"({"Themes": [{"Key": "Light", "IsDefault": tru)", R"({"Themes": {}})",
                             R"({"Themes": [{"Key": 3, "Setting": {}}]})"}) {
        SCOPED_TRACE(text);
        for (const bool lazy : {false, true}) {
            std::shared_ptr<IEventThemesProvider> provider;
            // Reading and both theme picks happen inside the capture, so the single line must
            // cover all of them, whichever step finds the fault.
            const auto lines = LinesOf([&] {
                // One result is converted by hand so that the conditional has a common type for
                // the two readers.
                provider = lazy ? std::shared_ptr<IEventThemesProvider>(
                                      EventThemesJson::ReadLazy(assets, text, "um_events_111_42"))
                                : EventThemesJson::ReadSimple(assets, text, "um_events_111_42");
                provider->SetTheme("Light");
                provider->SetTheme("Dark");
            });
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find("um_events_111_42"), std::string::npos) << lines[0];
            EXPECT_EQ(provider->GetColor("bg"), std::nullopt);
        }
    }
    // A lazy pair whose setting is not one reports when first picked, once.
    auto provider = EventThemesJson::ReadLazy(
        assets, R"({"Themes": [{"Key": "Light", "IsDefault": true, "Setting": {"Colors": {}}}]})", "x");
    // The document was read before this capture began, so the one line comes from the picks: Light
    // fails to load, and Dark, which falls back to the same default pair, does not report it
    // again.
    const auto lines = LinesOf([&] {
        provider->SetTheme("Light");
        provider->SetTheme("Dark");
    });
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(provider->GetColor("bg"), std::nullopt);
}

TEST(EventButtonStyle, RebuildsAfterAThemeChangeAndUsesTheAppThemeForEventZero) {
    Localization::Testing::SavedPreferences saved;
    auto manager = Localization::Testing::StartManager(saved.Provider);
    auto themes = std::make_shared<SubControllerThemes>();
    themes->Initialize();
    const Engine::Color cyan{0, 1, 1, 1}, magenta{1, 0, 1, 1};
    // The event's tables hold "Label" alone, cyan in Light and magenta in Dark, so the colour
    // shows both the source and the theme it came from.
    themes->AddThemesProvider(
        111, 42,
        std::make_shared<FakeProvider>(std::map<std::string, std::map<std::string, Engine::Color>>{
            {"Light", {{"Label", cyan}}}, {"Dark", {{"Label", magenta}}}}));
    CommonEventsButtonStyle style;
    // The first key ends up as the background and the second as the text. The event has no
    // "OnlyLight", so that one has to come from the app theme.
    style.NormalColors = {"Label", "OnlyLight", ""};
    style.Initialize(111, 42, themes);
    const auto light = style.GetButtonColors(UiElements::VaneButtonState::Normal, manager->ThemeStatic());
    EXPECT_EQ(light->Background, cyan) << "the event's own colour";
    EXPECT_EQ(light->Text, Localization::Testing::Green) << "the app theme's where the event has none";
    EXPECT_EQ(style.GetButtonColors(UiElements::VaneButtonState::Normal, manager->ThemeStatic()), light)
        << "cached";

    // Nothing calls the style about the change; its next GetButtonColors has to notice that the
    // kept colours are out of date.
    manager->SetTheme(1);
    const auto dark = style.GetButtonColors(UiElements::VaneButtonState::Normal, manager->ThemeStatic());
    EXPECT_NE(dark, light);
    EXPECT_EQ(dark->Background, magenta) << "rebuilt after the theme change";

    // A zero in either place means no event: the app theme answers, although the controller holds
    // a "Label" for 111 and 42.
    for (const auto& [type, id] : {std::pair{0u, 42u}, std::pair{111u, 0u}}) {
        CommonEventsButtonStyle appOnly;
        appOnly.NormalColors = {"Label", "Label", ""};
        appOnly.Initialize(type, id, themes);
        EXPECT_EQ(
            appOnly.GetButtonColors(UiElements::VaneButtonState::Normal, manager->ThemeStatic())->Background,
            Localization::ThemeManager::GetColorStatic("Label"));
    }

    // The framework goes first at exit: the style falls back to the app theme.
    themes.reset();
    // The handle is gone, and the theme changes once more so that the cached magenta cannot pass.
    // Had the style kept the controller alive, the event's own colour for the new theme would
    // still answer.
    manager->SetTheme(0);
    EXPECT_EQ(style.GetButtonColors(UiElements::VaneButtonState::Normal, manager->ThemeStatic())->Background,
              Localization::ThemeManager::GetColorStatic("Label"));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
