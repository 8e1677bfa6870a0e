// Pictures of the calendar window over the real module root with the
// shipped texts, fonts and light theme, on a phone (390 x 844) and a
// sideways tablet (1024 x 768), today 10 March 2024: days 1 to 3 complete,
// day 4 half played, today selected, the days after it locked; offline with
// its toast, and the cup placeholder with its loader mid-sweep; the won
// day's star mid-flight, a completed month's cup window and the first
// visit's tutorial on its first and last page.
#include "CalendarScene.h"
#include "DailyChallengeTestSupport.h"
#include "NetworkTestSupport.h"
#include "OfflineAwards.h"
#include "RecordingSender.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/ThemeSettingsDaily.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarOpener.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarTemplate.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindow.h"
#include "daily_challenge/ui/cup_window/DailyChallengeCupWindow.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialPopupButton.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialPopupVc.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/core/ScreenUtils.h"
#include "engine/ui/Button.h"
#include "fakes/FixedDeviceType.h"
#include "l10n/sound/SoundModels.h"
#include "support/GoldenImage.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

struct PictureCase {
    const char* Golden;
    int Width, Height;
    Utils::TypeOfMobileDevice Device;
    const char* Language;
    // Months shown before March 2024: 0 leaves one month, with no arrows.
    int MonthsBefore = 3;
    // Play pressed with the pack missing and the network reachable.
    bool Loading = false;
    // No network: the cup shows its offline icon and asks for the toast.
    bool Offline = false;
    // Waited after the opening second: the cup's loader sweep mid-way.
    float ExtraSeconds = 0;
    // At least 0: day 8 just won, the calendar opened with the win screen's
    // star corners and drawn this many seconds into its arrival.
    float StarAt = -1;
    // February complete with its cup due: drawn once the cup window's show ends.
    bool DueCup = false;
    // At least 0: the first visit, drawn with the tutorial on this page.
    int TutorialPage = -1;
    // Pixels that may differ: the mirrored popup's fractional right edges
    // fall on either side of a pixel column on the GPU.
    int MaxDiffering = 80;
};

class CalendarPictures : public testing::TestWithParam<PictureCase> {
protected:
    CalendarPictures()
        : _harness(Engine::DeviceProfile::ForWindow(GetParam().Width, GetParam().Height, 160)),
          _localization(Corvane::Gallery::StartLocalization(TALLYRUN_ASSETS_DIR, GetParam().Language)) {
        Utils::ScreenUtils::SetDeviceTypeDetector(
            std::make_shared<Fakes::FixedDeviceKind>(GetParam().Device));
        auto themes = Corvane::Gallery::StartThemes(TALLYRUN_ASSETS_DIR, 0);
        if (themes)
            _themes.emplace(std::move(themes).Value());
    }
    ~CalendarPictures() override {
        if (_windows)
            Engine::Object::DestroyImmediate(_windows->gameObject());
        _root.reset();
        Drain();
    }

    void Start() {
        DailyChallengeInitializationData data =
            CalendarRootData(_fixture, _awards, _sender, [offline = GetParam().Offline] { return !offline; });
        data.Settings.MonthBeforeInstallDate = GetParam().MonthsBefore;
        data.LocalizationController = _localization.Services.Controller;
        data.FontsController = _localization.Services.Fonts;
        data.DayColors = ThemeSettingsDaily::DayColors();
        _root->Initialize(std::move(data), _root);
        // The calendar itself, past its first visit's tutorial.
        _root->DataController()->Data().IsTutorialShown = GetParam().TutorialPage < 0;
        for (int day = 1; day <= 3; ++day) {
            _sender->OnLevelCompleted(Date(2024, 3, day), 1.0f);
        }
        _sender->OnLevelProgressChanged(Date(2024, 3, 4), 0.5f);
        if (GetParam().DueCup) {
            for (int day = 1; day <= 29; ++day)
                _sender->OnLevelCompleted(Date(2024, 2, day), 1.0f);
        }
        if (GetParam().StarAt >= 0)
            _sender->OnLevelCompleted(Date(2024, 3, 8), 1.0f);

        _windows = CalendarWindows(_harness, GetParam().Device != Utils::TypeOfMobileDevice::Phone,
                                   _localization.Services.Listener);
    }
    static void Drain() {
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0)
            Core::GamehostMainThreadDispatcher::Drain();
    }
    void Seconds(float seconds) {
        _harness.Step(static_cast<int>(seconds * 20 + 0.5f), 0.05f);
        Drain();
    }

    Engine::HeadlessHarness _harness;
    DailyChallengeFixture _fixture{Date(2024, 3, 10, 12)};
    Corvane::Gallery::GalleryLocalization _localization;
    std::optional<Corvane::Gallery::GalleryThemes> _themes;
    OfflineAwards _awards{_fixture._folder.Dir / "awards"};
    std::shared_ptr<RecordingSender> _sender = std::make_shared<RecordingSender>();
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
    VaneUI::WindowsManager* _windows = nullptr;
};

TEST_P(CalendarPictures, DrawsAsReviewed) {
    Start();
    DailyChallengeCalendarWindowSettings settings;
    settings.TabBarButtons = {UiElements::TabBarButtonType::Main,
                              UiElements::TabBarButtonType::DailyChallenge, UiElements::TabBarButtonType::Me};
    if (GetParam().StarAt >= 0) {
        // The win screen's star: 48 pixels square, above the middle.
        const float w = 24.0f / static_cast<float>(GetParam().Width);
        const float h = 24.0f / static_cast<float>(GetParam().Height);
        settings.StarCorners = {{Engine::Vector2{0.5f - w, 0.65f - h}, Engine::Vector2{0.5f + w, 0.65f + h}}};
    }
    ASSERT_TRUE(DailyChallengeCalendarOpener::OpenCalendar(*_windows, *_root, settings));
    if (GetParam().StarAt >= 0) {
        Seconds(GetParam().StarAt);
        Corvane::Testing::ExpectMatchesGolden(_harness.target(), GetParam().Golden, 8, 80);
        return;
    }
    Seconds(1);
    if (GetParam().TutorialPage >= 0) {
        const auto tutorial = std::dynamic_pointer_cast<DailyChallengeTutorialPopupVc>(_windows->GetTop());
        ASSERT_TRUE(tutorial);
        for (int page = 0; page < GetParam().TutorialPage; ++page) {
            tutorial->_button.Get()->Button()->onClick().Invoke();
            Seconds(0.8f);
        }
        Corvane::Testing::ExpectMatchesGolden(_harness.target(), GetParam().Golden, 8,
                                              GetParam().MaxDiffering);
        return;
    }
    if (GetParam().DueCup) {
        // The move to February, the ripple a cell a frame, then the cup
        // window's second-long show.
        Seconds(4.5f);
        ASSERT_TRUE(std::dynamic_pointer_cast<DailyChallengeCupWindow>(_windows->GetTop()));
        Corvane::Testing::ExpectMatchesGolden(_harness.target(), GetParam().Golden, 8, 80);
        return;
    }
    auto* window = dynamic_cast<DailyChallengeCalendarWindow*>(_windows->GetTop().get());
    ASSERT_NE(window, nullptr);
    if (GetParam().Loading) {
        window->_playButton.Get()->onClick().Invoke();
        // The popover comes after a second, then fades in.
        Seconds(2);
        ASSERT_TRUE(window->IsLoading());
    }
    if (GetParam().Offline) {
        ASSERT_TRUE(window->IsToastShown());
        Seconds(0.5f);
    }
    Seconds(GetParam().ExtraSeconds);
    Corvane::Testing::ExpectMatchesGolden(_harness.target(), GetParam().Golden, 8, 80);
}

using Kind = Utils::TypeOfMobileDevice;
INSTANTIATE_TEST_SUITE_P(
    Calendar, CalendarPictures,
    testing::Values(
        PictureCase{"dc_calendar_phone_en.png", 390, 844, Kind::Phone, "en"},
        PictureCase{"dc_calendar_tablet_en.png", 1024, 768, Kind::Tablet, "en"},
        PictureCase{"dc_calendar_phone_ar.png", 390, 844, Kind::Phone, "ar"},
        PictureCase{"dc_calendar_tablet_ar.png", 1024, 768, Kind::Tablet, "ar"},
        PictureCase{"dc_calendar_one_month.png", 390, 844, Kind::Phone, "en", 0},
        PictureCase{"dc_calendar_loading.png", 390, 844, Kind::Phone, "en", 3, true},
        PictureCase{"dc_calendar_offline_toast.png", 390, 844, Kind::Phone, "en", 3, false, true},
        PictureCase{"dc_calendar_offline_toast_ar.png", 390, 844, Kind::Phone, "ar", 3, false, true},
        PictureCase{"dc_calendar_cup_loader.png", 390, 844, Kind::Phone, "en", 3, false, false, 0.45f},
        // The star mid-flight: the mask half open, then rising.
        PictureCase{"dc_arrival_star_phone.png", 390, 844, Kind::Phone, "en", 3, false, false, 0, 0.15f},
        PictureCase{"dc_arrival_star_rising.png", 390, 844, Kind::Phone, "en", 3, false, false, 0, 1.1f},
        PictureCase{"dc_arrival_star_tablet.png", 1024, 768, Kind::Tablet, "en", 3, false, false, 0, 0.15f},
        PictureCase{"dc_arrival_star_ar.png", 390, 844, Kind::Phone, "ar", 3, false, false, 0, 0.9f},
        PictureCase{"dc_cup_window_phone.png", 390, 844, Kind::Phone, "en", 3, false, false, 0, -1, true},
        PictureCase{"dc_cup_window_tablet.png", 1024, 768, Kind::Tablet, "en", 3, false, false, 0, -1, true},
        PictureCase{"dc_cup_window_ar.png", 390, 844, Kind::Phone, "ar", 3, false, false, 0, -1, true},
        PictureCase{"dc_tutorial_first_phone.png", 390, 844, Kind::Phone, "en", 3, false, false, 0, -1, false,
                    0},
        PictureCase{"dc_tutorial_last_phone.png", 390, 844, Kind::Phone, "en", 3, false, false, 0, -1, false,
                    2},
        PictureCase{"dc_tutorial_first_tablet.png", 1024, 768, Kind::Tablet, "en", 3, false, false, 0, -1,
                    false, 0},
        // The stars' page and the cup's on a small phone, an upright tablet
        // and (the cup's) a tablet on its side.
        PictureCase{"dc_tutorial_first_small.png", 375, 667, Kind::Phone, "en", 3, false, false, 0, -1, false,
                    0},
        PictureCase{"dc_tutorial_last_small.png", 375, 667, Kind::Phone, "en", 3, false, false, 0, -1, false,
                    2},
        PictureCase{"dc_tutorial_first_portrait.png", 768, 1024, Kind::Tablet, "en", 3, false, false, 0, -1,
                    false, 0},
        PictureCase{"dc_tutorial_last_portrait.png", 768, 1024, Kind::Tablet, "en", 3, false, false, 0, -1,
                    false, 2},
        PictureCase{"dc_tutorial_last_tablet.png", 1024, 768, Kind::Tablet, "en", 3, false, false, 0, -1,
                    false, 2},
        PictureCase{"dc_tutorial_first_ar.png", 390, 844, Kind::Phone, "ar", 3, false, false, 0, -1, false, 0,
                    400},
        PictureCase{"dc_tutorial_last_ar.png", 390, 844, Kind::Phone, "ar", 3, false, false, 0, -1, false, 2,
                    400}),
    [](const testing::TestParamInfo<PictureCase>& param) {
        const std::string name = param.param.Golden;
        return name.substr(0, name.find('.'));
    });

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
