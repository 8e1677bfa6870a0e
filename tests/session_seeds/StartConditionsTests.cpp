/*
 * Checks the manager that loads weighted start patterns and draws one for a default game, along
 * with the naming rules for its packages. The configured name selects a remote package beside the
 * built-in one; a served package is parsed when the dispatcher is drained, and GetPatternInfo then
 * draws from the parsed patterns. A package that fails its checks is reported and leaves the
 * manager without patterns. The later tests cover the shipped package, stage records and the name
 * helpers without a manager.
 */
#include "SeedsTestSupport.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeResourceProvider.h"
#include "fakes/FakeSeedsParams.h"
#include "fakes/RecordingGameErrors.h"
#include "session/seeds/ResourceNames.h"
#include "session/seeds/StartConditionsManager.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace SeedsTests {
namespace {

using namespace Corvane::Tallyrun::Gameplay;
namespace Dispatcher = Corvane::Core::GamehostMainThreadDispatcher;
namespace Fakes = Corvane::Fakes;

// Builds the package text from name, weight and pattern. The JSON library turns a braced list of
// pairs that start with a string into an object, so each entry becomes one object in the array.
std::string PatternsJson(std::initializer_list<std::tuple<const char*, float, std::string>> patterns) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [name, weight, pattern] : patterns) {
        list.push_back({{"Name", name}, {"Weight", weight}, {"Pattern", pattern}});
    }
    return nlohmann::json{{"Patterns", list}}.dump();
}

class StartConditions : public testing::Test {
protected:
    // Both switches must be on for patterns to be registered and drawn; tests turn one off to see
    // the effect.
    void SetUp() override {
        Extended->SeededGenerator = true;
        Seeds->VscEnabled = true;
    }
    // Updates still in the queue run after the manager is gone, while the fakes are alive.
    void TearDown() override {
        Manager.reset();
        Dispatcher::Drain();
    }
    // The random source may be left null, and patterns are still drawn. Tests that depend on the
    // draws pass a seeded one.
    StartConditionsManager& Make(std::shared_ptr<Corvane::Tallyrun::Utils::RandomExtended> random = nullptr) {
        Manager = std::make_unique<StartConditionsManager>(StartConditionsManager::Services{
            Resources, Config, Extended, Seeds, std::move(random), Errors.Shared()});
        return *Manager;
    }
    // Serves a package as a download of `path` would, and lets the update run.
    void Serve(const std::string& dataJson, const std::string& path = "start_conditions/abc.cvr") {
        // The name must be in place before the update, since the manager derives ConfigName from
        // it: "start_conditions/abc.cvr" gives "abc".
        Resources->Names[StartConditionsManager::ResourceId] = path;
        Resources->Update(StartConditionsManager::ResourceId, Package("data", dataJson));
        Dispatcher::Drain();
    }

    std::shared_ptr<Fakes::FakeResourceProvider> Resources = std::make_shared<Fakes::FakeResourceProvider>();
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<Fakes::FakeExtendedParams> Extended = std::make_shared<Fakes::FakeExtendedParams>();
    std::shared_ptr<Fakes::FakeSeedsParams> Seeds = std::make_shared<Fakes::FakeSeedsParams>();
    std::unique_ptr<StartConditionsManager> Manager;
    Fakes::ScopedRecordingGameErrors Errors;
};

TEST(StartConditionsPattern, ZeroIsAPlayableCellAndEverythingElseAHole) {
    EXPECT_EQ(StartConditionsPatternParser::Parse("0011"), (BitArray{true, true, false, false}));
    EXPECT_EQ(StartConditionsPatternParser::Parse(""), BitArray{});
    // The parser itself accepts other symbols and makes them holes. Refusing them is left to the
    // check at loading.
    EXPECT_EQ(StartConditionsPatternParser::Parse("0x"), (BitArray{true, false}));
}

TEST_F(StartConditions, AnEmptyNameRegistersTheBuiltInPackageAndTheSameNameAgainNothing) {
    Make();
    ASSERT_EQ(Resources->Registered.size(), 1u);
    EXPECT_EQ(Resources->Registered[0].Id, "start_conditions");
    EXPECT_EQ(Resources->Registered[0].RemotePath, std::nullopt);
    EXPECT_EQ(Resources->Registered[0].ShippedPath, "start_conditions/default.cvr");
    // An empty name means the same as no name, so loading the configuration again registers
    // nothing new.
    Seeds->VscConfig = "";
    Config->Load();
    EXPECT_EQ(Resources->Registered.size(), 1u);
    Seeds->VscConfig = "abc";
    // The first load registers the new name and the second finds it unchanged, which leaves two
    // registrations in total.
    Config->Load();
    Config->Load();
    ASSERT_EQ(Resources->Registered.size(), 2u);
    EXPECT_EQ(Resources->Registered[1].RemotePath, "start_conditions/abc.cvr");
}

TEST_F(StartConditions, NothingIsRegisteredWhilePatternsAreOff) {
    Extended->SeededGenerator = false;
    // The switch is checked both at construction and when the configuration loads, so neither step
    // registers a package.
    Make();
    Config->Load();
    EXPECT_TRUE(Resources->Registered.empty());
}

TEST_F(StartConditions, AnUnsafeNameIsRefusedAndTheBuiltInPackageStays) {
    // Covers a parent folder, a subfolder, a dot, a space and a name of 65 characters, one over
    // the limit of 64.
    for (const char* name :
         {"../x", "a/b", "a.b", "x y", "an_overly_long_name_of_sixty_five_characters_0123456789abcdefghij"}) {
        Seeds->VscConfig = name;
        Make();
        // The list is shared by the five managers made in this loop, so its last entry is the
        // latest registration.
        ASSERT_FALSE(Resources->Registered.empty()) << name;
        EXPECT_EQ(Resources->Registered.back().RemotePath, std::nullopt) << name;
    }
    for (const auto& descriptor : Resources->Registered) {
        EXPECT_EQ(descriptor.ShippedPath.rfind("start_conditions/", 0), 0u);
    }
    const auto reports = Errors->Reports();
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(reports[0].Source, "[GameDataError] Type: api_params, Mode: 1");
    EXPECT_EQ(reports[0].Reason, Corvane::Platform::ExceptionReason::invalid_value);
    EXPECT_EQ(reports[0].Object, "vsc_config");
}

TEST_F(StartConditions, ALoadedPackageGivesADrawnPatternNamedAfterIt) {
    auto& manager = Make(std::make_shared<Corvane::Tallyrun::Utils::RandomExtended>(1));
    // Before a package arrives the answer is an empty pattern, not an error.
    EXPECT_EQ(manager.GetPatternInfo(GameType::Default), StagePattern{});
    Serve(PatternsJson({{"holes", 2.0f, "0110"}}));
    EXPECT_EQ(manager.ConfigName(), "abc");
    const auto info = manager.GetPatternInfo(GameType::Default);
    // Zeros are playable, so "0110" opens the first and last cells. With one pattern in the
    // package the draw has a single outcome.
    EXPECT_EQ(info.Pattern, (BitArray{true, false, false, true}));
    EXPECT_EQ(info.PatternString, "0110");
    EXPECT_EQ(info.Source, "abc");
    EXPECT_EQ(info.Name, "holes");
    EXPECT_EQ(info.Weight, 2.0f);
}

TEST_F(StartConditions, OnlyADefaultGameWithBothSwitchesOnGetsAPattern) {
    auto& manager = Make();
    Serve(PatternsJson({{"p", 1.0f, "01"}}));
    EXPECT_EQ(manager.GetPatternInfo(GameType::Daily), StagePattern{});
    EXPECT_EQ(manager.GetPatternInfo(GameType::TeamRace), StagePattern{});
    EXPECT_NE(manager.GetPatternInfo(GameType::Default), StagePattern{});
    // The switches are read at each request: turning one off stops the loaded patterns at once,
    // without a new package.
    Seeds->VscEnabled = false;
    EXPECT_EQ(manager.GetPatternInfo(GameType::Default), StagePattern{});
    Seeds->VscEnabled = true;
    Extended->SeededGenerator = false;
    EXPECT_EQ(manager.GetPatternInfo(GameType::Default), StagePattern{});
}

TEST_F(StartConditions, PatternsAreDrawnByWeight) {
    auto& manager = Make(std::make_shared<Corvane::Tallyrun::Utils::RandomExtended>(2024));
    Serve(PatternsJson({{"light", 1.0f, "0"}, {"heavy", 3.0f, "01"}}));
    int heavy = 0;
    for (int i = 0; i < 10000; ++i) {
        heavy += manager.GetPatternInfo(GameType::Default).Name == "heavy";
    }
    // The weights 1 and 3 add up to 4, so "heavy" should win 3 of 4 draws. Over 10000 draws the
    // standard deviation is about 0.004, well inside the tolerance, and the fixed seed makes the
    // result repeatable.
    EXPECT_NEAR(heavy / 10000.0, 0.75, 0.02);

    // With a total weight of zero there is nothing to divide the draws by, and the first pattern
    // is taken.
    Serve(PatternsJson({{"first", 0.0f, "0"}, {"second", 0.0f, "01"}}));
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(manager.GetPatternInfo(GameType::Default).Name, "first");
    }
}

TEST_F(StartConditions, ABadPackageIsReportedAndRemovesThePatterns) {
    struct Case {
        const char* Name;
        std::string Json;
        const char* Message;
    };
    const Case cases[] = {
        {"invalid symbol", PatternsJson({{"p", 1.0f, "0120"}}), "Pattern contains invalid symbol '2'"},
        {"empty name", PatternsJson({{"", 1.0f, "01"}}), "Pattern has an empty name"},
        {"negative weight", PatternsJson({{"p", -1.0f, "01"}}), "Pattern has a negative weight"},
        {"empty pattern", PatternsJson({{"p", 1.0f, ""}}), "Pattern is empty"},
        {"too long", PatternsJson({{"p", 1.0f, std::string(257, '0')}}), "Pattern is longer than 256 cells"},
        {"not json", "{", "Data is not a JSON object"},
    };
    auto& manager = Make();
    for (const auto& c : cases) {
        // A good package comes before each bad one, so the empty answer afterwards shows that the
        // old patterns were removed and were not merely absent.
        Serve(PatternsJson({{"good", 1.0f, "0"}}));
        ASSERT_NE(manager.GetPatternInfo(GameType::Default), StagePattern{}) << c.Name;
        // Counted after the good package, so the one added report belongs to the bad one.
        const auto before = Errors->Reports().size();
        Serve(c.Json);
        EXPECT_EQ(manager.GetPatternInfo(GameType::Default), StagePattern{}) << c.Name;
        const auto reports = Errors->Reports();
        ASSERT_EQ(reports.size(), before + 1) << c.Name;
        EXPECT_EQ(reports.back().Source, "StartConditionsManager") << c.Name;
        EXPECT_EQ(reports.back().Object, "data") << c.Name;
        EXPECT_EQ(reports.back().Message, c.Message) << c.Name;
    }
    // 256 cells are still a pattern.
    Serve(PatternsJson({{"p", 1.0f, std::string(256, '0')}}));
    EXPECT_EQ(manager.GetPatternInfo(GameType::Default).PatternString.size(), 256u);
}

TEST_F(StartConditions, APackageWithoutDataIsReported) {
    auto& manager = Make();
    // Updates directly, because the Serve helper files its text under "data" and could not leave
    // that resource out.
    Resources->Update(StartConditionsManager::ResourceId, Package("other", std::string_view("{}")));
    Dispatcher::Drain();
    EXPECT_EQ(manager.LoadedData(), std::nullopt);
    const auto reports = Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Message, "File does not contain resource");
    // The validator refuses such a download.
    EXPECT_FALSE(Resources->Registered[0].Validator(Package("other", std::string_view("{}"))));
    // The validator works on the raw package before it is taken over and accepts one whose
    // patterns parse.
    EXPECT_TRUE(Resources->Registered[0].Validator(Package("data", PatternsJson({{"p", 1.0f, "0"}}))));
}

TEST_F(StartConditions, ThePackageWithoutPatternsHasNone) {
    auto& manager = Make();
    // An object without "Patterns" is a valid package: the data counts as loaded, there are just
    // no patterns to draw and nothing to report.
    Serve("{}");
    ASSERT_TRUE(manager.LoadedData());
    EXPECT_EQ(manager.GetPatternInfo(GameType::Default), StagePattern{});
    EXPECT_TRUE(Errors->Reports().empty());
}

TEST(StartConditionsBuiltIn, TheShippedPackageParses) {
    std::ifstream in(std::string(TALLYRUN_BUILD_ASSETS) + "/start_conditions/default.cvr", std::ios::binary);
    // Stops here if the file cannot be opened, so a missing asset is not mistaken for a parse
    // error.
    ASSERT_TRUE(in);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    Fakes::ScopedRecordingGameErrors errors;
    const auto data = StartConditionsManager::Parse(bytes, *errors.Shared());
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->Patterns);
    EXPECT_FALSE(data->Patterns->empty());
}

TEST(StartConditionsBuiltIn, AStageRecordGivesItsPattern) {
    Corvane::Tallyrun::Data::StageProfileData stage;
    stage.PatternString = "10";
    stage.PatternName = "n";
    stage.PatternSource = "s";
    stage.PatternWeight = 0.5f;
    // The stored text reads back as the package's pattern did: "0" playable.
    EXPECT_EQ(StagePattern::FromRecord(stage), (StagePattern{BitArray{false, true}, "10", "n", "s", 0.5f}));
    // A record without a pattern text gives no pattern at all, which differs from a pattern with
    // zero cells.
    EXPECT_EQ(StagePattern::FromRecord({}).Pattern, std::nullopt);
}

} // namespace
} // namespace SeedsTests

namespace SeedsTests {
namespace {

namespace Names = Corvane::Tallyrun::Generators::ResourceNames;

TEST(ResourceNames, OnlyPlainShortNamesAreSafe) {
    for (const char* name : {"abc", "A-b_9", "x"}) {
        EXPECT_TRUE(Names::IsSafeName(name)) << name;
    }
    // 64 characters is the longest accepted length; the check at the end refuses 65.
    EXPECT_TRUE(Names::IsSafeName(std::string(64, 'a')));
    // The last name is a single accented letter in UTF-8, two bytes outside ASCII. Letters,
    // digits, dash and underscore appear among the accepted names above.
    for (const char* name : {"", "..", "../x", "a/b", "a\\b", "a.b", "a b", "\xc3\xa9"}) {
        EXPECT_FALSE(Names::IsSafeName(name)) << name;
    }
    EXPECT_FALSE(Names::IsSafeName(std::string(65, 'a')));
}

TEST(ResourceNames, ALoadedPackageIsNamedWithoutItsFolderAndExtension) {
    // The name is what lies between the slash and the four characters of the extension.
    EXPECT_EQ(Names::NameAfterFolder("start_conditions/abc.cvr"), "abc");
    EXPECT_EQ(Names::NameAfterFolder("start_conditions/default.cvr"), "default");
    // Too short to hold a name: kept as it is rather than read outside it.
    EXPECT_EQ(Names::NameAfterFolder("x/ab"), "x/ab");
    EXPECT_EQ(Names::NameAfterFolder("ab"), "ab");
    EXPECT_EQ(Names::NameAfterFolder(""), "");
}

} // namespace
} // namespace SeedsTests
