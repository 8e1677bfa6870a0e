/*
 * Checks how language files become tables of keys and texts, from a binary container and from
 * JSON, and what gets reported when that fails. The parser tests call TryParse directly and look
 * at the result or its error. Tests of whole file entries go through CreateData, which answers
 * with a bool and sends failures to analytics, so a recorder has to be in scope before it runs.
 * Many binary tests share one sample written out byte by byte, which they read whole, alter or cut
 * short.
 */
#include "fakes/RecordingAnalytics.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/files/LocalizationTextFileUtils.h"

#include <gtest/gtest.h>
#include <span>

namespace Corvane::Localization {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Spaces are dropped before digits are paired, so the grouping and the joins between string
// literals do not matter: "01 0" followed by "2" gives 01 02. A last digit without a partner is
// ignored, because the loop needs i + 1 inside the text.
Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::string digits;
    for (const char c : text) {
        if (c != ' ') {
            digits.push_back(c);
        }
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Numbers are stored low byte first. At offset 5, 13 00 00 00 is 19, where the description starts;
// 0B 00 is its length, 11; 1E 00 00 00 is 30 = 19 + 11, where the data starts with its marker
// byte. 0E 00 00 00 is 14, the number of bytes after the marker: an item count of 2, then each
// string as a two-byte length and its characters. So 01 00 61 is "a", and the closing 00 00 is an
// empty text.
const char* const SampleHex =
    "01 01 00 01 00 13 00 00 00 0B 00 1E 00 00 00 0E 00 00 00 01 01 01 D2 02 02 02 01 D0 02 D0 01 "
    "02 00 01 00 61 01 00 78 02 00 63 64 00 00";

// Has to stay in step with SampleHex. The empty second text covers a length of zero at the very
// end of the data.
LocalizationData Sample() {
    LocalizationData data;
    data.LocalizationList = {{"a", "x"}, {"cd", ""}};
    return data;
}

TEST(LanguageFileBinary, WritesTheDocumentedBytesAndReadsThemBack) {
    // Comparing with fixed bytes pins the format itself; a round trip alone would still pass if
    // writer and reader changed together.
    EXPECT_EQ(LocalizationDataSerializerFacade::Serialize(Sample()), Hex(SampleHex));

    // The two flags are not in the bytes. The caller passes them and they come back as IsArabic
    // and IsDefault; they differ here so that a swap would show.
    auto read =
        LocalizationTextFileUtils::TryParse(std::span<const std::uint8_t>(Hex(SampleHex)), true, false);
    ASSERT_TRUE(read) << read.Error().message;
    EXPECT_EQ(read->LocalizationDictionary.at("a"), "x");
    EXPECT_EQ(read->LocalizationDictionary.at("cd"), "");
    EXPECT_TRUE(read->IsArabic);
    EXPECT_FALSE(read->IsDefault);
}

// The longer description is 0D = 13 bytes, so the data starts at 20 hex = 32 = 19 + 13. The reader
// must use that description to step over the four bytes 02 00 7A 7A that follow the text "x".
TEST(LanguageFileBinary, SkipsAFieldItDoesNotKnow) {
    // Class 2 described with a third string field, which a later writer added.
    const Bytes bytes = Hex("01 01 00 01 00 13 00 00 00 0D 00 20 00 00 00 0C 00 00 00"
                            "01 01 01 D2 02  02 03 01 D0 02 D0 03 D0  01"
                            "01 00  01 00 61  01 00 78  02 00 7A 7A");
    auto read = LocalizationTextFileUtils::TryParse(std::span<const std::uint8_t>(bytes), false, false);
    ASSERT_TRUE(read) << read.Error().message;
    ASSERT_EQ(read->LocalizationList.size(), 1U);
    EXPECT_EQ(read->LocalizationDictionary.at("a"), "x");
}

struct BadContainer {
    const char* Name;
    std::size_t Offset;
    std::uint8_t Byte;
};

TEST(LanguageFileBinary, AWrongVersionOrMarkerIsReportedTwiceAndFails) {
    // Offset 0 is the version and offset 30 the marker in SampleHex; both offsets must follow if
    // that layout moves.
    for (const BadContainer& bad : {BadContainer{"version 2", 0, 2}, BadContainer{"marker 0", 30, 0}}) {
        SCOPED_TRACE(bad.Name);
        Fakes::ScopedRecordingAnalytics analytics;
        Bytes bytes = Hex(SampleHex);
        bytes[bad.Offset] = bad.Byte;
        // Building the string from a range keeps the zero bytes. A C string would end at the first
        // one, at offset 2.
        LocalizationTextTextFile file({Testing::Lang("en")}, "en",
                                      TextAsset::FromText("en", std::string(bytes.begin(), bytes.end())),
                                      false, true);
        EXPECT_FALSE(file.CreateData());
        const auto events = analytics->EventsNamed("game_handled_exception");
        // The serializer reports the exact cause first, then the file entry adds its general
        // message with the asset. ASSERT is needed because the lines below index both events.
        ASSERT_EQ(events.size(), 2U);
        EXPECT_EQ(events[0].Param("module"), "serializer");
        EXPECT_NE(events[0].Param("object").value_or("").find(bad.Offset == 0 ? "Required version"
                                                                              : "wrong marker"),
                  std::string::npos);
        EXPECT_EQ(events[1].Param("module"), "localization");
        EXPECT_EQ(events[1].Param("reason"), "parse_error");
        EXPECT_EQ(events[1].Param("source"), "LocalizationTextTextFile");
        EXPECT_EQ(events[1].Param("subject"), "en");
        EXPECT_EQ(events[1].Param("message"), "Can't deserialize bytes with vane serializer");
    }
}

TEST(LanguageFileBinary, NoTruncationOrOversizedCountReadsPastTheEnd) {
    const Bytes whole = Hex(SampleHex);
    // Each proper prefix of the 45 bytes must be refused, the empty one included. The full size is
    // left out because it parses.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // An exact copy so that the sanitizer sees a read one past the end.
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(LocalizationTextFileUtils::TryParse(std::span<const std::uint8_t>(part), false, false))
            << size;
    }
    // 31 is the item count, 33 the length of the first key and 36 the length of the first text. FF
    // FF in an unsigned two-byte number is 65535, while only 14 bytes follow the marker.
    for (const std::size_t offset : {31U, 33U, 36U}) {
        Bytes oversized = whole;
        oversized[offset] = 0xFF;
        oversized[offset + 1] = 0xFF;
        EXPECT_FALSE(
            LocalizationTextFileUtils::TryParse(std::span<const std::uint8_t>(oversized), false, false))
            << offset;
    }
}

// A well-formed container without items counts as a failure, whereas an empty list in JSON parses
// to an empty table.
TEST(LanguageFileBinary, NoItemsIsNoData) {
    const Bytes empty = LocalizationDataSerializerFacade::Serialize(LocalizationData{});
    auto read = LocalizationTextFileUtils::TryParse(std::span<const std::uint8_t>(empty), false, false);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error().message, "Can't deserialize bytes with vane serializer");
}

struct JsonCase {
    const char* Name;
    const char* Json;
    bool Parses;
    std::vector<std::pair<std::string, std::string>> Texts;
};

TEST(LanguageFileJson, ParsesOrFailsAsAWhole) {
    // Unknown members are skipped but must still be valid: the oversized number in V fails the
    // whole text although nothing uses V. A null text becomes an empty one, while a null key or a
    // null list is refused. A repeated key fails instead of letting one value win.
    const JsonCase cases[] = {
        {"two items",
         R"({"LocalizationList":[{"Key":"a","Value":"x"},{"Key":"b","Value":"y"}]})",
         true,
         {{"a", "x"}, {"b", "y"}}},
        {"empty list", R"({"LocalizationList":[]})", true, {}},
        {"no list", R"({"Other":1})", true, {}},
        {"null text reads as empty", R"({"LocalizationList":[{"Key":"a","Value":null}]})", true, {{"a", ""}}},
        {"unknown members ignored",
         R"({"LocalizationList":[{"Key":"a","Value":"x","Note":"n"}],"V":2})",
         true,
         {{"a", "x"}}},
        {"null list", R"({"LocalizationList":null})", false, {}},
        {"repeated key",
         R"({"LocalizationList":[{"Key":"a","Value":"x"},{"Key":"a","Value":"y"}]})",
         false,
         {}},
        {"null key", R"({"LocalizationList":[{"Key":null,"Value":"x"}]})", false, {}},
        {"not JSON", R"({"LocalizationList":[)", false, {}},
        {"empty text", "", false, {}},
        {"number too large for a double", R"({"V":3e4523})", false, {}},
    };
    for (const JsonCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto parsed = LocalizationTextFileUtils::TryParse(std::string_view(c.Json), false, true);
        // ASSERT stops the test on a wrong outcome, so the code below never reads a result that is
        // not there.
        ASSERT_EQ(static_cast<bool>(parsed), c.Parses);
        if (!parsed) {
            EXPECT_FALSE(parsed.Error().message.empty());
            continue;
        }
        EXPECT_TRUE(parsed->IsDefault);
        EXPECT_EQ(parsed->LocalizationDictionary.size(), c.Texts.size());
        for (const auto& [key, value] : c.Texts) {
            EXPECT_EQ(parsed->LocalizationDictionary.at(key), value);
        }
    }
}

TEST(LanguageFileJson, ARepeatedKeyIsReportedWithTheAssetAndTheError) {
    Fakes::ScopedRecordingAnalytics analytics;
    // The language code and the asset name differ on purpose, which shows that "subject" carries
    // the asset name.
    LocalizationTextFile file(
        "en",
        TextAsset::FromText("texts_en",
                            R"({"LocalizationList":[{"Key":"a","Value":"x"},{"Key":"a","Value":"y"}]})"),
        false, true);
    EXPECT_FALSE(file.CreateData());
    const auto events = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(events.size(), 1U);
    const std::vector<std::string> keys{"module", "version", "source", "reason", "subject", "message"};
    // Comparing whole vectors fixes the order of the parameters as well as their names.
    EXPECT_EQ(events[0].ParamKeys(), keys);
    EXPECT_EQ(events[0].Param("module"), "localization");
    EXPECT_EQ(events[0].Param("version"), "2.4.1");
    EXPECT_EQ(events[0].Param("source"), "LocalizationTextFile");
    EXPECT_EQ(events[0].Param("reason"), "parse_error");
    EXPECT_EQ(events[0].Param("subject"), "texts_en");
    EXPECT_EQ(events[0].Param("message"), "An item with the same key has already been added. Key: a");
    EXPECT_FALSE(events[0].WithConsentParams);
}

TEST(LanguageFileEntries, CodesFollowTheEntryKind) {
    // The codes come from one comma-separated string, and the first of them is the main code.
    LocalizationTextFile json("es,ca", TextAsset::FromText("es", "{}"), false, false);
    EXPECT_EQ(json.LanguageCode(), "es");
    EXPECT_EQ(json.LanguageCodes(), (std::vector<std::string>{"es", "ca"}));
    EXPECT_EQ(json.LanguageCodeFull(), "es,ca");

    // Here the codes are built from the language entries instead: "pt" with "br" gives "ptbr".
    LocalizationTextTextFile binary({Testing::Lang("pt", "br"), Testing::Lang("pt")}, "ptbr",
                                    TextAsset::FromText("pt", ""), false, false);
    EXPECT_EQ(binary.LanguageCodes(), (std::vector<std::string>{"ptbr", "pt"}));
    EXPECT_EQ(binary.LanguageCodeFull(), "ptbr,pt");
    // An empty string means no objection, even for an asset without any text. The calls below pass
    // no asset at all, yet the first three name another problem, so the asset is checked after
    // those.
    EXPECT_EQ(binary.Validate(), "");
    EXPECT_EQ(LocalizationTextTextFile({}, "x", nullptr, false, false).Validate(),
              "Languages list is null or empty");
    EXPECT_EQ(LocalizationTextTextFile({Testing::Lang("")}, "x", nullptr, false, false).Validate(),
              "Language [] is not valid: Code is null or empty");
    EXPECT_EQ(LocalizationTextTextFile({Testing::Lang("en")}, "", nullptr, false, false).Validate(),
              "Language code is empty");
    EXPECT_EQ(LocalizationTextTextFile({Testing::Lang("en")}, "en", nullptr, false, false).Validate(),
              "Binary or json file is null");
}

// Returns the same text each time, so only Calls can tell kept data from a new request.
class CountingProvider : public ITextFileProvider {
public:
    int Calls = 0;
    std::string GetTextFileString() override {
        ++Calls;
        return Testing::JsonOf({{"k", "v"}});
    }
};

TEST(LanguageFileEntries, ATextProviderFileAsksOnceUntilUnloaded) {
    auto provider = std::make_shared<CountingProvider>();
    // The description has no asset of its own: it lends the language codes and the default flag,
    // while the provider delivers the text.
    LocalizationTextTextFile description({Testing::Lang("en")}, "en", nullptr, false, true);
    SimpleLocalizationTextFile file(provider, description);
    EXPECT_TRUE(file.CreateData());
    EXPECT_TRUE(file.CreateData());
    EXPECT_EQ(provider->Calls, 1);
    // Unloading drops the parsed data, so the next CreateData has to ask the provider again.
    file.UnloadFiles();
    EXPECT_TRUE(file.CreateData());
    EXPECT_EQ(provider->Calls, 2);
    EXPECT_TRUE(file.IsDefault());
    EXPECT_EQ(file.LanguageCodes(), std::vector<std::string>{"en"});
}

} // namespace
} // namespace Corvane::Localization
