#include "app/context/TallyrunProjectContext.h"

#include "app/context/ProjectServices.h"
#include "app/context/ProjectStartup.h"
#include "app/context/SaveFailureToast.h"
#include "app/context/standins/SkippedStep.h"
#include "core/async/VaneQueueManager.h"
#include "core/log/Logging.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/ScreenUtils.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "l10n/TextFontsController.h"
#include "platform/analytics/GameErrorsAndExceptionsAnalyticsSender.h"
#include "platform/api/IVaneAbController.h"
#include "platform/api/IVaneZendesk.h"
#include "platform/api/StartupReport.h"
#include "platform/crash/VaneCrashlytics.h"
#include "platform/ui/game_ads/AdsStatusBarVisibilityController.h"
#include "records/save/DataProvider.h"
#include "records/save/SaveWriteQueue.h"
#include "records/scores/AnalyticsScoreSender.h"
#include "session/api/platform/IConfigController.h"
#include "session/api/platform/IVaneUtils.h"
#include "session/bonus/ChooseBonusController.h"
#include "ui/elements/UIElementsContext.h"

#include <exception>
#include <span>
#include <typeinfo>

namespace Corvane::Tallyrun {

namespace {

// A wait unmet for this many frames is logged, once.
constexpr int WaitReportFrames = 600;

// One line of a start-up step: a module's installer call, named as the
// module. A line without a call logs "startup: skipped <name>" under the
// "[startup]" switch and does nothing else.
struct StepLine {
    const char* Name;
    void (*Install)(ProjectStartup&);
};

namespace Steps = StartupSteps;

// Before consent, after the server settings and the kit's context.
constexpr StepLine PreConsent[] = {
    {"platform modules", Steps::PlatformModules},
    {"data providers", Steps::DataProviders},
    {"time provider and remote configuration", Steps::TimeAndConfig},
    {"adverts", Steps::Adverts},
    {"support desk", Steps::SupportDesk},
};

constexpr StepLine Step0[] = {
    {"queue manager", Steps::QueueManager},
    {"device utilities", Steps::FindVaneUtils},
};

constexpr StepLine Step1[] = {
    {"local storage", Steps::LocalStorage},
    {"metrics", Steps::Metrics},
    {"A/B tests", Steps::FindAbController},
};

constexpr StepLine Step2[] = {
    {"handled-errors sender", Steps::ErrorsSender},
    {"network", Steps::Network},
    {"migration of older saves", Steps::MigrateFiles},
    // After the migration, so that tags it converts count from this start on.
    {"content", Steps::Content},
    {"remote configuration", Steps::FindConfig},
};

constexpr StepLine Step3[] = {
    {"extended params", Steps::Params},
    {"banners history", Steps::BannersHistory},
    {"global parameters", Steps::GlobalParameters},
    {"tutorial manager", Steps::TutorialManager},
    {"game records", Steps::GameRecords},
    {"user profile", Steps::UserProfile},
    {"sound", Steps::Sound},
    // Loaded here for the game manager; its controller, which empties a bet
    // left by an earlier run, comes with the coins in step 4.
    {"coin bet data", Steps::CoinBetData},
    {"game manager", Steps::GameManager},
    {"deep links", Steps::DeepLinks},
    {"coins parameters", Steps::CoinsParams},
    {"sleep timeout", Steps::SleepTimeout},
    {"haptics", Steps::Haptics},
    {"analytics", Steps::Analytics},
    {"game events", Steps::GameEvents},
    {"stages database", Steps::StagesDb},
    {"localisation", Steps::Localization},
    {"device type", Steps::DeviceType},
    {"notifications", Steps::Notifications},
    {"cross-promotion", Steps::CrossPromo},
    {"rate us", Steps::RateUs},
    {"parameters check", Steps::ParamsCheck},
};

constexpr StepLine Step4[] = {
    {"support desk parameters", Steps::SupportDeskParameters},
    {"balance update", Steps::BalanceUpdate},
    {"banner", Steps::Banner},
    {"removal of user data", Steps::UserDataRemoval},
    {"daily challenge boards", Steps::DailyChallengeBoards},
    {"game log", Steps::GameLog},
    {"signals to view", Steps::SignalsToView},
    {"emoji popups", Steps::EmojiPopups},
    {"themes", Steps::Themes},
    {"rewarded", Steps::Rewarded},
    {"awards", Steps::Awards},
    // On the awards module, whose cups it switches on.
    {"daily challenge", Steps::DailyChallenge},
    {"store", Steps::Store},
    {"coin bet", Steps::CoinBet},
    {"live-ops", Steps::LiveOps},
    {"scores", Steps::Scores},
    {"board view provider", Steps::BoardViewProvider},
    {"level stats", Steps::LevelStats},
    {"seeds", Steps::Seeds},
    {"choose bonus", Steps::ChooseBonus},
    {"restart manager", Steps::RestartManager},
    {"avatars", Steps::Avatars},
    // The events framework, last of the services as it builds on the others;
    // its event modules come from EventModuleInstallers.h.
    {"events", Steps::Events},
    {"tournaments", Steps::Tournaments},
    {"Me", Steps::MeScreen},
    {"deep links", Steps::DeeplinkProvider},
};

constexpr std::span<const StepLine> StepTables[] = {Step0, Step1, Step2, Step3, Step4};

void Walk(std::span<const StepLine> table, ProjectStartup& startup) {
    for (const StepLine& line : table) {
        if (line.Install) {
            line.Install(startup);
        } else {
            StandIns::Skipped(line.Name);
        }
    }
}

} // namespace

// What the statics tell, the current runtime's.
struct TallyrunProjectContext::Statics {
    Setup Configured;
    bool IsInitialized = false;
    bool IsQuitting = false;
    std::vector<std::string> Disposed;
};

TallyrunProjectContext::Statics& TallyrunProjectContext::State() {
    return Core::Runtime::Current().GetOrCreate<Statics>();
}

TallyrunProjectContext::TallyrunProjectContext() = default;
TallyrunProjectContext::~TallyrunProjectContext() = default;

void TallyrunProjectContext::Configure(Setup setup) {
    State().Configured = std::move(setup);
}

void TallyrunProjectContext::RegisterTemplate() {
    Engine::TemplateRegistry::Register("ProjectContext", [](Engine::Transform* parent) {
        Engine::GameObject* go = Engine::GameObject::Create("ProjectContext", parent);
        go->AddComponent<TallyrunProjectContext>();
        return go;
    });
}

bool TallyrunProjectContext::IsInitialized() {
    return State().IsInitialized;
}

bool TallyrunProjectContext::IsQuitting() {
    return State().IsQuitting;
}

const std::vector<std::string>& TallyrunProjectContext::DisposedOnDestroy() {
    return State().Disposed;
}

bool TallyrunProjectContext::IsStartupRunning() const {
    return _routine.IsRunning();
}

void TallyrunProjectContext::InitContainer() {
    _setup = State().Configured;
    _startup = std::make_unique<ProjectStartup>(*InternalContext(), _setup);
    if (_setup.SaveFailures) {
        _saveNotice = std::make_unique<SaveFailureToast::Notice>(
            *_setup.SaveFailures, _setup.Assets, [this] { return _startup->Localization.Controller.get(); },
            [] { return State().IsInitialized; });
    }
    if (auto* host = Engine::Gamehost::CurrentOrNull()) {
        host->SetTargetFrameRate(60);
        if (!Corvane::Utils::ScreenUtils::IsTablet()) {
            host->SetOrientation(Engine::ScreenOrientation::Portrait);
        }
    }
    // Reports made before start-up binds the sender still go out.
    if (!Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance()) {
        Platform::IGameErrorsAndExceptionsAnalyticsSender::SetInstance(
            std::make_shared<Platform::GameErrorsAndExceptionsAnalyticsSender>());
    }
    StartupSteps::ServerSettings(*_startup);
    AttachUiElements();
    // Forwards the log's exception lines to the crash reporter of app load.
    gameObject()->AddComponent<Platform::VaneCrashlytics>();
    Walk(PreConsent, *_startup);
    _consent =
        _startup->App->ConsentAccepted().Subscribe([this](bool accepted) { OnGdprAccepted(accepted); });
}

// The kit's context over its shipped settings, set up with this context's
// container; without readable settings the kit's controls run without it.
void TallyrunProjectContext::AttachUiElements() {
    const std::filesystem::path file = _setup.Assets / "settings" / "ui_elements.json";
    auto settings = UiElements::LoadUiElementsSettings(file);
    if (!settings) {
        Platform::ReportStartupFailure(StartupSteps::Errors().get(), Platform::ExceptionReason::no_file,
                                       file.filename().string(),
                                       "cannot read " + file.string() + ": " + settings.Error().message);
        return;
    }
    SetScriptableContexts({std::make_shared<UiElements::UIElementsContext>(std::move(settings).Value())});
}

void TallyrunProjectContext::OnGdprAccepted(bool accepted) {
    if (!accepted) {
        return;
    }
    _consent = {};
    _routine = StartCoroutine(Initialization());
}

Engine::WaitUntil TallyrunProjectContext::WaitFor(int step, const char* typeName,
                                                  std::function<bool()> ready) {
    auto frames = std::make_shared<int>(0);
    return Engine::WaitUntil{[step, typeName, frames, ready = std::move(ready)] {
        if (ready()) {
            return true;
        }
        if (++*frames == WaitReportFrames) {
            Log::Write(Log::LogType::Warning,
                       "startup: step " + std::to_string(step) + " waits for " + std::string(typeName));
        }
        return false;
    }};
}

bool TallyrunProjectContext::RunStep(int step) {
    _step = step;
    if (_setup.Progress) {
        _setup.Progress("startup " + std::to_string(step));
    }
    try {
        Walk(StepTables[step], *_startup);
        return true;
    } catch (const std::exception& e) {
        Platform::ReportStartupFailure(StartupSteps::Errors().get(), Platform::ExceptionReason::logic_error,
                                       typeid(e).name(), "step " + std::to_string(step) + ": " + e.what());
        return false;
    }
}

Engine::Routine TallyrunProjectContext::Initialization() {
    ProjectStartup* s = _startup.get();
    if (!RunStep(0)) {
        co_return;
    }
    co_yield WaitFor(0, "IVaneUtils", [s] { return s->VaneUtils->IsInitialized(); });
    if (!RunStep(1)) {
        co_return;
    }
    co_yield WaitFor(1, "IVaneAbController", [s] { return s->AbController->IsInitialized(); });
    if (!RunStep(2)) {
        co_return;
    }
    co_yield WaitFor(2, "IConfigController", [s] { return s->ConfigController->IsInitialized(); });
    if (!RunStep(3)) {
        co_return;
    }
    co_yield WaitFor(3, "VaneZendesk", [s] { return s->SupportDesk->IsInitialized(); });
    if (!RunStep(4)) {
        co_return;
    }
    State().IsInitialized = true;
    if (_setup.Progress) {
        _setup.Progress("startup done");
    }
    if (_saveNotice) {
        _saveNotice->Tell();
    }
    if (_startup->Events.Wrapper) {
        _packageNotice = std::make_unique<SaveFailureToast::DamagedPackageNotice>(
            _startup->Events.Wrapper->Controller().Packages(), _setup.Assets,
            [this] { return _startup->Localization.Controller.get(); });
    }
}

void TallyrunProjectContext::OnAppQuiting() {
    State().IsQuitting = true;
    ForceSave();
}

void TallyrunProjectContext::ForceSave() {
    // Records are saved as they change; what is still on its way to the disk
    // gets there before the process ends, and so do the writes a game step
    // holds back to save them as one (the player may quit while the step's
    // animations or the choose-bonus window run).
    if (!_startup) {
        return;
    }
    const DataSave::DataProviders& data = _startup->Data;
    if (data.Binary) {
        data.Binary->ForceSave();
    }
    if (data.Text) {
        data.Text->ForceSave();
    }
    if (data.SaveQueue) {
        data.SaveQueue->WaitForAll();
    }
}

void TallyrunProjectContext::OnApplicationQuit() {
    OnAppQuiting();
}

void TallyrunProjectContext::OnDestroy() {
    // The bonus controller outlives the scenes and holds the last one's
    // parts; a scene ended by the process's end never let them go.
    if (auto bonus = FindService<Gameplay::ChooseBonus::ChooseBonusController>()) {
        bonus->ReleaseSceneParts();
    }
    if (_startup) {
        ProjectStartup& s = *_startup;
        s.SessionState = {};
        s.LanguageChanged = {};
        // The static instances go with the context that made them.
        if (s.Localization.Controller) {
            if (Localization::ILocalizationController::Instance() == s.Localization.Controller) {
                Localization::ILocalizationController::SetInstance(nullptr);
            }
            Localization::TextFontsControllerBase::Uninstall(s.Localization.Fonts.get());
        }
        s.ActiveSceneChanged = {};
        if (s.Scores.HighScores) {
            s.Scores.HighScores.reset();
            State().Disposed.emplace_back("high scores facade");
        }
        if (s.Scores.ScoreSender) {
            s.Scores.ScoreSender->Dispose();
            State().Disposed.emplace_back("analytics score sender");
        }
        if (s.QueueManager) {
            s.QueueManager->Dispose();
            State().Disposed.emplace_back("queue manager");
        }
        if (s.AdsStatusBar) {
            s.AdsStatusBar->Dispose();
            State().Disposed.emplace_back("ads status bar");
        }
    }
    ForceSave();
    ProjectContextComponent::OnDestroy();
}

} // namespace Corvane::Tallyrun
