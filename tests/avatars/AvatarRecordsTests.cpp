/*
 * Checks the byte format of the avatar records as GeneratedContainer writes and reads it. Some
 * tests compare its output with bytes and lengths worked out by hand; others build containers from
 * raw bytes with Container, String and PutLe, so the reader meets input its own writer did not
 * make. The rest write a record, read it back and compare, or cut and alter the bytes and look for
 * a plain failure. The tests share no state, only the layout: a 19-byte header, the description,
 * one marker byte and the content.
 */
#include "avatars/protocol/AvatarsCatalogModels.h"
#include "avatars/protocol/AvatarsDataModel.h"
#include "avatars/protocol/AvatarsSyncModels.h"
#include "avatars/protocol/UserProfileModels.h"
#include "storage/serialization/GeneratedContainer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace Corvane::Avatars::Testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Serialization::GeneratedContainer;

// Appends the low bytes of value, lowest first, and drops the bits above width: PutLe(out, 19, 4)
// gives 19, 0, 0, 0. Width must not exceed 8, as shifting a 64-bit value by 64 or more is
// undefined.
void PutLe(Bytes& out, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// A container as a writer elsewhere would make it: version 1, the header,
// the given description, the marker and the content.
Bytes Container(std::uint16_t payload, const Bytes& description, std::uint8_t marker, const Bytes& content) {
    // The header comes to 1 + 2 + 2 + 4 + 2 + 4 + 4 = 19 bytes, which is why the description is
    // said to start at offset 19.
    Bytes bytes{1};
    PutLe(bytes, payload, 2);
    PutLe(bytes, 1, 2);
    PutLe(bytes, 19, 4);
    PutLe(bytes, description.size(), 2);
    // This offset is that of the marker, and the size after it leaves the marker out: a 4-byte
    // description and 4 bytes of content give 23 and 4.
    PutLe(bytes, 19 + description.size(), 4);
    PutLe(bytes, content.size(), 4);
    bytes.insert(bytes.end(), description.begin(), description.end());
    bytes.push_back(marker);
    bytes.insert(bytes.end(), content.begin(), content.end());
    return bytes;
}

// A string is stored as a two-byte length and then its bytes, with no terminator. The length
// counts bytes and must stay below 65536, since PutLe keeps just the low two bytes.
Bytes String(std::string_view text) {
    Bytes out;
    PutLe(out, text.size(), 2);
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// A successful read gives the text "read", so a comparison with an expected message fails visibly
// instead of asking a good result for its error.
template <class T> std::string ReadError(const Bytes& bytes) {
    const auto read = GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    return read ? std::string("read") : read.Error().message;
}

// The total is 19 bytes of header, 4 of description, 1 marker and 4 of content. Fixed bytes catch
// a change made to writer and reader alike, which a round trip would let through.
TEST(AvatarRecords, SelectedAvatarPostIsTheHandDerived28Bytes) {
    const Bytes bytes = GeneratedContainer<UserSetAvatarModel>::SerializeContainer(UserSetAvatarModel{5});
    const Bytes expected{1,  7, 0, 1,   0, 19, 0, 0, 0, 4, 0, 23, 0, 0, 0, 4, 0, 0, 0, // version, header
                         70, 1, 1, 205,                                                // description
                         70, 5, 0, 0,   0};                                            // marker, id
    EXPECT_EQ(bytes, expected);
    const auto read = GeneratedContainer<UserSetAvatarModel>::DeserializeContainerSafe(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, 5u);
}

// Lengths derived field by field from the record tables; a changed field
// type or index shows here first.
TEST(AvatarRecords, DescriptionLengthsOfTheNineContainers) {
    // A class costs two bytes, its number and its field count, and a plain field two more, index
    // and type. A list adds one byte for its element type, hence 2 + 3 = 5 here.
    EXPECT_EQ(GeneratedContainer<AvatarsCatalogRequestModel>::DescriptionLength(), 5);
    EXPECT_EQ(GeneratedContainer<AvatarsCatalogResponseBasicModel>::DescriptionLength(), 22);
    EXPECT_EQ(GeneratedContainer<AvatarsCatalogResponseSpecialModel>::DescriptionLength(), 20);
    EXPECT_EQ(GeneratedContainer<AvatarsCatalogResponseGeneralModel>::DescriptionLength(), 16);
    // Two classes are described: 2 + 3 + 2 = 7 bytes for the reply with its list and timestamp,
    // and 2 + 3 * 2 = 8 for the avatar with its three plain fields.
    EXPECT_EQ(GeneratedContainer<UserAvatarsResponseModel>::DescriptionLength(), 15);
    EXPECT_EQ(GeneratedContainer<UserClaimedAvatarsModel>::DescriptionLength(), 11);
    EXPECT_EQ(GeneratedContainer<UserSetAvatarModel>::DescriptionLength(), 4);
    EXPECT_EQ(GeneratedContainer<AvatarsDataModel>::DescriptionLength(), 75);
    EXPECT_EQ(GeneratedContainer<AvatarsSyncModels>::DescriptionLength(), 26);
}

TEST(AvatarRecords, ModuleDataDescriptionListsClassesInReachOrderAndDerivedFieldsFirst) {
    const Bytes bytes = GeneratedContainer<AvatarsDataModel>::SerializeContainer(AvatarsDataModel{});
    // The description sits right behind the 19-byte header. It is complete even for a record
    // without data, because it tells of the types and not of the values.
    const Bytes description(bytes.begin() + 19, bytes.begin() + 19 + 75);
    // Class 80 takes 31 bytes; class 81 follows with its own field 5 first.
    const Bytes basic{81, 5, 5, 211, 205, 62, 1, 205, 2, 204, 3, 205, 4, 207};
    EXPECT_EQ(Bytes(description.begin() + 31, description.begin() + 45), basic);
    // Class 62 is reached through field 5 of class 81, whose entry 5, 211, 205, 62 names it, so it
    // is listed before class 82.
    const Bytes progress{62, 3, 1, 205, 2, 205, 3, 205};
    EXPECT_EQ(Bytes(description.begin() + 45, description.begin() + 53), progress);
    const Bytes special{82, 4, 1, 205, 2, 204, 3, 205, 4, 207};
    EXPECT_EQ(Bytes(description.begin() + 53, description.begin() + 63), special);
    const Bytes sync{91, 4, 1, 205, 2, 205, 3, 200, 4, 211, 205, 205};
    // The compared ranges run 31 to 45, 45 to 53, 53 to 63 and 63 to 75, so they meet without a
    // gap. A class that grew would shift those behind it.
    EXPECT_EQ(Bytes(description.begin() + 63, description.end()), sync);
}

TEST(AvatarRecords, ModuleDataRoundTripsFullAndEmpty) {
    // On a failed read this reports the reader's message and returns an empty record, so the
    // caller's comparison still runs.
    const auto roundTrip = [](const AvatarsDataModel& data) {
        const auto bytes = GeneratedContainer<AvatarsDataModel>::SerializeContainerSafe(data);
        EXPECT_TRUE(bytes);
        const auto read = GeneratedContainer<AvatarsDataModel>::DeserializeContainerSafe(*bytes);
        EXPECT_TRUE(read) << (read ? "" : read.Error().message);
        return read ? *read : AvatarsDataModel{};
    };
    const AvatarsDataModel empty = roundTrip(AvatarsDataModel{});
    EXPECT_EQ(empty, AvatarsDataModel{});
    EXPECT_TRUE(empty.BasicModels.empty() && empty.CachedSpecialIds.empty() && empty.BasicSyncModels.empty());

    // Entries in the lists take the nested records through the content too, not just through the
    // description.
    AvatarsDataModel full;
    full.Version = "1.1.5";
    full.UserAvatarId = 7;
    full.CachedSpecialIds = {12, 13};
    full.CachedGeneralIds = {99};
    AvatarBasicModel basic;
    basic.Id = 7;
    basic.Type = AvatarType::Basic;
    basic.ReceivedTimestamp = 1700000000;
    basic.Flags = AvatarFlags::NeedShowReward | AvatarFlags::NeedSyncToUserProfile;
    basic.Progress.Add(0, AvatarBasicModelProgress{5, 10, 3});
    full.BasicModels.push_back(basic);
    AvatarSpecialModel special;
    special.Id = 12;
    special.Type = AvatarType::Special;
    full.SpecialModels.push_back(special);
    AvatarsBasicSyncModel sync;
    sync.Id = 7;
    sync.IsUnlocked = true;
    sync.Progress.Add(0, 5);
    full.BasicSyncModels.push_back(sync);
    full.BasicCatalogEtag = "b1";
    full.SpecialCatalogEtag = "s1";
    full.GeneralCatalogEtag = "g1";
    // Above 2^32, so a path that kept 32 bits would give back 5.
    full.UserAvatarsRequestTimestamp = (1ull << 33) + 5;
    // The highest and the lowest of the 64 bits are set, so losing either half shows.
    full.Flags = 0x8000000000000001ull;
    EXPECT_EQ(roundTrip(full), full);
}

// UserAvatarsResponseModel with one avatar whose description is given here.
Bytes UserAvatarsReply(const Bytes& avatarDescription, const Bytes& avatarContent) {
    // Class 50 has two fields: a list of class 51 at index 1 and an 8-byte value at index 2. The
    // caller supplies the description of class 51.
    Bytes description{50, 2, 1, 209, 51, 2, 207};
    description.insert(description.end(), avatarDescription.begin(), avatarDescription.end());
    Bytes content;
    // The list starts with a two-byte count. The 77 behind the avatar acts as a guard: an avatar
    // read too short or too long spoils the timestamp as well.
    PutLe(content, 1, 2);
    content.insert(content.end(), avatarContent.begin(), avatarContent.end());
    PutLe(content, 77, 8);
    return Container(5, description, 50, content);
}

TEST(AvatarRecords, ReaderFollowsTheStoredDescription) {
    struct Case {
        const char* name;
        Bytes avatarDescription;
        Bytes avatarContent;
    };
    // The values are encoded apart, so a case can join them in the order its own description
    // gives.
    Bytes idBytes, typeBytes = String("special"), obtainedBytes;
    PutLe(idBytes, 9, 4);
    PutLe(obtainedBytes, 1234, 8);
    const auto join = [](std::initializer_list<Bytes> parts) {
        Bytes out;
        for (const Bytes& part : parts) {
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    };
    // In the second case the reader has to step over 2 + 19 bytes of text, with the stored type
    // 208 as its guide. Without that step it would take the obtained time from inside the string.
    const Case cases[] = {
        {"fields in order 3, 2, 1",
         {51, 3, 3, 207, 2, 208, 1, 205},
         join({obtainedBytes, typeBytes, idBytes})},
        {"an unknown string at index 9 is skipped",
         {51, 4, 1, 205, 2, 208, 9, 208, 3, 207},
         join({idBytes, typeBytes, String("from a newer server"), obtainedBytes})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = GeneratedContainer<UserAvatarsResponseModel>::DeserializeContainerSafe(
            UserAvatarsReply(c.avatarDescription, c.avatarContent));
        ASSERT_TRUE(read) << read.Error().message;
        ASSERT_EQ(read->avatars.size(), 1u);
        // Both cases give the same avatar, since fields are matched by index and not by position.
        EXPECT_EQ(read->avatars[0], (UserAvatarsResponseAvatarModel{9, "special", 1234}));
        EXPECT_EQ(read->timestamp, 77u);
    }
}

TEST(AvatarRecords, WrongVersionAndWrongMarkerFailWithTheirTexts) {
    Bytes bytes = GeneratedContainer<UserSetAvatarModel>::SerializeContainer(UserSetAvatarModel{5});
    // Byte 0 is the version; the message repeats the one found in the bytes.
    bytes[0] = 2;
    EXPECT_EQ(ReadError<UserSetAvatarModel>(bytes),
              "[Serializer] Required version not equal to supported. required 2");

    // This is a well-formed container of another record: its marker is 60 where the reader waits
    // for 50.
    UserClaimedAvatarsModel claimed;
    claimed.avatars.push_back({4, 100});
    EXPECT_EQ(
        ReadError<UserAvatarsResponseModel>(
            GeneratedContainer<UserClaimedAvatarsModel>::SerializeContainer(claimed)),
        "UserAvatarsResponseModelGeneratedContainer. DeserializeContent. wrong marker. has: 60, wait: 50");
}

TEST(AvatarRecords, CatalogsRoundTripAndIndexTheirModels) {
    AvatarsCatalogResponseBasicModel basic;
    basic.cdn = {"https://cdn.example/a/"};
    AvatarsCatalogResponseBasicAvatarModel first;
    first.avatar_id = 3;
    first.res = "basic/3";
    // The top bit is set, so the value does not fit a signed 32-bit integer.
    first.crc = 0xDEADBEEF;
    first.order = 1;
    first.rules.Add(0, 500);
    basic.models.push_back(first);
    const auto read = GeneratedContainer<AvatarsCatalogResponseBasicModel>::DeserializeContainerSafe(
        GeneratedContainer<AvatarsCatalogResponseBasicModel>::SerializeContainer(basic));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, basic);

    AvatarsCatalogResponseSpecialModel special;
    AvatarsCatalogResponseSpecialAvatarModel entry;
    entry.avatar_id = 12;
    entry.localization.Add("title", "Owl");
    special.models.push_back(entry);
    auto readSpecial = GeneratedContainer<AvatarsCatalogResponseSpecialModel>::DeserializeContainerSafe(
        GeneratedContainer<AvatarsCatalogResponseSpecialModel>::SerializeContainer(special));
    ASSERT_TRUE(readSpecial);
    // Find is asked after FillCachedAvatars has run on the record just read. An id without a
    // model, such as 0, gives null.
    readSpecial->FillCachedAvatars();
    ASSERT_NE(readSpecial->Find(12), nullptr);
    EXPECT_EQ(readSpecial->Find(12)->localization, entry.localization);
    EXPECT_EQ(readSpecial->Find(0), nullptr);
}

// Every prefix of a real file and random bytes: each reader fails with a
// message or reads something it can write back, never past the input.
template <class T> void ReadsEveryDamageCleanly(const T& record, std::mt19937& random) {
    const Bytes bytes = GeneratedContainer<T>::SerializeContainer(record);
    // The loop stops short of the full size, so the inputs run from empty to one byte missing, and
    // none of them may read as a record.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const auto read =
            GeneratedContainer<T>::DeserializeContainerSafe(Bytes(bytes.begin(), bytes.begin() + cut));
        EXPECT_FALSE(read) << "cut at " << cut;
        if (!read) {
            EXPECT_FALSE(read.Error().message.empty());
        }
    }
    for (int round = 0; round < 200; ++round) {
        Bytes noise = bytes;
        // One byte is replaced at a random place. The result may still be valid, for example when
        // the byte lies inside a number, so success is accepted if the record can be written
        // again.
        noise[std::uniform_int_distribution<std::size_t>(0, noise.size() - 1)(random)] =
            static_cast<std::uint8_t>(random());
        if (const auto read = GeneratedContainer<T>::DeserializeContainerSafe(noise)) {
            EXPECT_TRUE(GeneratedContainer<T>::SerializeContainerSafe(*read));
        }
    }
}

TEST(AvatarRecords, TruncatedAndDamagedFilesFailCleanly) {
    // The fixed seed makes a failure repeatable with the same standard library. One generator runs
    // through the whole test, so adding a step changes the damage done in the later ones.
    std::mt19937 random(90);
    AvatarsDataModel data;
    data.Version = "1.1.5";
    data.CachedSpecialIds = {12};
    AvatarBasicModel basic;
    basic.Id = 7;
    basic.Progress.Add(0, {1, 2, 3});
    data.BasicModels.push_back(basic);
    data.SpecialModels.emplace_back();
    AvatarsBasicSyncModel sync;
    sync.Progress.Add(1, 2);
    data.BasicSyncModels.push_back(sync);
    data.BasicCatalogEtag = "e";
    ReadsEveryDamageCleanly(data, random);

    AvatarsCatalogResponseBasicModel basicCatalog;
    basicCatalog.cdn = {"https://a/"};
    // Without a model in the list, the cuts and changes would not reach the content of the nested
    // record.
    basicCatalog.models.emplace_back();
    basicCatalog.models[0].res = "b/1";
    basicCatalog.models[0].rules.Add(0, 5);
    ReadsEveryDamageCleanly(basicCatalog, random);
    AvatarsCatalogResponseSpecialModel specialCatalog;
    specialCatalog.cdn = {"https://a/"};
    specialCatalog.models.emplace_back();
    specialCatalog.models[0].localization.Add("title", "Owl");
    ReadsEveryDamageCleanly(specialCatalog, random);
    AvatarsCatalogResponseGeneralModel generalCatalog;
    generalCatalog.cdn = {"https://a/"};
    generalCatalog.models.emplace_back();
    generalCatalog.models[0].res = "g/1";
    ReadsEveryDamageCleanly(generalCatalog, random);

    // Random input has no expected answer, so the results are dropped; what counts is that the
    // three readers return. Lengths run from 0 to 64, so some inputs end inside the 19-byte
    // header.
    for (int round = 0; round < 500; ++round) {
        Bytes noise(std::uniform_int_distribution<std::size_t>(0, 64)(random));
        for (auto& byte : noise) {
            byte = static_cast<std::uint8_t>(random());
        }
        if (!noise.empty() && round % 2 == 0) {
            noise[0] = 1; // past the version check, into the header and descriptions
        }
        (void)GeneratedContainer<AvatarsDataModel>::DeserializeContainerSafe(noise);
        (void)GeneratedContainer<AvatarsCatalogResponseBasicModel>::DeserializeContainerSafe(noise);
        (void)GeneratedContainer<UserAvatarsResponseModel>::DeserializeContainerSafe(noise);
    }
}

} // namespace
} // namespace Corvane::Avatars::Testing
