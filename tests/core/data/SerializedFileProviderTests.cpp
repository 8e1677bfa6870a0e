/*
 * Tests the plain and the gzip file provider, which keep one serialized value per key in a file of
 * their folder. A parameterised suite runs the shared behaviour on both through a
 * FolderDataProvider pointer, and separate tests cover where they differ and the serializer and
 * compressor beneath them. Failures take different forms: the caller's default, a log line, an
 * empty optional or an exception, and the tests fix which one belongs to which cause. A LogCapture
 * is created just before the calls it should count, so earlier steps stay out of the count.
 */
#include "base/Exceptions.h"
#include "core/data/BinaryFileDataProvider.h"
#include "core/data/BinarySerializer.h"
#include "core/data/CompressedBinaryFileDataProvider.h"
#include "core/data/GZipCompressDataProvider.h"
#include "core/data/GZipUtils.h"
#include "core/data/IOException.h"
#include "core/data/InvalidDataException.h"
#include "core/data/LogCapture.h"
#include "core/data/TestFiles.h"
#include "core/json/JsonForm.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

using namespace Corvane::DataManagement;
using namespace Corvane::Tests;
using Corvane::Log::ConsoleLevel;

namespace {

// The macro generates both JSON conversions and fills a member absent from the input from a
// default-constructed Record, so the type must stay default constructible. A new member has to be
// added to the macro's list as well, or it would not be saved.
struct Record {
    std::string Name;
    std::vector<double> Values;
    bool operator==(const Record&) const = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Record, Name, Values)
};

// A record whose writer fails, as a value the object serializer refuses.
struct Unwritable {
    int Value = 0;
};
// Asking a JSON string for an int throws the JSON library's own type error, so the failure arises
// inside the conversion.
void to_json(nlohmann::json&, const Unwritable&) {
    (void)nlohmann::json("not a number").get<int>();
}
[[maybe_unused]] void from_json(const nlohmann::json&, Unwritable&) {}

// Searching backwards from position 0 can match at the very start and nowhere else, so the rest of
// the text is not scanned. An empty prefix matches any text.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Make returns the base type, which keeps the shared tests to the interface that both providers
// have.
struct ProviderKind {
    const char* Name;
    std::unique_ptr<FolderDataProvider> (*Make)(const std::filesystem::path& folder);
};

class SerializedFileProviders : public testing::TestWithParam<ProviderKind> {
protected:
    // The body runs after the members are initialised, so the provider already exists here. The
    // compressed provider does not create its folder, so this line does; for the plain one the
    // folder is already there, which create_directory accepts.
    SerializedFileProviders() { std::filesystem::create_directory(_dir / "store"); }
    // Must stay declared before _provider: members are initialised in declaration order, and Make
    // needs the folder's path. Destruction runs the other way, so the provider goes before the
    // folder.
    TempDirectory _dir;
    std::unique_ptr<FolderDataProvider> _provider = GetParam().Make(_dir / "store");
};

TEST_P(SerializedFileProviders, ValuesRoundTripThroughOneFilePerKey) {
    const Record record{"Ada", {1.5, -2}};
    _provider->SetValue("record", record);
    _provider->SetValue("count", 42);
    _provider->SetValue("name", "text");
    _provider->SetValue("bytes", Bytes{0, 1, 255});
    // The second argument sets the type to read and is also the fallback. It differs from the
    // saved value in these four reads, so a silent fallback could not pass for a successful one.
    EXPECT_EQ(_provider->GetValue("record", Record{}), record);
    EXPECT_EQ(_provider->GetValue("count", 0), 42);
    EXPECT_EQ(_provider->GetValue("name", ""), "text");
    EXPECT_EQ(_provider->GetValue("bytes", Bytes{}), (Bytes{0, 1, 255}));
    EXPECT_TRUE(std::filesystem::is_regular_file(_dir / "store" / "record")); // key unchanged, no extension

    // A shorter value replaces the whole file: it holds what a fresh write holds.
    _provider->SetValue("record", Record{"B", {}});
    EXPECT_EQ(_provider->GetValue("record", Record{}), (Record{"B", {}}));
    _provider->SetValueByFullPath(_dir / "fresh", Record{"B", {}});
    // Raw bytes are compared because a leftover tail of the longer record might go unnoticed when
    // the value alone is read back.
    EXPECT_EQ(ReadFileBytes(_dir / "store" / "record"), ReadFileBytes(_dir / "fresh"));

    EXPECT_TRUE(_provider->HasKey<Record>("record"));
    _provider->Delete<Record>("record");
    EXPECT_FALSE(_provider->HasKey<Record>("record"));
    // The fallback is not an empty Record, so the result is clearly the caller's default.
    EXPECT_EQ(_provider->GetValueByFullPath(_dir / "store" / "record", Record{"default", {}}),
              (Record{"default", {}}));
    _provider->Delete<Record>("record"); // a second delete does nothing
}

TEST_P(SerializedFileProviders, FullPathsWorkOutsideTheFolder) {
    _provider->SetValueByFullPath(_dir / "elsewhere", Record{"x", {3}});
    EXPECT_EQ(_provider->GetValueByFullPath(_dir / "elsewhere", Record{}), (Record{"x", {3}}));
    LogCapture log;
    // A missing file read by full path gives the default without a log line, for both providers.
    EXPECT_EQ(_provider->GetValueByFullPath(_dir / "missing", 5), 5);
    EXPECT_TRUE(log.Lines.empty());
}

TEST_P(SerializedFileProviders, DeleteAllLeavesSubfolders) {
    _provider->SetValue("a", 1);
    _provider->SetValue("b", 2);
    std::filesystem::create_directory(_dir / "store" / "sub");
    WriteFileBytes(_dir / "store" / "sub" / "kept", ToBytes("x"));
    // Files directly in the folder go, while a subfolder stays together with its contents.
    _provider->DeleteAll();
    EXPECT_FALSE(_provider->HasKey("a"));
    EXPECT_FALSE(_provider->HasKey("b"));
    EXPECT_EQ(ReadFileBytes(_dir / "store" / "sub" / "kept"), ToBytes("x"));
}

TEST_P(SerializedFileProviders, NotASerializedValueGivesTheDefaultAndOneErrorLog) {
    // Valid gzip for the compressed provider, so that the serialized form is what is damaged.
    const Bytes junk = ToBytes("\xff\xff not a serialized value");
    // This matches the Name given in the instantiation further down, so renaming that case means
    // changing this text too.
    const bool compressed = std::string(GetParam().Name) == "Compressed";
    WriteFileBytes(_dir / "store" / "junk", compressed ? GZipUtils::Compress(junk) : junk);
    LogCapture log;
    EXPECT_EQ(_provider->GetValue("junk", Record{"default", {}}), (Record{"default", {}}));
    // Fatal because the next line reads the last log line, which must exist.
    ASSERT_EQ(log.Count(ConsoleLevel::Error), 1u);
    EXPECT_TRUE(StartsWith(log.Lines.back().second, "Failed to deserialize. Reason: "));
}

TEST_P(SerializedFileProviders, AValueThatCannotBeSerializedIsLoggedAndLeavesTheFile) {
    _provider->SetValue("record", Record{"old", {1}});
    // Taken before the failing write, to show that serialization fails before the stored file is
    // touched.
    const Bytes before = ReadFileBytes(_dir / "store" / "record");
    LogCapture log;
    _provider->SetValue("record", Unwritable{});
    // This key has no file yet, so the failed write must not leave one behind, not even an empty
    // one.
    _provider->SetValue("never", Unwritable{});
    ASSERT_EQ(log.Count(ConsoleLevel::Error), 2u);
    EXPECT_TRUE(StartsWith(log.Lines.front().second, "Failed to serialize. Reason: "));
    EXPECT_EQ(ReadFileBytes(_dir / "store" / "record"), before);
    EXPECT_FALSE(_provider->HasKey<Unwritable>("never"));
}

TEST_P(SerializedFileProviders, AValueOfAnotherTypeIsAnInvalidCast) {
    _provider->SetValue("text", "not a record");
    // The file holds a well-formed value of the wrong type, and that throws. Junk bytes, by
    // contrast, give the default and a log line.
    EXPECT_THROW(_provider->GetValue("text", Record{}), Corvane::Base::InvalidCastException);
}

// A number read where an integer was saved: it is taken when the integer
// type holds it exactly, refused like a value of another type otherwise
// (converting it would be undefined).
TEST_P(SerializedFileProviders, ANumberIsReadAsAnIntegerOnlyWhenItFitsExactly) {
    // The argument keeps its static type, so save(3.0) stores a floating-point number and not the
    // integer 3.
    const auto save = [this](const auto& value) { _provider->SetValue("number", value); };
    struct Case {
        const char* Name;
        // These lambdas capture save by reference, which a plain function pointer could not hold.
        // They are valid only inside this test body.
        std::function<void()> Save;
        std::optional<std::int32_t> Read; // nullopt: an invalid cast
    };
    // Keeping just the low 32 bits would turn 4294967296 into 0, -2147483649 into 2147483647 and
    // the largest unsigned value into -1, all plausible results, so these cases must throw. The
    // floats 2147483647.0 and 2147483648.0 lie on either side of the upper bound. The lower bound
    // is written as -2147483647 - 1 because 2147483648 does not fit an int.
    const std::vector<Case> cases{
        {"integral float", [&] { save(3.0); }, 3},
        {"largest as float", [&] { save(2147483647.0); }, 2147483647},
        {"smallest as float", [&] { save(-2147483648.0); }, -2147483647 - 1},
        {"float with a fraction", [&] { save(1.5); }, std::nullopt},
        {"float above the range", [&] { save(2147483648.0); }, std::nullopt},
        {"float far below the range", [&] { save(-1e12); }, std::nullopt},
        {"huge float", [&] { save(3.4e38); }, std::nullopt},
        {"64-bit integer above the range", [&] { save(std::int64_t{4294967296}); }, std::nullopt},
        {"64-bit integer below the range", [&] { save(std::int64_t{-2147483649}); }, std::nullopt},
        {"largest unsigned", [&] { save(std::numeric_limits<std::uint64_t>::max()); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Save();
        if (c.Read) {
            // No expected value in the table is 0, so the default cannot be mistaken for a
            // successful read.
            EXPECT_EQ(_provider->GetValue("number", std::int32_t{0}), *c.Read);
        } else {
            EXPECT_THROW(_provider->GetValue("number", std::int32_t{0}), Corvane::Base::InvalidCastException);
        }
    }
    // The same for an unsigned type: a negative number never wraps.
    save(-1);
    // Wrapping would turn -1 into 4294967295.
    EXPECT_THROW(_provider->GetValue("number", std::uint32_t{0}), Corvane::Base::InvalidCastException);
}

TEST_P(SerializedFileProviders, WriteIntoAMissingSubfolderRaises) {
    // A key with slashes is a path below the folder, and its missing parents are not created. The
    // failed write raises, whereas a value that cannot be serialized is logged.
    EXPECT_THROW(_provider->SetValue("no/such/folder", 1), IOException);
}

TEST_P(SerializedFileProviders, KeysLeadingOutsideTheFolderTouchNothingThere) {
    // The file lies next to the store folder, and the three keys lead to it by a parent step, by a
    // parent step behind a subfolder name, and by an absolute path.
    const std::filesystem::path victim = _dir / "victim";
    WriteFileBytes(victim, ToBytes("kept"));
    for (const std::string& key :
         std::vector<std::string>{"../victim", "sub/../../victim", victim.string()}) {
        SCOPED_TRACE(key);
        LogCapture log;
        _provider->Delete<int>(key);
        _provider->SetValue(key, 7);
        // One error for the delete and the write together. The count is taken before HasKey and
        // GetValue run, so it says nothing about those two.
        EXPECT_EQ(log.Count(ConsoleLevel::Error), 1u);
        EXPECT_FALSE(_provider->HasKey<int>(key));
        // The default of 3 differs from the 7 that the refused write carried.
        EXPECT_EQ(_provider->GetValue(key, 3), 3);
        EXPECT_EQ(ReadFileBytes(victim), ToBytes("kept"));
    }
}

// The lambdas spell out their return type because they would otherwise return a pointer to the
// derived class, and such a lambda does not convert to the Make pointer type.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SerializedFileProviders,
    testing::Values(
        ProviderKind{"Plain",
                     [](const std::filesystem::path& folder) -> std::unique_ptr<FolderDataProvider> {
                         return std::make_unique<BinaryFileDataProvider>(folder.string());
                     }},
        ProviderKind{"Compressed",
                     [](const std::filesystem::path& folder) -> std::unique_ptr<FolderDataProvider> {
                         return std::make_unique<CompressedBinaryFileDataProvider>(folder.string());
                     }}),
    CaseName());

TEST(BinaryFileDataProvider, CreatesItsFolderAndReadsBytesAsStored) {
    TempDirectory dir;
    // Neither level exists yet, so the constructor has to create the parent as well.
    BinaryFileDataProvider provider((dir / "a" / "b").string());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
    WriteFileBytes(dir / "a" / "b" / "raw", ToBytes("any bytes at all"));
    // Bytes come back exactly as the file holds them, even from a file that the provider did not
    // write.
    EXPECT_EQ(provider.GetValue("raw", Bytes{}), ToBytes("any bytes at all"));

    // GetValue does not test for the file first: the failed load is logged.
    LogCapture log;
    EXPECT_EQ(provider.GetValue("missing", 9), 9);
    // The missing file is logged at the ordinary level and not as an error.
    EXPECT_EQ(log.Count(ConsoleLevel::Log), 1u);
}

TEST(CompressedBinaryFileDataProvider, FilesAreGzipAndTheFolderIsNotCreated) {
    TempDirectory dir;
    CompressedBinaryFileDataProvider provider((dir / "missing").string());
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_THROW(provider.SetValue("k", 1), IOException);
    EXPECT_THROW(provider.DeleteAll(), IOException);

    // The same provider object works once the folder exists, so the earlier failures leave no
    // lasting state in it.
    std::filesystem::create_directory(dir / "missing");
    provider.SetValue("k", Record{"z", {}});
    const Bytes file = ReadFileBytes(dir / "missing" / "k");
    // The file is exactly what the static function returns, with nothing added around it, so the
    // static pair can write and read such files without a provider.
    EXPECT_EQ(file, CompressedBinaryFileDataProvider::SerializeToBytes(Record{"z", {}}));
    EXPECT_EQ(CompressedBinaryFileDataProvider::DeserializeBytes(file, Record{}), (Record{"z", {}}));

    LogCapture log;
    EXPECT_EQ(provider.GetValue("absent", 3), 3);
    // The compressed provider is silent about an absent key, unlike the plain one.
    EXPECT_TRUE(log.Lines.empty());

    EXPECT_EQ(CompressedBinaryFileDataProvider::SerializeToBytes(Unwritable{}), std::nullopt);
    EXPECT_EQ(log.Count(ConsoleLevel::Error), 1u) << "a refused value is logged";

    WriteFileBytes(dir / "missing" / "plain", ToBytes("not gzip"));
    EXPECT_EQ(provider.GetValue("plain", 5), 5);
    // The count runs on from above: one error for the refused value and one for the damaged file.
    EXPECT_EQ(log.Count(ConsoleLevel::Error), 2u) << "the damaged file is logged";
    // ReadValue keeps apart what GetValue hides behind its default: a file that exists but cannot
    // be read, and no file.
    const auto read = provider.ReadValue<int>("plain");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error().reason, EntryReadFailure::Unreadable);
    EXPECT_EQ(provider.ReadValue<int>("absent").Error().reason, EntryReadFailure::Missing);
}

TEST(SerializedFileProviders, EmptyFolderIsRefused) {
    // The unary plus turns both lambdas into function pointers of one type, without which the
    // braced list would have no common element type.
    for (auto make :
         {+[] { BinaryFileDataProvider p(""); }, +[] { CompressedBinaryFileDataProvider p(""); }}) {
        try {
            make();
            FAIL();
        } catch (const Corvane::Base::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), "prepath");
        }
    }
}

TEST(BinarySerializer, TextsAreUtf8AndOtherValuesRoundTrip) {
    const BinarySerializer serializer;
    // A text is stored as its bare UTF-8 bytes, with no length, quotes or terminator; the accented
    // letter here takes two bytes.
    EXPECT_EQ(serializer.Serialize(std::string("h\xc3\xa9")), ToBytes("h\xc3\xa9"));
    EXPECT_EQ(serializer.Deserialize(serializer.Serialize(std::string("h\xc3\xa9")), std::string()),
              "h\xc3\xa9");
    EXPECT_EQ(serializer.Deserialize(serializer.Serialize(Record{"r", {1}}), Record{}), (Record{"r", {1}}));
    EXPECT_EQ(serializer.Deserialize(std::optional<Bytes>(Bytes{1, 2}), Bytes{}), (Bytes{1, 2}));
    // The input is an optional so that the result of a failed Serialize can be passed straight on;
    // an empty one gives the default, as junk does in the next check.
    EXPECT_EQ(serializer.Deserialize(std::optional<Bytes>(), 7), 7);
    EXPECT_EQ(serializer.Deserialize(std::optional<Bytes>(ToBytes("\xff junk")), 7), 7);
    LogCapture log;
    EXPECT_EQ(serializer.Serialize(Unwritable{}), std::nullopt);
    // The providers do the logging, so a direct user of the serializer must check for an empty
    // result.
    EXPECT_TRUE(log.Lines.empty()) << "the serializer fails silently";
}

TEST(GZipCompressDataProvider, IsGZipUtils) {
    const GZipCompressDataProvider provider;
    const Bytes data = NoiseBytes(1000, 2);
    const auto packed = provider.Compress(&data);
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ(provider.Decompress(&*packed), data);
    // A null input gives an empty result in both directions and no exception.
    EXPECT_EQ(provider.Compress(nullptr), std::nullopt);
    EXPECT_EQ(provider.Decompress(nullptr), std::nullopt);
}

} // namespace
