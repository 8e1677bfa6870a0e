// Special avatars granted by id and other players' avatars fetched by id.
#include "AvatarsRootSupport.h"
#include "avatars/core/AvatarsGeneralController.h"
#include "avatars/core/AvatarsSpecialController.h"

namespace Corvane::Avatars::Testing {
namespace {

// Drives the root controller through claims and lookups by id, then checks the model data, the
// stored copy, disk writes and backend traffic. Write and catalog counts are compared with values
// read after Start(), so startup work does not affect them. Catalog data arrives either through a
// captured request's OnSuccess or by being set directly on the held catalog controller.
class AvatarsSpecial : public AvatarsRoot {};

TEST_F(AvatarsSpecial, AClaimAddsOneModelOnceWithItsSourceTag) {
    AvatarsController& root = Start();
    _analytics->Clear();
    const int writes = _disk.Writes;
    root.ClaimSpecialAvatar(501, "book");
    ASSERT_EQ(Data().SpecialModels.size(), 1u);
    const AvatarSpecialModel& model = Data().SpecialModels[0];
    EXPECT_EQ(model.Type, AvatarType::Special);
    EXPECT_EQ(model.Flags, AvatarFlags::NeedSyncToUserProfile) << "need-sync set, show-reward clear";
    // The id is remembered once (one save), then the claim saves once.
    EXPECT_EQ(_disk.Writes, writes + 2);
    ASSERT_EQ(_backend->Posts.size(), 1u);
    EXPECT_EQ(_backend->Posts[0].size(), 1u);
    ASSERT_EQ(Gets().size(), 1u);
    EXPECT_EQ(Gets()[0].Param("lo_type"), "book");
    EXPECT_EQ(Gets()[0].Param("type"), "Special");
    EXPECT_EQ(Gets()[0].Param("avatar_score"), "0");
    // Data() is the live state, while Stored() shows that the model also reached the saved copy.
    EXPECT_EQ(Stored().SpecialModels.size(), 1u);

    // A fresh baseline is needed because the first claim already added two writes.
    const int before = _disk.Writes;
    root.ClaimSpecialAvatar(501, "book");
    EXPECT_EQ(Data().SpecialModels.size(), 1u);
    EXPECT_EQ(_disk.Writes, before) << "a held id changes nothing";
    EXPECT_EQ(_backend->Posts.size(), 1u);
    EXPECT_EQ(Gets().size(), 1u);
}

TEST_F(AvatarsSpecial, SeveralClaimsSaveAndPostOnce) {
    AvatarsController& root = Start();
    _analytics->Clear();
    Data().CachedSpecialIds = {1, 2}; // so that only the claims save
    const int writes = _disk.Writes;
    // The second 1 is a duplicate within one batch: three ids give two models and two entries in a
    // single post.
    const std::uint32_t ids[] = {1, 2, 1};
    root.ClaimSpecialAvatars(ids, "holiday");
    EXPECT_EQ(Data().SpecialModels.size(), 2u);
    EXPECT_EQ(Gets().size(), 2u);
    EXPECT_EQ(_disk.Writes, writes + 1);
    ASSERT_EQ(_backend->Posts.size(), 1u);
    EXPECT_EQ(_backend->Posts[0].size(), 2u);
}

TEST_F(AvatarsSpecial, AnUnknownGeneralIdIsAskedForAndRemembered) {
    AvatarsController& root = Start();
    const std::size_t before = _backend->Catalogs.size();
    std::vector<bool> answers;
    root.GetAvatar(77, AvatarType::General,
                   [&answers](bool success, AvatarSpritePtr) { answers.push_back(success); });
    ASSERT_EQ(_backend->Catalogs.size(), before + 1);
    EXPECT_EQ(_backend->Catalogs.back().Ids, std::vector<std::uint32_t>{77});
    // The id is already stored while the request is still open, so remembering it does not depend
    // on a reply.
    EXPECT_EQ(Stored().CachedGeneralIds, std::vector<std::uint32_t>{77});
    EXPECT_TRUE(answers.empty()) << "waits for the reply";
    AvatarsCatalogResponseGeneralModel reply;
    reply.cdn = {"https://content.invalid/"};
    reply.models.push_back({});
    reply.models[0].avatar_id = 77;
    reply.models[0].res = "general/77";
    // The test plays the backend here, and the waiting callback runs before this call returns.
    _backend->Catalogs.back().OnSuccess({200, EncodeCatalog(reply), {}, "http://127.0.0.1/catalog"});
    // Comparing the whole vector also proves that the callback ran exactly once.
    EXPECT_EQ(answers, std::vector<bool>{false}) << "no pictures yet";
    // The cast is unchecked, so it relies on the General type being served by an
    // AvatarsGeneralController.
    auto& general = static_cast<AvatarsGeneralController&>(*root.GetAvatarsController(AvatarType::General));
    EXPECT_NE(general.HeldCatalogController().GetAvatarMeta(77), nullptr) << "the metadata is kept";

    root.CacheAvatars({77}, AvatarType::General);
    EXPECT_EQ(_backend->Catalogs.size(), before + 1) << "known ids send nothing";
}

TEST_F(AvatarsSpecial, NoCollectedSpecialsWhileTheCatalogListsNone) {
    AvatarsController& root = Start();
    root.ClaimSpecialAvatar(5, "book");
    // Id 5 is claimed by now, but holding a model is not enough without a catalog entry.
    EXPECT_FALSE(root.Special()->HasCollectedSpecialAvatars());
    AvatarsCatalogResponseSpecialModel reply;
    reply.cdn = {"https://content.invalid/"};
    reply.models.push_back({});
    reply.models[0].avatar_id = 5;
    reply.models[0].res = "special/5";
    // The entry carries the claimed id 5, so the answer turns true with no second claim.
    root.Special()->HeldCatalogController().SetCatalog(reply);
    EXPECT_TRUE(root.Special()->HasCollectedSpecialAvatars());
}

} // namespace
} // namespace Corvane::Avatars::Testing
