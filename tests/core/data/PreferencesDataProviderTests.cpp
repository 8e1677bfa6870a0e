/*
 * Tests typed preferences on top of a text store: what text a value is stored as, how it is read
 * back, and when the caller's default is returned. One suite runs against both provider kinds
 * through a factory, and looks into the shared store directly to see the raw text. A second suite
 * covers stored texts that do not convert, checking the default, the log and the failure's
 * message. The last test covers the constructor's refusal of missing parts.
 */
#include "base/Exceptions.h"
#include "core/data/LogCapture.h"
#include "core/data/OverflowException.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/data/TestFiles.h"
#include "core/json/JsonException.h"
#include "core/json/JsonForm.h"
#include "core/json/LibraryJsonProvider.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace Corvane::DataManagement;
using namespace Corvane::Tests;

namespace {

enum class Level { Low, Medium, High };
// The order of the pairs matters: the library reads a text that matches none of them as the first
// pair, here Low.
NLOHMANN_JSON_SERIALIZE_ENUM(Level, {{Level::Low, "low"}, {Level::Medium, "medium"}, {Level::High, "high"}})

struct Profile {
    std::string Name;
    int Score = 0;
    std::vector<int> Stages;
    // Lets the tests compare whole profiles, so a member lost on the way to JSON and back shows
    // up.
    bool operator==(const Profile&) const = default;
    // The members stand in alphabetical order, so the JSON text expected below is the same whether
    // keys are sorted or kept as declared.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Profile, Name, Score, Stages)
};

using Factory = std::unique_ptr<PreferencesDataProvider> (*)(std::shared_ptr<PreferencesStore>);

// Make is a plain function pointer, so the lambdas given for it cannot capture anything; what they
// need arrives through the store argument.
struct ProviderKind {
    const char* Name;
    Factory Make;
};

// Member order matters. The store needs the directory's path and the provider needs the store, and
// destruction runs the other way, so a store that saves pending changes at its end does so before
// the directory object goes.
class PreferencesProviders : public testing::TestWithParam<ProviderKind> {
protected:
    TempDirectory _dir;
    std::shared_ptr<PreferencesStore> _store = std::make_shared<PreferencesStore>(_dir / "prefs.json");
    std::unique_ptr<PreferencesDataProvider> _provider = GetParam().Make(_store);
};

TEST_P(PreferencesProviders, AbsentOrEmptyEntriesGiveTheCallersDefault) {
    EXPECT_EQ(_provider->GetValue<int>("never", -1), -1);
    // The largest 64-bit value has no exact double, so a default passed through a floating-point
    // type would come back changed.
    EXPECT_EQ(_provider->GetValue<std::int64_t>("never", std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(_provider->GetValue("never", "fallback"), "fallback");
    EXPECT_EQ(_provider->GetValue("never", Profile{"default", 3, {}}), (Profile{"default", 3, {}}));

    // An empty text counts as an entry for HasKey() but as absent for GetValue(), so even a string
    // read returns the default instead of "".
    _provider->SetValue<std::string>("blank", "");
    EXPECT_TRUE(_provider->HasKey<std::string>("blank"));
    EXPECT_EQ(_provider->GetValue("blank", "fallback"), "fallback");
    EXPECT_EQ(_provider->GetValue<int>("blank", 7), 7);
}

TEST_P(PreferencesProviders, SimpleValuesAreStoredAsInvariantText) {
    _provider->SetValue("flag", true);
    _provider->SetValue("off", false);
    _provider->SetValue("count", -42);
    // 2^64 - 1 lies beyond the signed 64-bit range, so writing or reading it through a signed type
    // would fail here.
    _provider->SetValue("big", std::numeric_limits<std::uint64_t>::max());
    _provider->SetValue("ratio", 2.5);
    _provider->SetValue("letter", 'x');
    _provider->SetValue("name", "Ada");
    EXPECT_EQ(_store->GetString("flag"), "True");
    EXPECT_EQ(_store->GetString("off"), "False");
    EXPECT_EQ(_store->GetString("count"), "-42");
    EXPECT_EQ(_store->GetString("big"), "18446744073709551615");
    EXPECT_EQ(_store->GetString("ratio"), "2.5");
    EXPECT_EQ(_store->GetString("letter"), "x");
    EXPECT_EQ(_store->GetString("name"), "Ada");

    // Each default below differs from the stored value, so a read that silently fell back would be
    // noticed.
    EXPECT_TRUE(_provider->GetValue("flag", false));
    EXPECT_FALSE(_provider->GetValue("off", true));
    EXPECT_EQ(_provider->GetValue("count", 0), -42);
    EXPECT_EQ(_provider->GetValue<std::uint64_t>("big", 0), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(_provider->GetValue("ratio", 0.0), 2.5);
    EXPECT_EQ(_provider->GetValue("letter", ' '), 'x');
}

TEST_P(PreferencesProviders, OtherValuesGoThroughTheJsonProvider) {
    _provider->SetValue("level", Level::High);
    // The quotes belong to the stored text, since the enum is saved as a JSON string; a plain
    // string such as "Ada" above is stored without them.
    EXPECT_EQ(_store->GetString("level"), "\"high\"");
    EXPECT_EQ(_provider->GetValue("level", Level::Low), Level::High);

    const Profile profile{"Ada", 120, {1, 2, 3}};
    _provider->SetValue("profile", profile);
    EXPECT_EQ(_store->GetString("profile"), R"({"Name":"Ada","Score":120,"Stages":[1,2,3]})");
    EXPECT_EQ(_provider->GetValue("profile", Profile{}), profile);

    // Members missing from older texts keep their defaults; unknown ones are ignored.
    _store->SetString("old", R"({"Name":"Bo","Extra":true})");
    EXPECT_EQ(_provider->GetValue("old", Profile{}), (Profile{"Bo", 0, {}}));

    // GetValue() hides the damage behind the default, while ReadValue() tells the caller that the
    // entry was there but could not be read.
    _store->SetString("broken", "{not json");
    EXPECT_EQ(_provider->GetValue("broken", Profile{"d", 1, {}}), (Profile{"d", 1, {}}));
    EXPECT_EQ(_provider->ReadValue<Profile>("broken").Error().reason, EntryReadFailure::Unreadable);
}

// The two functions hide the type being read, so that rows for different types fit in one table.
struct ConversionCase {
    const char* Name;
    const char* Stored;
    // Reads the stored text as some type: with GetValue, true when it gave
    // the default; with ReadValue, why it read nothing.
    std::function<bool(const IDataProvider&)> GivesDefault;
    std::function<Corvane::Base::Failure<EntryReadFailure>(const IDataProvider&)> Failure;
    const char* Message;
};

// Builds a row for reading as T. Both lambdas use the entry name "key", which must match the name
// the test stores under. Error() is taken without a check because the rows are meant to fail.
template <typename T>
ConversionCase Conversion(const char* name, const char* stored, T fallback, const char* message) {
    return {name, stored,
            [fallback](const IDataProvider& p) { return p.GetValue<T>("key", fallback) == fallback; },
            [](const IDataProvider& p) { return p.ReadValue<T>("key").Error(); }, message};
}

class PreferencesConversionErrors : public testing::TestWithParam<ConversionCase> {};

// A stored text that does not convert to the type asked for is unreadable:
// it is logged once, with the conversion's message, and the default stands.
TEST_P(PreferencesConversionErrors, GiveTheDefaultAndAreLoggedOnce) {
    TempDirectory dir;
    auto store = std::make_shared<PreferencesStore>(dir / "prefs.json");
    const PreferencesDataProvider provider(std::make_shared<Corvane::Json::LibraryJsonProvider>(), store);
    store->SetString("key", GetParam().Stored);
    // The capture starts after the store is filled, and its count is checked before the second
    // read, so it measures the GetValue() call alone.
    LogCapture log;
    EXPECT_TRUE(GetParam().GivesDefault(provider));
    EXPECT_EQ(log.Count(Corvane::Log::ConsoleLevel::Error), 1u);
    const auto failure = GetParam().Failure(provider);
    EXPECT_EQ(failure.reason, EntryReadFailure::Unreadable);
    EXPECT_EQ(failure.message, GetParam().Message);
}

// The defaults are chosen so that a wrapped number could not pass for them: 300 cut to a byte
// would be 44, not 7, and 2147483648, one above the largest Int32, would turn negative instead of
// giving 3. A "-1" read as unsigned is reported as out of range, not as badly formed.
INSTANTIATE_TEST_SUITE_P(
    Texts, PreferencesConversionErrors,
    testing::Values(Conversion<std::uint8_t>("ByteOverflow", "300", 7,
                                             "Value was either too large or too small for an unsigned byte."),
                    Conversion<bool>("DigitAsBool", "1", false,
                                     "String '1' was not recognized as a valid Boolean."),
                    Conversion<int>("WordAsInt", "ten", 5, "Input string was not in a correct format."),
                    Conversion<unsigned>("NegativeAsUnsigned", "-1", 4u,
                                         "Value was either too large or too small for a UInt32."),
                    Conversion<int>("IntOverflow", "2147483648", 3,
                                    "Value was either too large or too small for an Int32."),
                    Conversion<char>("TwoLetters", "ab", ' ', "String must be exactly one character long.")),
    CaseName());

// The store is shared, so clearing it through one provider also removes entries written by others,
// including those put into the store directly. A caller cannot use DeleteAll() to drop just its
// own entries.
TEST_P(PreferencesProviders, DeleteAllClearsEveryUserOfTheStore) {
    const PreferencesDataProvider other(std::make_shared<Corvane::Json::LibraryJsonProvider>(), _store);
    _provider->SetValue("mine", 1);
    EXPECT_EQ(other.GetValue("mine", 0), 1); // visible at once to another instance
    _store->SetString("direct", "written by someone else");
    _provider->Delete<int>("mine");
    EXPECT_FALSE(_provider->HasKey<int>("mine"));
    // Written again after the single delete, so that DeleteAll() has an entry of this provider to
    // remove.
    _provider->SetValue("mine", 2);
    _provider->DeleteAll();
    EXPECT_FALSE(_store->HasKey("mine"));
    EXPECT_FALSE(_store->HasKey("direct"));
}

TEST_P(PreferencesProviders, ForceSaveWritesTheStoreNow) {
    _provider->SetValue("coins", 10);
    // Setting a value changes memory only; the file appears with the save.
    EXPECT_FALSE(std::filesystem::exists(_dir / "prefs.json"));
    _provider->ForceSave();
    // A fresh store on the same path reads the disk, whereas asking _store would succeed even
    // without a save.
    EXPECT_EQ(PreferencesStore(_dir / "prefs.json").GetString("coins"), "10");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PreferencesProviders,
    testing::Values(
        ProviderKind{"Preferences",
                     [](std::shared_ptr<PreferencesStore> store) {
                         return std::make_unique<PreferencesDataProvider>(
                             std::make_shared<Corvane::Json::LibraryJsonProvider>(), store);
                     }},
        ProviderKind{"DebugPrefs",
                     [](std::shared_ptr<PreferencesStore> store) -> std::unique_ptr<PreferencesDataProvider> {
                         // The lambda spells out its return type because it must match Factory
                         // exactly to convert to the function pointer; otherwise it would return a
                         // pointer to the derived type.
                         return std::make_unique<DebugPrefsDataProvider>(
                             std::make_shared<Corvane::Json::LibraryJsonProvider>(), store);
                     }}),
    CaseName());

// Each attempt passes one valid part and one null, so the parameter named by the exception can
// only be the missing one. FAIL() is reached if the constructor accepts the null.
TEST(PreferencesDataProvider, MissingPartsAreRefused) {
    TempDirectory dir;
    auto store = std::make_shared<PreferencesStore>(dir / "prefs.json");
    auto json = std::make_shared<Corvane::Json::LibraryJsonProvider>();
    try {
        PreferencesDataProvider provider(nullptr, store);
        FAIL();
    } catch (const Corvane::Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "jsonProvider");
    }
    try {
        PreferencesDataProvider provider(json, nullptr);
        FAIL();
    } catch (const Corvane::Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "preferences");
    }
}

} // namespace
