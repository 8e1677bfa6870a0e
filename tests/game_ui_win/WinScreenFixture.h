#pragma once

#include "base/Event.h"
#include "core/di/ProjectContext.h"
#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Input.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/ScreenUtils.h"
#include "game_ui/window/win/WinScreenController.h"
#include "session/api/IGameData.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi::Testing {

using Log = std::vector<std::string>;

// The game side of the result window, answering what the test sets and
// logging what the window asks for.
class FakeGame final : public IWinScreenGame {
public:
    explicit FakeGame(Log& log) : _log(log) {}

    Gameplay::GameType Type = Gameplay::GameType::Default;
    std::shared_ptr<Gameplay::IGameData> Data;
    std::int32_t Target = 0;
    bool BoardPreview = true;
    bool NewEndAnimation = false;
    std::string BeatenKey;
    bool PendingBet = false;
    bool InstallTutorial = true;

    Gameplay::GameType CurrentGameType() const override { return Type; }
    std::shared_ptr<Gameplay::IGameData> CurrentGameData() const override { return Data; }
    std::int32_t EventScoreTarget() const override { return Target; }
    void SetEventScoreTarget(std::int32_t target) override {
        Target = target;
        _log.push_back("SetEventScoreTarget " + std::to_string(target));
    }
    bool IsBoardPreviewEnabled(bool) const override { return BoardPreview; }
    bool UseNewEndGameAnimation() const override { return NewEndAnimation; }
    std::string BeatenHighScoreKey() override { return BeatenKey; }
    bool HasPendingBetPopup() const override { return PendingBet; }
    bool TryToShowBetCompletePopup() override { return false; }
    void DeleteBonusSaveData() override { _log.emplace_back("DeleteBonusSaveData"); }
    void PrepareGame(Gameplay::GameType gameType, std::shared_ptr<Gameplay::IGameData>) override {
        _log.push_back("PrepareGame " + std::to_string(static_cast<int>(gameType)));
    }
    void PrepareTutorial() override { _log.emplace_back("PrepareTutorial"); }
    void CountStartedLevel() override { _log.emplace_back("CountStartedLevel"); }
    void SetLastShowInterNow() override { _log.emplace_back("SetLastShowInterNow"); }
    void SetMainWindowArgs(Gameplay::GameType gameType, bool back,
                           std::shared_ptr<Gameplay::IGameData>) override {
        _log.push_back("SetMainWindowArgs " + std::to_string(static_cast<int>(gameType)) +
                       (back ? " back" : ""));
    }
    void SetTutorialOpenedFromBootstrap() override {}
    void SetGameId(Gameplay::GameType gameType, std::optional<std::string>) override {
        _log.push_back("SetGameId " + std::to_string(static_cast<int>(gameType)));
    }
    bool IsInstallTutorial() const override { return InstallTutorial; }
    void ReturnFromTutorial() override { _log.emplace_back("ReturnFromTutorial"); }

private:
    Log& _log;
};

class FakeShell final : public IWinScreenShell {
public:
    explicit FakeShell(Log& log) : _log(log) {}

    bool InterstitialShows = false;
    bool WinAdShows = false;
    // The screen ids that count as the rate-us dialog.
    std::string RateUsScreenId = "rate_us";

    void LoadGameScene(std::optional<GameStartPlacement> placement) override {
        _log.push_back("LoadGameScene " + (placement ? std::to_string(static_cast<int>(*placement)) : "-"));
    }
    void LoadMenuScene() override { _log.emplace_back("LoadMenuScene"); }
    bool ShowInterstitialAd(const std::string& placement) override {
        _log.push_back("ShowInterstitialAd " + placement);
        return InterstitialShows;
    }
    Base::Event<Platform::AdState>& InterstitialStateChanged() override { return Interstitial; }
    // With WinAdShows the advert stays up until the test calls CloseWinAd.
    void ShowWinAdIfNeeded(std::function<void()> onFinish) override {
        _log.emplace_back("ShowWinAdIfNeeded");
        if (WinAdShows) {
            _winAdFinish = std::move(onFinish);
        } else if (onFinish) {
            onFinish();
        }
    }
    bool WinAdShowing() const { return static_cast<bool>(_winAdFinish); }
    void CloseWinAd() {
        if (auto finish = std::exchange(_winAdFinish, nullptr))
            finish();
    }
    void OpenLoaderWindow() override { _log.emplace_back("OpenLoaderWindow"); }
    void CloseLoaderWindow() override { _log.emplace_back("CloseLoaderWindow"); }
    void LockOrientation() override { _log.emplace_back("LockOrientation"); }
    void UnlockOrientation() override { _log.emplace_back("UnlockOrientation"); }
    void ShowRateDialog(std::string_view placement) override {
        _log.push_back("ShowRateDialog " + std::string(placement));
    }
    bool IsRateUsWindow(const VaneUI::IWindowController& window) const override {
        return window.ScreenId() == RateUsScreenId;
    }
    void SendScreenAction(std::string_view placement, std::string_view action,
                          const std::vector<std::string>&) override {
        _log.push_back("SendScreenAction " + std::string(placement) + " " + std::string(action));
    }

    Base::Event<Platform::AdState> Interstitial;

private:
    Log& _log;
    std::function<void()> _winAdFinish;
};

// Event modules whose popups the test queues; each popup closes when the
// test calls ClosePopup.
class FakeEvents final : public IWinScreenEvents {
public:
    explicit FakeEvents(Log& log) : _log(log) {}

    std::vector<std::uint32_t> Finished;
    int PopupsWaiting = 0;

    bool IsEventFinished(std::uint32_t eventId) const override {
        return std::find(Finished.begin(), Finished.end(), eventId) != Finished.end();
    }
    bool TryShowPopupOnWinScreen(std::function<void()> onPopupClosed) override {
        _log.emplace_back("TryShowPopupOnWinScreen");
        if (PopupsWaiting == 0)
            return false;
        --PopupsWaiting;
        _onClosed = std::move(onPopupClosed);
        return true;
    }
    Base::Event<>& ShowPopupRequest() override { return Request; }
    Base::Event<const VaneUI::Widgets::VaneWidgetId&>& TerminateWidgetRequest() override { return Terminate; }
    void ClosePopup() {
        if (auto closed = std::exchange(_onClosed, nullptr))
            closed();
    }

    Base::Event<> Request;
    Base::Event<const VaneUI::Widgets::VaneWidgetId&> Terminate;

private:
    Log& _log;
    std::function<void()> _onClosed;
};

// A window that stands for the rate-us dialog or any other window above
// the result.
class OtherView final : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(Engine::CopyDescription<OtherView>& d) { d.Base<VaneUI::AbstractWindowView>(); }

protected:
    void OnUnsubscribe() override {}
};
class RateUsController final : public VaneUI::AbstractWindowController<OtherView> {
public:
    std::string ScreenId() const override { return "rate_us"; }

protected:
    void OnSubscribe() override {}
};
class OtherController final : public VaneUI::AbstractWindowController<OtherView> {
public:
    std::string ScreenId() const override { return "other"; }

protected:
    void OnSubscribe() override {}
};

// The project context binds only the result window's services, as the
// shell does at start-up.
class ServicesContext final : public Core::DI::ProjectContext {
public:
    explicit ServicesContext(std::shared_ptr<WinScreenServices> services) : _services(std::move(services)) {}

protected:
    void InitContainer() override { Bind<WinScreenServices>(_services); }

private:
    std::shared_ptr<WinScreenServices> _services;
};

// A phone-sized windows manager with the result window's template, whose
// result window takes the fakes above from the project context; in a runtime
// of its own, so scenes made one after the other start afresh.
class WinScreenScene {
public:
    // A phone's screen, `width` × `height` pixels, over a canvas made for
    // 375 × 667 (750 × 1334 draws every unit as two pixels).
    explicit WinScreenScene(int width = 375, int height = 667);
    ~WinScreenScene();
    WinScreenScene(const WinScreenScene&) = delete;
    WinScreenScene& operator=(const WinScreenScene&) = delete;

    // Opens the result window as the game scene does and lets its first
    // appearance (the board animation, where it plays) run to its end.
    std::shared_ptr<WinScreenController> Open(const WinScreenSettings& settings);
    // Opens it and returns at once, the appearance just begun.
    std::shared_ptr<WinScreenController> StartOpening(const WinScreenSettings& settings);
    WinScreenView* View() const;
    void Frames(int count) { harness.Step(count, 1.0f / 60.0f); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void BackKey() const {
        if (const auto& escape = manager->OnEscape())
            escape();
    }
    // Takes the log so far.
    Log Take() { return std::exchange(log, {}); }

    Core::InstalledRuntime runtime;
    Engine::HeadlessHarness harness;
    Log log;
    std::shared_ptr<FakeGame> game = std::make_shared<FakeGame>(log);
    std::shared_ptr<FakeShell> shell = std::make_shared<FakeShell>(log);
    std::shared_ptr<FakeEvents> events = std::make_shared<FakeEvents>(log);
    Engine::GameObject* canvas = nullptr;
    VaneUI::WindowsManager* manager = nullptr;
    std::shared_ptr<WinScreenController> controller;
};

// Settings of a finished game with the given cards (none by default).
WinScreenSettings MakeSettings(bool isWin, Gameplay::GameType type,
                               std::vector<WidgetsForWinScreenLegacyDto> cards = {});

} // namespace Corvane::Tallyrun::GameUi::Testing
