/*
 * Runs the package readers over packages built in memory or on disk and checks that they agree on
 * a resource's bytes, on absence and on damage. Most tests build a package, with the writer or by
 * setting raw header fields by hand, and pass it to each entry of a shared reader table, which
 * reduces an outcome to bytes or none. Where readers differ, or a failure needs its reason, a test
 * calls the parser class directly. A parser must be initialized before a lookup and finds nothing
 * after it is disposed. Two tests depend on process-wide state: the gzip output cap and the number
 * of open files.
 */
#include "PackageTestSupport.h"
#include "core/data/GZipUtils.h"
#include "storage/packages/CVRPackageParser.h"
#include "storage/packages/CategoriesOnlyCvrPackageParser.h"
#include "storage/packages/CategorizedQuickCvrPackageParser.h"
#include "storage/packages/CategorizedSimpleCvrPackageParser.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/MemoryReadStream.h"
#include "storage/packages/OptimizedSingleResourceCvrPackageParser.h"
#include "storage/packages/QuickCvrPackageParser.h"
#include "storage/packages/SimpleCvrPackageParser.h"
#include "storage/packages/SingleResourceCvrPackageParser.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace Corvane::CVR;
using namespace PackageTests;

// Equals 0x251e4793, the hash of "abc", so tests that fill raw headers can write it without
// calling the hash function.
const std::uint32_t AbcHash = 622741395;

// Every reader behind one call: the resource's bytes, or none when the reader
// reports failure or absence.
struct Reader {
    // Printed when a check fails, and compared with "SingleResource" in the EmptyResources test,
    // so renaming that entry changes which branch the test takes.
    const char* Name;
    // None covers both a package that was refused and a hash that was not found. Tests that must
    // tell these apart ask the optimized reader for its reason.
    std::function<std::optional<Bytes>(const Bytes& package, std::uint32_t hash)> Read;
};

// Works for any parser that can be default-constructed, initialized from a span and asked for
// bytes by hash. Each call parses the package anew, so no state passes from one lookup to the
// next.
template <typename Parser> std::optional<Bytes> ReadWithHeaderList(const Bytes& package, std::uint32_t hash) {
    Parser parser;
    if (!parser.Initialize(std::span<const std::uint8_t>(package))) {
        return std::nullopt;
    }
    return parser.ResourceBytes(hash);
}

// Adapts the static one-call reader, which returns either bytes or an error. Before the error is
// reduced to none, it checks that the failure carries a reason, so each failing case in the shared
// loops tests that too.
std::optional<Bytes> ReadOptimized(const Bytes& package, std::uint32_t hash) {
    auto read =
        OptimizedSingleResourceCvrPackageParser::TryGetBytes(std::span<const std::uint8_t>(package), hash);
    if (!read) {
        EXPECT_NE(read.Error().reason, CvrFailReason::None);
        return std::nullopt;
    }
    return std::move(*read);
}

// This parser takes the wanted hash at Initialize rather than at lookup, so one instance serves
// one resource at a time. The stream is a local handed over by raw pointer, so it stays owned by
// this function.
std::optional<Bytes> ReadSingle(const Bytes& package, std::uint32_t hash) {
    SingleResourceCvrPackageParser parser;
    MemoryReadStream stream(package);
    if (!parser.Initialize(&stream, hash)) {
        return std::nullopt;
    }
    return parser.TryGetResourceBytes();
}

// The table is built once, on the first call, and then shared by the tests.
// CategoriesOnlyCvrPackageParser is left out because it yields no resource bytes even for a hash
// the package holds. A new reader added here is run through each shared loop.
const std::vector<Reader>& AllReaders() {
    static const std::vector<Reader> readers{
        {"CVRPackageParser", ReadWithHeaderList<CVRPackageParser>},
        {"Simple", ReadWithHeaderList<SimpleCvrPackageParser>},
        {"Quick", ReadWithHeaderList<QuickCvrPackageParser>},
        {"CategorizedSimple", ReadWithHeaderList<CategorizedSimpleCvrPackageParser>},
        {"CategorizedQuick", ReadWithHeaderList<CategorizedQuickCvrPackageParser>},
        {"OptimizedSingle", ReadOptimized},
        {"SingleResource", ReadSingle},
    };
    return readers;
}

// Passing true makes the writer compress, while the scan test passes false to get raw data. Names
// are stored as hashes only, so a test must look a resource up by the hash of the same name.
Bytes CompressedPackage(const std::vector<std::pair<std::string, std::string>>& resources) {
    CvrPackageWriter writer(true);
    for (const auto& [name, content] : resources) {
        writer.AddResource(HashValue::Hash(name), ToBytes(content));
    }
    return writer.Build();
}

// For cases that must fail. If the read succeeds after all, the check is recorded and a default
// message is returned, so Error() is not called on a success and the caller's comparisons still
// run.
CvrFailMessage OptimizedFailure(const Bytes& package, std::uint32_t hash) {
    const auto read =
        OptimizedSingleResourceCvrPackageParser::TryGetBytes(std::span<const std::uint8_t>(package), hash);
    EXPECT_FALSE(read);
    return read ? CvrFailMessage{} : read.Error();
}

TEST(PackageReaders, StringReadersDecodeInTheGivenEncoding) {
    using Corvane::DataManagement::TextEncoding::Encoding;
    using Corvane::DataManagement::TextEncoding::ToUtf16LE;
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows: "\x9Fe" would be read as one escape, not as a byte and a letter.
    const std::string text = "Gr\xC3\xBC\xC3\x9F"
                             "e \xE2\x82\xAC";
    CvrPackageWriter writer(true);
    writer.AddResource(HashValue::Hash("wide"), ToUtf16LE(text));
    // 0xFF can't occur in UTF-8, so decoding must replace it with U+FFFD, the bytes EF BF BD, and
    // keep the "a" before it.
    writer.AddResource(HashValue::Hash("bad"), Bytes{'a', 0xFF});
    const Bytes package = writer.Build();

    CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(std::span<const std::uint8_t>(package)));
    EXPECT_EQ(parser.TryGetResourceString("wide", Encoding::Utf16LE), text);
    EXPECT_EQ(parser.TryGetResourceString("bad"), "a\xEF\xBF\xBD") << "UTF-8 unless told otherwise";
    // A missing resource gives none, which differs from a resource that decodes to an empty
    // string.
    EXPECT_EQ(parser.TryGetResourceString("none", Encoding::Utf16LE), std::nullopt);
    SimpleCvrPackageParser simple;
    ASSERT_TRUE(simple.Initialize(std::span<const std::uint8_t>(package)));
    EXPECT_EQ(simple.TryGetResourceString(HashValue::Hash("wide"), Encoding::Utf16LE), text);
    SingleResourceCvrPackageParser single;
    ASSERT_TRUE(single.Initialize(std::span<const std::uint8_t>(package), "wide"));
    EXPECT_EQ(single.TryGetResourceString(Encoding::Utf16LE), text);
    const auto optimized = OptimizedSingleResourceCvrPackageParser::TryGetString(
        std::span<const std::uint8_t>(package), "wide", Encoding::Utf16LE);
    ASSERT_TRUE(optimized);
    EXPECT_EQ(*optimized, text);
    EXPECT_EQ(
        *OptimizedSingleResourceCvrPackageParser::TryGetString(std::span<const std::uint8_t>(package), "bad"),
        "a\xEF\xBF\xBD");
}

// The smallest full example: a 13-byte header, one 12-byte resource header and 3 bytes of data
// make 28 bytes, so the data starts at 13 + 12 = 25.
TEST(PackageReaders, ReadTheWorkedPackage) {
    const Bytes package = WorkedPackage();
    ASSERT_EQ(package.size(), 28u);
    for (const auto& reader : AllReaders()) {
        EXPECT_EQ(reader.Read(package, HashValue::Hash("abc")), ToBytes("xyz")) << reader.Name;
        EXPECT_EQ(reader.Read(package, HashValue::Hash("abd")), std::nullopt) << reader.Name;
    }
    CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(std::span<const std::uint8_t>(package)));
    EXPECT_EQ(parser.DataOffset(), 25);
    EXPECT_EQ(parser.TryGetResourceString("abc"), "xyz");
    SimpleCvrPackageParser simple;
    ASSERT_TRUE(simple.Initialize(std::span<const std::uint8_t>(package)));
    EXPECT_EQ(simple.DataOffset(), 25);

    // Absence is an ordinary outcome: it has its own reason and no exception attached, unlike a
    // damaged package, which reports the reason Exception.
    const CvrFailMessage fail = OptimizedFailure(package, HashValue::Hash("abd"));
    EXPECT_EQ(fail.reason, CvrFailReason::ResourceNotFound);
    EXPECT_EQ(GetAsStringMessage(fail), "ResourceNotFound");
    EXPECT_FALSE(fail.exception);

    SingleResourceCvrPackageParser single;
    EXPECT_TRUE(single.Initialize(std::span<const std::uint8_t>(package), "abd")); // true, yet nothing found
    EXPECT_EQ(single.TryGetResourceBytes(), std::nullopt);
    // The same instance is initialized again, so what the earlier search left behind must not hide
    // the new result.
    EXPECT_TRUE(single.Initialize(std::span<const std::uint8_t>(package), "abc"));
    EXPECT_EQ(single.TryGetResourceString(), "xyz");
}

TEST(PackageReaders, ReadFromTheStreamsCurrentPosition) {
    Bytes prefixed = ToBytes("garbage");
    const Bytes worked = WorkedPackage();
    prefixed.insert(prefixed.end(), worked.begin(), worked.end());

    auto stream = std::make_unique<MemoryReadStream>(prefixed);
    // "garbage" is 7 bytes long, so the package starts at position 7. Its own offsets count from
    // there: the data at package offset 25 lies at 32 in the stream.
    stream->SetPosition(7);
    CVRPackageParser parser;
    // The stream is moved into the parser, which reads from it in later lookups. The optimized
    // call below gets a raw pointer instead, and its stream stays with the test.
    ASSERT_TRUE(parser.Initialize(std::move(stream)));
    EXPECT_EQ(parser.ResourceBytes("abc"), ToBytes("xyz"));

    MemoryReadStream own(prefixed);
    own.SetPosition(7);
    const auto read = OptimizedSingleResourceCvrPackageParser::TryGetBytes(&own, "abc");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, ToBytes("xyz"));
}

TEST(PackageReaders, FirstHeaderOfARepeatedHashWins) {
    RawPackage raw;
    // Both headers are valid and point at different data, so a reader that kept the last match
    // would return "two" instead of "one".
    raw.Resources = {{AbcHash, 0, 3}, {AbcHash, 3, 3}};
    raw.Data = ToBytes("onetwo");
    const Bytes package = raw.Build();
    for (const auto& reader : AllReaders()) {
        EXPECT_EQ(reader.Read(package, AbcHash), ToBytes("one")) << reader.Name;
    }
}

TEST(PackageReaders, DataTypesOtherThanTwoReadRaw) {
    // Only type 2 means gzip. The data here is not a gzip member, so a reader that tried to unpack
    // any other type would fail instead of returning "xyz".
    for (const std::uint8_t type : {0, 1, 3, 255}) {
        RawPackage raw;
        raw.DataType = type;
        raw.Resources = {{AbcHash, 0, 3}};
        raw.Data = ToBytes("xyz");
        for (const auto& reader : AllReaders()) {
            EXPECT_EQ(reader.Read(raw.Build(), AbcHash), ToBytes("xyz"))
                << reader.Name << " type " << int(type);
        }
    }
}

TEST(PackageReaders, ReadCompressedPackages) {
    const std::string big(100000, 'q');
    const Bytes package = CompressedPackage({{"first", "hello"}, {"big", big}, {"last", "{\"a\":1}"}});
    // 100000 equal bytes must shrink below a tenth, which shows that the writer did compress and
    // that the reads below go through decompression.
    EXPECT_LT(package.size(), big.size() / 10);
    for (const auto& reader : AllReaders()) {
        EXPECT_EQ(reader.Read(package, HashValue::Hash("first")), ToBytes("hello")) << reader.Name;
        EXPECT_EQ(reader.Read(package, HashValue::Hash("big")), ToBytes(big)) << reader.Name;
        EXPECT_EQ(reader.Read(package, HashValue::Hash("last")), ToBytes("{\"a\":1}")) << reader.Name;
    }
}

// Each kind of damage touches only the end of the package, where "last" is stored. "last" must
// therefore fail while "first", whose bytes are unchanged, still reads.
TEST(PackageReaders, DamagedCompressedDataFails) {
    const Bytes good = CompressedPackage({{"first", "hello"}, {"last", std::string(5000, 'z') + "end"}});
    struct Case {
        const char* Name;
        std::function<void(Bytes&)> Damage;
    };
    // A gzip member ends in 8 bytes: 4 of CRC, then 4 of size. So the last byte belongs to the
    // size, the one at size - 6 to the CRC, and the one at size - 12 to the deflate data just
    // before the trailer.
    const Case cases[] = {
        {"trailer cut short", [](Bytes& p) { p.resize(p.size() - 3); }},
        {"member cut in half", [](Bytes& p) { p.resize(p.size() - 20); }},
        {"size trailer altered", [](Bytes& p) { p.back() ^= 0x01; }},
        {"CRC trailer altered", [](Bytes& p) { p[p.size() - 6] ^= 0x40; }},
        {"deflate data altered", [](Bytes& p) { p[p.size() - 12] ^= 0xFF; }},
    };
    for (const auto& c : cases) {
        Bytes package = good;
        c.Damage(package);
        for (const auto& reader : AllReaders()) {
            EXPECT_EQ(reader.Read(package, HashValue::Hash("last")), std::nullopt)
                << reader.Name << ": " << c.Name;
            EXPECT_EQ(reader.Read(package, HashValue::Hash("first")), ToBytes("hello"))
                << reader.Name << ": " << c.Name;
        }
        // The header of "last" is intact and found, so the reason must be Exception and not
        // ResourceNotFound.
        EXPECT_EQ(OptimizedFailure(package, HashValue::Hash("last")).reason, CvrFailReason::Exception)
            << c.Name;
    }
}

TEST(PackageReaders, RawResourceCutShortFailsAloneAndEarlierOnesStillRead) {
    RawPackage raw;
    raw.Resources = {{HashValue::Hash("a"), 0, 2}, {HashValue::Hash("b"), 2, 10}};
    raw.Data = ToBytes("aabbbb"); // b promises 10 bytes, 4 are there
    const Bytes package = raw.Build();
    for (const auto& reader : AllReaders()) {
        EXPECT_EQ(reader.Read(package, HashValue::Hash("a")), ToBytes("aa")) << reader.Name;
        EXPECT_EQ(reader.Read(package, HashValue::Hash("b")), std::nullopt) << reader.Name;
    }
    // The data area holds 6 bytes and b starts at offset 2, which leaves 4 of the 10 it declares.
    // The message reports both numbers.
    EXPECT_EQ(GetAsStringMessage(OptimizedFailure(package, HashValue::Hash("b"))),
              "read bytes count not equals to required for resource. read: 4, req: 10");
}

// Counts and lengths that no stream of this size can hold fail before anything
// is reserved (the tests run under AddressSanitizer, which would stop on a
// many-gigabyte request).
TEST(PackageReaders, HostileCountsAndLengthsFailAtOnce) {
    struct Case {
        const char* Name;
        RawPackage Package;
        const char* OptimizedMessage;
    };
    // Takes the package by value, so the originals stay as they are. The 15 bytes added put data
    // behind the tables and are the count that the raw-length message reports as read.
    auto withData = [](RawPackage p) {
        p.Data = ToBytes("some data bytes");
        return p;
    };
    RawPackage manyResources;
    // Sets the declared count apart from the table, which stays empty. At 12 bytes a header,
    // 0xFFFFFFFF resources would need about 51.5 billion bytes, while this package has 28.
    manyResources.ResourcesCount = 0xFFFFFFFF;
    RawPackage manyCategories;
    manyCategories.CategoriesCount = 0xFFFFFFFF;
    RawPackage longRaw;
    // The offset is 0 and so within the data; only the length, 4294967280, can't be met.
    longRaw.Resources = {{AbcHash, 0, 0xFFFFFFF0}};
    RawPackage longGzip = longRaw;
    longGzip.DataType = 2;
    // The limit expected below, 23736, is 23 times 1032: the size of this small member times the
    // highest ratio deflate can reach. A compressor that gave another size for "xyz" would change
    // the expected text.
    const Bytes member = GZipUtils::Compress(ToBytes("xyz"));
    longGzip.Data = member;
    const Case cases[] = {
        {"0xFFFFFFFF resources", withData(manyResources),
         "provided stream is too small to contain declared resources count"},
        {"0xFFFFFFFF categories", withData(manyCategories),
         "provided stream is too small to contain declared categories count"},
        {"raw length 0xFFFFFFF0", withData(longRaw),
         "read bytes count not equals to required for resource. read: 15, req: 4294967280"},
        {"gzip length 0xFFFFFFF0", longGzip,
         "declared resource length exceeds what the compressed data can hold. length: 4294967280, limit: "
         "23736"},
    };
    for (const auto& c : cases) {
        const Bytes package = c.Package.Build();
        for (const auto& reader : AllReaders()) {
            EXPECT_EQ(reader.Read(package, AbcHash), std::nullopt) << reader.Name << ": " << c.Name;
        }
        const CvrFailMessage fail = OptimizedFailure(package, AbcHash);
        EXPECT_EQ(fail.reason, CvrFailReason::Exception) << c.Name;
        EXPECT_EQ(GetAsStringMessage(fail), c.OptimizedMessage) << c.Name;
    }
}

TEST(PackageReaders, GzipOutputCapLimitsCompressedResources) {
    const Bytes package = CompressedPackage({{"big", std::string(4096, 'a')}});
    // The cap is set through a static call, so it reaches each reader without being passed in. It
    // is inclusive: a 4096-byte resource fails under 4095 and reads under 4096.
    GZipUtils::SetMaxDecompressedSize(4095);
    const auto readBig = [&](const Reader& reader) { return reader.Read(package, HashValue::Hash("big")); };
    for (const auto& reader : AllReaders()) {
        EXPECT_EQ(readBig(reader), std::nullopt) << reader.Name;
    }
    GZipUtils::SetMaxDecompressedSize(4096);
    for (const auto& reader : AllReaders()) {
        EXPECT_EQ(readBig(reader), ToBytes(std::string(4096, 'a'))) << reader.Name;
    }
}

TEST(PackageReaders, OptimizedReaderTellsWhyItFailed) {
    // 0x07E5 is 2021, one above the valid 2020. The rest of the package is well formed, so only
    // the magic can be the cause.
    RawPackage badMagic;
    badMagic.Magic = 0x07E5;
    badMagic.Resources = {{AbcHash, 0, 3}};
    badMagic.Data = ToBytes("xyz");
    RawPackage badVersion = badMagic;
    // The copy brings the wrong magic along, so it is set right first; otherwise the magic error
    // would be reported before the version was looked at.
    badVersion.Magic = 2020;
    badVersion.Version = 999;
    RawPackage pastTheEnd; // tables end exactly at the stream's end; the data start is beyond
    // The tables end at byte 25 and so does the stream. Even a zero-length resource fails here,
    // because its start must lie before the end of the stream.
    pastTheEnd.Resources = {{AbcHash, 0, 0}};
    RawPackage farOffset;
    // The resource would start at 25 + 100 = 125 in a package of 28 bytes.
    farOffset.Resources = {{AbcHash, 100, 1}};
    farOffset.Data = ToBytes("xyz");

    struct Case {
        const char* Name;
        Bytes Package;
        CvrFailReason Reason;
        const char* Message;
    };
    // 12 zero bytes are one short of the 13-byte header, so the size is refused before the magic
    // is read. An empty array is a case of its own, with its own reason and no exception.
    const Case cases[] = {
        {"12 bytes", Bytes(12, 0), CvrFailReason::Exception,
         "provided stream is too small to contain a valid header"},
        {"bad magic", badMagic.Build(), CvrFailReason::Exception,
         "provided stream is not a valid CVR file. header.resource_definition. has: 2021, valid: 2020"},
        {"bad version", badVersion.Build(), CvrFailReason::Exception,
         "provided stream is not a valid CVR file. header.format_version. has: 999, valid: 1000"},
        {"resource at the end", pastTheEnd.Build(), CvrFailReason::Exception,
         "provided stream is too small to contain declared resource"},
        {"resource beyond the end", farOffset.Build(), CvrFailReason::Exception,
         "provided stream is too small to contain declared resource"},
        {"empty array", Bytes{}, CvrFailReason::PackageBytesAreNull, "PackageBytesAreNull"},
    };
    for (const auto& c : cases) {
        const CvrFailMessage fail = OptimizedFailure(c.Package, AbcHash);
        EXPECT_EQ(fail.reason, c.Reason) << c.Name;
        EXPECT_EQ(GetAsStringMessage(fail), c.Message) << c.Name;
        EXPECT_EQ(static_cast<bool>(fail.exception), c.Reason == CvrFailReason::Exception) << c.Name;
    }

    const Bytes worked = WorkedPackage();
    // Returns the failure text, or none if the read succeeded, so that an unexpected success also
    // fails the comparison with the expected text.
    const auto message = [](const CvrResult<Bytes>& read) {
        EXPECT_FALSE(read);
        return read ? std::nullopt : GetAsStringMessage(read.Error());
    };
    EXPECT_EQ(message(OptimizedSingleResourceCvrPackageParser::TryGetBytes(
                  std::span<const std::uint8_t>(worked), "")),
              "InvalidResourceName");
    EXPECT_EQ(message(OptimizedSingleResourceCvrPackageParser::TryGetBytes(std::filesystem::path(), AbcHash)),
              "InvalidPackageName");
    EXPECT_EQ(message(OptimizedSingleResourceCvrPackageParser::TryGetBytes(
                  std::filesystem::path("/nonexistent/p.cvr"), "abc")),
              "PackageNotFound");
    // The cast selects the stream overload among those that take a path, a span or a stream.
    EXPECT_EQ(message(OptimizedSingleResourceCvrPackageParser::TryGetBytes(static_cast<ReadStream*>(nullptr),
                                                                           AbcHash)),
              "PackageStreamIsNull");
    // A default message stands for no failure and so has no text.
    EXPECT_EQ(GetAsStringMessage(CvrFailMessage{}), std::nullopt);
}

TEST(PackageReaders, HeaderListReadersAskForDataAfterTheTables) {
    RawPackage headerOnly;
    RawPackage tablesToTheEnd;
    // The header-only package has 13 bytes and this one 25. In both, the tables reach the very
    // end, and the readers below want at least one byte after them, even for a zero-length
    // resource.
    tablesToTheEnd.Resources = {{AbcHash, 0, 0}};
    for (const Bytes& package : {headerOnly.Build(), tablesToTheEnd.Build()}) {
        EXPECT_FALSE(CVRPackageParser().Initialize(std::span<const std::uint8_t>(package)));
        EXPECT_FALSE(SimpleCvrPackageParser().Initialize(std::span<const std::uint8_t>(package)));
        EXPECT_FALSE(QuickCvrPackageParser().Initialize(std::span<const std::uint8_t>(package)));
    }
}

TEST(PackageReaders, PackageWithoutResources) {
    RawPackage raw;
    // The 20 bytes satisfy the demand for data after the tables, so a refusal below can only come
    // from the resource count of zero. CVRPackageParser accepts such a package and finds nothing
    // in it, while the other two refuse it.
    raw.Data = Bytes(20, 0);
    const Bytes package = raw.Build();
    CVRPackageParser parser;
    EXPECT_TRUE(parser.Initialize(std::span<const std::uint8_t>(package)));
    EXPECT_EQ(parser.ResourceBytes(AbcHash), std::nullopt);
    EXPECT_FALSE(SimpleCvrPackageParser().Initialize(std::span<const std::uint8_t>(package)));
    EXPECT_FALSE(QuickCvrPackageParser().Initialize(std::span<const std::uint8_t>(package)));
}

TEST(PackageReaders, EmptyResources) {
    RawPackage raw;
    // The empty resource starts at data that exists, because "xyz" follows the tables. With
    // nothing behind them the start itself would be out of range and the readers would fail for
    // another reason.
    raw.Resources = {{HashValue::Hash("empty"), 0, 0}, {AbcHash, 0, 3}};
    raw.Data = ToBytes("xyz");
    const Bytes package = raw.Build();
    for (const auto& reader : AllReaders()) {
        const auto bytes = reader.Read(package, HashValue::Hash("empty"));
        if (std::string(reader.Name) == "SingleResource") {
            EXPECT_EQ(bytes, std::nullopt) << "an empty resource does not count as found";
        } else {
            EXPECT_EQ(bytes, Bytes{}) << reader.Name;
        }
    }
}

TEST(PackageReaders, DataAfterTheTableIsNeverReadAsHeaders) {
    // The data area holds what looks like a header of the wanted hash.
    RawPackage raw;
    raw.Resources = {{HashValue::Hash("other"), 0, 12}};
    RawPackage lookalike;
    lookalike.Resources = {{AbcHash, 0, 3}};
    raw.Data = lookalike.Build();
    // Dropping the 13-byte package header leaves the bare 12-byte resource header for AbcHash at
    // the start of the data. A reader that scanned one entry past the declared count of one would
    // match it.
    raw.Data.erase(raw.Data.begin(), raw.Data.begin() + 13);
    const Bytes package = raw.Build();
    for (const auto& reader : AllReaders()) {
        EXPECT_EQ(reader.Read(package, AbcHash), std::nullopt) << reader.Name;
    }
    EXPECT_EQ(OptimizedFailure(package, AbcHash).reason, CvrFailReason::ResourceNotFound);
}

TEST(PackageReaders, ScanCrossesBufferAndBatchBoundaries) {
    // More headers than one 1020-byte scan buffer or one 4096-byte batch.
    CvrPackageWriter writer(false);
    for (int i = 0; i < 700; ++i) {
        writer.AddResource(HashValue::Hash("r" + std::to_string(i)), ToBytes(std::to_string(i)));
    }
    const Bytes package = writer.Build();
    for (const auto& reader : AllReaders()) {
        // At 12 bytes a header, 1020 bytes hold exactly 85, so 84 is the last in the first buffer
        // and 85 opens the next. 4096 bytes hold 341 whole headers with 4 bytes over, so 340 and
        // 341 lie on either side of that edge. 0 and 699 are the ends of the table.
        for (const int i : {0, 84, 85, 340, 341, 699}) {
            EXPECT_EQ(reader.Read(package, HashValue::Hash("r" + std::to_string(i))),
                      ToBytes(std::to_string(i)))
                << reader.Name << " " << i;
        }
    }
}

TEST(PackageReaders, CategoryCounts) {
    const std::uint32_t levels = HashValue::Hash("levels");
    const std::uint32_t stages = HashValue::Hash("stages");
    RawPackage raw;
    // "levels" appears twice, with 3 and then 9. The first entry wins, as with repeated resource
    // hashes, so 3 is expected.
    raw.Categories = {{levels, 3}, {stages, 5}, {levels, 9}};
    raw.Resources = {{AbcHash, 0, 3}};
    raw.Data = ToBytes("xyz");
    const Bytes package = raw.Build();

    CVRPackageParser parser;
    CategorizedSimpleCvrPackageParser simple;
    CategorizedQuickCvrPackageParser quick;
    CategoriesOnlyCvrPackageParser only;
    ASSERT_TRUE(parser.Initialize(std::span<const std::uint8_t>(package)));
    ASSERT_TRUE(simple.Initialize(std::span<const std::uint8_t>(package)));
    ASSERT_TRUE(quick.Initialize(std::span<const std::uint8_t>(package)));
    ASSERT_TRUE(only.Initialize(std::span<const std::uint8_t>(package)));
    const std::function<std::int32_t(std::uint32_t)> counts[] = {
        [&](std::uint32_t h) { return parser.CategoryCount(h); },
        [&](std::uint32_t h) { return simple.CategoryCount(h); },
        [&](std::uint32_t h) { return quick.CategoryCount(h); },
        [&](std::uint32_t h) { return only.CategoryCount(h); },
    };
    for (const auto& count : counts) {
        EXPECT_EQ(count(levels), 3);
        EXPECT_EQ(count(stages), 5);
        EXPECT_EQ(count(AbcHash), -1); // a resource's hash is not a category's
    }
    EXPECT_EQ(simple.ResourceBytes(AbcHash), ToBytes("xyz"));
    // The package does hold this resource, and the check above reads it through another parser.
    // The categories-only parser initializes on the same bytes yet answers each resource lookup as
    // not found.
    EXPECT_FALSE(only.ContainsHash(AbcHash));
    EXPECT_EQ(only.ResourceBytes(AbcHash), std::nullopt);
    EXPECT_EQ(only.GetResourceHeader(AbcHash), std::nullopt);
}

// Only what cannot be told from the result is logged: files that do not open
// and tables that end inside their declared size; a foreign file is just not
// a package.
TEST(PackageReaders, LogOnlyFileAndReadErrors) {
    RawPackage badMagic;
    badMagic.Magic = 1;
    badMagic.Data = Bytes(20, 0);
    RawPackage cutTable; // two categories declared, one present
    // One entry is present and 3 bytes follow, so reading the second entry runs out part way
    // through.
    cutTable.CategoriesCount = 2;
    cutTable.Categories = {{1, 1}};
    cutTable.Data = Bytes(3, 0);
    RawPackage cutResources;
    cutResources.ResourcesCount = 3;
    cutResources.Resources = {{AbcHash, 0, 3}};
    cutResources.Data = ToBytes("xyz");
    struct Case {
        const char* Name;
        Bytes Package;
        std::size_t ParserLogs;
        std::size_t QuickLogs;
    };
    const Case cases[] = {
        {"worked package", WorkedPackage(), 0, 0},
        {"header only", RawPackage{}.Build(), 0, 0},
        {"bad magic", badMagic.Build(), 0, 0},
        {"category table cut short", cutTable.Build(), 1, 0},
        {"resource table cut short", cutResources.Build(), 1, 0},
    };
    LogRecorder log;
    // The results of Initialize are ignored because only the log is under test. The log is taken
    // after each parser, so that a message from the first is not counted for the second.
    for (const auto& c : cases) {
        CVRPackageParser parser;
        parser.Initialize(std::span<const std::uint8_t>(c.Package));
        EXPECT_EQ(log.Take().size(), c.ParserLogs) << c.Name;
        QuickCvrPackageParser quick;
        quick.Initialize(std::span<const std::uint8_t>(c.Package));
        EXPECT_EQ(log.Take().size(), c.QuickLogs) << c.Name;
    }
    CVRPackageParser parser;
    EXPECT_FALSE(parser.Initialize(std::filesystem::path("/nonexistent/package.cvr")));
    const auto messages = log.Take();
    // Exactly one message is expected, and it must name the path, since the false result alone
    // doesn't say which file failed to open.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("/nonexistent/package.cvr"), std::string::npos);
}

// Given a category list, the function searches only that: 5 is in the resources but gives -1 once
// categories are passed. The resource list 5, 7, 5 is not in order, and a repeated hash gives the
// first index.
TEST(PackageReaders, FindIndexOfFirstSorted) {
    const std::vector<CVRResourceHeader> resources{CVRResourceHeader(5), CVRResourceHeader(7),
                                                   CVRResourceHeader(5)};
    const std::vector<CVRCategoryHeader> categories{CVRCategoryHeader(7), CVRCategoryHeader(9)};
    EXPECT_EQ(CVRPackageParser::FindIndexOfFirstSorted(5, &resources, nullptr), 0);
    EXPECT_EQ(CVRPackageParser::FindIndexOfFirstSorted(7, &resources, nullptr), 1);
    EXPECT_EQ(CVRPackageParser::FindIndexOfFirstSorted(9, &resources, nullptr), -1);
    EXPECT_EQ(CVRPackageParser::FindIndexOfFirstSorted(7, &resources, &categories), 0); // categories first
    EXPECT_EQ(CVRPackageParser::FindIndexOfFirstSorted(5, &resources, &categories), -1);
    EXPECT_EQ(CVRPackageParser::FindIndexOfFirstSorted(5, nullptr, nullptr), -1);
}

TEST(PackageReaders, HeaderComparersCompareByHash) {
    // The offsets and lengths differ on purpose, because equality looks at the hash alone. The
    // high bit is set so that the hash code must keep the bit pattern and come out negative,
    // -2147483647.
    const CVRResourceHeader a(0x80000001u, 1, 2);
    const CVRResourceHeader b(0x80000001u, 3, 4);
    EXPECT_TRUE(CvrResourceHeaderComparer::Equals(&a, &b));
    EXPECT_FALSE(CvrResourceHeaderComparer::Equals(&a, nullptr));
    // Two nulls are not equal either: a null on any side gives false.
    EXPECT_FALSE(CvrResourceHeaderComparer::Equals(nullptr, nullptr));
    EXPECT_EQ(CvrResourceHeaderComparer::GetHashCode(a), static_cast<std::int32_t>(0x80000001u));
    const CVRCategoryHeader c(9, 1);
    EXPECT_FALSE(CvrCategoryHeaderComparer::Equals(nullptr, &c));
    EXPECT_EQ(CvrCategoryHeaderComparer::GetHashCode(c), 9);
}

TEST(PackageReaders, LookupsBeforeInitializeAndAfterDisposeFail) {
    const Bytes package = WorkedPackage();
    CVRPackageParser parser;
    EXPECT_EQ(parser.ResourceBytes("abc"), std::nullopt);
    // Initialize without a package fails but leaves the parser usable, as the next call on the
    // same instance succeeds.
    EXPECT_FALSE(parser.Initialize());
    ASSERT_TRUE(parser.Initialize(std::span<const std::uint8_t>(package)));
    parser.Dispose();
    EXPECT_EQ(parser.ResourceBytes("abc"), std::nullopt);

    QuickCvrPackageParser quick;
    EXPECT_EQ(quick.ResourceBytes("abc"), std::nullopt);
    ASSERT_TRUE(quick.Initialize(std::span<const std::uint8_t>(package)));
    quick.Dispose();
    EXPECT_EQ(quick.ResourceBytes("abc"), std::nullopt);
}

TEST(PackageReaders, FilePackagesAreReleasedAlsoAfterAFailedInitialize) {
    TempDirectory folder;
    const auto good = folder.Path() / "good.cvr";
    const auto bad = folder.Path() / "bad.cvr";
    WriteFileBytes(good, WorkedPackage());
    Bytes badBytes = WorkedPackage();
    // Zeroing the first byte spoils the header, so the file opens but is refused as a package. The
    // missing file covers the other path, where nothing opens at all.
    badBytes[0] = 0;
    WriteFileBytes(bad, badBytes);
    const auto missing = folder.Path() / "missing.cvr";

    // Files the process already has open are counted too, so the checks compare with this number
    // and not with zero.
    const int before = OpenFileCount();
    {
        CVRPackageParser parser;
        ASSERT_TRUE(parser.Initialize(good));
        EXPECT_EQ(OpenFileCount(), before + 1); // kept open for lookups
        EXPECT_EQ(parser.ResourceBytes("abc"), ToBytes("xyz"));
        parser.Dispose();
        EXPECT_EQ(OpenFileCount(), before);
    }
    {
        CVRPackageParser parser;
        EXPECT_FALSE(parser.Initialize(bad));
        EXPECT_FALSE(parser.Initialize(missing));
        QuickCvrPackageParser quick;
        EXPECT_FALSE(quick.Initialize(bad));
        CategoriesOnlyCvrPackageParser only;
        EXPECT_FALSE(only.Initialize(bad));
    }
    // Counted after the block, when the parsers are gone without a call to Dispose, so a failed
    // Initialize must not leave a handle that outlives its parser.
    EXPECT_EQ(OpenFileCount(), before);

    SingleResourceCvrPackageParser single;
    EXPECT_TRUE(single.Initialize(good, "abc"));
    EXPECT_EQ(single.TryGetResourceString(), "xyz");
    EXPECT_FALSE(single.Initialize(missing, "abc"));
    EXPECT_TRUE(OptimizedSingleResourceCvrPackageParser::TryGetBytes(good, "abc"));
    EXPECT_FALSE(OptimizedSingleResourceCvrPackageParser::TryGetBytes(bad, "abc"));
    // The single-resource parser is still alive here and was not disposed, so it must not keep the
    // package file open after reading.
    EXPECT_EQ(OpenFileCount(), before);
}

} // namespace
