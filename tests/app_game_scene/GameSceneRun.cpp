/*
 * Starts the whole program headless, brings it to a default game's scene, and lets tests find and
 * tap what that scene shows. The constructor writes the remote configuration with a serialized
 * board into the device's folder, steps frames until the scene is "Game", then prepares a default
 * game and loads that scene again. The lookups search the host's root objects on every call and
 * keep nothing, so they follow scene changes but return non-owning pointers. Taps turn an object
 * or a path into a screen point through the scene description and hand it to the harness.
 */
#include "app_game_scene/GameSceneRun.h"

#include "app/context/ProjectServices.h"
#include "app/game_scene/GameSceneSetup.h"
#include "app/scenes/ProjectSceneSetup.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SceneTree.h"
#include "engine/ScrollRect.h"
#include "engine/text/TextComponent.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/window/GameWindowView.h"
#include "session/preparation/GameManager.h"
#include "ui/runtime/ProjectScenes.h"
#include "ui/runtime/SceneHelper.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Testing {

namespace {

// Each character becomes one open cell whose id is its index, the id that Cell() later looks up:
// "12955" gives cells 0 to 4 in one short row. Characters are not checked, so only digits make
// sense here.
std::string FirstSessionField(const std::string& digits, std::uint8_t adds) {
    Gameplay::BoardData::CellList cells;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        cells.push_back(std::make_shared<Gameplay::BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(digits[i] - '0'), false, 0));
    }
    const Gameplay::BoardData data(9, std::move(cells), Gameplay::BoardRules(), std::nullopt, std::nullopt,
                                   std::nullopt, 0, Gameplay::MatchSettings::Everything);
    return Gameplay::BoardDataSerializer::SerializeToBase64(data, adds);
}

// Roots are searched in the host's order and the first match wins; null when no root holds a T.
template <typename T> T* FindInScene(const Engine::Gamehost& host) {
    for (Engine::GameObject* root : host.GetRootGameObjects()) {
        if (T* found = root->GetComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

// The first root named BoardCanvas settles the answer: if it holds no scroll rect the result is
// null and later roots are not tried.
Engine::ScrollRect* BoardScroll(const Engine::Gamehost& host) {
    for (Engine::GameObject* root : host.GetRootGameObjects()) {
        if (root->name() == "BoardCanvas") {
            return root->GetComponentInChildren<Engine::ScrollRect>();
        }
    }
    return nullptr;
}

} // namespace

GameSceneRun::GameSceneRun(int width, int height, const std::string& board,
                           const std::function<void(TallyrunProjectContext::Setup&)>& adjustSetup,
                           std::uint8_t adds, const nlohmann::json& remote)
    : _run(
          width, height,
          [](Engine::Gamehost& host) {
              RegisterProjectScenes(host, [] { GameUi::BuildGameScene(TALLYRUN_ASSETS); });
          },
          [&board, adds, &remote](Fakes::ScriptedNativeHost& device) {
              // An ofstream does not create folders, so the folder has to exist before the file is
              // opened.
              std::filesystem::create_directories(device.NativeFolder());
              nlohmann::json config{{"first_session_enabled", 1},
                                    {"first_session_field", FirstSessionField(board, adds)}};
              // Keys in `remote` replace the defaults above, so a test can even override the
              // first-session field.
              config.update(remote);
              // The stream is a temporary, closed at the end of this statement, so the file is
              // complete before the run goes on.
              std::ofstream(device.NativeFolder() / "remote_config.json") << config.dump();
          },
          [](Core::ContextBase& context, ::Corvane::Utils::RoutineManager& routines) {
              GameUi::BindTutorialManager(context, routines);
          },
          adjustSetup) {
    // Start-up leads a new player into the tutorial; then a default game
    // starts as the menu's start button starts one, and the board's appear
    // animation plays.
    _run.FramesUntil("Game", 300);
    _run.Frames(2);
    if (const auto games = FindService<Gameplay::GameManager>()) {
        games->PrepareGame(Gameplay::GameType::Default);
    }
    SceneHelper::LoadScene(ProjectScenes::Game, GameStartPlacement::mainScreen);
    _run.Frames(120);
}

void GameSceneRun::Frames(int count) {
    _run.Frames(count);
}

bool GameSceneRun::InGameScene() const {
    return _run.Scene() == "Game";
}

GameUi::GameWindowView* GameSceneRun::Window() const {
    return FindInScene<GameUi::GameWindowView>(_run.Host());
}

Engine::RectTransform* GameSceneRun::Board() const {
    Engine::ScrollRect* scroll = BoardScroll(_run.Host());
    return scroll ? scroll->content() : nullptr;
}

Engine::RectTransform* GameSceneRun::BoardViewport() const {
    Engine::ScrollRect* scroll = BoardScroll(_run.Host());
    return scroll ? scroll->viewport() : nullptr;
}

Engine::RectTransform* GameSceneRun::Cell(std::uint32_t id) const {
    Engine::ScrollRect* scroll = BoardScroll(_run.Host());
    if (!scroll) {
        return nullptr;
    }
    for (GameUi::CellView* cell : scroll->gameObject()->GetComponentsInChildren<GameUi::CellView>()) {
        if (cell->ID() == id) {
            return cell->RectTransform;
        }
    }
    return nullptr;
}

// The rect is matched by its game object in the scene description. An object that is not listed
// gets no tap and a non-fatal failure, so the calling test goes on.
void GameSceneRun::Tap(const Engine::RectTransform& rect) {
    for (const Engine::SceneTree::Entry& entry : Engine::SceneTree::Describe(_run.Host())) {
        if (entry.Object == rect.gameObject()) {
            Harness().Tap(entry.ScreenRect.center());
            return;
        }
    }
    ADD_FAILURE() << "not shown: " << rect.gameObject()->name();
}

bool GameSceneRun::TapDebugWin() {
    for (const Engine::SceneTree::Entry& entry : Engine::SceneTree::Describe(_run.Host())) {
        if (entry.Path.ends_with("/WinButton")) {
            Harness().Tap(entry.ScreenRect.center());
            return true;
        }
    }
    return false;
}

// LC_ALL and LC_MESSAGES take precedence over LANG in the usual locale lookup, so they are unset
// for LANG to decide.
DeviceLanguage::DeviceLanguage(const char* locale) {
    if (const char* lang = std::getenv("LANG")) {
        _previous = lang;
    }
    ::setenv("LANG", locale, 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
}

DeviceLanguage::~DeviceLanguage() {
    // An empty optional means LANG was not set at all, which differs from set but empty, so it is
    // unset again.
    if (_previous) {
        ::setenv("LANG", _previous->c_str(), 1);
    } else {
        ::unsetenv("LANG");
    }
}

MirroredTexts FindMirroredTexts(GameSceneRun& run) {
    MirroredTexts found;
    for (const auto& entry : Engine::SceneTree::Describe(run.Harness().host())) {
        const auto* text = entry.Object->GetComponent<Engine::TextComponent>();
        if (!text || !entry.Object->activeInHierarchy() || text->text().empty()) {
            continue;
        }
        // Counted before the mirror check, so Shown includes the mirrored texts too.
        ++found.Shown;
        // The world scale multiplies the scales of all parents: a text flipped inside a flipped
        // window gives -1 * -1 = 1 and counts as reading forward.
        if (entry.Object->transform()->lossyScale().x < 0) {
            found.Paths.push_back(entry.Path);
        }
    }
    return found;
}

} // namespace Corvane::Tallyrun::Testing
