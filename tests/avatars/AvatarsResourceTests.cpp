// The sprite cache over a scripted content service: one download for
// waiting requesters, use counts, the shipped-then-hosts attempts, and the
// files that hold no single picture.
#include "avatars/AvatarsPictureSupport.h"
#include "avatars/core/AvatarsResourceController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Avatars::Testing {
namespace {

// `Shipped` starts out null, so unless a test sets it the local attempt fails at once and the
// request moves on to the hosts.
class AvatarsSprites : public testing::Test {
protected:
    AvatarsSprites() {
        _entry.res = "basic/01";
        _entry.crc = 77;
    }

    // Asks once, recording what the callback gets.
    void Ask(std::vector<AvatarSpritePtr>& into) {
        _cache.RequestAvatarSprite(_entry,
                                   [&into](AvatarSpritePtr sprite) { into.push_back(std::move(sprite)); });
    }

    AvatarsCatalogResponseAvatarModel _entry;
    HostsCatalog _catalog;
    ScriptedContent _content;
    // Declared last because it is built on the content and the catalog above, and so it is also
    // destroyed before them.
    AvatarsResourceController _cache{_content, _catalog, 180};
};

TEST_F(AvatarsSprites, WaitingRequestersShareOneDownloadAndTheSpriteUnloadsAfterTheLastRelease) {
    std::vector<AvatarSpritePtr> got;
    Ask(got);
    Ask(got);
    // Both local attempts are over by now. The first `Ask` left one host request pending and the
    // second joined it instead of adding its own.
    ASSERT_EQ(_content.Pending.size(), 1U);
    EXPECT_EQ(_content.Pending[0].ContentRelativePath, "basic/01/thumbnail");
    EXPECT_EQ(_content.Pending[0].Crc, 77U);
    EXPECT_TRUE(_content.Pending[0].InternetCheck);
    EXPECT_EQ(_content.Pending[0].CdnCollection, std::vector<std::string>{"https://cdn.test/"});
    EXPECT_FLOAT_EQ(_content.Pending[0].TimeOutSeconds, 180);
    EXPECT_TRUE(_cache.IsLoading(_entry));

    _content.Deliver(std::make_shared<FakeFile>(std::vector<std::string>{"thumbnail"}));
    ASSERT_EQ(got.size(), 2U);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0], got[1]);
    // Each answered requester counts as one use, although there was a single load.
    EXPECT_EQ(_cache.UseCount(got[0]), 2);

    // Loaded: the next request answers at once, with no content request.
    Ask(got);
    ASSERT_EQ(got.size(), 3U);
    EXPECT_EQ(got[2], got[0]);
    EXPECT_EQ(_cache.UseCount(got[0]), 3);
    EXPECT_TRUE(_content.Pending.empty());

    // The count goes from 3 to 2 to 1 with the sprite still loaded, and only the third release
    // brings it to 0 and unloads it.
    _cache.ReleaseSprite(got[0]);
    _cache.ReleaseSprite(got[0]);
    EXPECT_EQ(_content.SpriteUnloads, 0);
    _cache.ReleaseSprite(got[0]);
    EXPECT_EQ(_content.SpriteUnloads, 1);
    // Released more often than asked: nothing more happens.
    _cache.ReleaseSprite(got[0]);
    // A sprite the cache never handed out, and a null one, are ignored and do not disturb the
    // counts.
    _cache.ReleaseSprite(std::make_shared<AvatarSprite>());
    _cache.ReleaseSprite(nullptr);
    EXPECT_EQ(_content.SpriteUnloads, 1);
    EXPECT_EQ(_cache.UseCount(got[0]), 0);

    // After 0 the picture loads again through the content service.
    const int localBefore = _content.LocalRequests;
    Ask(got);
    // The sprite was dropped at 0, so the request begins again with the shipped folder and, when
    // that fails, goes to the hosts.
    EXPECT_EQ(_content.LocalRequests, localBefore + 1);
    ASSERT_EQ(_content.Pending.size(), 1U);
}

TEST_F(AvatarsSprites, AShippedPictureLoadsWithoutTheHosts) {
    _content.Shipped = std::make_shared<FakeFile>(std::vector<std::string>{"thumbnail"});
    std::vector<AvatarSpritePtr> got;
    Ask(got);
    ASSERT_EQ(got.size(), 1U);
    EXPECT_NE(got[0], nullptr);
    EXPECT_TRUE(_content.Pending.empty());
    EXPECT_EQ(_cache.UseCount(got[0]), 1);
}

TEST_F(AvatarsSprites, BothAttemptsFailingAnswerNullToEveryRequesterAndLeaveNothingRegistered) {
    std::vector<AvatarSpritePtr> got;
    Ask(got);
    Ask(got);
    // The shipped attempt already failed inside `Ask`, so this is the second and last failure, and
    // it answers both requesters.
    _content.FailNext();
    EXPECT_EQ(got, (std::vector<AvatarSpritePtr>{nullptr, nullptr}));
    EXPECT_FALSE(_cache.IsLoading(_entry));
    Ask(got);
    // The failure is not remembered: asking again starts a new download.
    EXPECT_EQ(_content.Pending.size(), 1U);
}

TEST_F(AvatarsSprites, AFileWithoutOnePictureAnswersNull) {
    struct Case {
        const char* name;
        std::vector<std::string> assets;
        // True where the cached download has to be invalidated so that a later request does not
        // meet the same bad file. A file with two assets is left in place.
        bool forgetsCachedFile;
    };
    const Case cases[] = {
        {"no asset", {}, true},
        {"two assets", {"thumbnail", "other"}, false},
        {"no picture", {"broken"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _content.Invalidated.clear();
        std::vector<AvatarSpritePtr> got;
        Ask(got);
        Ask(got);
        // Kept in a local so that its unload count can be read after the cache is done with it.
        auto file = std::make_shared<FakeFile>(c.assets);
        _content.Deliver(file);
        EXPECT_EQ(got, (std::vector<AvatarSpritePtr>{nullptr, nullptr}));
        // The file is unloaded once even though it gave no sprite and two requesters were waiting.
        EXPECT_EQ(file->Unloads, 1);
        EXPECT_EQ(_content.Invalidated.size(), c.forgetsCachedFile ? 1U : 0U);
        EXPECT_FALSE(_cache.IsLoading(_entry));
    }
}

TEST_F(AvatarsSprites, AReleaseInsideTheCallbackEndsAtZero) {
    _content.Shipped = std::make_shared<FakeFile>(std::vector<std::string>{"thumbnail"});
    AvatarSpritePtr seen;
    _cache.RequestAvatarSprite(_entry, [this, &seen](AvatarSpritePtr sprite) {
        seen = sprite;
        // The use must be counted before the callback runs. If it were added afterwards, this
        // release would find nothing to release and the count would end at 1 with the sprite never
        // unloaded.
        _cache.ReleaseSprite(sprite);
    });
    // The shipped file answers inside the request, so `seen` is already set here.
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(_cache.UseCount(seen), 0);
    EXPECT_EQ(_content.SpriteUnloads, 1);
}

} // namespace
} // namespace Corvane::Avatars::Testing
