/*
 * Prepares a live tournament and a windows manager for popup tests, and gives the tests short ways
 * to drive and read them. The constructor builds in order of need: storage, then the paths over
 * it, then the event that uses the paths and the clock, and last the canvas that carries the
 * manager. A test opens a window through Windows, lets Settle run the frames, then looks at the
 * top window or at the analytics recorded so far.
 */
#pragma once

// A running tournament and the module's windows over a real windows manager
// on a phone-sized canvas, for the module's popups; frames run on unscaled
// time.

#include "avatars/ui/AvatarsContent.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/ui/Button.h"
#include "fakes/FakePlayerAvatars.h"
#include "fakes/RecordingAnalytics.h"
#include "storage/store/LocalStorage.h"
#include "support/TempFiles.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/core/TournamentsPaths.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/ui/screens/TournamentsUiWindows.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {

// A 4 × 4 picture.
inline std::shared_ptr<Engine::Sprite> Picture() {
    return Engine::Sprite::Create(Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false),
                                  {0, 0, 4, 4});
}

// The game's avatars, whose pictures the engine can draw.
struct HeldAvatars : FakePlayerAvatars {
    HeldAvatars() {
        // Builds a new sprite on every call, so pictures from two loads differ by pointer and a
        // test can tell which one was given back.
        MakePicture = [] { return std::make_shared<Corvane::Avatars::AvatarsEngineSprite>(Picture()); };
    }
};

class PopUpsFixture : public ::testing::Test {
protected:
    PopUpsFixture()
        : Harness(Engine::DeviceProfile::ForWindow(375, 667, 160)), Windows([this] { return Manager; }) {
        Utils::ApplicationUtils::SetPersistentDirectory((Dir / "persistent").string());
        // The store gets the same directory as the application utilities, under this fixture's own
        // temporary directory.
        LocalDataStorage::LocalStorageEnvironment environment;
        environment.PersistentDataPath = (Dir / "persistent").string();
        Store = std::make_unique<LocalDataStorage::LocalStorage>(
            LocalDataStorage::LocalStorageConfig::Create(1), std::move(environment));
        Paths = std::make_unique<TournamentsPaths>(*Store);
        TournamentsResponseTournamentData tournament;
        tournament.Uuid = "t-1";
        TournamentsResponseTournamentInfoData info;
        info.Name = "Spring cup";
        // The tournament runs from 100 before the clock's stamp to 100 after it, so it has started
        // and not yet ended when a test begins.
        info.StartTime = Clock.ServerTimeStamp() - 100;
        info.EndTime = Clock.ServerTimeStamp() + 100;
        info.HasTotalScore = true;
        tournament.SetInfo(&info);
        tournament.Scores.push_back({"You", true, 400, 10, 900, 10, 0});
        TournamentsResponseData reply;
        reply.SetTournament(&tournament);
        Events::TournamentEventServices services;
        // The services carry plain pointers to Paths and Clock. Both are declared before Event, so
        // they are built earlier and destroyed later than the event.
        services.Paths = Paths.get();
        services.Clock = &Clock;
        Event = std::make_unique<Events::TournamentEvent>(reply, services);
        Canvas = Engine::GameObject::Create("WindowsCanvas");
        Canvas->rectTransform()->SetSizeDelta({375, 667});
        Canvas->AddComponent<Engine::Canvas>();
        Manager = Canvas->AddComponent<VaneUI::WindowsManager>();
        Manager->Initialize(std::make_shared<VaneUI::UiSceneSettings>(), nullptr);
        Harness.Step();
    }
    ~PopUpsFixture() override {
        // The body runs before this fixture's members are destroyed, so the canvas and the manager
        // on it go while the event, the store and the harness still exist.
        if (Canvas) {
            Engine::Object::DestroyImmediate(Canvas);
        }
    }

    // 40 frames of 0.05 s make 2 s, meant to outlast a window's opening or closing.
    void Settle() { Harness.Step(40, 0.05f); }
    // Null when the top window is of another type, or when there is none, so a test can use it to
    // check that a popup has closed.
    template <typename T> T* Top() const { return dynamic_cast<T*>(Manager->GetTop().get()); }
    // "action screen" of every screen action, in order.
    std::vector<std::string> Actions() const {
        std::vector<std::string> sent;
        for (const auto& e : Analytics->EventsNamed("tournaments_screen_action")) {
            sent.push_back(e.Param("action").value_or("") + " " + e.Param("screen").value_or(""));
        }
        return sent;
    }
    std::vector<std::string> Screens() const {
        std::vector<std::string> shown;
        for (const auto& e : Analytics->EventsNamed("tournaments_screen")) {
            shown.push_back(e.Param("screen").value_or("") + " " + e.Param("placement").value_or(""));
        }
        return shown;
    }
    static void Press(const Engine::Handle<Engine::Button>& button) { button.Get()->onClick().Invoke(); }
    // OnEscape returns a callable, and the second pair of brackets runs it.
    void Escape() const { Manager->OnEscape()(); }

    // Declaration order matters: the harness is built first and destroyed last. Windows is built
    // while Manager is still null, which works because its lambda reads Manager when called.
    Engine::HeadlessHarness Harness;
    Tests::TempDirectory Dir;
    Fakes::ScopedRecordingAnalytics Analytics;
    std::unique_ptr<LocalDataStorage::LocalStorage> Store;
    std::unique_ptr<TournamentsPaths> Paths;
    TimeStampController Clock;
    std::unique_ptr<Events::TournamentEvent> Event;
    Engine::GameObject* Canvas = nullptr;
    VaneUI::WindowsManager* Manager = nullptr;
    TournamentsUiWindows Windows;
};

} // namespace Corvane::Tallyrun::Tournaments::Testing
