#include "app_game_scene/GameSceneRun.h"

#include "app/context/ProjectServices.h"
#include "app/context/TallyrunProjectContext.h"
#include "app/game_scene/GameSceneSetup.h"
#include "app/scenes/ProjectSceneSetup.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/window/GameWindowView.h"
#include "platform/native/INativeRuntime.h"
#include "session/preparation/GameManager.h"
#include "ui/runtime/ProjectScenes.h"
#include "ui/runtime/SceneHelper.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Testing {

namespace {

std::string FirstSessionField(const std::string& digits) {
    Gameplay::BoardData::CellList cells;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        cells.push_back(std::make_shared<Gameplay::BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(digits[i] - '0'), false, 0));
    }
    const Gameplay::BoardData data(9, std::move(cells), Gameplay::BoardRules(), std::nullopt, std::nullopt,
                                   std::nullopt, 0, Gameplay::MatchSettings::Everything);
    return Gameplay::BoardDataSerializer::SerializeToBase64(data, 0);
}

template <typename T> T* FindInScene(const Engine::Gamehost& host) {
    for (Engine::GameObject* root : host.GetRootGameObjects()) {
        if (T* found = root->GetComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

Engine::ScrollRect* BoardScroll(const Engine::Gamehost& host) {
    for (Engine::GameObject* root : host.GetRootGameObjects()) {
        if (root->name() == "BoardCanvas") {
            return root->GetComponentInChildren<Engine::ScrollRect>();
        }
    }
    return nullptr;
}

} // namespace

GameSceneRun::GameSceneRun(int width, int height, const std::string& board) {
    Fakes::ScriptedNativeHost::Options options;
    // Consent, the A/B groups and the remote configuration come as the
    // desktop host sends them to the program.
    options.AutomaticMessages = true;
    _device = Fakes::InstallScriptedHost(std::make_shared<Fakes::ScriptedNativeHost>(options));
    std::filesystem::create_directories(_device->NativeFolder());
    std::ofstream(_device->NativeFolder() / "remote_config.json") << nlohmann::json{
        {"first_session_enabled", 1},
        {"first_session_field", FirstSessionField(board)}}.dump();

    _harness =
        std::make_unique<Engine::HeadlessHarness>(Engine::DeviceProfile::ForWindow(width, height, 160));
    Engine::Gamehost& host = _harness->host();
    _sceneLoaded = host.sceneLoaded().Subscribe(
        [this](Engine::Scene scene, Engine::LoadSceneMode) { _scene = scene.name; });
    TallyrunProjectContext::Setup setup;
    setup.Assets = TALLYRUN_ASSETS;
    setup.BindTutorialManager = [](Core::ContextBase& context) { GameUi::BindTutorialManager(context); };
    TallyrunProjectContext::Configure(std::move(setup));
    RegisterProjectScenes(host, [] { GameUi::BuildGameScene(TALLYRUN_ASSETS); });
    host.LoadSceneNow(static_cast<int>(ProjectScenes::Gdpr));
    // The program's two seconds: start-up and the tutorial a new player
    // starts in.
    Frames(120);
    // Then a default game, as the menu's play starts one, and its two
    // seconds: the game scene and the board's appear animation.
    if (const auto games = FindService<Gameplay::GameManager>()) {
        games->PrepareGame(Gameplay::GameType::Default);
        SceneHelper::LoadScene(ProjectScenes::Game);
        Frames(120);
    }
}

GameSceneRun::~GameSceneRun() {
    _sceneLoaded = {};
    _harness.reset();
    while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
    Platform::NativeRuntime::Set(nullptr);
    _device.reset();
}

void GameSceneRun::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _device->Flush();
        _harness->Step(1);
    }
}

bool GameSceneRun::InGameScene() const {
    return _scene == "Game";
}

GameUi::GameWindowView* GameSceneRun::Window() const {
    return FindInScene<GameUi::GameWindowView>(_harness->host());
}

Engine::RectTransform* GameSceneRun::Board() const {
    Engine::ScrollRect* scroll = BoardScroll(_harness->host());
    return scroll ? scroll->content() : nullptr;
}

Engine::RectTransform* GameSceneRun::BoardViewport() const {
    Engine::ScrollRect* scroll = BoardScroll(_harness->host());
    return scroll ? scroll->viewport() : nullptr;
}

Engine::RectTransform* GameSceneRun::FirstCell() const {
    Engine::ScrollRect* scroll = BoardScroll(_harness->host());
    if (!scroll) {
        return nullptr;
    }
    for (GameUi::CellView* cell : scroll->gameObject()->GetComponentsInChildren<GameUi::CellView>()) {
        if (cell->ID() == 0) {
            return cell->RectTransform;
        }
    }
    return nullptr;
}

} // namespace Corvane::Tallyrun::Testing
