/*
 * Pins the byte layout of the serialized event records and the rules that work on them: equality,
 * copying, validity, and small time, map and text helpers. A container is a version byte, an
 * 18-byte header, a block of type descriptions and then the content, which opens with a marker.
 * The golden tests fix those bytes, the round-trip tests write and read records back, and the
 * bad-input tests patch or cut a good container at offsets counted from byte 19. Builders at the
 * top supply the sample records, and failed reads or writes are compared by the message of the
 * exception they carry.
 */
#include "events/framework/records/CdnResponse.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/records/DictionaryExt.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/GradualLaunchConfig.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/MasterConfigRules.h"
#include "events/framework/records/PackagesCachingControllerData.h"
#include "events/framework/records/StringExt.h"
#include "storage/serialization/GeneratedContainer.h"

#include <exception>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Records {
namespace {

using Serialization::GeneratedContainer;
using ByteList = std::vector<std::uint8_t>;

// Rethrowing is the standard way to reach the object behind an exception_ptr. The pointer must not
// be null, and an exception not derived from std::exception passes through to the caller.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// A successful read gives the word "read", so a test that expects a failure shows plainly that
// none occurred.
template <class T> std::string ReadFailure(const ByteList& bytes) {
    auto read = GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    return read ? std::string("read") : MessageOf(read.Error().exception);
}

// The description block: what follows the version byte and the header.
template <class T> ByteList DescriptionOf(const ByteList& container) {
    // The length comes from the record type and not from the bytes, so the container must have
    // been written for the same T. For MasterConfig it is 68, giving bytes 19 to 86.
    const auto length = GeneratedContainer<T>::DescriptionLength();
    return ByteList(container.begin() + 19, container.begin() + 19 + length);
}

// Builds an event with its lists, blob and meta filled. Package ids and the analytics id derive
// from id: 4 gives packages 41 and 44 and "ws_4". Meta is newly allocated per call, so two built
// events do not share one.
MasterConfigEvent FullEvent(std::uint32_t id) {
    MasterConfigEvent event;
    event.Meta = std::make_shared<MasterConfigEventMeta>();
    event.Meta->EventType = 111;
    event.Meta->EventId = id;
    event.Meta->UpdatedAtUnix = 1'700'000'000;
    event.Meta->AnalyticsId = "ws_" + std::to_string(id);
    event.Meta->DurationSec = 86400;
    // The second condition has the value 0, which must survive a round trip as a real entry and
    // not vanish as a default.
    event.Meta->StartConditions = {{1, 5}, {100, 0}};
    event.Packages = {{1, id * 10 + 1, 1000, 2048, "banner/a.cvr", 0xDEADBEEF},
                      {4, id * 10 + 4, 1001, 4096, "levels/b.cvr", 0}};
    event.Awards = {{7, 1}, {8, 3}};
    event.Avatars = {{21, 2}};
    event.SpecificConfigData = {1, 2, 3};
    return event;
}

// The smallest config with a byte that differs from zero in its fields, so Success can be seen in
// the raw content.
MasterConfig SuccessOnly() {
    MasterConfig config;
    config.Success = true;
    return config;
}

MasterConfig TwoEvents() {
    MasterConfig config;
    config.Success = true;
    config.Content = {FullEvent(4), FullEvent(9)};
    // Errors are filled so that the tests can show they are written and read, yet left out of
    // equality.
    config.Errors = {"first", "second"};
    return config;
}

TEST(EventsRecordsGolden, DescriptionBlocksAreTheTablesBytes) {
    // An empty config is enough: the descriptions cover the nested classes even when no event is
    // present.
    const ByteList master = GeneratedContainer<MasterConfig>::SerializeContainer(MasterConfig{});
    EXPECT_EQ(DescriptionOf<MasterConfig>(master),
              (ByteList{1, 3, 1, 200, 2, 209, 2, 3,   209, 208,                           // MasterConfig
                        2, 5, 1, 3,   2, 209, 4, 3,   209, 5,   4, 209, 201, 5,   209, 6, // MasterConfigEvent
                        3, 6, 1, 205, 2, 205, 3, 205, 4,   208, 5, 205, 6,   211, 205, 205, // meta
                        4, 6, 1, 205, 2, 205, 3, 205, 4,   205, 5, 208, 6,   205,           // package
                        5, 2, 1, 205, 2, 205,                                               // award
                        6, 2, 1, 205, 2, 205}));                                            // avatar
    CdnResponse cdn;
    // Content must be set even here, because a null nested record makes the write fail.
    cdn.Content = std::make_shared<CdnContent>();
    EXPECT_EQ(DescriptionOf<CdnResponse>(GeneratedContainer<CdnResponse>::SerializeContainer(cdn)),
              (ByteList{1, 3, 1, 200, 2, 2, 3, 209, 208, 2, 1, 1, 209, 208}));
    EXPECT_EQ(DescriptionOf<GradualLaunchConfig>(
                  GeneratedContainer<GradualLaunchConfig>::SerializeContainer(GradualLaunchConfig{})),
              (ByteList{7, 2, 1, 211, 205, 205, 2, 205}));
    EXPECT_EQ(DescriptionOf<PackagesCachingControllerData>(
                  GeneratedContainer<PackagesCachingControllerData>::SerializeContainer({})),
              (ByteList{1, 2, 1, 210, 2, 2, 210, 2, 2, 3, 1, 205, 2, 205, 3, 205}));
}

TEST(EventsRecordsGolden, SuccessfulEmptyMasterConfigIs93Bytes) {
    const ByteList bytes = GeneratedContainer<MasterConfig>::SerializeContainer(SuccessOnly());
    // 19 bytes of version and header, 68 of descriptions and 6 of content make 93. Offsets and
    // lengths are little-endian: 0x13 is 19, 0x44 is 68 and 0x57 is 87.
    ASSERT_EQ(bytes.size(), 93u);
    // Version 1; payload type 1, version 1; descriptions at 19, 68 long;
    // content at 87, 5 long (the marker not counted).
    EXPECT_EQ(ByteList(bytes.begin(), bytes.begin() + 19),
              (ByteList{0x01, 0x01, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x44, 0x00, 0x57, 0x00, 0x00,
                        0x00, 0x05, 0x00, 0x00, 0x00}));
    // Marker 1, Success, no events, no errors.
    EXPECT_EQ(ByteList(bytes.end() - 6, bytes.end()), (ByteList{0x01, 0x01, 0x00, 0x00, 0x00, 0x00}));
}

TEST(EventsRecordsGolden, GradualLaunchCarriesTheHostListsPayloadType) {
    const ByteList bytes = GeneratedContainer<GradualLaunchConfig>::SerializeContainer({});
    // Low byte of the 16-bit payload type that follows the version byte.
    EXPECT_EQ(bytes[1], 2);
    // The descriptions take 8 bytes here, which puts the root marker at 27. It is 7 where
    // CdnResponse has 1, so the marker tells the two records apart.
    EXPECT_EQ(bytes[19 + 8], 7); // root marker: class 7
}

TEST(EventsRecordsGolden, RegistryOfThreeNumbersIs52Bytes) {
    PackagesCachingControllerData registry;
    registry.Registry = {{4, 9, 100}};
    const ByteList bytes = GeneratedContainer<PackagesCachingControllerData>::SerializeContainer(registry);
    // 19 bytes of version and header, 16 of descriptions, then the marker
    // and the two lists: count 1 and three 32-bit numbers, count 0.
    ASSERT_EQ(bytes.size(), 52u);
    EXPECT_EQ(bytes[1], 10);
    // Content starts at 19 + 16 = 35 and is 17 bytes long: 1 for the marker, 2 for a count, 12 for
    // the numbers and 2 for the other count. List items carry no marker of their own.
    EXPECT_EQ(ByteList(bytes.begin() + 35, bytes.end()),
              (ByteList{0x01, 0x01, 0x00, 4, 0, 0, 0, 9, 0, 0, 0, 100, 0, 0, 0, 0x00, 0x00}));
    auto read = GeneratedContainer<PackagesCachingControllerData>::DeserializeContainerSafe(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Registry, registry.Registry);
    EXPECT_TRUE(read->ToUpdate.empty());
}

TEST(EventsRecordsRoundTrip, EveryFieldOfTwoEventsSurvives) {
    const MasterConfig config = TwoEvents();
    // Goes through the facade instead of GeneratedContainer, so this also covers its choice of
    // container for the type.
    auto bytes = EventsCoreSerializer().TrySerialize(config);
    ASSERT_TRUE(bytes);
    auto read = EventsCoreSerializer().TryDeserialize<MasterConfig>(*bytes);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->Success);
    ASSERT_EQ(read->Content.size(), 2u);
    // Compared on its own because IsEquals ignores Errors and would pass even if they were lost.
    EXPECT_EQ(read->Errors, config.Errors);
    EXPECT_TRUE(MasterConfigExt::IsEquals(&config, &*read));
    // The second event is the one examined: its values come out right only if the first was read
    // to its exact end.
    const MasterConfigEvent& second = read->Content[1];
    EXPECT_EQ(second.Meta->AnalyticsId, "ws_9");
    EXPECT_EQ(second.Meta->StartConditions,
              (Serialization::Dictionary<std::uint32_t, std::uint32_t>{{1, 5}, {100, 0}}));
    EXPECT_EQ(second.Packages[0].Url, "banner/a.cvr");
    EXPECT_EQ(second.Packages[0].Crc, 0xDEADBEEFu);
    EXPECT_EQ(second.Avatars[0].AvatarId, 21u);
    EXPECT_EQ(second.SpecificConfigData, (Serialization::Bytes{1, 2, 3}));
}

TEST(EventsRecordsRoundTrip, HostListAndGradualLaunchSurvive) {
    CdnResponse cdn{.Success = true, .Content = std::make_shared<CdnContent>(), .Errors = {}};
    cdn.Content->Api = {"https://a.example/", "https://b.example/"};
    auto cdnRead =
        EventsCoreSerializer().TryDeserialize<CdnResponse>(*EventsCoreSerializer().TrySerialize(cdn));
    ASSERT_TRUE(cdnRead);
    ASSERT_TRUE(cdnRead->Content);
    EXPECT_EQ(cdnRead->Content->Api, cdn.Content->Api);

    // Two conditions and a count of 2, which is also within the limit that IsValid sets.
    GradualLaunchConfig gradual{{{3, 1}, {1, 2}}, 2};
    auto gradualRead = EventsCoreSerializer().TryDeserialize<GradualLaunchConfig>(
        *EventsCoreSerializer().TrySerialize(gradual));
    ASSERT_TRUE(gradualRead);
    EXPECT_EQ(gradualRead->Conditions, gradual.Conditions);
    EXPECT_EQ(gradualRead->Count, 2u);
}

TEST(EventsRecordsRoundTrip, NullNestedRecordsFailTheWriteByName) {
    MasterConfig config;
    // A default event has a null Meta. The write stops with an error that names the class instead
    // of leaving a gap in the content.
    config.Content = {MasterConfigEvent{}};
    auto written = GeneratedContainer<MasterConfig>::SerializeContainerSafe(config);
    ASSERT_FALSE(written);
    EXPECT_EQ(MessageOf(written.Error().exception),
              "[Serializer] Try serialize null object of type 'MasterConfigEventMeta'");
    // The same holds for the root's own Content, so even an unsuccessful response needs a
    // CdnContent object before it can be written.
    auto cdn = GeneratedContainer<CdnResponse>::SerializeContainerSafe(CdnResponse{});
    ASSERT_FALSE(cdn);
    EXPECT_EQ(MessageOf(cdn.Error().exception),
              "[Serializer] Try serialize null object of type 'CdnContent'");
}

TEST(EventsRecordsRoundTrip, UnsupportedTypeIsNamed) {
    // The call compiles for a type the facade does not handle; the refusal arrives at run time as
    // a returned error.
    auto written = EventsCoreSerializer().TrySerialize(CachedPackageMeta{});
    ASSERT_FALSE(written);
    EXPECT_EQ(MessageOf(written.Error().exception),
              "Type 'CachedPackageMeta' is not supported by 'EventsCoreSerializer' facade");
}

TEST(EventsRecordsBadInput, VersionAndMarkersAreChecked) {
    ByteList master = GeneratedContainer<MasterConfig>::SerializeContainer(SuccessOnly());
    ByteList badVersion = master;
    // Byte 0 is the container version. It is checked against the supported one, and the message
    // repeats the value found.
    badVersion[0] = 2;
    EXPECT_EQ(ReadFailure<MasterConfig>(badVersion),
              "[Serializer] Required version not equal to supported. required 2");

    // Takes the bytes by value, so the caller's container stays intact. The marker is the first
    // content byte, right after the descriptions: for MasterConfig at 19 + 68 = 87.
    const auto withMarker = [](ByteList bytes, std::size_t descriptionLength, std::uint8_t marker) {
        bytes[19 + descriptionLength] = marker;
        return bytes;
    };
    EXPECT_EQ(ReadFailure<MasterConfig>(withMarker(master, 68, 9)),
              "MasterConfigGeneratedContainer. DeserializeContent. wrong marker. has: 9, wait: 1");
    // Success is false, but Content is still set, or there would be no bytes to patch.
    CdnResponse cdn{.Success = false, .Content = std::make_shared<CdnContent>(), .Errors = {}};
    EXPECT_EQ(
        ReadFailure<CdnResponse>(withMarker(GeneratedContainer<CdnResponse>::SerializeContainer(cdn), 14, 3)),
        "CdnResponseGeneratedContainer. DeserializeContent. wrong marker. has: 3, wait: 1");
    EXPECT_EQ(ReadFailure<GradualLaunchConfig>(
                  withMarker(GeneratedContainer<GradualLaunchConfig>::SerializeContainer({}), 8, 1)),
              "GradualLaunchConfigGeneratedContainer. DeserializeContent. wrong marker. has: 1, wait: 7");
    EXPECT_EQ(
        ReadFailure<PackagesCachingControllerData>(
            withMarker(GeneratedContainer<PackagesCachingControllerData>::SerializeContainer({}), 16, 2)),
        "PackagesCachingControllerDataGeneratedContainer. DeserializeContent. wrong marker. has: 2, wait: 1");
}

TEST(EventsRecordsBadInput, MissingMetaDescriptionIsNamed) {
    MasterConfig config;
    // One event is needed: the missing description is noticed when an event's meta is read.
    config.Content = {FullEvent(4)};
    ByteList bytes = GeneratedContainer<MasterConfig>::SerializeContainer(config);
    // Class 3's description (16 bytes at 19 + 26) renumbered to an id the
    // event does not name.
    ASSERT_EQ(bytes[19 + 26], 3);
    // The event's description still refers to class 3 for its meta, so the lookup finds nothing.
    // Lengths and offsets stay as they were, which leaves this the one thing wrong with the
    // container.
    bytes[19 + 26] = 40;
    EXPECT_EQ(ReadFailure<MasterConfig>(bytes),
              "[Serializer] Can't find deserialization description for type 'MasterConfigEventMeta'");
}

TEST(EventsRecordsBadInput, UnknownEventFieldIsSkipped) {
    // A newer service adds field 7, a string, to the event: its description
    // says 6 fields, and each event carries the text after its avatars.
    MasterConfig config;
    config.Success = true;
    config.Content = {FullEvent(4)};
    const ByteList plain = GeneratedContainer<MasterConfig>::SerializeContainer(config);
    // Keeps the header and the root's 10 description bytes; the event's own description starts
    // right after them.
    ByteList bytes(plain.begin(), plain.begin() + 19 + 10);
    // The event's description with a field count of 6 instead of 5 and the pair 7, 208 at the end,
    // 18 bytes in place of 16.
    const ByteList eventDescription{2, 6, 1, 3, 2, 209, 4, 3, 209, 5, 4, 209, 201, 5, 209, 6, 7, 208};
    bytes.insert(bytes.end(), eventDescription.begin(), eventDescription.end());
    // Resumes behind the old event description, at 19 + 10 + 16 = 45, and takes over the rest
    // unchanged.
    bytes.insert(bytes.end(), plain.begin() + 19 + 26, plain.end());
    // A 16-bit length of 3 and then the letters. A reader that ignored the field without stepping
    // over its 5 bytes would take this 3 for the errors' count.
    const ByteList extra{3, 0, 'n', 'e', 'w'};
    bytes.insert(bytes.end() - 2, extra.begin(), extra.end()); // before the errors' count
    // Header: descriptions 70 long, content at 89 and 5 bytes longer.
    bytes[9] = 70;
    bytes[11] = 89;
    // Content starts at 89 and its marker is not counted, so 90 bytes are taken off the total. Two
    // of the four length bytes are patched, which is enough while the length stays below 65536.
    const std::uint32_t contentLength = static_cast<std::uint32_t>(bytes.size() - 90);
    bytes[15] = static_cast<std::uint8_t>(contentLength);
    bytes[16] = static_cast<std::uint8_t>(contentLength >> 8);
    auto read = GeneratedContainer<MasterConfig>::DeserializeContainerSafe(bytes);
    ASSERT_TRUE(read) << MessageOf(read.Error().exception);
    EXPECT_TRUE(MasterConfigExt::IsEquals(&config, &*read));
    EXPECT_TRUE(read->Success);
}

// Cuts the container at each length from 0 up to one byte short of the whole. A cut may fall in
// the header, the descriptions or the middle of a value, and must come back as an error each time.
TEST(EventsRecordsBadInput, EveryCutFailsWithoutCrash) {
    const ByteList bytes = GeneratedContainer<MasterConfig>::SerializeContainer(TwoEvents());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const ByteList cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(GeneratedContainer<MasterConfig>::DeserializeContainerSafe(cut)) << "length " << length;
    }
    PackagesCachingControllerData registry;
    registry.Registry = {{4, 9, 100}, {1, 2, 3}};
    // Both lists are filled, so that cuts land inside the items of each.
    registry.ToUpdate = {{4, 9, 101}};
    const ByteList registryBytes =
        GeneratedContainer<PackagesCachingControllerData>::SerializeContainer(registry);
    for (std::size_t length = 0; length < registryBytes.size(); ++length) {
        const ByteList cut(registryBytes.begin(),
                           registryBytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(GeneratedContainer<PackagesCachingControllerData>::DeserializeContainerSafe(cut));
    }
}

TEST(EventsRecordRules, Equality) {
    // Stays unchanged through the loop; each case alters its own copy and is compared with this
    // one.
    const MasterConfig base = TwoEvents();
    // One change to a copy of the base config, with the verdict that IsEquals should then give.
    struct Case {
        const char* name;
        std::function<void(MasterConfig&)> change;
        bool equal;
    };
    // The order of events, packages and conditions does not count, and neither do the errors. A
    // change to a value, or a dropped blob or avatar, makes the configs differ.
    const std::vector<Case> cases = {
        {"events reordered", [](MasterConfig& c) { std::swap(c.Content[0], c.Content[1]); }, true},
        {"blob dropped", [](MasterConfig& c) { c.Content[0].SpecificConfigData.clear(); }, false},
        {"package url", [](MasterConfig& c) { c.Content[0].Packages[1].Url = "levels/c.cvr"; }, false},
        {"package crc", [](MasterConfig& c) { c.Content[0].Packages[0].Crc = 1; }, false},
        {"packages reordered",
         [](MasterConfig& c) { std::swap(c.Content[0].Packages[0], c.Content[0].Packages[1]); }, true},
        {"one event id", [](MasterConfig& c) { c.Content[1].Meta->EventId = 10; }, false},
        {"condition value", [](MasterConfig& c) { c.Content[0].Meta->StartConditions[100] = 1; }, false},
        {"conditions reordered",
         [](MasterConfig& c) {
             // The same two pairs, inserted the other way round.
             c.Content[0].Meta->StartConditions = {{100, 0}, {1, 5}};
         },
         true},
        {"analytics id", [](MasterConfig& c) { c.Content[0].Meta->AnalyticsId.clear(); }, false},
        {"award value", [](MasterConfig& c) { c.Content[0].Awards[1].Value = 4; }, false},
        {"avatar dropped", [](MasterConfig& c) { c.Content[0].Avatars.clear(); }, false},
        {"errors differ", [](MasterConfig& c) { c.Errors.clear(); }, true},
    };
    for (const Case& test : cases) {
        MasterConfig other = base;
        for (auto& event : other.Content) { // deep copy: metas are shared pointers
            // Without this, a case that edits Meta would change base as well, and the two would
            // wrongly compare equal.
            event = *MasterConfigEventExt::CreateCopy(&event);
        }
        test.change(other);
        EXPECT_EQ(MasterConfigExt::IsEquals(&base, &other), test.equal) << test.name;
    }
    MasterConfig emptyBlobs = base;
    MasterConfig noBlobs = base;
    // The comma operator joins the copy and the emptying into one statement, so the loop needs no
    // braces. The copy must come first, as it overwrites the whole event.
    for (auto& event : emptyBlobs.Content)
        event = *MasterConfigEventExt::CreateCopy(&event), event.SpecificConfigData = {};
    for (auto& event : noBlobs.Content)
        event = *MasterConfigEventExt::CreateCopy(&event), event.SpecificConfigData.clear();
    // An empty blob equals another empty one, whether it was assigned or cleared.
    EXPECT_TRUE(MasterConfigExt::IsEquals(&emptyBlobs, &noBlobs));
    const MasterConfig empty;
    // Null counts as a config without events: equal to a default one, different from one that has
    // content.
    EXPECT_TRUE(MasterConfigExt::IsEquals(nullptr, &empty));
    EXPECT_FALSE(MasterConfigExt::IsEquals(nullptr, &base));
}

TEST(EventsRecordRules, CopyIsItsOwn) {
    const MasterConfigEvent original = FullEvent(4);
    auto copy = MasterConfigEventExt::CreateCopy(&original);
    copy->Meta->StartConditions[100] = 0;
    // Meta is a shared pointer, so a plain struct copy would share it. Add gives the copy three
    // conditions, and the original's count of 2 shows that its map was not touched.
    copy->Meta->StartConditions.Add(7, 7);
    copy->Packages[0].Url = "changed";
    copy->SpecificConfigData[0] = 99;
    EXPECT_EQ(original.Meta->StartConditions.Count(), 2u);
    EXPECT_EQ(original.Packages[0].Url, "banner/a.cvr");
    EXPECT_EQ(original.SpecificConfigData[0], 1);
    // Null in gives null out, without an error.
    EXPECT_EQ(MasterConfigEventExt::CreateCopy(nullptr), nullptr);
}

TEST(EventsRecordRules, GetPackageGivesTheFirstOfItsType) {
    // Two packages have the type looked for, with ids 2 and 3. The one earlier in the list must
    // win, and a type not in the list gives null.
    const Array<MasterConfigEventPackage> packages = {
        {2, 1, 0, 0, "", 0}, {4, 2, 0, 0, "", 0}, {4, 3, 0, 0, "", 0}};
    ASSERT_NE(MasterConfigEventPackageExt::GetPackage(packages, EventPackageType::Levels), nullptr);
    EXPECT_EQ(MasterConfigEventPackageExt::GetPackage(packages, EventPackageType::Levels)->PackageId, 2u);
    EXPECT_EQ(MasterConfigEventPackageExt::GetPackage(packages, EventPackageType::Banner), nullptr);
}

TEST(EventsRecordRules, Validity) {
    // Turns a result into text, so that valid and invalid outcomes can be compared in the same
    // way.
    const auto text = [](const RuleResult& r) { return r ? std::string("valid") : r.Error().message; };
    EXPECT_EQ(text(MasterConfigExt::IsValid(nullptr)), "config is null");
    // A default config has no events and still passes: an empty list is not an error.
    const MasterConfig config;
    EXPECT_EQ(text(MasterConfigExt::IsValid(&config)), "valid");
    EXPECT_EQ(text(MasterConfigEventExt::IsValid(nullptr)), "event is null");
    // The missing meta is reported as a message, so the check can be run on a default event.
    const MasterConfigEvent noMeta;
    EXPECT_EQ(text(MasterConfigEventExt::IsValid(&noMeta)), "event's meta is null");
    const MasterConfigEvent full = FullEvent(1);
    EXPECT_EQ(text(MasterConfigEventExt::IsValid(&full)), "valid");

    struct Case {
        Serialization::Dictionary<std::uint32_t, std::uint32_t> conditions;
        std::uint32_t count;
        const char* expected;
    };
    // Count may equal the number of conditions but not exceed it: 3 of 3 passes and 4 of 3 fails.
    // With keys 7 and 8 both zero, the message names 7, the first one met. An empty map is refused
    // even with a count of 0.
    const std::vector<Case> gradual = {
        {{{1, 1}, {2, 2}, {3, 3}}, 3, "valid"},
        {{{1, 1}, {2, 2}, {3, 3}}, 4, "Count is greater than the number of conditions"},
        {{{1, 1}, {7, 0}, {8, 0}}, 2, "Condition with key:'7' is zero"},
        {{}, 0, "Conditions is null or empty"},
    };
    for (const Case& test : gradual) {
        EXPECT_EQ(text(GradualLaunchConfig{test.conditions, test.count}.IsValid()), test.expected);
    }
}

TEST(EventsRecordExtensions, UnixTime) {
    using Corvane::Core::DateTime;
    // Parts of a second are dropped, not rounded: 1.9 seconds after the epoch gives 1.
    EXPECT_EQ(DateTimeExt::ToUnixTimestamp(DateTime(1970, 1, 1, 0, 0, 1, 900)), 1u);
    // The result is an unsigned 32-bit number, so one second before the epoch wraps from -1 to
    // 4294967295.
    EXPECT_EQ(DateTimeExt::ToUnixTimestamp(DateTime(1969, 12, 31, 23, 59, 59)), 4294967295u);
    // 86400 seconds are one whole day, which lands on midnight of 2 January 1970.
    EXPECT_EQ(DateTimeExt::FromUnixTimestamp(86400).Ticks(), DateTime(1970, 1, 2).Ticks());
}

TEST(EventsRecordExtensions, TextsAndMaps) {
    EXPECT_EQ(DictionaryExt::FormatToString(Serialization::Dictionary<std::string, std::string>{}), "");
    EXPECT_EQ(DictionaryExt::FormatToString(
                  Serialization::Dictionary<std::string, std::uint32_t>{{"a", 1}, {"b", 2}}),
              "a:1,b:2");
    Serialization::Dictionary<std::string, int> target{{"a", 1}};
    // A key already in the target keeps its value: "a" stays 1 in spite of the incoming 9, and
    // only "b" is added.
    DictionaryExt::AddRange(target, Serialization::Dictionary<std::string, int>{{"a", 9}, {"b", 2}});
    EXPECT_EQ(target, (Serialization::Dictionary<std::string, int>{{"a", 1}, {"b", 2}}));

    std::string long200;
    for (int i = 0; i < 200; ++i)
        long200 += static_cast<char>('a' + i % 26);
    // A length of 0 stands for the default of 128, and true keeps the end of the text: 200 - 128 =
    // 72 characters are cut from the front.
    EXPECT_EQ(StringExt::Truncate(long200, 0, true), long200.substr(72));
    // With false the start is kept instead, here the first 10 characters.
    EXPECT_EQ(StringExt::Truncate(long200, 10, false), long200.substr(0, 10));
    // Text shorter than the limit comes back whole.
    EXPECT_EQ(StringExt::Truncate("short", 0, true), "short");
    // 130 two-byte letters: the cut counts letters, never splitting one.
    std::string cyrillic;
    for (int i = 0; i < 130; ++i)
        cyrillic += "\xD0\xB6";
    // The default of 128 letters at two bytes each is 256 bytes. Counting bytes instead would have
    // kept 64 letters.
    EXPECT_EQ(StringExt::Truncate(cyrillic, 0, false), cyrillic.substr(0, 256));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core::Records
