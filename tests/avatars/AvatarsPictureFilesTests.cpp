// Avatar pictures from real files: the shipped folder read from disk and
// checked by CRC, the content hosts on loopback, and picture files that are
// no single decodable PNG.
#include "avatars/AvatarsPictureSupport.h"
#include "avatars/core/AvatarsResourceController.h"
#include "avatars/ui/AvatarsContent.h"
#include "core/data/CrcCalculator.h"
#include "core/data/FileBinaryDataProvider.h"
#include "core/tasks/DetachedTasks.h"
#include "engine/Sprite.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/LoopbackFixture.h"
#include "net/cvcs/CVCSContentProvider.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Avatars::Testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The tests check that the result is not empty first, so a missing asset is not mistaken for a
// picture failure.
Bytes ShippedPng() {
    return Tests::ReadFileBytes(std::filesystem::path(TALLYRUN_ASSETS) / "avatars/default.png");
}

// A package as the pack tool writes it: the listing and these resources.
Bytes Package(const std::vector<std::pair<std::string, Bytes>>& resources) {
    CVR::CvrPackageWriter writer(false);
    // The listing names itself first, so each later entry can begin with a comma and an empty
    // `resources` still gives valid JSON. Names go in unescaped and must not contain quotes or
    // backslashes.
    std::string listing =
        R"({"package_name":"p","resources":[{"name":"cvr_content","path":"/cvr_content.json"})";
    for (const auto& [name, bytes] : resources) {
        // For "thumbnail" this lists the path `/thumbnail.png`, while the bytes are stored under
        // the hash of the bare name.
        listing += R"(,{"name":")" + name + R"(","path":"/)" + name + R"(.png"})";
        writer.AddResource(CVR::HashValue::Hash(name), bytes);
    }
    listing += "]}";
    // Added last because the text is complete only after the loop.
    writer.AddResource(CVR::HashValue::Hash("cvr_content"), Bytes(listing.begin(), listing.end()));
    return writer.Build();
}

std::string Text(const Bytes& bytes) {
    // Copies by range and not as a C string, so zero bytes inside a package are kept.
    return {bytes.begin(), bytes.end()};
}

// Joins the real provider, content and sprite cache to a loopback server, with the shipped folder
// and the download cache both inside the fixture's temporary folder.
class AvatarsPictureFiles : public Tests::LoopbackFixture {
protected:
    AvatarsPictureFiles() {
        std::filesystem::create_directories(Shipped() / "basic/01");
        _entry.res = "basic/01";
    }
    // Takes the objects down from user to used: the cache refers to the content, which refers to
    // the provider.
    ~AvatarsPictureFiles() override {
        _cache.reset();
        _content.reset();
        _provider.reset();
    }

    std::filesystem::path Shipped() const { return folder.Path() / "shipped"; }
    void Ship(const Bytes& bytes) { Tests::WriteFileBytes(Shipped() / "basic/01/thumbnail", bytes); }
    // The route is the catalog's `/cdn/` host followed by the entry's `basic/01` and `/thumbnail`,
    // so it has to change together with them.
    void Serve(const Bytes& bytes) {
        Tests::FakeWebServices::Reply reply;
        reply.body = Text(bytes);
        server.Route("/cdn/basic/01/thumbnail", {reply});
    }

    // Asks twice and waits for both answers.
    std::vector<AvatarSpritePtr> AskTwice() {
        std::vector<AvatarSpritePtr> got;
        for (int i = 0; i < 2; ++i) {
            _cache->RequestAvatarSprite(_entry,
                                        [&got](AvatarSpritePtr sprite) { got.push_back(std::move(sprite)); });
        }
        // The answers may need several steps to arrive, and the callbacks write into the local
        // `got`, so the wait comes before the return.
        EXPECT_TRUE(StepUntil([&] { return got.size() == 2; }));
        return got;
    }

    // The initialisers below run in declaration order and each uses earlier members, so they
    // cannot be reordered freely.
    std::shared_ptr<Fakes::FakeVaneAppController> _app = std::make_shared<Fakes::FakeVaneAppController>();
    std::unique_ptr<CVCS::CVCSContentProvider> _provider = std::make_unique<CVCS::CVCSContentProvider>(
        _app, network,
        std::make_shared<DataManagement::FileBinaryDataProvider>(DataManagement::FileDataType::OpsContent,
                                                                 (folder.Path() / "cache").string()));
    std::unique_ptr<AvatarsContent> _content = std::make_unique<AvatarsContent>(*_provider, Shipped());
    HostsCatalog _catalog{{server.Url("/cdn/")}};
    std::unique_ptr<AvatarsResourceController> _cache =
        std::make_unique<AvatarsResourceController>(*_content, _catalog, 180);
    AvatarsCatalogResponseAvatarModel _entry;
};

TEST_F(AvatarsPictureFiles, AShippedPictureLoadsWithoutNetworkAndAWrongCrcFallsThroughToTheHosts) {
    const Bytes png = ShippedPng();
    ASSERT_FALSE(png.empty());
    const Bytes package = Package({{"thumbnail", png}});
    Ship(package);
    // The CRC covers the whole package as stored on disk, not the PNG inside it.
    _entry.crc = DataManagement::CrcCalculator::GetCrc(package);
    std::vector<AvatarSpritePtr> got;
    _cache->RequestAvatarSprite(_entry, [&got](AvatarSpritePtr sprite) { got.push_back(std::move(sprite)); });
    // There is no stepping before this check, so the callback must have run before the request
    // returned.
    ASSERT_EQ(got.size(), 1U) << "answered inside the request, from disk";
    const auto sprite = EngineSprite(got[0]);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect().width, 128);
    EXPECT_TRUE(server.Requests().empty());

    // A shipped file that fails its CRC is not used; the host answers null
    // (nothing routed there), so every requester gets null.
    _cache->ReleaseSprite(got[0]);
    // Flipping the lowest bit is certain to give a different CRC, whatever the right one is. The
    // release just before matters as well: a sprite still in use would be answered from memory
    // without reading the file.
    _entry.crc ^= 1;
    const auto failed = AskTwice();
    EXPECT_EQ(failed, (std::vector<AvatarSpritePtr>{nullptr, nullptr}));
    EXPECT_FALSE(_cache->IsLoading(_entry));
}

TEST_F(AvatarsPictureFiles, DownloadedFilesThatAreNoSinglePictureAnswerNull) {
    const Bytes png = ShippedPng();
    ASSERT_FALSE(png.empty());
    // Nothing is shipped in this test, so each request goes on to the host and gets the body
    // served for its row.
    const Bytes whole = Package({{"thumbnail", png}});
    struct Case {
        const char* name;
        Bytes body;
        bool cachedAfter;
    };
    // `cachedAfter` tells whether the download stays on disk after the null answer. The package
    // with two pictures is readable, just not usable as one avatar, so it stays; the other three
    // are dropped.
    const Case cases[] = {
        {"empty package", Package({}), false},
        {"truncated package", Bytes(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)),
         false},
        {"two pictures", Package({{"thumbnail", png}, {"other", png}}), true},
        {"no PNG", Package({{"thumbnail", Bytes{'n', 'o', 't', ' ', 'p', 'n', 'g'}}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Serve(c.body);
        const auto got = AskTwice();
        EXPECT_EQ(got, (std::vector<AvatarSpritePtr>{nullptr, nullptr}));
        // A forgotten file goes a few frames later (its removal is a task).
        if (c.cachedAfter) {
            EXPECT_TRUE(_content->ContentCached("basic/01/thumbnail"));
            // Without this the package with two pictures would still be cached when the next row
            // runs, and that row would not get its own body. The task's result is dropped and the
            // wait below watches for its effect.
            Core::Tasks::Forget(_provider->InvalidateContent("basic/01/thumbnail"));
        }
        ASSERT_TRUE(StepUntil([&] { return !_content->ContentCached("basic/01/thumbnail"); }));
    }
}

} // namespace
} // namespace Corvane::Avatars::Testing
