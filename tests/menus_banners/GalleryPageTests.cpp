// The gallery's "banners" page, pressed through its real buttons and drawn
// on a phone, a tablet in landscape and in Arabic.
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/SceneTree.h"
#include "l10n/LocalizationControllerBase.h"
#include "menus/banners/gallery/BannersPage.h"
#include "support/GoldenImage.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::UI::Banners::Testing {
namespace {

constexpr const char* Content = "BannersPage/View/Strip/BannerStrip/Viewport/Content";

struct Page {
    Page(int width, int height, const char* language)
        : Harness(Engine::DeviceProfile::ForWindow(width, height, 160)),
          Localization(Corvane::Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, language)),
          Themes(Corvane::Gallery::StartThemes(TALLYRUN_BUILD_ASSETS, 0)) {
        EXPECT_TRUE(Themes) << Themes.Error().message;
        Root = Gallery::BuildBannersPage(*Localization.Services.Controller);
        Harness.Step(30);
    }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    ~Page() { Engine::Object::DestroyImmediate(Root); }
    Engine::RectTransform* Strip() {
        const auto entries = Engine::SceneTree::Describe(Harness.host());
        const Engine::SceneTree::Entry* found = Engine::SceneTree::Find(entries, Content);
        return found ? found->Object->rectTransform() : nullptr;
    }

    Engine::HeadlessHarness Harness;
    Corvane::Gallery::GalleryLocalization Localization;
    // The banners' rounded backgrounds.
    Base::Result<Corvane::Gallery::GalleryThemes, Corvane::Gallery::GalleryFailure> Themes;
    Engine::GameObject* Root = nullptr;
};

TEST(BannersPage, AddedBannerScrollsIntoViewAndARemovedOneClosesTheGap) {
    Page page(375, 667, "en");
    ASSERT_NE(page.Strip(), nullptr);
    EXPECT_EQ(page.Strip()->childCount(), 5);
    const float start = page.Strip()->anchoredPosition().x;
    ASSERT_TRUE(page.Harness.Press("BannersPage/View/AddButton"));
    page.Harness.Step(40);
    EXPECT_EQ(page.Strip()->childCount(), 6);
    // The sixth banner's right edge meets the viewport's: the strip moved
    // by five banners and spacings, less the first screenful.
    EXPECT_LT(page.Strip()->anchoredPosition().x, start - 500);
    const float atSix = page.Strip()->anchoredPosition().x;
    ASSERT_TRUE(page.Harness.Press(std::string(Content) + "/Banner6/Face/Close"));
    page.Harness.Step(40);
    EXPECT_EQ(page.Strip()->childCount(), 5);
    EXPECT_NEAR(page.Strip()->anchoredPosition().x, atSix + 172 / 2.0f, 1)
        << "the gap closed at the last banner";
}

TEST(BannersPage, PhoneGolden) {
    Page page(375, 667, "en");
    Corvane::Testing::ExpectMatchesGolden(page.Harness.target(), "menus_banners_phone.png", 8, 80);
}

TEST(BannersPage, TabletLandscapeGolden) {
    Page page(1024, 768, "en");
    // Four banners a screen, centred; the fifth waits past the right edge.
    Corvane::Testing::ExpectMatchesGolden(page.Harness.target(), "menus_banners_tablet_landscape.png", 8, 80);
}

TEST(BannersPage, ArabicGolden) {
    Page page(375, 667, "ar");
    // Right to left: the first banner at the right.
    Corvane::Testing::ExpectMatchesGolden(page.Harness.target(), "menus_banners_arabic.png", 8, 80);
}

} // namespace
} // namespace Corvane::Tallyrun::UI::Banners::Testing
