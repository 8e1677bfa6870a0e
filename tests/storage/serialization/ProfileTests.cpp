/*
 * The same faulty input goes through a game record and a module record, and the tests compare what
 * each returns and what it reports to analytics. Game records fail without a report; module
 * records replace a null record by a default one, and report both that and the failures of their
 * safe calls. Each test that counts reports installs its recorder before the first call.
 */
#include "fakes/RecordingAnalytics.h"
#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/NullReferenceException.h"
#include "storage/serialization/TestRecords.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Serialization {
namespace {

using Testing::Hex;

// Gives either root type the same list: a real avatar with id 7, then a null one.
template <class Avatars> Avatars WithANullAvatar() {
    Avatars avatars;
    avatars.Avatars = {std::make_shared<Testing::Avatar>(Testing::Avatar{7}), nullptr};
    return avatars;
}

TEST(RecordProfiles, GameRecordsRefuseANullRecord) {
    const Fakes::ScopedRecordingAnalytics analytics;
    const auto buffer = GeneratedContainer<Testing::GameAvatars>::SerializeContainerSafe(
        WithANullAvatar<Testing::GameAvatars>());
    ASSERT_FALSE(buffer);
    try {
        // The failure carries the original exception, and rethrowing it checks its type: any other
        // type escapes the handler and fails the test.
        std::rethrow_exception(buffer.Error().exception);
    } catch (const NullReferenceException& caught) {
        EXPECT_EQ(caught.Message(), "[Serializer] Try serialize null object of type 'Avatar'");
    }
    EXPECT_TRUE(analytics->Events().empty()); // the game profile reports nothing itself
}

TEST(RecordProfiles, ModuleRecordsWriteADefaultRecordForANullOneAndReportIt) {
    const Fakes::ScopedRecordingAnalytics analytics;
    const auto bytes = GeneratedContainer<Testing::ModuleAvatars>::SerializeContainer(
        WithANullAvatar<Testing::ModuleAvatars>());
    const auto read = GeneratedContainer<Testing::ModuleAvatars>::DeserializeContainer(bytes);
    ASSERT_EQ(read.Avatars.size(), 2u);
    EXPECT_EQ(read.Avatars[0]->Id, 7u);
    // The null entry keeps its place in the list and comes back as a record with id 0.
    ASSERT_TRUE(read.Avatars[1]);
    EXPECT_EQ(read.Avatars[1]->Id, 0u);

    // Once while measuring, once while writing.
    const auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 2u);
    for (const auto& report : reports) {
        EXPECT_EQ(report.Param("source"), "[VaneSerializer] NullRef type: Avatar");
        EXPECT_EQ(report.Param("reason"), "serialize_error");
        EXPECT_EQ(report.Param("object"), std::nullopt);
    }
}

TEST(RecordProfiles, ModuleSafeWrappersReportWhatTheyReturn) {
    const Fakes::ScopedRecordingAnalytics analytics;
    // A header with an empty description and no content. Only the first byte, the format version
    // 2, matters here.
    const auto versionTwo = Hex("02 06 00 01 00 13 00 00 00 00 00 13 00 00 00 00 00 00 00 3C");
    EXPECT_FALSE(GeneratedContainer<Testing::GameAvatars>::DeserializeContainerSafe(versionTwo));
    // Both calls share one recorder, so this check must come before the module call for the count
    // of one below to belong to that call.
    EXPECT_TRUE(analytics->Events().empty());

    EXPECT_FALSE(GeneratedContainer<Testing::ModuleAvatars>::DeserializeContainerSafe(versionTwo));
    const auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "[VaneSerializer] Exception:");
    EXPECT_EQ(reports[0].Param("object"), "[Serializer] Required version not equal to supported. required 2");
    EXPECT_EQ(reports[0].Param("module"), "serializer");
}

TEST(RecordProfiles, AModuleRootMissingFromTheDescriptionIsAFailure) {
    // The description holds class 61 only; the marker is the root's 60.
    const auto bytes = Hex("01 06 00 01 00 13 00 00 00 04 00 17 00 00 00 00 00 00 00"
                           "3D 01 01 CD"
                           "3C");
    // The four description bytes start at 19, so the content starts at 23, which is 17 in hex.
    const auto record = GeneratedContainer<Testing::ModuleAvatars>::DeserializeContainerSafe(bytes);
    ASSERT_FALSE(record);
    EXPECT_EQ(VaneSerializer::MessageOf(record.Error().exception),
              "[Serializer] Can't find deserialization description for type 'ModuleAvatars'");
}

} // namespace
} // namespace Corvane::Serialization
