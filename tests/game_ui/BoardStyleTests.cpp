/*
 * Checks how a cell gets its colours, layer by layer. An asset answers from its own entries,
 * decorators lay overrides over it, a creator picks the base style from parameters and the theme
 * store, and the provider it returns hands out a style for a digit and generation. Magenta is the
 * answer when no layer has the key, so the tests compare with it to show that a colour is missing.
 * Bad input is reported to a crash recorder or the log, and a test installs its listener before it
 * runs the code it watches.
 */
#include "core/log/Logging.h"
#include "engine/Sprite.h"
#include "engine/tween/EaseCurve.h"
#include "fakes/FakeRemoteBoolParams.h"
#include "fakes/RecordingCrashlytics.h"
#include "game_ui/board/style/AbScriptableBoardStyle.h"
#include "game_ui/board/style/BoardStyleOverrideDecorator.h"
#include "game_ui/board/style/BoardStyleProviderCreator.h"
#include "game_ui/board/style/BoardStyleProviders.h"
#include "game_ui/board/style/IBoardStyleOverride.h"
#include "game_ui/board/style/IThemedStyleStore.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "support/TempFiles.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Engine::Color;
using K = BoardStyleColorKey;

constexpr Color Magenta{1, 0, 1, 1};
constexpr Color AssetText{0.1f, 0.2f, 0.3f, 1};
constexpr Color AssetClosedText{0.8f, 0.8f, 0.8f, 1};
constexpr Color AssetBorders{0.5f, 0.5f, 0.5f, 1};

// DefaultTextColor is listed twice, AssetText first and green later, so a lookup that took the
// last entry would be noticed. GridColor and DefaultBackgroundColor have no entry, and tests rely
// on that to see magenta.
std::shared_ptr<ScriptableBoardStyle> Asset() {
    return std::make_shared<ScriptableBoardStyle>(
        std::vector<ScriptableBoardStyle::ColorContainer>{{K::DefaultTextColor, AssetText},
                                                          {K::ClosedTextColor, AssetClosedText},
                                                          {K::DefaultTextColor, Color{0, 1, 0, 1}},
                                                          {K::BordersColor, AssetBorders}},
        nullptr, std::vector<std::shared_ptr<Engine::Sprite>>{});
}

Color Rgb(int r, int g, int b) {
    return Color::FromBytes(r, g, b);
}

TEST(BoardStyle, AssetAnswersItsFirstEntryAndMagentaForAMissingKey) {
    const auto asset = Asset();
    EXPECT_EQ(asset->GetColor(K::DefaultTextColor), AssetText);
    EXPECT_EQ(asset->GetDefaultColor(K::DefaultTextColor), AssetText);
    EXPECT_EQ(asset->GetColor(K::GridColor), Magenta);
}

TEST(BoardStyle, OutermostOverrideWinsAndDefaultColorIsTheAssets) {
    auto inner = std::make_shared<BoardStyleOverrideDecorator>(Asset());
    inner->Override[K::DefaultTextColor] = Color{1, 0, 0, 1};
    inner->Override[K::GridColor] = Color{0, 0, 1, 1};
    // The chain is outer, inner, asset. GetColor takes the first layer that has the key, while
    // GetDefaultColor passes over both override maps to the asset.
    BoardStyleOverrideDecorator outer(inner);
    outer.Override[K::DefaultTextColor] = Color{0, 1, 0, 1};

    EXPECT_EQ(outer.GetColor(K::DefaultTextColor), (Color{0, 1, 0, 1}));
    // Only the inner decorator overrides GridColor, so the outer one has to pass the question on.
    EXPECT_EQ(outer.GetColor(K::GridColor), (Color{0, 0, 1, 1}));
    EXPECT_EQ(outer.GetColor(K::ClosedTextColor), AssetClosedText);
    EXPECT_EQ(outer.GetDefaultColor(K::DefaultTextColor), AssetText);
    // The inner override does not count as a default: the asset has no GridColor, so the default
    // is magenta although GetColor gives blue.
    EXPECT_EQ(outer.GetDefaultColor(K::GridColor), Magenta);
}

TEST(BoardStyle, StoreDecoratorDarkensClosedDigits) {
    const AbScriptableBoardStyle style(Asset());
    EXPECT_EQ(style.GetBoardStyle(false)->GetColor(K::ClosedTextColor), AssetClosedText);
    // With true the asset comes wrapped in a decorator that has overrides of its own: closed
    // digits turn from the asset's light grey to black at 0.2 alpha.
    const auto store = style.GetBoardStyle(true);
    EXPECT_EQ(store->GetColor(K::ClosedTextColor), (Color{0, 0, 0, 0.2f}));
    EXPECT_EQ(store->GetColor(K::NewAddAnimationScanColor), Rgb(46, 134, 237));
}

TEST(BoardStyle, StoreItemWritesOnlyItsParsableValues) {
    auto target = std::make_shared<StoreBoardStyleDecorator>(Asset());
    // The decorator starts with overrides of its own. With this one gone, what remains is
    // ClosedTextColor, which the item writes anyway, so the size below counts just the item's
    // values.
    target->Override.erase(K::NewAddAnimationScanColor);
    Economy::StoreConfig::Item item;
    item.StyleValues = std::vector<Economy::StoreConfig::StyleValue>{{"ClosedTextColor", "#11223344", false},
                                                                     {"SelectedTextColor", "#fff", false},
                                                                     {"NotAKey", "#000", false},
                                                                     {"GridColor", "#12", false},
                                                                     {"DefaultTextColor", "red", false},
                                                                     {"BordersColor", "#000000", true}};
    BoardStyleOverrideFactory::Create(item)->Decorate(*target);

    // Three of six values are written. The short forms #fff and #12 do not parse and NotAKey names
    // no colour, so those three are skipped without stopping the rest.
    ASSERT_EQ(target->Override.size(), 3u);
    // Eight hex digits carry alpha in the last pair, here 0x44.
    EXPECT_EQ(target->Override.at(K::ClosedTextColor), Color::FromBytes(0x11, 0x22, 0x33, 0x44));
    EXPECT_EQ(target->Override.at(K::DefaultTextColor), Color::FromBytes(0xFF, 0, 0))
        << "colour names read too";
    // The true flag outweighs the value beside it: #000000 is ignored and the asset's default
    // colour is written instead.
    EXPECT_EQ(target->Override.at(K::BordersColor), AssetBorders);
}

TEST(BoardStyle, IsDefaultUndoesAnEarlierOverride) {
    // Two layers are needed here: the inner store decorator darkens closed digits, and the item
    // writes to the outer one. Restoring the default means storing the asset's colour in the outer
    // map, where it hides the inner override.
    BoardStyleOverrideDecorator target(std::make_shared<StoreBoardStyleDecorator>(Asset()));
    Economy::StoreConfig::Item item;
    item.StyleValues = std::vector<Economy::StoreConfig::StyleValue>{{"ClosedTextColor", "", true}};
    BoardStyleOverrideFactory::Create(item)->Decorate(target);
    EXPECT_EQ(target.GetColor(K::ClosedTextColor), AssetClosedText);

    Economy::StoreConfig::Item empty;
    BoardStyleOverrideFactory::Create(empty)->Decorate(target);
    // An item without style values still yields an object that can decorate, and it changes
    // nothing: the one entry is from the item before.
    EXPECT_EQ(target.Override.size(), 1u);
}

// The creator over the fake parameters and a store that can be switched on.
struct Creator {
    // Hands the style back as it came and counts the calls, so tests can compare the provider's
    // base with Base by pointer and see whether the store was asked at all.
    struct Store final : IThemedStyleStore {
        bool Enabled = false;
        int Calls = 0;
        bool IsStoreEnabled() const override { return Enabled; }
        std::shared_ptr<IBoardStyle> CreateThemedStyle(std::shared_ptr<IBoardStyle> style) override {
            ++Calls;
            return style;
        }
    };
    std::shared_ptr<Fakes::FakeRemoteBoolParams> Params = std::make_shared<Fakes::FakeRemoteBoolParams>();
    std::shared_ptr<Store> ThemeStore = std::make_shared<Store>();
    bool Tutorial = false;
    std::shared_ptr<ScriptableBoardStyle> Base = Asset();

    // Set Params, ThemeStore and Tutorial before the call, because the creator chooses the style
    // here. It is asked twice and must return the same provider, so the choice is made once. The
    // creator itself ends with this function while the provider lives on.
    std::shared_ptr<IBoardStyleProvider> Make() {
        // The test's crash recorder, when it installed one.
        BoardStyleProviderCreator creator(
            std::make_shared<AbScriptableBoardStyle>(Base), Params, ThemeStore, [this] { return Tutorial; },
            Platform::IVaneCrashlytics::Instance());
        const auto provider = creator.GetBoardStyleProvider();
        EXPECT_EQ(creator.GetBoardStyleProvider(), provider);
        return provider;
    }
};

TEST(BoardStyle, ByDefaultOddGenerationsColourTheDigit) {
    Creator creator;
    const auto provider = creator.Make();
    EXPECT_EQ(provider->Base(), creator.Base);
    // Cells are given as digit and generation. Generations 1 and 3 get the blue, while 0 and 2
    // keep the asset's text colour.
    for (const int generation : {1, 3}) {
        EXPECT_EQ(provider->GetCellStyle({5, generation})->GetColor(K::DefaultTextColor), Rgb(47, 137, 187));
    }
    for (const int generation : {0, 2}) {
        EXPECT_EQ(provider->GetCellStyle({5, generation})->GetColor(K::DefaultTextColor), AssetText);
    }
    EXPECT_EQ(provider->GetCellStyle({5, 1})->GetDefaultColor(K::DefaultTextColor), AssetText);
    // Make asks for the provider twice, yet the store is called once. It is called even though
    // Enabled is false here.
    EXPECT_EQ(creator.ThemeStore->Calls, 1);
}

TEST(BoardStyle, FiveColourTableSharesAColourBetweenPairsSummingToTen) {
    Creator creator;
    // Parameters are matched by name, and the type value 1 selects the table of five colours.
    // Generation text colouring is off, so the digit alone decides the colour.
    creator.Params->Values = {
        {"colored_numbers", 1}, {"colored_numbers_type", 1}, {"colored_generations_text", 0}};
    const auto provider = creator.Make();
    const auto digit = [&](int d) { return provider->GetCellStyle({d, 0})->GetColor(K::DefaultTextColor); };
    // The loop covers the pairs 1 and 9, 2 and 8, 3 and 7, 4 and 6. Digit 5 pairs with itself and
    // must differ from all of them.
    for (int d = 1; d <= 4; ++d) {
        EXPECT_EQ(digit(d), digit(10 - d)) << d;
        EXPECT_NE(digit(d), digit(5)) << d;
    }
    EXPECT_EQ(digit(5), Rgb(196, 163, 64));
}

TEST(BoardStyle, NineColourTableWithGenerationBackgrounds) {
    Creator creator;
    creator.Params->Values = {{"colored_numbers", 1}, {"colored_generations_back", 1}};
    const auto provider = creator.Make();
    EXPECT_EQ(provider->GetCellStyle({7, 0})->GetColor(K::DefaultTextColor), Rgb(196, 163, 64));
    // An odd generation's text colour wins over the digit's own: 7 loses its table colour in
    // generation 1.
    EXPECT_EQ(provider->GetCellStyle({7, 1})->GetColor(K::DefaultTextColor), Rgb(47, 137, 187));
    EXPECT_EQ(provider->GetCellStyle({7, 1})->GetColor(K::DefaultBackgroundColor), Rgb(244, 251, 255));
    // An even generation gets no background, and the asset has no entry for one, so the lookup
    // falls through to magenta.
    EXPECT_EQ(provider->GetCellStyle({7, 2})->GetColor(K::DefaultBackgroundColor), Magenta);
}

TEST(BoardStyle, PatternDigitIsReportedOncePerGenerationAndGetsTheBase) {
    // The recorder comes before Make, which reads the current crash reporter when it builds the
    // creator.
    const Fakes::ScopedRecordingCrashlytics crashes;
    Creator creator;
    creator.Params->Values = {{"colored_numbers", 1}};
    const auto provider = creator.Make();
    // Digit 0 is outside the table. Six lookups over two digit and generation pairs leave two
    // messages, so a repeated lookup does not report again.
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The pointers are compared: the fallback is the base style itself, not a decorator around
        // it.
        EXPECT_EQ(provider->GetCellStyle({0, 0}), creator.Base);
        EXPECT_EQ(provider->GetCellStyle({0, 1}), creator.Base);
    }
    const auto messages = crashes.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("Parameter is out of range"), std::string::npos);
    EXPECT_NE(messages[0].find("'Number'"), std::string::npos);
}

TEST(BoardStyle, NegativeGenerationIsReportedAndGetsTheBase) {
    const Fakes::ScopedRecordingCrashlytics crashes;
    Creator creator;
    const auto provider = creator.Make();
    // A negative generation is caught even with no parameters set, and the caller still gets a
    // usable style.
    EXPECT_EQ(provider->GetCellStyle({3, -1}), creator.Base);
    ASSERT_EQ(crashes.Messages().size(), 1u);
    EXPECT_NE(crashes.Messages()[0].find("Parameter is negative"), std::string::npos);
}

TEST(BoardStyle, CreatorChoosesTheBaseByStoreAndParameters) {
    {
        Creator creator;
        creator.Params->Values = {{"colored_generations_text", 0}};
        const auto provider = creator.Make();
        EXPECT_EQ(provider->Base(), creator.Base);
        // With text colouring off nothing is left to override, so even an odd generation gets the
        // base object itself.
        EXPECT_EQ(provider->GetCellStyle({1, 1}), creator.Base);
    }
    // Two ways lead to the darker base: the store enabled with the parameter at 0, and the store
    // disabled with the parameter at 1.
    for (const bool storeEnabled : {true, false}) {
        Creator creator;
        creator.ThemeStore->Enabled = storeEnabled;
        creator.Params->Values["force_darker_closed_font"] = storeEnabled ? 0 : 1;
        const auto provider = creator.Make();
        EXPECT_NE(dynamic_cast<StoreBoardStyleDecorator*>(provider->Base().get()), nullptr);
        // Generation 1 adds its text colour on top of the base, and the base's closed colour has
        // to show through that layer.
        EXPECT_EQ(provider->GetCellStyle({1, 1})->GetColor(K::ClosedTextColor), (Color{0, 0, 0, 0.2f}));
    }
    {
        Creator creator;
        // In the tutorial the theme store is not asked for a style, where the default setup above
        // asks it once.
        creator.Tutorial = true;
        creator.Make();
        EXPECT_EQ(creator.ThemeStore->Calls, 0);
    }
}

TEST(BoardStyle, UnconfiguredStoreLeavesTheStyleUnchanged) {
    UnconfiguredThemedStyleStore store;
    const std::shared_ptr<IBoardStyle> style = Asset();
    EXPECT_FALSE(store.IsStoreEnabled());
    // The same pointer comes back, so no wrapper is added.
    EXPECT_EQ(store.CreateThemedStyle(style), style);
}

// Style files.
struct LogCapture {
    // Declared before Previous, so the list exists by the time the constructor installs a sink
    // that writes to it.
    std::vector<std::string> Errors;
    Log::Sink Previous;
    // The sink holds this object's address, so a capture must stay where it was made until its
    // destructor puts the previous sink back. Messages below or beside the error level are
    // dropped, and while it is installed the previous sink gets nothing.
    LogCapture()
        : Previous(Log::SetSink([this](Log::LogType level, const std::string& text) {
              if (level == Log::LogType::Error) {
                  Errors.push_back(text);
              }
          })) {}
    ~LogCapture() { Log::SetSink(Previous); }
};

std::filesystem::path Assets() {
    return TALLYRUN_ASSETS;
}

TEST(BoardStyleFile, ShippedStyleHasEveryKeyAndNineNamedDigits) {
    const LogCapture log;
    const auto style = ScriptableBoardStyle::Load(Assets() / "settings/board_style.json", Assets() / "board");
    // Walks every named key of the enum, so a key added there without a colour in the shipped file
    // fails here under its own name.
    for (const auto& entry : EnumNames(BoardStyleColorKey{})) {
        EXPECT_NE(style->GetColor(entry.Value), Magenta) << entry.Name;
    }
    ASSERT_EQ(style->Numbers().size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        // Index i holds digit i + 1: the first sprite is num_1 and the ninth num_9.
        EXPECT_EQ(style->Numbers()[i]->name(), "num_" + std::to_string(i + 1));
        EXPECT_NE(style->Numbers()[i], Engine::Sprite::Placeholder());
    }
    EXPECT_FLOAT_EQ(style->ShakeAnimation()->Evaluate(0), 0);
    // The curve starts and ends at zero, so a finished shake leaves no offset behind.
    EXPECT_FLOAT_EQ(style->ShakeAnimation()->Evaluate(style->ShakeAnimation()->EndTime()), 0);
    EXPECT_TRUE(log.Errors.empty());
}

TEST(BoardStyleFile, BadFilesDrawMagentaAndLog) {
    const Tests::TempDirectory dir;
    {
        const LogCapture log;
        // One good colour stands among the bad entries, to show that an error in one entry does
        // not discard the others.
        const auto style = ScriptableBoardStyle::Load(
            dir.Write("partial.json",
                      R"({"colors": {"DefaultTextColor": "#102030", "GridColor": "#GGG", "NoSuchKey": "#fff"},
                          "numbers": ["num_1", "num_missing"]})"),
            Assets() / "board");
        EXPECT_EQ(style->GetColor(K::DefaultTextColor), Rgb(0x10, 0x20, 0x30));
        EXPECT_EQ(style->GetColor(K::GridColor), Magenta);
        EXPECT_EQ(style->GetColor(K::BordersColor), Magenta);
        ASSERT_EQ(style->Numbers().size(), 2u);
        EXPECT_NE(style->Numbers()[0], Engine::Sprite::Placeholder());
        // A sprite that cannot be found keeps its place in the list as a placeholder, so the
        // digits after it would not shift.
        EXPECT_EQ(style->Numbers()[1], Engine::Sprite::Placeholder());
        // One error each for the unreadable #GGG, the unknown key and the missing sprite.
        // BordersColor is merely absent, which gives magenta without an error.
        EXPECT_EQ(log.Errors.size(), 3u);
    }
    // The first file is cut off in the middle of its JSON and the second is only a path, never
    // written. Both must give a usable empty style and a single error.
    for (const auto& file : {dir.Write("broken.json", "{\"colors\": "), dir / "absent.json"}) {
        const LogCapture log;
        const auto style = ScriptableBoardStyle::Load(file, dir.Path());
        EXPECT_EQ(style->GetColor(K::DefaultBackgroundColor), Magenta);
        EXPECT_TRUE(style->Numbers().empty());
        EXPECT_EQ(log.Errors.size(), 1u) << file;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
