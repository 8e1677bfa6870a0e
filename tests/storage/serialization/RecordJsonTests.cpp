/*
 * Records are turned into JSON documents and back, with member names taken from the FieldNames
 * specialisations below. The tests compare whole dumped texts, which works because ordered_json
 * keeps members in the order they were added. They cover the written form, the round trip, missing
 * and unknown members, and the exact message for each refused document. That message starts with
 * the path to the wrong value, such as Groups.1[0].Name.
 */
#include "TestRecords.h"
#include "storage/serialization/RecordJson.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Serialization {

template <> struct FieldNames<TR::Item> { static constexpr std::array Names = {"Name"}; };
// The names stand in the order in which the members are written, so moving one here changes the
// expected text.
template <> struct FieldNames<TR::AllKinds> {
    static constexpr std::array Names = {"Flag",  "Byte",  "Short",  "UShort",  "Int",   "UInt",
                                         "Long",  "ULong", "Real",   "Text",    "Shade", "Inner",
                                         "Flags", "Reals", "Shades", "Switches"};
};
template <> struct FieldNames<TR::Catalog> {
    static constexpr std::array Names = {"Number", "Ints", "Counts", "Grid", "Groups", "Blob", "Tail"};
};
template <> struct FieldNames<TR::BaseRecord> { static constexpr std::array Names = {"A", "B"}; };
// Only the record's own members are named; A and B come from the names of BaseRecord.
template <> struct FieldNames<TR::DerivedRecord> { static constexpr std::array Names = {"C", "D"}; };
template <> struct FieldNames<TR::TreeNode> { static constexpr std::array Names = {"Name", "Children"}; };
// The element type and the size are spelled out because std::array cannot deduce them from an
// empty list.
template <> struct FieldNames<TR::Mark> { static constexpr std::array<const char*, 0> Names = {}; };
template <> struct FieldNames<TR::Marks> { static constexpr std::array Names = {"Items"}; };
template <> struct FieldNames<TR::MarkHolder> {
    static constexpr std::array Names = {"Rows", "Shelves", "Keyed", "Pointers", "Single"};
};

namespace {

using nlohmann::ordered_json;

// Most integers lie outside the range of the next smaller or the signed type, so a wrong width or
// sign shows in the text: 200 does not fit a signed byte, nor 60000 a signed 16-bit number. The
// reals 0.5 and 1.5 are exact in binary and print without rounding.
TR::AllKinds FilledKinds() {
    TR::AllKinds record;
    record.Flag = true;
    record.Byte = 200;
    record.Short = -300;
    record.UShort = 60000;
    record.Int = -70000;
    record.UInt = 4000000000u;
    record.Long = -5000000000;
    record.ULong = std::numeric_limits<std::uint64_t>::max();
    record.Real = 0.5f;
    record.Text = "t";
    record.Shade = TR::Colour::Green;
    record.Inner = {"p"};
    record.Flags = {true, false};
    record.Reals = {1.5f};
    record.Shades = {TR::Colour::Red, TR::Colour::Green};
    record.Switches = {{"on", true}};
    return record;
}

// The null child comes first, so a reader that dropped it would move "b" to index 0.
TR::TreeNode SmallTree() {
    TR::TreeNode root{"r", {}};
    root.Children.push_back(nullptr);
    root.Children.push_back(std::make_shared<TR::TreeNode>(TR::TreeNode{"b", {}}));
    return root;
}

// The document read back into its record and written again.
template <class T> std::string RoundTrip(const std::string& text) {
    // Comparing texts instead of records needs no equality operator on T, but a value lost in the
    // same way by both directions goes unnoticed; the tests of fixed texts cover that.
    return ToJson(FromJson<T>(ordered_json::parse(text))).dump();
}

TEST(RecordJson, WritesMembersByNameOwnFieldsBeforeTheBase) {
    struct Case {
        const char* Name;
        ordered_json Written;
        std::string Expected;
    };
    TR::DerivedRecord derived;
    derived.A = 1;
    derived.B = 2;
    derived.C = 3;
    derived.D = 4;
    const std::vector<Case> cases{
        {"every kind of member", ToJson(FilledKinds()),
         R"({"Flag":true,"Byte":200,"Short":-300,"UShort":60000,"Int":-70000,"UInt":4000000000,)"
         R"("Long":-5000000000,"ULong":18446744073709551615,"Real":0.5,"Text":"t","Shade":2,)"
         R"("Inner":{"Name":"p"},"Flags":[true,false],"Reals":[1.5],"Shades":[1,2],"Switches":{"on":true}})"},
        {"collections, numeric keys as texts", ToJson(TR::SampleCatalog()),
         R"({"Number":3,"Ints":[1,2,3],"Counts":{"x":1,"y":2},"Grid":[["a","b"],[],["c"]],)"
         R"("Groups":{"4":[{"Name":"p"},{"Name":"q"}],"5":[]},"Blob":[1,2,3],"Tail":"end"})"},
        {"a derived record", ToJson(derived), R"({"C":3,"D":4,"A":1,"B":2})"},
        {"a null record pointer", ToJson(SmallTree()),
         R"({"Name":"r","Children":[null,{"Name":"b","Children":[]}]})"},
        {"records without fields", ToJson(TR::MarkHolder{}),
         R"({"Rows":[],"Shelves":[],"Keyed":{},"Pointers":[],"Single":{}})"},
    };
    // The case name goes into the failure text, and a mismatch does not stop the remaining cases.
    for (const Case& c : cases) {
        EXPECT_EQ(c.Written.dump(), c.Expected) << c.Name;
    }
    // Starts as a filled array, so anything left from before the call would show in the dump.
    ordered_json into = ordered_json::array({1, 2});
    ToJson(derived, into);
    EXPECT_EQ(into.dump(), R"({"C":3,"D":4,"A":1,"B":2})") << "the document is replaced";
}

TEST(RecordJson, ReadsBackWhatItWrites) {
    const std::string kinds = ToJson(FilledKinds()).dump();
    EXPECT_EQ(RoundTrip<TR::AllKinds>(kinds), kinds);
    const std::string catalog = ToJson(TR::SampleCatalog()).dump();
    EXPECT_EQ(RoundTrip<TR::Catalog>(catalog), catalog);
    const std::string tree = ToJson(SmallTree()).dump();
    EXPECT_EQ(RoundTrip<TR::TreeNode>(tree), tree);
    // The equal texts above do not show what the record holds, so the null and the real child are
    // checked on the record itself.
    const auto read = FromJson<TR::TreeNode>(ordered_json::parse(tree));
    ASSERT_EQ(read.Children.size(), 2u);
    EXPECT_EQ(read.Children[0], nullptr);
    ASSERT_NE(read.Children[1], nullptr);
    EXPECT_EQ(read.Children[1]->Name, "b");
    // The base members come first here, the reverse of the written order: members are found by
    // name, not by position.
    const auto derived = FromJson<TR::DerivedRecord>(ordered_json::parse(R"({"A":1,"B":2,"C":3,"D":4})"));
    EXPECT_EQ(std::vector<int>({derived.A, derived.B, derived.C, derived.D}), std::vector<int>({1, 2, 3, 4}));
}

TEST(RecordJson, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // The document names two members of the record; the others must hold what a new record holds.
    const auto read = FromJson<TR::AllKinds>(ordered_json::parse(R"({"Int": 5, "Unknown": [1], "Real": 2})"));
    EXPECT_EQ(read.Int, 5);
    EXPECT_EQ(read.Real, 2.0f) << "a whole number is a number";
    EXPECT_EQ(read.Text, "");
    EXPECT_EQ(read.Shade, TR::Colour::Red);
    EXPECT_TRUE(read.Flags.empty());
}

// A document FromJson<T> refuses and the message it gives.
struct Refused {
    const char* Document;
    std::string Message;
};

// Catches only JsonShapeError, so an exception of another type, a syntax error in the document
// included, escapes and fails the test. A document that is read after all is recorded as a
// failure, and the loop goes on.
template <class T> void ExpectRefused(const std::vector<Refused>& cases) {
    for (const Refused& c : cases) {
        try {
            (void)FromJson<T>(ordered_json::parse(c.Document));
            ADD_FAILURE() << c.Document << " was read";
        } catch (const JsonShapeError& e) {
            EXPECT_EQ(e.what(), c.Message) << c.Document;
        }
    }
}

TEST(RecordJson, AWrongDocumentSaysWhereAndWhatWasWanted) {
    const std::string int64Range = "-9223372036854775808 to 9223372036854775807";
    // The range cases sit one step outside the limit: 256 and -1 for a byte, 32768 and -32769 for
    // a short. A list element adds its index to the path and a dictionary entry its key.
    const std::vector<Refused> kinds{
        {R"([])", "the document: expected an object"},
        {R"({"Flag": 1})", "Flag: expected true or false"},
        {R"({"Byte": 256})", "Byte: expected a whole number from 0 to 255"},
        {R"({"Byte": -1})", "Byte: expected a whole number from 0 to 255"},
        {R"({"Short": -32769})", "Short: expected a whole number from -32768 to 32767"},
        {R"({"Short": 32768})", "Short: expected a whole number from -32768 to 32767"},
        {R"({"UInt": 4294967296})", "UInt: expected a whole number from 0 to 4294967295"},
        {R"({"Int": 1.5})", "Int: expected a whole number from -2147483648 to 2147483647"},
        {R"({"Long": 9223372036854775808})", "Long: expected a whole number from " + int64Range},
        {R"({"ULong": -1})", "ULong: expected a whole number from 0 to 18446744073709551615"},
        {R"({"Real": "x"})", "Real: expected a number"},
        {R"({"Text": 3})", "Text: expected a text"},
        {R"({"Shade": 256})", "Shade: expected a whole number from 0 to 255"},
        {R"({"Inner": []})", "Inner: expected an object"},
        {R"({"Inner": {"Name": null}})", "Inner.Name: expected a text"},
        {R"({"Flags": {}})", "Flags: expected a list"},
        {R"({"Reals": [1, "x"]})", "Reals[1]: expected a number"},
        {R"({"Switches": []})", "Switches: expected an object"},
        {R"({"Switches": {"a": 0}})", "Switches.a: expected true or false"},
    };
    ExpectRefused<TR::AllKinds>(kinds);
    // A key is first read as a whole number and then checked against the key type. 4294967296
    // passes the first step and fails on the range, while the twenty nines exceed even 64 bits and
    // count as no number at all. Keys are compared as numbers, so "1" and "01" are the same key
    // twice.
    const std::vector<Refused> keys{
        {R"({"Groups": {"x": []}})", "Groups.x: expected keys that are whole numbers"},
        {R"({"Groups": {"1x": []}})", "Groups.1x: expected keys that are whole numbers"},
        {R"({"Groups": {"": []}})", "Groups.: expected keys that are whole numbers"},
        {R"({"Groups": {"99999999999999999999": []}})",
         "Groups.99999999999999999999: expected keys that are whole numbers"},
        {R"({"Groups": {"-1": []}})", "Groups.-1: expected a whole number from 0 to 4294967295"},
        {R"({"Groups": {"4294967296": []}})",
         "Groups.4294967296: expected a whole number from 0 to 4294967295"},
        {R"({"Groups": {"1": [], "01": []}})", "Groups.01: expected each key once"},
        {R"({"Groups": {"1": [{"Name": 2}]}})", "Groups.1[0].Name: expected a text"},
    };
    ExpectRefused<TR::Catalog>(keys);
    // Keyed has signed 32-bit keys: one below the minimum is refused, yet -5 is accepted, where
    // Groups refuses -1.
    ExpectRefused<TR::MarkHolder>(
        {{R"({"Keyed": {"-2147483649": {}}})",
          "Keyed.-2147483649: expected a whole number from -2147483648 to 2147483647"}});
    EXPECT_TRUE(
        FromJson<TR::MarkHolder>(ordered_json::parse(R"({"Keyed": {"-5": {}}})")).Keyed.ContainsKey(-5));
}

} // namespace

} // namespace Corvane::Serialization
