/*
 * Builds the module root, opens the calendar window over it and gives tests short ways to act on
 * the window and read what it did. A test calls Start first, which sets up the root and the
 * windows manager, and then Open, which shows the calendar and lets its arrival run. Time moves
 * only when the harness is stepped, mostly through Seconds, which also runs the work queued for
 * the main thread. The window's callbacks land in _backs and _errors, level starts in _sender and
 * analytics events in the fixture, where the helpers read them back as plain strings.
 */
#pragma once

// The calendar window over the real module root and windows manager on a
// 375 x 667 phone with a driven clock.
#include "CalendarScene.h"
#include "DailyChallengeTestSupport.h"
#include "OfflineAwards.h"
#include "RecordingSender.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarOpener.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindow.h"
#include "daily_challenge/ui/day/DailyChallengeCalendarDayBehaviour.h"
#include "daily_challenge/ui/month/DailyChallengeCalendarMonthBehaviour.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "ui/windows/WindowsManager.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {

// The root on a new player, today 10 March 2024: December 2023 to March
// 2024 (the default three months back), the calendar opening on March.
class CalendarWindowTest : public testing::Test {
protected:
    CalendarWindowTest()
        : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)), _fixture(Date(2024, 3, 10, 12)) {}
    // The windows go first, while the root they were opened over is still alive, then the root,
    // and last whatever either of them left in the main thread queue. _windows is null when a test
    // never called Start.
    ~CalendarWindowTest() override {
        if (_windows)
            Engine::Object::DestroyImmediate(_windows->gameObject());
        _root.reset();
        Drain();
    }

    // `serviceLink` false: the game's default, with no daily service set.
    // `firstVisit`: the tutorial not shown yet.
    // `dayPictures`: custom day images on, from that provider.
    void Start(bool customPacks = false, bool serviceLink = true, bool firstVisit = false,
               std::shared_ptr<IDailyChallengeLevelPreviewProvider> dayPictures = nullptr) {
        DailyChallengeInitializationData data =
            CalendarRootData(_fixture, _awards, _sender, [this] { return _internet; });
        data.Settings.UseCustomCvr = customPacks;
        // The flag has to be read before the next line moves the pointer away, which leaves
        // dayPictures null.
        data.Settings.UseCustomImagesForDays = dayPictures != nullptr;
        data.LevelPreviewProvider = std::move(dayPictures);
        // A tablet's game: the window pins its orientation while it arrives.
        data.EnabledAutorotation = true;
        if (!serviceLink)
            data.Endpoint.reset();
        _root->Initialize(std::move(data), _root);
        // The record is reached through the root's data controller, so this follows Initialize,
        // and it precedes any Open because the window decides on the tutorial from it.
        _root->DataController()->Data().IsTutorialShown = !firstVisit;
        _windows = CalendarWindows(_harness, false, nullptr);
    }
    // `settle` is the time run after opening. The default half second is ten frames, enough for
    // the arrival to end and the window to take input.
    void Open(bool autoClickPlay = false,
              std::optional<std::array<Engine::Vector2, 2>> starCorners = std::nullopt, float settle = 0.5f) {
        DailyChallengeCalendarWindowSettings settings;
        settings.StarCorners = starCorners;
        settings.OnBackEscape = [this] { ++_backs; };
        settings.AutoClickPlay = autoClickPlay;
        settings.RequestLevelStartError = [this](const Core::DateTime& day,
                                                 DailyChallengeVanePopupData popup) {
            _errors.push_back({day, popup.Reason});
        };
        ASSERT_TRUE(DailyChallengeCalendarOpener::OpenCalendar(*_windows, *_root, settings));
        Seconds(settle);
    }
    static void Drain() {
        // A drained task may queue another, so this repeats until nothing is pending.
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0)
            Core::GamehostMainThreadDispatcher::Drain();
    }
    void Seconds(float seconds) {
        // Frames last 0.05 s, twenty to a second, and the half added rounds to the nearest count:
        // 0.5 s gives 10 frames and 0.1 s gives 2. Queued work runs once after the last frame, not
        // between frames.
        _harness.Step(static_cast<int>(seconds * 20 + 0.5f), 0.05f);
        Drain();
    }
    // Needs the calendar to be the top window; with the tutorial or another popup above it the
    // cast gives null.
    DailyChallengeCalendarWindow& Window() const {
        auto window = std::dynamic_pointer_cast<DailyChallengeCalendarWindow>(_windows->GetTop());
        EXPECT_TRUE(window);
        return *window;
    }
    std::string ShownTitle() const {
        DailyChallengeCalendarMonthBehaviour* month = Window().GetCurrentMonth();
        return month ? month->_textMonth.Get()->text() : "(none)";
    }
    // Takes the day of the month from 1 and looks in the page now shown, so the same number means
    // another cell after a move.
    DailyChallengeCalendarDayBehaviour& Day(int day) const {
        return *Window().GetCurrentMonth()->_days.at(static_cast<std::size_t>(day - 1)).Get();
    }
    // Each entry reads like "2024_03 arrow_tap", in the order the events were sent.
    std::vector<std::string> MonthShows() const {
        std::vector<std::string> shows;
        for (const auto& e : _fixture._analytics->EventsNamed("dc_calendar_month_show")) {
            shows.push_back(e.Param("month").value_or("") + " " + e.Param("by").value_or(""));
        }
        return shows;
    }
    std::vector<std::string> ToastShows() const {
        std::vector<std::string> shows;
        for (const auto& e : _fixture._analytics->EventsNamed("dc_toast_show")) {
            shows.push_back(e.Param("screen").value_or("") + " " + e.Param("type").value_or(""));
        }
        return shows;
    }
    int NoContents() const {
        return static_cast<int>(_fixture._analytics->EventsNamed("dc_no_content").size());
    }
    // Calls the click handlers directly, past any raycast, so it also reaches a button that a
    // finger could not.
    void Press(const Engine::Handle<Engine::Button>& button) { button.Get()->onClick().Invoke(); }

    Engine::HeadlessHarness _harness;
    DailyChallengeFixture _fixture;
    // Uses the fixture's folder, so it must stay declared after _fixture.
    OfflineAwards _awards{_fixture._folder.Dir / "awards"};
    std::shared_ptr<RecordingSender> _sender = std::make_shared<RecordingSender>();
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
    VaneUI::WindowsManager* _windows = nullptr;
    // The root asks for this through a callback at each check, so a test can cut the network after
    // Start.
    bool _internet = true;
    int _backs = 0;
    struct Error {
        Core::DateTime Day;
        PopupReason Reason;
    };
    std::vector<Error> _errors;
};

} // namespace Corvane::Tallyrun::DailyChallenge::Testing
