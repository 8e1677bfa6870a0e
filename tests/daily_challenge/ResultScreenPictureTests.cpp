// Pictures of the daily result screens over the real module root with the
// shipped texts, fonts and light theme: the win screen with three cards
// once they are in, and the lose screen at 45 %, on a phone (390 x 844), a
// sideways tablet (1024 x 768) and in Arabic.
#include "CalendarScene.h"
#include "DailyChallengeTestSupport.h"
#include "OfflineAwards.h"
#include "RecordingSender.h"
#include "ResultScreenCards.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreen.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreenTemplate.h"
#include "engine/CanvasGroup.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/core/ScreenUtils.h"
#include "fakes/FixedDeviceType.h"
#include "support/GoldenImage.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/VaneWidgetId.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

// A card in the game's look: a white panel with an accent and a caption.
TestCard* MakeCard(Engine::Transform* parent, const char* caption, Engine::Color accent) {
    namespace Parts = UI::TemplateParts;
    // The caption doubles as the object's name. The parent is the fixture's own template object
    // rather than the window, so the destructor can remove all the cards with it.
    Engine::GameObject* card = Engine::GameObject::Create(caption, parent);
    card->AddComponent<Engine::CanvasGroup>();
    card->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(96);
    Parts::Fill(card, Engine::Color::white());
    Parts::Fill(Parts::Node("Accent", card->transform(), {0, 0}, {0, 1}, {10, 0}, {5, 0}), accent);
    Parts::MirroredBack(Parts::Label(Parts::Node("Caption", card->transform(), {0, 0}, {1, 1}, {-40, 0}), 22,
                                     Parts::Palette::Ink, Engine::TextAlignmentOptions::Center, caption));
    // The template is switched off to keep it out of the picture, as what belongs in the list is
    // the screen's own copy.
    card->SetActive(false);
    return card->AddComponent<TestCard>();
}

// One picture to take. Golden names the reference image and also gives the test its name, Device
// decides between the phone and tablet layouts independently of the window's size, and Win picks
// the screen to open.
struct PictureCase {
    const char* Golden;
    int Width, Height;
    Utils::TypeOfMobileDevice Device;
    const char* Language;
    bool Win;
};

// Builds the whole module for one picture. The members are constructed in the order they are
// declared, which matters here: the engine harness comes before everything that creates engine
// objects, and the fixture before the awards that use its folder.
class ResultScreenPictures : public testing::TestWithParam<PictureCase> {
protected:
    ResultScreenPictures()
        : _harness(Engine::DeviceProfile::ForWindow(GetParam().Width, GetParam().Height, 160)),
          _localization(Corvane::Gallery::StartLocalization(TALLYRUN_ASSETS_DIR, GetParam().Language)) {
        // The detector is set through a static call and so outlives the test. As every case sets
        // its own, none depends on the one that ran before.
        Utils::ScreenUtils::SetDeviceTypeDetector(
            std::make_shared<Fakes::FixedDeviceKind>(GetParam().Device));
        auto themes = Corvane::Gallery::StartThemes(TALLYRUN_ASSETS_DIR, 0);
        // The result may hold no themes. The optional then stays empty and the setup goes on
        // without them.
        if (themes)
            _themes.emplace(std::move(themes).Value());
        DailyChallengeInitializationData data =
            CalendarRootData(_fixture, _awards, _sender, [] { return true; });
        // Replaces the localization and fonts set up by CalendarRootData with the shipped ones. It
        // must happen before Initialize, which takes the data by move.
        data.LocalizationController = _localization.Services.Controller;
        data.FontsController = _localization.Services.Fonts;
        _root->Initialize(std::move(data), _root);
        DailyChallengeResultScreenTemplate::Register();
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        DailyChallengeResultScreenTemplate::AddTo(*scene);
        // Anything that is not a phone counts as a tablet for the windows manager. Its answer
        // comes from a second fake, which has to agree with the detector set above.
        const bool tablet = GetParam().Device != Utils::TypeOfMobileDevice::Phone;
        _windows = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        _harness.Step(1);
        _windows->Initialize(
            std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}),
            std::make_shared<Fakes::FixedDeviceType>(tablet), _localization.Services.Listener,
            _windows->MakeStack());
        _templates = Engine::GameObject::Create("Templates");
    }
    // The templates and windows go before the root, so the screen is taken down while the module
    // it was opened on still exists.
    ~ResultScreenPictures() override {
        Engine::Object::DestroyImmediate(_templates);
        if (_windows)
            Engine::Object::DestroyImmediate(_windows->gameObject());
        _root.reset();
        // The dispatcher's queue is static, so work left in it would run in the next test. The
        // loop repeats because a drained task may queue another.
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0)
            Core::GamehostMainThreadDispatcher::Drain();
    }

    Engine::HeadlessHarness _harness;
    // Fixes the module's day at 10 March 2024, so that a picture does not change with the date it
    // is taken on.
    DailyChallengeFixture _fixture{Date(2024, 3, 10, 12)};
    Corvane::Gallery::GalleryLocalization _localization;
    std::optional<Corvane::Gallery::GalleryThemes> _themes;
    OfflineAwards _awards{_fixture._folder.Dir / "awards"};
    std::shared_ptr<RecordingSender> _sender = std::make_shared<RecordingSender>();
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
    // Plain pointers to engine objects, which are not freed with the fixture. The destructor
    // destroys both explicitly.
    VaneUI::WindowsManager* _windows = nullptr;
    Engine::GameObject* _templates = nullptr;
};

// A day's board as the game hands it over: nine columns of cells, four
// rows of them coloured, the rest blank.
std::shared_ptr<Engine::Sprite> BoardPicture() {
    constexpr int Cell = 12;
    // Nine cells of 12 pixels make a picture of 108 x 108.
    constexpr int Side = 9 * Cell;
    auto texture = Engine::Texture2D::Create(Side, Side, Engine::TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Counts the rows from the top although y grows upwards: y = 107 gives row 0, and y =
            // 0 gives 107 / 12 = row 8.
            const int row = (Side - 1 - y) / Cell;
            // The first pixel of a cell in either direction is a grid line. The last column and
            // the top row, both at 107, therefore have no closing line.
            const bool line = x % Cell == 0 || y % Cell == 0;
            // The pattern shifts by one column per row: row 0 fills columns 0, 3 and 6, row 1
            // fills 2, 5 and 8, row 2 fills 1, 4 and 7, and row 3 repeats row 0.
            const bool filled = row < 4 && (x / Cell + row) % 3 == 0;
            texture->SetPixel(x, y,
                              line     ? Engine::Color(0.8f, 0.83f, 0.88f)
                              : filled ? Engine::Color(0.18f, 0.53f, 0.93f)
                                       : Engine::Color::white());
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, Side, Side});
}

TEST_P(ResultScreenPictures, DrawsAsReviewed) {
    DailyChallengeResultScreenSettings settings;
    settings.BoardPreview = BoardPicture();
    auto& windows = static_cast<VaneUI::IWindowsManager&>(*_windows);
    if (GetParam().Win) {
        settings.Progress = 1;
        // Differs from the fixture's day, the 10th, so the picture shows whether the line names
        // the won day rather than the current one.
        settings.Month = Date(2024, 3, 7);
        // The cards get ids that differ in their last number, so that no two of the three share
        // one.
        const auto data = [](int id) {
            return std::make_shared<VaneUI::Widgets::VaneAbstractWidgetControllerData>(
                std::make_shared<VaneUI::Widgets::VaneWidgetId>(1, 2, id), nullptr);
        };
        // The priorities already rise in the order listed, so the cards appear as written: Wallet,
        // Coin box, Avatars.
        settings.Widgets = {
            {10, MakeCard(_templates->transform(), "Wallet", Engine::Color(0.18f, 0.53f, 0.93f)), data(1)},
            {20, MakeCard(_templates->transform(), "Coin box", Engine::Color(1, 0.78f, 0.18f)), data(2)},
            {30, MakeCard(_templates->transform(), "Avatars", Engine::Color(0.55f, 0.36f, 0.85f)), data(3)}};
        ASSERT_TRUE(windows.Open<DailyChallengeWinScreenTallyrun>(settings, false));
    } else {
        // Comes to 45.6 per cent, which the title rounds down to 45.
        settings.Progress = 0.456f;
        ASSERT_TRUE(windows.Open<DailyChallengeLoseScreenTallyrun>(settings, false));
    }
    // 40 frames of 0.05 s are 2 s. The cover is gone by then and the cards, whose fades begin at
    // 0.6 s, are fully in, so the picture shows a screen at rest.
    _harness.Step(40, 0.05f);
    Corvane::Testing::ExpectMatchesGolden(_harness.target(), GetParam().Golden, 8, 80);
}

using Kind = Utils::TypeOfMobileDevice;
INSTANTIATE_TEST_SUITE_P(
    Result, ResultScreenPictures,
    testing::Values(PictureCase{"dc_win_screen_phone.png", 390, 844, Kind::Phone, "en", true},
                    PictureCase{"dc_win_screen_tablet.png", 1024, 768, Kind::Tablet, "en", true},
                    PictureCase{"dc_win_screen_ar.png", 390, 844, Kind::Phone, "ar", true},
                    PictureCase{"dc_lose_screen_phone.png", 390, 844, Kind::Phone, "en", false},
                    PictureCase{"dc_lose_screen_tablet.png", 1024, 768, Kind::Tablet, "en", false},
                    PictureCase{"dc_lose_screen_ar.png", 390, 844, Kind::Phone, "ar", false}),
    [](const testing::TestParamInfo<PictureCase>& param) {
        // The test is named after its picture without the extension: "dc_win_screen_phone.png"
        // becomes "dc_win_screen_phone". The dot has to go because googletest allows only letters,
        // digits and underscores in such names.
        const std::string name = param.param.Golden;
        return name.substr(0, name.find('.'));
    });

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
