/*
 * Checks the bonus offers from stored data to results: the balance read from a package, the seeded
 * draw, the totals over held bonuses, and the saved state. BonusBalance feeds packages to a
 * BonusModificatorBalanceProvider and looks at the configuration it keeps and the errors it
 * reports. BonusManager builds managers over one balance, one catalog and one folder, so managers
 * in the same test share state through what is saved there. Loaded resources take effect through
 * the dispatcher, so Drain has to run before a result is read.
 */
#include "core/json/JsonForm.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/FakeResourceProvider.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/RecordingGameErrors.h"
#include "session/api/BonusModificator.h"
#include "session/bonus/BonusBalanceJson.h"
#include "session/bonus/BonusModificatorCatalogJson.h"
#include "session/bonus/ChooseBonusController.h"
#include "session/events/GameEvents.h"
#include "session/signals/SignalsToView.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/TempFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

// A root record whose marker is the definition's class id, to stand for a
// resource that holds the wrong record.
namespace BonusTests {
struct WrongRoot {
    std::uint8_t Type = 1;
    friend bool operator==(const WrongRoot&, const WrongRoot&) = default;
};
} // namespace BonusTests

template <> struct Corvane::Serialization::RecordTraits<BonusTests::WrongRoot> {
    static constexpr std::string_view Name = "BonusBalanceConfigDefinition";
    // The provider waits for marker 36, so this value is what it meets and names in the report of
    // TheWrongMarkerIsReportedAndKeepsTheBalance.
    static constexpr std::uint8_t ClassId = 37;
    static constexpr auto Fields = FieldList(Field(1, &BonusTests::WrongRoot::Type));
};
template <> struct Corvane::Serialization::ContainerTraits<BonusTests::WrongRoot> : Container<36> {};

namespace {

using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Gameplay;
using namespace Corvane::Tallyrun::Gameplay::ChooseBonus;
namespace Dispatcher = Corvane::Core::GamehostMainThreadDispatcher;
using Corvane::Serialization::GeneratedContainer;

// A file that cannot be opened gives an empty vector. The braces pick the range constructor,
// because stream iterators do not convert to bytes.
std::vector<std::uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<const BonusModificatorCatalog> Catalog() {
    std::ifstream in(TALLYRUN_BONUS_CATALOG, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto catalog = ReadBonusModificatorCatalog(text.str());
    EXPECT_TRUE(catalog) << catalog.Error().message;
    return std::make_shared<const BonusModificatorCatalog>(std::move(catalog).Value());
}

// Builds a package with a single resource, stored under the hash of its name. With
// "BalanceDefinition" the provider finds the resource and goes on to its marker; with another name
// it stops at the lookup.
std::vector<std::uint8_t> Package(std::string_view name, std::span<const std::uint8_t> resource) {
    Corvane::CVR::CvrPackageWriter writer(false);
    writer.AddCategory(Corvane::CVR::HashValue::Hash(""), 1);
    writer.AddResource(Corvane::CVR::HashValue::Hash(name), resource);
    return writer.Build();
}

// The variant may come from any of the variant enums, which share no type, so it is cast to the
// stored number. With rewarded set, the bonus counts as its improved variant: Score2x then acts as
// Score3x, while the stored variant stays the same.
BonusModificatorData Bonus(BonusModificatorType type, auto variant, bool permanent = false,
                           bool rewarded = false) {
    return MakeBonus(type, static_cast<std::int32_t>(variant), permanent, true, true, rewarded);
}

// A permanent bonus gets a prefix and the entries are split by one space, so a list of offers
// compares as one string, such as "PermanentPlus Hint".
std::string Names(const std::vector<BonusModificatorData>& bonuses) {
    std::string text;
    for (const auto& bonus : bonuses) {
        text += (text.empty() ? "" : " ") + std::string(bonus.IsPermanent ? "Permanent" : "") +
                GetSubEnumType(bonus);
    }
    return text;
}

class BonusBalance : public testing::Test {
protected:
    // The dispatcher's queue is shared between tests, so work still waiting is run here, while the
    // objects it may use exist.
    void TearDown() override { Dispatcher::Drain(); }

    // A resource that should load at the start has to be in Resources before this call. The
    // provider asks for it on construction, and Drain delivers the answer.
    std::shared_ptr<BonusModificatorBalanceProvider> Load(std::string configUrl = {}) {
        auto provider = std::make_shared<BonusModificatorBalanceProvider>(Resources, std::move(configUrl),
                                                                          Errors.Shared());
        Dispatcher::Drain();
        return provider;
    }

    Corvane::Fakes::ScopedRecordingGameErrors Errors;
    std::shared_ptr<Corvane::Fakes::FakeResourceProvider> Resources =
        std::make_shared<Corvane::Fakes::FakeResourceProvider>();
    std::vector<std::uint8_t> Shipped = ReadFile(TALLYRUN_BONUS_BALANCE_PACKAGE);
};

TEST_F(BonusBalance, TheShippedPackageLoads) {
    Resources->Resources["bonus_balance"] = Shipped;
    const auto provider = Load();
    ASSERT_EQ(Resources->Registered.size(), 1u);
    EXPECT_EQ(Resources->Registered[0].Id, "bonus_balance");
    EXPECT_EQ(Resources->Registered[0].ShippedPath, "bonus_balance/bonus_balance.cvr");
    EXPECT_FALSE(Resources->Registered[0].RemotePath);
    const auto config = provider->GetBonusBalanceConfig();
    ASSERT_TRUE(config);
    ASSERT_EQ(config->Data.size(), 32u);
    EXPECT_EQ(config->Data[0].Type, static_cast<std::uint8_t>(Balance::ScoreDouble));
    EXPECT_EQ(config->Data[0].Incompatible, Corvane::Serialization::Bytes{3});
    EXPECT_EQ(config->Data[31].Type, static_cast<std::uint8_t>(Balance::RemoveRowsPermanent));
    EXPECT_TRUE(config->Data[31].IsPermanent);
    EXPECT_TRUE(Errors->Reports().empty());
}

TEST_F(BonusBalance, ARemoteNameIsDownloadedBesideTheShippedOne) {
    const auto provider = Load("balance_v2");
    EXPECT_EQ(Resources->Registered[0].RemotePath, "bonus_balance/balance_v2.cvr");
}

TEST_F(BonusBalance, APackageWithoutTheResourceIsReportedAndKeepsTheBalance) {
    Resources->Resources["bonus_balance"] = Shipped;
    const auto provider = Load();
    const auto before = provider->GetBonusBalanceConfig();
    const std::vector<std::uint8_t> other{1, 2, 3};
    // Update hands a new package to the running provider. This one can be opened but lacks the
    // expected resource, so the configuration read earlier stays in use.
    Resources->Update("bonus_balance", Package("SomethingElse", other));
    Dispatcher::Drain();
    EXPECT_EQ(provider->GetBonusBalanceConfig(), before);
    const auto reports = Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "[GameDataError] Type: game_config, Mode: 1");
    EXPECT_EQ(reports[0].Reason, Corvane::Platform::ExceptionReason::no_data);
    EXPECT_EQ(reports[0].Object, "bonus_balance");
    EXPECT_EQ(reports[0].Message, "File does not contain resource");
}

TEST_F(BonusBalance, TheWrongMarkerIsReportedAndKeepsTheBalance) {
    Resources->Resources["bonus_balance"] = Shipped;
    const auto provider = Load();
    const auto before = provider->GetBonusBalanceConfig();
    // The resource name is right here, so the lookup passes and the failure comes from the
    // content: marker 37 where 36 is expected.
    const auto wrong = GeneratedContainer<BonusTests::WrongRoot>::SerializeContainer({});
    Resources->Update("bonus_balance", Package("BalanceDefinition", wrong));
    Dispatcher::Drain();
    EXPECT_EQ(provider->GetBonusBalanceConfig(), before);
    const auto reports = Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "BonusModificatorBalanceProvider");
    EXPECT_EQ(reports[0].Reason, Corvane::Platform::ExceptionReason::invalid_value);
    EXPECT_EQ(reports[0].Message,
              "BonusBalanceConfigGeneratedContainer. DeserializeContent. wrong marker. has: 37, wait: 36");
}

TEST_F(BonusBalance, AFailedLoadOrAnEmptyOneKeepsNothingWorse) {
    // A failed load leaves no configuration and makes no report. The provider still listens, so a
    // later update fills it in.
    Resources->FailLoads = true;
    const auto provider = Load();
    EXPECT_FALSE(provider->GetBonusBalanceConfig());
    EXPECT_TRUE(Errors->Reports().empty());
    Resources->FailLoads = false;
    Resources->Update("bonus_balance", Shipped);
    Dispatcher::Drain();
    EXPECT_TRUE(provider->GetBonusBalanceConfig());
}

TEST_F(BonusBalance, TheReadableSourceRejectsUnknownTypesNamingTheEntry) {
    const auto read = BonusBalanceConfigFromJson(R"({"Data": [{"Type": "HintExtra"}, {"Type": "Hint9"}]})");
    ASSERT_FALSE(read);
    // Entries are counted from 1 in the message, so index 1 in the array is entry 2.
    EXPECT_EQ(read.Error().message, "entry 2 of \"Data\": unknown type \"Hint9\"");
}

// The manager over a balance and a saved-state folder.
class BonusManager : public testing::Test {
protected:
    void TearDown() override { Dispatcher::Drain(); }

    // Each call gives a new manager with its own random source, so the same seed repeats the same
    // draw. Its held bonuses come from what Provider has saved, so a second call in a test acts as
    // a restart.
    std::shared_ptr<BonusModificatorManager> Manager(std::int32_t seed = 7) {
        return std::make_shared<BonusModificatorManager>(BonusModificatorManager::Services{
            Provider, TheCatalog, Balance, std::make_shared<Corvane::Base::Random>(seed), Errors.Shared()});
    }
    // Writes the state as the manager stores it, serialized bytes under DataKey, so a test can
    // plant content that the manager must reject on loading.
    void Save(const BonusModificatorSaveData& data) {
        Provider->SetValue<std::vector<std::uint8_t>>(
            BonusModificatorManager::DataKey,
            GeneratedContainer<BonusModificatorSaveData>::SerializeContainer(data));
    }
    std::shared_ptr<BonusModificatorBalanceProvider> LoadBalance() {
        Resources->Resources["bonus_balance"] = ReadFile(TALLYRUN_BONUS_BALANCE_PACKAGE);
        auto provider = std::make_shared<BonusModificatorBalanceProvider>(Resources, "", Errors.Shared());
        Dispatcher::Drain();
        return provider;
    }

    Corvane::Tests::TempDirectory Dir;
    Corvane::Fakes::ScopedRecordingGameErrors Errors;
    std::shared_ptr<Corvane::Fakes::FakeFolderDataProvider> Provider =
        std::make_shared<Corvane::Fakes::FakeFolderDataProvider>(Dir.Path());
    std::shared_ptr<const BonusModificatorCatalog> TheCatalog = Catalog();
    std::shared_ptr<Corvane::Fakes::FakeResourceProvider> Resources =
        std::make_shared<Corvane::Fakes::FakeResourceProvider>();
    // Comes last because LoadBalance uses Resources and Errors, which have to be initialized by
    // then.
    std::shared_ptr<BonusModificatorBalanceProvider> Balance = LoadBalance();
};

TEST_F(BonusManager, ASeededDrawGivesTheListedOffers) {
    // The shipped balance at stage 1 on a six-row board; pinned so a change
    // of the draw order shows.
    EXPECT_EQ(Names(Manager(7)->GenerateBonusModificator(3, 1, 6)), "Coins9x Plus Remove6");
    EXPECT_EQ(Names(Manager(8)->GenerateBonusModificator(3, 1, 6)), "PermanentPlus Hint PermanentRemove1");
    // Stage 0 weights: no permanent bonus and no triple score can come.
    for (std::int32_t seed = 0; seed < 50; ++seed) {
        for (const auto& offer : Manager(seed)->GenerateBonusModificator(3, 0, 6)) {
            EXPECT_FALSE(offer.IsPermanent) << seed;
            EXPECT_NE(GetSubEnumType(offer), "Score3x") << seed;
        }
    }
}

TEST_F(BonusManager, OffersNeverRepeatAnEntryOrJoinAnIncompatibleOne) {
    const auto is = [](const BonusModificatorData& offer, BonusModificatorType type, std::int32_t variant,
                       bool permanent) {
        return TypeOf(offer) == type && offer.SubType == variant && offer.IsPermanent == permanent;
    };
    for (std::int32_t seed = 0; seed < 100; ++seed) {
        const auto offers = Manager(seed)->GenerateBonusModificator(3, 3, 8);
        ASSERT_EQ(offers.size(), 3u) << seed;
        for (std::size_t i = 0; i < offers.size(); ++i) {
            // Compares each pair once by starting at i + 1. The incompatibility is listed on one
            // side, but the draw may bring either offer first, so the pair is tested both ways
            // round.
            for (std::size_t j = i + 1; j < offers.size(); ++j) {
                EXPECT_FALSE(offers[i] == offers[j]) << seed;
                // ScoreDouble lists ScoreTriple as incompatible.
                const auto doubleAndTriple = [&](const auto& a, const auto& b) {
                    return is(a, BonusModificatorType::Score, 0, false) &&
                           is(b, BonusModificatorType::Score, 1, false);
                };
                EXPECT_FALSE(doubleAndTriple(offers[i], offers[j]) || doubleAndTriple(offers[j], offers[i]))
                    << seed;
            }
        }
    }
}

TEST_F(BonusManager, TheDigitsRuleOffersNoRemovalWhenHeldDigitsPairUp) {
    auto manager = Manager();
    manager->AddBonusModificator({Bonus(BonusModificatorType::RemoveNumbers, RemoveNumbers::Remove19),
                                  Bonus(BonusModificatorType::RemoveNumbers, RemoveNumbers::Remove37),
                                  Bonus(BonusModificatorType::RemoveNumbers, RemoveNumbers::Remove2)});
    // Remove19 brings the digits 1 and 9, Remove37 the digits 3 and 7, and Remove2 the digit 2;
    // the result is their union.
    EXPECT_EQ(manager->GetResultBonusRemoveNumbers(), (std::set<std::uint8_t>{1, 2, 3, 7, 9}));
    for (std::int32_t seed = 0; seed < 100; ++seed) {
        // These managers know of the held digits through the saved state alone, so the check also
        // relies on AddBonusModificator saving them.
        auto drawing = Manager(seed);
        for (const auto& offer : drawing->GenerateBonusModificator(3, 2, 8)) {
            EXPECT_NE(TypeOf(offer), BonusModificatorType::RemoveNumbers)
                << seed << " " << GetSubEnumType(offer);
        }
    }
}

TEST_F(BonusManager, TheMultiplierIsTheProductOfTheActualVariants) {
    auto manager = Manager();
    manager->AddBonusModificator({Bonus(BonusModificatorType::Score, Score::Score2x),
                                  Bonus(BonusModificatorType::Score, Score::Score2x, true),
                                  Bonus(BonusModificatorType::Score, Score::Score2x, false, true)});
    // The third bonus is rewarded and so counts as Score3x: 2 x 2 x 3 = 12, where the stored
    // variants would give 8. Being permanent does not change the factor.
    EXPECT_EQ(manager->GetResultBonusScoreMultiplier(), 12);
}

TEST_F(BonusManager, TheMultiplierOfAHundredStagesIsCappedInsteadOfWrapping) {
    auto manager = Manager();
    manager->AddBonusModificator(
        std::vector(100, Bonus(BonusModificatorType::Score, Score::Score3x, true, true)));
    // A hundred factors of 3 overflow even 64 bits, so the cap has to apply while the product
    // grows and not to the finished value.
    EXPECT_EQ(manager->GetResultBonusScoreMultiplier(), 10'000'000);
}

TEST_F(BonusManager, RowsAreListedFromTheBottomAndNeverTheTopRow) {
    auto manager = Manager();
    manager->AddBonusModificator({Bonus(BonusModificatorType::Field, Rows::Remove1Row),
                                  Bonus(BonusModificatorType::Field, Rows::Remove2Row)});
    // The two bonuses add up to 1 + 2 = 3 rows, and on five rows the lowest are 4, 3 and 2.
    EXPECT_EQ(manager->GetResultBonusRemoveRows(5), (std::vector<std::int32_t>{4, 3, 2}));
    manager->ClearBonusModificator();
    manager->AddBonusModificator({Bonus(BonusModificatorType::Field, Rows::Remove2Row)});
    // Two rows are due, but row 0 is kept, so a two-row board gives up row 1 alone.
    EXPECT_EQ(manager->GetResultBonusRemoveRows(2), std::vector<std::int32_t>{1});
    manager->SetBonusTypeGranted(BonusModificatorType::Field);
    // Once the field type is marked as granted, it no longer yields rows.
    EXPECT_TRUE(manager->GetResultBonusRemoveRows(5).empty());
}

TEST_F(BonusManager, TheSavedStateRoundTrips) {
    {
        // The first manager lives in this scope, so the second one has nothing but the saved data
        // to start from.
        auto manager = Manager();
        manager->AddBonusModificator({Bonus(BonusModificatorType::Coins, ChooseBonus::Coins::Coins6x, true),
                                      Bonus(BonusModificatorType::ExtraPlus, ExtraPlus::Plus2, false, true)});
        manager->SetBonusTypeGranted(BonusModificatorType::Coins);
        manager->SetIsStageGranted(true);
        manager->SetCurrentBonuses({Bonus(BonusModificatorType::Score, Score::Score2x),
                                    Bonus(BonusModificatorType::ExtraHint, ExtraHint::Hint3),
                                    Bonus(BonusModificatorType::Field, Rows::Remove1Row)});
        manager->SetCurrentBonusesState({3, 0, 5});
    }
    EXPECT_TRUE(std::filesystem::exists(Dir / "save/BonusModificatorData"));
    auto loaded = Manager();
    const auto held = loaded->GetBonusModificatorList(false);
    ASSERT_EQ(held.size(), 2u);
    EXPECT_TRUE(held[0].IsGranted);
    EXPECT_TRUE(held[1].IsRewarded);
    EXPECT_EQ(Names(held), "PermanentCoins6x Plus2");
    EXPECT_TRUE(loaded->IsStageGranted());
    EXPECT_EQ(Names(loaded->CurrentBonuses()), "Score2x Hint3 Remove1Row");
    EXPECT_EQ(loaded->CurrentBonusesState(), (Corvane::Serialization::Bytes{3, 0, 5}));
    EXPECT_TRUE(Errors->Reports().empty());
    loaded->DeleteSaveData();
    EXPECT_FALSE(std::filesystem::exists(Dir / "save/BonusModificatorData"));
    EXPECT_FALSE(loaded->IsDataExist());
    // With nothing held the product is 1, the neutral factor, and not 0.
    EXPECT_EQ(loaded->GetResultBonusScoreMultiplier(), 1);
}

// Held sits beside a good Coins3x in the save. HeldAfter is 1 when Held is dropped and 2 when it
// is kept, and OfferKept tells whether the three offered cards survive.
struct BadSaveCase {
    const char* Name;
    BonusModificatorData Held;
    Corvane::Serialization::Bytes CardStates;
    std::size_t HeldAfter;
    bool OfferKept;
};

class BadSavedBonus : public BonusManager, public testing::WithParamInterface<BadSaveCase> {};

TEST_P(BadSavedBonus, LoadsWithoutTheBadPartAndReportsIt) {
    BonusModificatorSaveData saved;
    saved.SaveData = {Bonus(BonusModificatorType::Coins, ChooseBonus::Coins::Coins3x), GetParam().Held};
    saved.CurrentBonuses = {Bonus(BonusModificatorType::Score, Score::Score2x),
                            Bonus(BonusModificatorType::Coins, ChooseBonus::Coins::Coins3x),
                            Bonus(BonusModificatorType::ExtraHint, ExtraHint::Hint)};
    saved.CurrentBonusesState = GetParam().CardStates;
    Save(saved);
    auto manager = Manager();
    EXPECT_EQ(manager->GetBonusModificatorList(false).size(), GetParam().HeldAfter);
    EXPECT_EQ(manager->CurrentBonuses().size(), GetParam().OfferKept ? 3u : 0u);
    // What survives is Coins3x at 30 coins each, so one gives 30 and two give 60. This checks that
    // a dropped entry adds nothing to the sum.
    EXPECT_EQ(manager->GetResultBonusCoins(), 30 * static_cast<std::int32_t>(GetParam().HeldAfter));
    EXPECT_FALSE(Errors->Reports().empty());
    EXPECT_NO_THROW((void)manager->GetResultBonusScoreMultiplier());
}

// The first three cases spoil a held bonus: it is dropped and the offer stays. The last two spoil
// the card states: both held bonuses stay and the whole offer goes. An empty state list is
// accepted, while 2 states for 3 cards, or a state of 7 where 6 is the highest, are not.
INSTANTIATE_TEST_SUITE_P(
    Saves, BadSavedBonus,
    testing::Values(
        BadSaveCase{
            "SubType99", MakeBonus(BonusModificatorType::Coins, 99, false, false, false), {}, 1, true},
        BadSaveCase{"SavedType9",
                    MakeBonus(static_cast<BonusModificatorType>(9), 0, false, false, false),
                    {},
                    1,
                    true},
        BadSaveCase{"EnhancedPastTheLastVariant",
                    MakeBonus(BonusModificatorType::Coins, 3, false, true, true, true),
                    {},
                    1,
                    true},
        BadSaveCase{"CardStateAbove6",
                    Bonus(BonusModificatorType::Coins, ChooseBonus::Coins::Coins3x),
                    {0, 7, 0},
                    2,
                    false},
        BadSaveCase{"TwoCardStates",
                    Bonus(BonusModificatorType::Coins, ChooseBonus::Coins::Coins3x),
                    {0, 0},
                    2,
                    false}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(BonusManager, AnUnreadableSaveGivesAFreshStateAndAReport) {
    // Three bytes that are not a container make the whole save unreadable, so nothing of it is
    // used, unlike the cases above where the good part is kept.
    Provider->SetValue<std::vector<std::uint8_t>>(BonusModificatorManager::DataKey, {1, 2, 3});
    auto manager = Manager();
    EXPECT_TRUE(manager->GetBonusModificatorList(false).empty());
    EXPECT_EQ(Errors->Reports().size(), 1u);
}

TEST(BonusModificator, AnUnknownKindHasNoVariantName) {
    const auto bonus = MakeBonus(static_cast<BonusModificatorType>(9), 2, false, false, false);
    try {
        (void)GetSubEnumType(bonus);
        FAIL();
    } catch (const Corvane::Base::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "subType");
        EXPECT_STREQ(error.what(), "Cannot parse 2 into the corresponding sub-enum for 9.");
    }
    // The improved variant is not simply the next number: RemoveNumbers 3 becomes 11, while Score
    // 0 becomes 1. ActualSubType picks it when the last two arguments are both true; with the
    // first of them false, the rewarded bonus keeps 0.
    EXPECT_EQ(RewardedSubType(MakeBonus(BonusModificatorType::RemoveNumbers, 3, false, true, true)), 11);
    EXPECT_EQ(ActualSubType(MakeBonus(BonusModificatorType::Score, 0, false, true, true, true)), 1);
    EXPECT_EQ(ActualSubType(MakeBonus(BonusModificatorType::Score, 0, false, true, false, true)), 0);
}

} // namespace
