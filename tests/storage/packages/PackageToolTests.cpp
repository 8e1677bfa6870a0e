/*
 * Checks the packing tool, the folder packer and the package readers against each other: the tool
 * runs as a child process through RunTool, while the readers and CVRDataPacker are called
 * directly. Input packages are packed from folders, built by CvrPackageWriter around a
 * hand-written listing, or stated field by field with RawPackage. A resource is found by the hash
 * of its name, which is its path without the extension, and the resource "cvr_content" holds the
 * listing that leads from names back to paths. The files a test makes live in its own
 * TempDirectory, so the tests can run in any order.
 */
#include "PackageTestSupport.h"
#include "base/Exceptions.h"
#include "core/data/GZipUtils.h"
#include "core/json/LibraryJsonProvider.h"
#include "storage/packages/CVRDataPacker.h"
#include "storage/packages/CVRPackageParser.h"
#include "storage/packages/CategorizedQuickCvrPackageParser.h"
#include "storage/packages/CategorizedSimpleCvrPackageParser.h"
#include "storage/packages/CvrContentData.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/DataUtils.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/OptimizedSingleResourceCvrPackageParser.h"
#include "storage/packages/ProcessRunner.h"
#include "storage/packages/QuickCvrPackageParser.h"
#include "storage/packages/SimpleCvrPackageParser.h"
#include "storage/packages/SingleResourceCvrPackageParser.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace {

using namespace Corvane::CVR;
using namespace PackageTests;
namespace fs = std::filesystem;

// The path is fixed when the tests are compiled. PackData is given the parent folder of this path,
// so the tool must keep a file name that the packer looks for.
const fs::path Tool = TALLYRUN_CVR_TOOL;

ProcessRunner::Result RunTool(const std::vector<std::string>& arguments) {
    return ProcessRunner::Run(Tool, arguments);
}

// Joins name and path with a space, so that one vector comparison checks both and the order of the
// entries as well.
std::vector<std::string> Names(const CvrContentData& listing) {
    std::vector<std::string> names;
    for (const auto& resource : listing.resources) {
        names.push_back(resource.name + " " + resource.path);
    }
    return names;
}

// The error an unpack throws, or none when it finished.
std::optional<UnpackException> UnpackError(const std::function<void()>& unpack) {
    // Only UnpackException is turned into a value. Any other exception passes through and fails
    // the calling test, so a wrong exception type cannot look like an expected refusal.
    try {
        unpack();
    } catch (const UnpackException& error) {
        return error;
    }
    return std::nullopt;
}

// A package whose listing is given as text, with one resource per named file.
Bytes PackageWithListing(const std::string& listing,
                         const std::vector<std::pair<std::string, std::string>>& files) {
    // Builds an uncompressed package. The listing is stored as given and is not compared with the
    // files, which lets callers list a resource that is absent or a path that points outside.
    CvrPackageWriter writer(false);
    writer.AddResource(HashValue::Hash("cvr_content"), ToBytes(listing));
    for (const auto& [name, content] : files) {
        writer.AddResource(HashValue::Hash(name), ToBytes(content));
    }
    return writer.Build();
}

TEST(PackageTool, PacksAFolderThatEveryReaderReadsBack) {
    TempDirectory folder;
    const fs::path content = folder.Path() / "month_pack";
    folder.Write("month_pack/settings.json", "{\"days\":31}");
    folder.Write("month_pack/empty.txt", "");
    // The length is given because the text holds a zero byte: without it the string would end
    // after "\x01\x02" and the test would lose its binary case.
    folder.Write("month_pack/levels/day1.bin", std::string("\x01\x02\x00\x03", 4));
    const fs::path package = folder.Path() / "out" / "month_pack.cvr";

    // This run has to come before the "out" folder is made below. It expects exit code 2, the code
    // for input that cannot be worked on, and a message that is the whole output.
    const auto refused = RunTool({"pack", content.string(), package.string(), "--gzip"});
    EXPECT_EQ(refused.ExitCode, 2) << refused.Output;
    EXPECT_EQ(refused.Output,
              "tallyrun-cvr: the output folder " + (folder.Path() / "out").string() + " does not exist\n");
    EXPECT_FALSE(fs::exists(folder.Path() / "out")) << "a missing output folder is not made";

    fs::create_directory(folder.Path() / "out");
    const auto result = RunTool({"pack", content.string(), package.string(), "--gzip"});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    // Four resources come from three files: the tool adds the listing as a resource of its own.
    // The size in the summary is that of the finished file on disk, not the sum of the contents.
    EXPECT_EQ(result.Output, "packed 4 resources (" + std::to_string(fs::file_size(package)) +
                                 " bytes, gzip) into " + package.string() + "\n")
        << "one line of summary";
    EXPECT_FALSE(fs::exists(content / "cvr_content.json")) << "packing leaves the sources untouched";

    const Bytes bytes = ToBytes(ReadFileText(package));
    const std::pair<const char*, std::string> expected[] = {
        {"settings", "{\"days\":31}"}, {"empty", ""}, {"levels/day1", std::string("\x01\x02\x00\x03", 4)}};

    // All five whole-package readers open the same compressed file, and the loop below asks each
    // for the same names, so a difference between two readers shows up under the name that caused
    // it.
    CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(package));
    EXPECT_EQ(parser.FileHeader().data_type, 2);
    SimpleCvrPackageParser simple;
    ASSERT_TRUE(simple.Initialize(package));
    QuickCvrPackageParser quick;
    ASSERT_TRUE(quick.Initialize(package));
    CategorizedSimpleCvrPackageParser categorizedSimple;
    ASSERT_TRUE(categorizedSimple.Initialize(package));
    CategorizedQuickCvrPackageParser categorizedQuick;
    ASSERT_TRUE(categorizedQuick.Initialize(package));
    EXPECT_EQ(categorizedSimple.CategoryCount(HashValue::Hash("levels")), 1);
    EXPECT_EQ(categorizedQuick.CategoryCount(HashValue::Hash("levels")), 1);
    for (const auto& [name, data] : expected) {
        EXPECT_EQ(parser.ResourceBytes(name), ToBytes(data)) << name;
        EXPECT_EQ(simple.ResourceBytes(name), ToBytes(data)) << name;
        EXPECT_EQ(quick.ResourceBytes(name), ToBytes(data)) << name;
        EXPECT_EQ(categorizedSimple.ResourceBytes(name), ToBytes(data)) << name;
        EXPECT_EQ(categorizedQuick.ResourceBytes(name), ToBytes(data)) << name;
        // The fallback is one byte of value 1, which equals none of the expected contents. An
        // empty fallback would let a failed lookup of "empty" pass as a successful one.
        EXPECT_EQ(OptimizedSingleResourceCvrPackageParser::TryGetBytes(package, name).ValueOr(Bytes{1}),
                  ToBytes(data))
            << name;
        EXPECT_EQ(
            OptimizedSingleResourceCvrPackageParser::TryGetBytes(std::span<const std::uint8_t>(bytes), name)
                .ValueOr(Bytes{1}),
            ToBytes(data))
            << name;
        SingleResourceCvrPackageParser single;
        // The single-resource reader does not count an empty resource as found.
        EXPECT_EQ(single.Initialize(package, name), !data.empty()) << name;
        // The result follows Initialize: for the empty resource there is no value at all, where
        // the other readers give an empty one.
        EXPECT_EQ(single.TryGetResourceBytes(), data.empty() ? std::nullopt : std::optional(ToBytes(data)))
            << name;
    }

    const auto listing = parser.FindContent();
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->package_name, "month_pack");
    // The listing names itself first, then the files at the top in name order, then those in the
    // subfolder. "levels/day1" therefore comes last although it sorts before "settings".
    EXPECT_EQ(Names(*listing),
              (std::vector<std::string>{"cvr_content /cvr_content.json", "empty /empty.txt",
                                        "settings /settings.json", "levels/day1 /levels/day1.bin"}));
    ASSERT_EQ(listing->categories.size(), 2u);
    // The top category has an empty name and counts settings.json and empty.txt. The generated
    // listing is an entry but is not counted, so the result is 2 and not 3.
    EXPECT_EQ(listing->categories[0], (CvrContentCategory{"", 2}));
    EXPECT_EQ(listing->categories[1], (CvrContentCategory{"levels", 1}));
    EXPECT_EQ(parser.CategoryCount(HashValue::Hash("levels")), 1);

    const fs::path byHash = folder.Path() / "by_hash";
    parser.UnpackByHashes(byHash);
    // Unpacking by hashes needs no listing: the file name is the hash in decimal, without folder
    // or extension.
    EXPECT_EQ(ReadFileText(byHash / std::to_string(HashValue::Hash("settings"))), "{\"days\":31}");
    EXPECT_EQ(ReadFileText(byHash / std::to_string(HashValue::Hash("empty"))), "");
    // The three content files and the listing itself, all side by side in one folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(byHash), fs::directory_iterator()), 4);

    const fs::path unpacked = folder.Path() / "unpacked";
    const auto unpack = RunTool({"unpack", package.string(), unpacked.string()});
    ASSERT_EQ(unpack.ExitCode, 0) << unpack.Output;
    EXPECT_EQ(ReadFileText(unpacked / "levels" / "day1.bin"), std::string("\x01\x02\x00\x03", 4));
    EXPECT_EQ(ReadFileText(unpacked / "empty.txt"), "");
    // Both sides are optionals, so a listing that fails to parse counts as a difference instead of
    // being dereferenced.
    EXPECT_EQ(CvrContentData::FromJson(ReadFileText(unpacked / "cvr_content.json")), listing);

    const auto get = RunTool({"get", package.string(), "settings"});
    EXPECT_EQ(get.ExitCode, 0);
    // The exact comparison matters here: "get" must put out the resource alone, since an added
    // newline or status line would corrupt it for a caller that saves the output.
    EXPECT_EQ(get.Output, "{\"days\":31}");
    const auto list = RunTool({"list", package.string()});
    EXPECT_EQ(list.ExitCode, 0);
    // The search text runs from the column heads into the first row, so it also proves that
    // nothing stands between them and that the table starts on a new line.
    EXPECT_NE(list.Output.find("\nkind\thash\tcount\tname\ncategory\t"), std::string::npos) << list.Output;
    EXPECT_NE(list.Output.find("\nkind\thash\tbytes\tname\tpath\nresource\t"), std::string::npos)
        << list.Output;
    // The package is compressed, yet the size column shows 4, the length of day1.bin after
    // unpacking.
    EXPECT_NE(list.Output.find("resource\t" + std::to_string(HashValue::Hash("levels/day1")) +
                               "\t4\tlevels/day1\t/levels/day1.bin\n"),
              std::string::npos)
        << list.Output;
}

TEST(PackageTool, RawPackagesHaveDataTypeOne) {
    TempDirectory folder;
    folder.Write("c/a.txt", "abc");
    const fs::path package = folder.Path() / "c.cvr";
    ASSERT_EQ(RunTool({"pack", (folder.Path() / "c").string(), package.string()}).ExitCode, 0);
    CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(package));
    EXPECT_EQ(parser.FileHeader().data_type, 1);
    EXPECT_EQ(parser.ResourceBytes("a"), ToBytes("abc"));
    // Without --gzip both places that record compression must agree: data type 1 in the header and
    // a false flag in the listing.
    EXPECT_EQ(parser.FindContent()->compress, false);
}

TEST(PackageTool, ExitsNonZeroWithAClearMessageOnBadInput) {
    TempDirectory folder;
    // Writes the bytes and returns the path as text, so a case can make its input inside its
    // argument list. All inputs exist before the first tool run, because the whole table is built
    // first.
    auto file = [&](const char* name, const Bytes& bytes) {
        const auto path = folder.Path() / name;
        WriteFileBytes(path, bytes);
        return path.string();
    };
    RawPackage badMagic;
    // The expected message shows this value in decimal: 0x1234 is 4660.
    badMagic.Magic = 0x1234;
    badMagic.Data = Bytes(20, 0);
    RawPackage manyResources;
    // With 12 bytes for each table entry this count needs 51,539,607,540 bytes of table, while
    // only 20 bytes follow the header. The reader must refuse it from the count, before trying to
    // make room for the entries.
    manyResources.ResourcesCount = 0xFFFFFFFF;
    manyResources.Data = Bytes(20, 0);
    RawPackage longResource;
    // 0xFFFFFFF0 is 4294967280. The data starts at byte 25, after a 13-byte header and one 12-byte
    // entry, and adding the two in 32 bits would wrap to 9, well inside this 45-byte package. The
    // bounds check needs wider arithmetic to see the problem.
    longResource.Resources = {{HashValue::Hash("a"), 0, 0xFFFFFFF0}};
    longResource.Data = Bytes(20, 0);
    CvrPackageWriter gzip(true);
    gzip.AddResource(HashValue::Hash("cvr_content"), ToBytes(R"({"resources":[{"name":"a","path":"/a"}]})"));
    gzip.AddResource(HashValue::Hash("a"), ToBytes(std::string(3000, 'a') + "tail"));
    Bytes truncated = gzip.Build();
    // The cut takes the last 5 bytes of the package, less than the 8-byte trailer that ends a gzip
    // member. The case below expects "a", which was added last, to be reported as damaged while
    // the package itself still opens.
    truncated.resize(truncated.size() - 5);
    const Bytes escaping =
        PackageWithListing(R"({"resources":[{"name":"a","path":"/../escape"}]})", {{"a", "x"}});

    // Two names share the "levels/" prefix, so the suggestion for "levels/dya1" has to come from
    // comparing the rest: it is "day1" with two letters swapped and far from "night".
    const Bytes listed = PackageWithListing(
        R"({"resources":[{"name":"levels/day1","path":"/levels/day1.bin"},{"name":"levels/night","path":"/levels/night.bin"}]})",
        {{"levels/day1", "1"}, {"levels/night", "2"}});

    // Message is searched for within the output and need not be all of it. Exit code 1 is the
    // default for input that was found but is bad; usage errors state 2.
    struct Case {
        const char* Name;
        std::vector<std::string> Arguments;
        std::string Message;
        int ExitCode = 1;
    };
    const std::string out = (folder.Path() / "out").string();
    // The 12-byte file is one byte short of the 13-byte header, the smallest failure of that
    // check. WorkedPackage holds a resource but no listing, so its unknown-name message goes
    // straight to the hint about "list", whereas listed.cvr has names to suggest from. Arguments
    // such as "p.cvr" need no file, because the option is refused first.
    const Case cases[] = {
        {"12-byte file",
         {"list", file("short.cvr", Bytes(12, 0))},
         "short.cvr is not a resource package (provided stream is too small to contain a valid header"},
        {"bad magic",
         {"list", file("magic.cvr", badMagic.Build())},
         "is not a resource package (provided stream is not a valid CVR file. header.resource_definition. "
         "has: 4660, valid: 2020"},
        {"0xFFFFFFFF resources",
         {"unpack", file("many.cvr", manyResources.Build()), out},
         "provided stream is too small to contain declared resources count"},
        {"length 0xFFFFFFF0",
         {"list", file("long.cvr", longResource.Build())},
         "declares 4294967280 bytes at offset 0, more than the package can hold"},
        {"truncated gzip member",
         {"get", file("truncated.cvr", truncated), "a"},
         "resource 'a' is damaged: it could not be read"},
        {"listing path leaves the destination",
         {"unpack", file("escape.cvr", escaping), out},
         "the listed path '/../escape' of resource 'a' leaves the destination folder"},
        // A name that is not in the package points at the listing.
        {"unknown resource",
         {"get", file("worked.cvr", WorkedPackage()), "abd"},
         "worked.cvr; 'tallyrun-cvr list "},
        {"unknown resource, the closest listed name",
         {"get", file("listed.cvr", listed), "levels/dya1"},
         "listed.cvr; the closest listed name is 'levels/day1'; 'tallyrun-cvr list " +
             (folder.Path() / "listed.cvr").string() + "' lists what it holds"},
        // Input that names nothing to work on is refused as a usage error.
        {"missing package", {"list", (folder.Path() / "none.cvr").string()}, "No such file or directory", 2},
        {"not a folder", {"pack", (folder.Path() / "none").string(), out}, "is not a folder", 2},
        {"hash that is not a number",
         {"get", file("hash.cvr", WorkedPackage()), "x1", "--hash"},
         "'x1' is not a 32-bit decimal hash",
         2},
        {"unknown subcommand", {"unknown-command"}, "Unknown subcommand or option: 'unknown-command'", 2},
        {"unknown option", {"list", "--fast", "p.cvr"}, "Unknown option or argument: '--fast'", 2},
        {"no subcommand", {}, "A subcommand is required", 2},
        {"missing argument", {"list"}, "PKG is required", 2},
    };
    for (const auto& c : cases) {
        const auto result = RunTool(c.Arguments);
        EXPECT_EQ(result.ExitCode, c.ExitCode) << c.Name << ": " << result.Output;
        EXPECT_NE(result.Output.find(c.Message), std::string::npos) << c.Name << ": " << result.Output;
    }
    // The escaping path starts from "out", so "/../escape" would land directly in the test folder.
    // This shows that the refusal came before the write and was not just reported after it.
    EXPECT_FALSE(fs::exists(folder.Path() / "escape"));
    const auto help = RunTool({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Output.find("tallyrun-cvr pack assets/month_pack build/month_pack.cvr --gzip"),
              std::string::npos)
        << help.Output;
}

// The package is streamed file by file: a content file of any size the
// format holds is packed (a 2 GB file once cost 2 GB of memory), and one
// past the format's 4 GiB is refused by name before anything is written.
TEST(PackageTool, PacksLargeFilesAndRefusesOnesPastTheFormat) {
    TempDirectory folder;
    folder.Write("c/small.json", "1");
    const fs::path large = folder.Path() / "c" / "large.bin";
    folder.Write("c/large.bin", "");
    // 64 MiB plus one byte is 67,108,865. The odd byte keeps the size from being a multiple of a
    // power-of-two buffer, so the last piece read is a partial one. The added range reads as
    // zeros.
    fs::resize_file(large, (std::uintmax_t{64} << 20) + 1); // sparse: no disk used
    const fs::path package = folder.Path() / "c.cvr";
    const auto packed = RunTool({"pack", (folder.Path() / "c").string(), package.string(), "--gzip"});
    ASSERT_EQ(packed.ExitCode, 0) << packed.Output;
    CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(package));
    ASSERT_TRUE(parser.ContainsHash(HashValue::Hash("large")));
    // The header must give the unpacked length, although the zeros are stored compressed. The
    // check sits in an if inside a loop and would pass silently without a match, which is why
    // ContainsHash is asserted first.
    for (const auto& header : parser.ResourceHeaders()) {
        if (header.hash_name == HashValue::Hash("large")) {
            EXPECT_EQ(header.length, (64u << 20) + 1);
        }
    }
    // Reading the small neighbour as well shows that its offset is still right beside the large
    // resource.
    EXPECT_EQ(parser.ResourceBytes("small"), ToBytes("1"));

    // 1 << 32 is 4,294,967,296, one more than a 32-bit length field can hold, so this is the
    // smallest size that has to be refused.
    fs::resize_file(large, (std::uintmax_t{1} << 32));
    const fs::path refusedPackage = folder.Path() / "refused.cvr";
    const auto result = RunTool({"pack", (folder.Path() / "c").string(), refusedPackage.string()});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(result.Output.find("'" + large.string() + "' of resource 'large' has 4294967296 bytes"),
              std::string::npos)
        << result.Output;
    EXPECT_FALSE(fs::exists(refusedPackage));
    // The two entries are the folder "c" and the c.cvr packed earlier. A leftover of the refused
    // run beside the output would make it three.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2)
        << "no temporary file is left";
}

// Streaming keeps the format byte for byte: the tool's package is the one
// the in-memory writer lays out from the same files, raw and compressed,
// with files larger than every piece the stream reads and writes.
TEST(PackageTool, StreamedPackagesAreTheWritersBytes) {
    TempDirectory folder;
    // The sizes are 3,000,004, 0 and 200,001 bytes: a long run with a different ending, an empty
    // file in the middle, and an odd length. A lost last piece or a shifted offset changes the
    // bytes compared below.
    const std::pair<const char*, std::string> files[] = {
        {"a", std::string(3'000'000, 'x') + "tail"}, {"b", ""}, {"n", std::string(200'001, '\x07')}};
    for (const auto& [name, content] : files) {
        folder.Write(std::string("c/") + name + ".bin", content);
    }
    for (const bool gzip : {false, true}) {
        const fs::path package = folder.Path() / (gzip ? "z.cvr" : "r.cvr");
        std::vector<std::string> args{"pack", (folder.Path() / "c").string(), package.string()};
        if (gzip) {
            args.push_back("--gzip");
        }
        const auto packed = RunTool(args);
        ASSERT_EQ(packed.ExitCode, 0) << packed.Output;
        CVRPackageParser parser;
        ASSERT_TRUE(parser.Initialize(package));
        const auto listing = parser.FindContent();
        ASSERT_TRUE(listing);
        CvrPackageWriter writer(gzip);
        // The package is rebuilt from its own listing, and categories and resources are added in
        // listing order, because the tables follow the order of the calls and the comparison is
        // byte by byte. The listing names "cvr_content" too, so that resource is copied along
        // without special treatment.
        for (const auto& category : listing->categories) {
            writer.AddCategory(HashValue::Hash(category.category),
                               static_cast<std::uint16_t>(category.count));
        }
        for (const auto& resource : listing->resources) {
            // The dereference needs a value for every listed name. For the empty file "b" this
            // must be an empty array and not a missing result.
            writer.AddResource(HashValue::Hash(resource.name),
                               *parser.TryGetResourceBytes(HashValue::Hash(resource.name)));
        }
        EXPECT_EQ(ToBytes(ReadFileText(package)), writer.Build()) << (gzip ? "gzip" : "raw");
    }
}

TEST(PackageTool, PackingRefusesNamesThatCollide) {
    TempDirectory folder;
    folder.Write("c/a.json", "1");
    folder.Write("c/a.txt", "2"); // both become "a"
    const auto result = RunTool({"pack", (folder.Path() / "c").string(), (folder.Path() / "c.cvr").string()});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(result.Output.find("have the same name hash"), std::string::npos) << result.Output;
    // The collision has to be found before the output appears, since one of the two files could
    // not be reached by its name afterwards.
    EXPECT_FALSE(fs::exists(folder.Path() / "c.cvr"));
}

// The output is replaced only when it is a file: a FIFO or a folder named
// as the package stays what it was (as root a device would have become a
// file), and the run fails saying why.
TEST(PackageTool, PackingNeverReplacesAnythingButAFile) {
    TempDirectory folder;
    folder.Write("c/a.json", "1");
    // Opening a FIFO for writing normally waits until someone reads from it, and nobody does here.
    // The tool must look at the kind of file before it opens the output, or this test would hang.
    ASSERT_EQ(::mkfifo((folder.Path() / "fifo.cvr").c_str(), 0600), 0);
    fs::create_directory(folder.Path() / "folder.cvr");
    for (const auto& [name, kind] : {std::pair{"fifo.cvr", "a FIFO"}, std::pair{"folder.cvr", "a folder"}}) {
        const auto result =
            RunTool({"pack", (folder.Path() / "c").string(), (folder.Path() / name).string()});
        EXPECT_EQ(result.ExitCode, 1) << name << ": " << result.Output;
        EXPECT_NE(result.Output.find(std::string("it is ") + kind), std::string::npos) << result.Output;
    }
    // Checked after both runs, since the exit code and message alone do not show that the entries
    // were left as they were.
    EXPECT_TRUE(fs::is_fifo(folder.Path() / "fifo.cvr"));
    EXPECT_TRUE(fs::is_directory(folder.Path() / "folder.cvr"));
}

TEST(PackageUnpacking, RefusesListedPathsThatLeaveTheDestination) {
    TempDirectory folder;
    const fs::path destination = folder.Path() / "dest";
    // From "dest" the first two paths reach "escape" beside it, the second after a detour through
    // a subfolder. "/../dest2/x" leads to a sibling whose name begins with "dest", which a plain
    // text prefix check would accept. "escape" lacks the leading slash and would become
    // "destescape" if simply appended. "/" and "/." name the destination folder itself, which is
    // no place for a file.
    const char* escaping[] = {"/../escape", "/a/../../escape", "/../dest2/x", "escape", "/", "/."};
    for (const char* path : escaping) {
        // "ok" is listed before the bad path, so unpacking has already written one file when it
        // throws. The later check on ok.txt depends on this order.
        const Bytes package = PackageWithListing(
            std::string(R"({"resources":[{"name":"ok","path":"/ok.txt"},{"name":"a","path":")") + path +
                "\"}]}",
            {{"ok", "fine"}, {"a", "x"}});
        CVRPackageParser parser;
        ASSERT_TRUE(parser.Initialize(std::span<const std::uint8_t>(package)));
        const auto error = UnpackError([&] { parser.UnpackByContentFile(destination); });
        ASSERT_TRUE(error) << path;
        EXPECT_EQ(error->Reason(), UnpackFailureReason::PathLeavesDestination) << path;
        EXPECT_NE(error->Message().find("leaves the destination"), std::string::npos)
            << path << ": " << error->Message();
        EXPECT_EQ(ReadFileText(destination / "ok.txt"), "fine") << "files written before stay";
    }
    // These are the places the paths above would have reached. They are checked once after the
    // loop, because a write by any round would still be there.
    EXPECT_FALSE(fs::exists(folder.Path() / "escape"));
    EXPECT_FALSE(fs::exists(folder.Path() / "dest2"));
    EXPECT_FALSE(fs::exists(folder.Path() / "destescape"));

    // A ".." is not refused as such: "/x/../sub/a.txt" resolves to "sub/a.txt", which is inside.
    // What counts is where the path ends up.
    const Bytes inside =
        PackageWithListing(R"({"resources":[{"name":"a","path":"/x/../sub/a.txt"}]})", {{"a", "x"}});
    CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(std::span<const std::uint8_t>(inside)));
    EXPECT_TRUE(parser.UnpackByContentFile(destination));
    EXPECT_EQ(ReadFileText(destination / "sub" / "a.txt"), "x");
}

TEST(PackageUnpacking, ListedResourceMissingFromThePackageEndsWithAnError) {
    TempDirectory folder;
    const Bytes package = PackageWithListing(
        R"({"resources":[{"name":"a","path":"/a.txt"},{"name":"gone","path":"/gone.txt"}]})", {{"a", "x"}});
    CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(std::span<const std::uint8_t>(package)));
    // The entries are handled in listing order, so "a" is on disk before "gone" is looked up. The
    // error stops the run but does not undo what was written.
    const auto error = UnpackError([&] { parser.UnpackByContentFile(folder.Path()); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Reason(), UnpackFailureReason::ResourceMissing);
    EXPECT_EQ(error->Message(), "the listed resource 'gone' is not in the package");
    EXPECT_EQ(ReadFileText(folder.Path() / "a.txt"), "x");
}

TEST(PackageUnpacking, FindContentFallsBackToAnyResourceThatIsAListing) {
    CvrPackageWriter writer(false);
    // The hashes 1 to 3 are plain numbers, so no lookup by the name "cvr_content" succeeds and the
    // search has to try the resources themselves. It must pass over two candidates, one that is
    // not JSON and one without entries, before it reaches the third.
    writer.AddResource(1, ToBytes("not json"));
    writer.AddResource(2, ToBytes(R"({"resources":[]})")); // parses, but lists nothing
    writer.AddResource(3, ToBytes(R"({"package_name":"p","resources":[{"name":"x","path":"/x"}]})"));
    const Bytes package = writer.Build();
    CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(std::span<const std::uint8_t>(package)));
    const auto listing = parser.FindContent();
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->package_name, "p");

    // A "cvr_content" that does not parse is final: no fallback.
    CvrPackageWriter broken(false);
    // Resource 3 is a listing the fallback would accept, so an empty result proves that the named
    // resource ended the search.
    broken.AddResource(HashValue::Hash("cvr_content"), ToBytes("{"));
    broken.AddResource(3, ToBytes(R"({"resources":[{"name":"x","path":"/x"}]})"));
    const Bytes brokenPackage = broken.Build();
    CVRPackageParser brokenParser;
    ASSERT_TRUE(brokenParser.Initialize(std::span<const std::uint8_t>(brokenPackage)));
    EXPECT_EQ(brokenParser.FindContent(), std::nullopt);
    // Without a listing there is nothing to unpack by it: false, no folder content.
    TempDirectory folder;
    // A missing listing is a false result, while a bad entry in a listing is an exception. The
    // destination folder is made even so; is_empty would throw if it were not there.
    EXPECT_FALSE(brokenParser.UnpackByContentFile(folder.Path() / "dest"));
    EXPECT_TRUE(fs::is_empty(folder.Path() / "dest"));
}

TEST(ContentListing, IsMadeFromTheFolderByItsRules) {
    TempDirectory folder;
    const fs::path content = folder.Path() / "pack";
    folder.Write("pack/cvr_content.json", "stale listing"); // passed over at the top
    folder.Write("pack/b.json", "b");
    folder.Write("pack/.hidden", "h"); // counted, but no entry
    folder.Write("pack/noext", "n");
    folder.Write("pack/levels/a.json", "a");
    folder.Write("pack/levels/cvr_content.json", "ordinary here");
    folder.Write("pack/v.txt/c.txt", "c"); // the extension goes everywhere
    folder.Write("pack/levels/deep/d.bin", "d");

    const auto listing = CVRDataPacker().MakeContentData(content);
    EXPECT_EQ(listing.package_name, "pack");
    EXPECT_TRUE(listing.compress);
    // In each folder its own files come before those of its subfolders. The listing file is passed
    // over only at the top, so "levels/cvr_content" is an ordinary entry. Extensions are cut from
    // folder names as well: "v.txt/c.txt" gets the name "v/c", while its path stays whole.
    EXPECT_EQ(Names(listing), (std::vector<std::string>{
                                  "cvr_content /cvr_content.json",
                                  "b /b.json",
                                  "noext /noext",
                                  "levels/a /levels/a.json",
                                  "levels/cvr_content /levels/cvr_content.json",
                                  "levels/deep/d /levels/deep/d.bin",
                                  "v/c /v.txt/c.txt",
                              }));
    // The top folder counts b.json, noext and .hidden, which makes 3 although .hidden has no
    // entry. Categories keep the folder name as it is on disk, so "v.txt" here stands beside the
    // resource name "v/c" above.
    EXPECT_EQ(listing.categories,
              (std::vector<CvrContentCategory>{{"", 3}, {"levels", 2}, {"levels/deep", 1}, {"v.txt", 1}}));

    // With true the listing leaves out its own entry, so the first resource is the first real
    // file.
    const auto withoutSelf = CVRDataPacker(true).MakeContentData(content);
    EXPECT_EQ(withoutSelf.resources.front().name, "b");
}

TEST(ContentListing, CreateCvrDataContentFileDataWritesTheListing) {
    TempDirectory folder;
    folder.Write("pack/a.txt", "a");
    const CVRDataPacker packer;
    // An absent folder and an empty path must give the same failure, so callers need no check of
    // their own for an empty path.
    for (const fs::path& wrong : {folder.Path() / "missing", fs::path()}) {
        const PackResult listed = packer.CreateCvrDataContentFileData(wrong);
        ASSERT_FALSE(listed) << wrong;
        EXPECT_EQ(listed.Error().reason, PackFailureReason::WrongDataFolder);
        EXPECT_EQ(listed.Error().message, "Wrong CvrData Directory");
    }

    ASSERT_TRUE(packer.CreateCvrDataContentFileData(folder.Path() / "pack"));
    const std::string text = ReadFileText(folder.Path() / "pack" / "cvr_content.json");
    // These three bytes are the UTF-8 byte order mark. The listing must start with its JSON
    // directly.
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(CvrContentData::FromJson(text), packer.MakeContentData(folder.Path() / "pack"));
    // A second run replaces it and does not list it twice.
    ASSERT_TRUE(packer.CreateCvrDataContentFileData(folder.Path() / "pack"));
    // The two entries are "cvr_content" and "a". The file written by the first run is in the
    // folder now, and counting it as content would make three.
    EXPECT_EQ(
        CvrContentData::FromJson(ReadFileText(folder.Path() / "pack" / "cvr_content.json"))->resources.size(),
        2u);
}

TEST(ContentListing, TheGivenJsonProviderWritesTheListing) {
    // A provider that marks its texts, to show that the listing is its text.
    class MarkingProvider : public Corvane::Json::LibraryJsonProvider {
    public:
        // The document is const, so a copy gets the extra member and the base class does the
        // formatting. The member is one that the listing reader does not know.
        std::string Write(const nlohmann::json& document) const override {
            nlohmann::json marked = document;
            marked["written_by"] = "provider";
            return LibraryJsonProvider::Write(marked);
        }
    };
    TempDirectory folder;
    folder.Write("pack/a.txt", "a");
    const CVRDataPacker packer(std::make_shared<MarkingProvider>());
    ASSERT_TRUE(packer.CreateCvrDataContentFileData(folder.Path() / "pack"));
    const std::string text = ReadFileText(folder.Path() / "pack" / "cvr_content.json");
    EXPECT_NE(text.find("\"written_by\":\"provider\""), std::string::npos) << text;
    // The mark is in the file, yet the parsed listing equals the unmarked one, because unknown
    // members are ignored when reading.
    EXPECT_EQ(CvrContentData::FromJson(text), packer.MakeContentData(folder.Path() / "pack"));

    try {
        // FAIL ends the test if the constructor returns. An exception of another type is not
        // caught here and fails the test as well.
        CVRDataPacker missing(nullptr);
        FAIL() << "a null provider was taken";
    } catch (const Corvane::Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "jsonProvider");
    }
}

TEST(ContentListing, JsonIsReadMemberByMember) {
    struct Case {
        const char* Text;
        // No value means that the text is refused as a whole.
        std::optional<CvrContentData> Expected;
    };
    CvrContentData full{"p", true, {{"", 1}}, {{"a", "/a.txt"}}};
    // An absent member takes its default, so "{}" is a valid, empty listing, and the unknown
    // "extra" is skipped. A member of the wrong type refuses the whole text, as do a wrong entry
    // inside "resources", an array at the top, and broken or empty text.
    const Case cases[] = {
        {R"({"package_name":"p","compress":true,"categories":[{"category":"","count":1}],)"
         R"("resources":[{"name":"a","path":"/a.txt"}],"extra":[1,2]})",
         full},
        {R"({"package_name":"p"})", CvrContentData{"p", false, {}, {}}},
        {R"({})", CvrContentData{}},
        {R"({"resources":"no"})", std::nullopt},
        {R"({"compress":"yes"})", std::nullopt},
        {R"({"resources":[1]})", std::nullopt},
        {R"([1,2])", std::nullopt},
        {"{", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CvrContentData::FromJson(c.Text), c.Expected) << c.Text;
    }
    // Writing and reading back must lose nothing, including the empty category name and the
    // compress flag.
    EXPECT_EQ(CvrContentData::FromJson(full.ToJson()), full);
}

TEST(PackData, RunsThePackingToolAndKeepsItsMessages) {
    TempDirectory folder;
    folder.Write("pack/a.txt", "alpha");
    folder.Write("pack/sub/b.txt", "beta");
    // This folder exists but holds no tool, which separates "Can't Find CvrPacker" from the error
    // for a folder that is missing.
    folder.Write("tools/readme", "no packer here");
    const fs::path packerFolder = Tool.parent_path();
    // No step here makes the "out" folder, yet packing into it must succeed below, unlike a direct
    // run of the tool, which refuses a missing output folder.
    const fs::path output = folder.Path() / "out" / "pack.cvr";
    const CVRDataPacker packer;
    // Error() is read only for a failed result. A success gives an empty text, which cannot equal
    // any of the expected messages.
    const auto message = [](const PackResult& packed) {
        return packed ? std::string() : packed.Error().message;
    };

    // Each of these four calls has exactly one wrong argument, so the message belongs to that
    // argument whatever the order of the checks.
    EXPECT_EQ(message(packer.PackData(packerFolder, folder.Path() / "missing", output)),
              "Wrong CvrData Directory");
    EXPECT_EQ(message(packer.PackData(folder.Path() / "nowhere", folder.Path() / "pack", output)),
              "Wrong CvrPacker Directory");
    EXPECT_EQ(message(packer.PackData(folder.Path() / "tools", folder.Path() / "pack", output)),
              "Can't Find CvrPacker");
    EXPECT_EQ(message(packer.PackData(packerFolder, folder.Path() / "pack", "")),
              "Output directory was not selected");
    EXPECT_EQ(CVRDataPacker::GetPackerScriptPath(packerFolder), Tool.string());
    EXPECT_EQ(CVRDataPacker::GetPackerScriptPath(folder.Path() / "tools"), "");

    const PackResult packed = packer.PackData(packerFolder, folder.Path() / "pack", output);
    ASSERT_TRUE(packed) << message(packed);
    CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(output));
    EXPECT_EQ(parser.FileHeader().data_type, 2);
    EXPECT_EQ(parser.ResourceBytes("sub/b"), ToBytes("beta"));
    // PackData leaves the listing in the source folder, and the package must carry the same bytes.
    // The tool run by itself adds the listing without writing it there.
    EXPECT_EQ(parser.ResourceBytes("cvr_content"),
              ToBytes(ReadFileText(folder.Path() / "pack" / "cvr_content.json")));

    // A failing run hands back the tool's own output. Paths with spaces and
    // shell characters pass as they are.
    folder.Write("odd pack; $(x)/a.json", "1");
    // a.json and a.txt both become "a", which makes the tool fail on purpose. Getting the
    // collision message also proves that it was given the right folder: a shell would have split
    // the path at the space and the semicolon and replaced "$(x)".
    folder.Write("odd pack; $(x)/a.txt", "2");
    const PackResult failed = packer.PackData(packerFolder, folder.Path() / "odd pack; $(x)", output);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.Error().reason, PackFailureReason::PackerFailed);
    EXPECT_NE(failed.Error().message.find("have the same name hash"), std::string::npos)
        << failed.Error().message;
}

TEST(DataUtils, PathTexts) {
    EXPECT_EQ(DataUtils::GetDirectoryName("/a/b/content"), "content");
    // A trailing slash must not give an empty name.
    EXPECT_EQ(DataUtils::GetDirectoryName("/a/b/content/"), "content");
    EXPECT_EQ(DataUtils::GetDirectoryName("content"), "content");
    // The result starts at the "Assets" folder itself, and a path without that folder is an error
    // rather than being returned unchanged.
    EXPECT_EQ(DataUtils::ToAssetsPath("/home/x/Assets/Data/a.json"), "Assets/Data/a.json");
    EXPECT_THROW(DataUtils::ToAssetsPath("/home/x/Data/a.json"), Corvane::Base::ArgumentException);

    struct Case {
        const char* Path;
        std::pair<std::string, std::string> Separated;
        const char* FileName;
    };
    // The split is at the last slash, which belongs to neither part: "a/b/c.txt" gives "a/b" and
    // "c.txt", "/c" gives an empty folder, and "dir/" an empty file name. The empty path is
    // accepted with two empty parts.
    const Case cases[] = {
        {"", {"", ""}, ""},     {"/", {"", ""}, ""},       {"a/b/c.txt", {"a/b", "c.txt"}, "c.txt"},
        {"/c", {"", "c"}, "c"}, {"dir/", {"dir", ""}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataUtils::SeparatePath(c.Path), c.Separated) << c.Path;
        EXPECT_EQ(DataUtils::FileName(c.Path), c.FileName) << c.Path;
    }
    // A text that is not empty needs a slash for SeparatePath, while FileName takes the whole text
    // as the name. The two differ only in this case, so it stands outside the table.
    EXPECT_THROW(DataUtils::SeparatePath("noslash"), Corvane::Base::ArgumentException);
    EXPECT_EQ(DataUtils::FileName("noslash"), "noslash");
}

TEST(PackageBuild, SamplePackageIsBuiltFromReadableSources) {
    CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(fs::path(TALLYRUN_CVR_SAMPLE_PACKAGE)));
    EXPECT_EQ(parser.FileHeader().data_type, 2);
    const auto settings = parser.TryGetResourceString("settings");
    ASSERT_TRUE(settings);
    const fs::path source = TALLYRUN_CVR_SAMPLE_SOURCE;
    // The package is compared with the source files as they are now, so a sample that was not
    // rebuilt after an edit of its sources fails here.
    EXPECT_EQ(*settings, ReadFileText(source / "settings.json"));
    EXPECT_EQ(parser.ResourceBytes("levels/first"), ToBytes(ReadFileText(source / "levels/first.txt")));
    EXPECT_EQ(parser.FindContent()->package_name, "sample_content");
}

} // namespace

namespace {

// `entries` resources that all point at one gzip member of `each` zero bytes:
// a package of a few kilobytes that lists entries * each bytes.
Bytes SharedMemberPackage(std::uint32_t entries, std::uint32_t each) {
    RawPackage raw;
    raw.DataType = static_cast<std::uint8_t>(CVRDataType::TYPE_COMPRESSED);
    raw.Data = GZipUtils::Compress(Bytes(each, 0));
    // Hashes run from 1 to `entries`, so they are distinct, and every entry has offset 0. An entry
    // costs 12 bytes, and the compressed member is stored once.
    for (std::uint32_t i = 1; i <= entries; ++i) {
        raw.Resources.push_back({i, 0, each});
    }
    return raw.Build();
}

TEST(PackageUnpacking, EntriesSharingOneMemberAreRefusedWithinTheBudget) {
    constexpr std::uint32_t Each = 100 * 1024;
    constexpr std::int64_t Budget = 4 * 1024 * 1024;
    // 10,000 entries of 102,400 bytes list 1,024,000,000 bytes. The package itself needs 120,013
    // bytes for header and table plus the one small member, hence the limit asserted below.
    const Bytes package = SharedMemberPackage(10'000, Each); // lists 1 GB
    ASSERT_LT(package.size(), 200'000u);
    TempDirectory folder;
    CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(std::span<const std::uint8_t>(package)));
    parser.SetDecompressionBudget(Budget);
    // The budget covers the whole call, not one resource: 4,194,304 bytes allow 40 files of
    // 102,400, and the 41st would pass the limit. A check of single resources would let all 10,000
    // through.
    const auto error = UnpackError([&] { parser.UnpackByHashes(folder.Path()); });
    ASSERT_TRUE(error);
    EXPECT_NE(error->Message().find("decompression budget"), std::string::npos) << error->Message();
    // What was written stayed within the budget.
    EXPECT_LE(static_cast<std::int64_t>(folder.List().size()) * Each, Budget);
    // Each lookup is a call of its own and still reads.
    EXPECT_EQ(parser.TryGetResourceBytes(7), Bytes(Each, 0));
    // One byte less than the resource needs, so now even a single lookup exceeds the budget. It
    // reports this by returning no value, where unpacking throws.
    parser.SetDecompressionBudget(Each - 1);
    EXPECT_FALSE(parser.TryGetResourceBytes(7));
}

TEST(PackageUnpacking, LinksStandingInTheDestinationAreNeverWrittenThrough) {
    TempDirectory folder;
    const fs::path destination = folder.Path() / "dest";
    const fs::path outside = folder.Path() / "outside";
    fs::create_directories(destination);
    fs::create_directories(outside);
    WriteFileBytes(outside / "victim", ToBytes("victim"));
    // Two kinds of link are tried: one in the place of the file to be written, and one in the
    // place of a folder on the way to it.
    fs::create_symlink(outside / "victim", destination / "a.txt");
    fs::create_symlink(outside, destination / "sub");

    const Bytes package =
        PackageWithListing(R"({"resources":[{"name":"a","path":"/a.txt"}]})", {{"a", "new"}});
    CVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(std::span<const std::uint8_t>(package)));
    ASSERT_TRUE(parser.UnpackByContentFile(destination));
    EXPECT_EQ(ReadFileText(destination / "a.txt"), "new");
    // Reading a.txt follows a link, so the content check alone would also pass if "victim" had
    // been overwritten. This check shows that the link was replaced by a real file.
    EXPECT_FALSE(fs::is_symlink(destination / "a.txt"));

    const Bytes throughFolder =
        PackageWithListing(R"({"resources":[{"name":"a","path":"/sub/victim"}]})", {{"a", "new"}});
    // The same parser is loaded with a second package, and the destination keeps its "sub" link
    // from above.
    ASSERT_TRUE(parser.Initialize(std::span<const std::uint8_t>(throughFolder)));
    const auto error = UnpackError([&] { parser.UnpackByContentFile(destination); });
    ASSERT_TRUE(error);
    // "/sub/victim" looks harmless as text and has no "..", so the refusal must come from looking
    // at the folders on disk. A linked folder on the way is refused, while a link at the file's
    // own place is replaced.
    EXPECT_EQ(error->Reason(), UnpackFailureReason::PathLeavesDestination);
    // Checked at the end, so it covers both attempts.
    EXPECT_EQ(ReadFileText(outside / "victim"), "victim");
    EXPECT_EQ(fs::directory_iterator(outside)->path().filename(), "victim");
}

} // namespace
