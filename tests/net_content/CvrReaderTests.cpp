/*
 * Checks how named resources are read out of a package held in memory or in a file, as bytes, text
 * or JSON. The tests separate two kinds of failure: a resource or file that is simply absent gives
 * none in silence, while bytes that are no package, or JSON that cannot be had, give none and a
 * report. Packages are built with the real writer, and a recorder collects the reports.
 */
#include "fakes/RecordingGameErrors.h"
#include "net/content/CvrReader.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Net::Content::Testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Package(const std::vector<std::pair<std::string, std::string>>& resources) {
    CVR::CvrPackageWriter writer(false);
    // Resources are stored under the hash of their name, so the reader finds them only if it
    // hashes the requested name the same way.
    for (const auto& [name, text] : resources) {
        const Bytes bytes(text.begin(), text.end());
        writer.AddResource(CVR::HashValue::Hash(name), bytes);
    }
    return writer.Build();
}

class CvrReaderTest : public ::testing::Test {
protected:
    // Must stay above `reader`, whose initialiser takes the recorder from it; members are built in
    // the order they are declared.
    Fakes::ScopedRecordingGameErrors errors;
    CvrReader reader{errors.Shared()};
    const Bytes package = Package({{"data", "[1,2,3]"}, {"store_config", R"({"coins": 5})"}});
};

TEST_F(CvrReaderTest, ReadsNamedResourcesAsTextAndJson) {
    EXPECT_EQ(reader.ReadString(package, "data"), "[1,2,3]");
    // The last argument does not select anything in the package; it is the name that reports give
    // as their object.
    const auto config = reader.ReadJson(package, "store_config", "StoreConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ((*config)["coins"], 5);
    EXPECT_TRUE(errors->Reports().empty());
}

TEST_F(CvrReaderTest, BytesThatAreNotAPackageGiveNoneAndOneReport) {
    const std::string text = "this is not a package, only text";
    EXPECT_FALSE(reader.Read(Bytes(text.begin(), text.end()), "data"));
    EXPECT_FALSE(reader.Read(Bytes{}, "data"));
    const auto reports = errors->Reports();
    // One report for each of the two reads: the text and the empty bytes.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Source, "[GameDataError] Type: content_file, Mode: 1");
    EXPECT_EQ(reports[0].Reason, Platform::ExceptionReason::converting_exception);
    EXPECT_EQ(reports[0].Object, "data");
    EXPECT_EQ(reports[0].Message, "Cannot parse cvr [data]: Initialize returned FALSE");
}

TEST_F(CvrReaderTest, AMissingResourceIsNoneButReportedAsJson) {
    EXPECT_FALSE(reader.Read(package, "absent"));
    EXPECT_FALSE(reader.ReadString(package, "absent"));
    // Checked before the JSON reads, because the same absent name does produce a report there.
    EXPECT_TRUE(errors->Reports().empty());
    EXPECT_FALSE(reader.ReadJson(package, "absent", "StoreConfig"));
    const Bytes broken = Package({{"store_config", "{not json"}});
    EXPECT_FALSE(reader.ReadJson(broken, "store_config", "StoreConfig"));
    const auto reports = errors->Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Object, "StoreConfig");
    // Only the start of the message is compared; what follows the colon is the detail of the
    // failure. Report 0 is for the absent resource, report 1 for the broken JSON.
    EXPECT_EQ(reports[0].Message->rfind("Cannot parse json [absent]: ", 0), 0u) << *reports[0].Message;
    EXPECT_EQ(reports[1].Message->rfind("Cannot parse json [store_config]: ", 0), 0u) << *reports[1].Message;
}

TEST_F(CvrReaderTest, FilesAreReadAndAMissingPathIsNoneUnreported) {
    Tests::TempDirectory folder;
    Tests::WriteFileBytes(folder.Path() / "p.cvr", package);
    Tests::WriteFileText(folder.Path() / "text.cvr", "plain text");
    EXPECT_EQ(reader.Read(folder.Path() / "p.cvr", "data"), Bytes({'[', '1', ',', '2', ',', '3', ']'}));
    EXPECT_FALSE(reader.Read(folder.Path() / "missing.cvr", "data"));
    // Has to come before the next read, which adds the one report expected at the end.
    EXPECT_TRUE(errors->Reports().empty());
    // The file exists but holds no package, so unlike the missing path it is reported, with its
    // path added to the message.
    EXPECT_FALSE(reader.Read(folder.Path() / "text.cvr", "data"));
    ASSERT_EQ(errors->Reports().size(), 1u);
    EXPECT_EQ(errors->Reports()[0].Message, "Cannot parse cvr [data]: Initialize returned FALSE at \"" +
                                                (folder.Path() / "text.cvr").string() + "\"");
}

} // namespace
} // namespace Corvane::Net::Content::Testing
