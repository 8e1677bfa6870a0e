// tallyrun-boarddemo: shows a 300-row board that scrolls with the mouse
// wheel, or with --gallery a sheet of cells in every state, or with --play a
// seeded game on the real game controller; in a window, or drawn offscreen
// with --headless.

#include "app/demo/BoardSceneObjects.h"
#include "board/generators/GeneratorParameters.h"
#include "board/model/BoardCellData.h"
#include "core/runtime/Runtime.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/Input.h"
#include "engine/image/TextureLoader.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/debug/PairsView.h"
#include "game_ui/board/preview/BoardPreviewControllerFeature.h"
#include "game_ui/board/scroll/BoardScrollController.h"
#include "game_ui/board/style/AbScriptableBoardStyle.h"
#include "game_ui/board/style/BoardStyleProviderCreator.h"
#include "game_ui/board/style/BoardStyleProviders.h"
#include "game_ui/board/style/IThemedStyleStore.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "game_ui/board/view/BoardCellsView.h"
#include "game_ui/board/view/CellGallery.h"
#include "game_ui/board/view/CellViewFactory.h"
#include "records/game/GameModelManager.h"
#include "session/headless/HeadlessGame.h"
#include "session/input/GameUiLocker.h"
#include "session/signals/SignalsToGameplay.h"
#include "tools/common/host/ProgramHost.h"
#include "ui/runtime/UpdateProvider.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>

using namespace Corvane;
using namespace Corvane::Tallyrun;
namespace Tools = Corvane::Tallyrun::Tools;

namespace {

// The offscreen frames' length: the board's animations are timed in them.
constexpr float FrameSeconds = 0.01f;

constexpr const char* Examples = R"(Examples:
  tallyrun-boarddemo                      a 300-row board in a window; scroll with the wheel
  tallyrun-boarddemo --gallery --headless --screenshot cells.png
  tallyrun-boarddemo --play --seed 00000000323 --drag-select
                                          a game: click two cells to match, A adds, wheel or drag scroll
  tallyrun-boarddemo --play --seed 00000000323 --headless --script moves.txt --screenshot end.png
                                          the same offscreen (the script's syntax is below)
  tallyrun-boarddemo --play --seed 00000000323 --show-pairs --board-preview
                                          the same, the disjoint pairs drawn in red and the next
                                          add's digits faint behind the board
)";

// The 300-row board or the sheet of cells; the sheet's animations run with
// the offscreen frames, 10 ms each, and stay at their end.
struct BoardScene final : Tools::ProgramScene {
    // Build fills exactly one of these two and leaves the other null; BeforeHeadlessFrame has
    // nothing to do for the board.
    std::unique_ptr<GameUi::CellGallery> Gallery;
    std::unique_ptr<GameUi::BoardCellsView> Board;
    float Elapsed = 0;

    // Steps first and advances the clock after, so the first frame shows the sheet at time 0.
    // Frame 2 shows 0.01 s and frame 101 about 1 s, which is why the default run has 101 frames
    // and not 100.
    void BeforeHeadlessFrame() override {
        if (Gallery) {
            // The limit holds the sheet in its final state when a run asks for more frames than
            // the animations last.
            Gallery->Step(std::min(Elapsed, Gallery->Duration()));
            Elapsed += FrameSeconds;
        }
    }
};

// Makes the scene for the runs without --play. The sheet of cells returns early and never reads
// the board style or the cell sprite here.
std::unique_ptr<BoardScene> Build(bool gallery, const std::filesystem::path& assets) {
    auto scene = std::make_unique<BoardScene>();
    auto& s = *scene;
    if (gallery) {
        s.Gallery = std::make_unique<GameUi::CellGallery>(assets);
        return scene;
    }
    auto style = GameUi::ScriptableBoardStyle::Load(assets / "settings/board_style.json", assets / "board");
    auto sprite = Engine::TextureLoader::SpriteOrPlaceholder(
        Engine::TextureLoader::FromPngFile((assets / "board/cell_rounded.png").string()), "cell_rounded", 100,
        {16, 16, 16, 16});
    s.Board = std::make_unique<GameUi::BoardCellsView>(
        std::make_shared<GameUi::BoardStyleProviderDefault>(std::move(style)), std::move(sprite));
    std::vector<Gameplay::BoardCellPtr> cells;
    // 300 rows of 9 cells give the indices 0 to 2699, laid out row by row, so i / 9 is the row.
    for (std::uint32_t i = 0; i < 300 * 9; ++i) {
        // The digit is always 1 to 9 and the same on every run. Index 0 gives 1, index 1 gives 1 +
        // 7 = 8, and index 9, the start of the second row, gives 1 + 67 % 9 = 5. As 7 and 9 share
        // no factor, a row holds each digit once, and the next row is the same sequence shifted by
        // 4. The flag is true at every index divisible by 5.
        cells.push_back(std::make_shared<Gameplay::BoardCellData>(
            i, static_cast<std::uint8_t>(1 + (i * 7 + i / 9 * 4) % 9), (i * 13) % 5 == 0, 0));
    }
    s.Board->CreateViews(cells);
    return scene;
}

// Sends the add on the A key.
class AddOnKey final : public Engine::Behaviour {
public:
    // Null from AddComponent until BuildPlay assigns it; Update ignores the key until then.
    std::shared_ptr<Gameplay::SignalsToGameplay> Gameplay;

protected:
    void Update() override {
        if (Gameplay && Engine::Input::GetKeyDown(Engine::KeyCode::A)) {
            Gameplay->SendAddPointsClick();
        }
    }
};

// A folder of its own under the system's temporary folder for the game's
// saves, removed when the demo ends.
class PlayFolder {
public:
    // The random number in the name keeps demos that run side by side out of each other's saves. A
    // folder that can't be created throws here, before a game exists.
    PlayFolder() {
        std::random_device random;
        _path = std::filesystem::temp_directory_path() / ("tallyrun-boarddemo-" + std::to_string(random()));
        std::filesystem::create_directories(_path);
    }
    ~PlayFolder() {
        // With an error code remove_all reports failure instead of throwing, which would end the
        // program if it left a destructor. A file that can't be deleted just stays behind.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would share the path, and the first of the two to be destroyed would delete the
    // folder under the other.
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A game on the real game controller with the board's scene objects; it
// must live as long as the frames run.
struct PlayScene final : Tools::ProgramScene {
    // Declared first so that it is destroyed last: the game that keeps its saves here is gone
    // before the folder is removed.
    PlayFolder Folder;
    std::unique_ptr<Gameplay::Headless::HeadlessGame> Game;
    std::unique_ptr<GameUi::BoardSceneObjects> Board;
    std::unique_ptr<GameUi::PairsView> Pairs;
    std::unique_ptr<GameUi::BoardPreviewControllerFeature> Preview;
    // Not owned by this struct. It carries the key handler and the UpdateProvider that the
    // developer's views are given.
    Engine::GameObject* Keys = nullptr;

    // Users go before what they use: the preview and the pairs call into the board and listen to
    // the game, and the board needs the game until its own destructor is done. Spelled out here,
    // the order does not hang on the order of the fields.
    ~PlayScene() override {
        Preview.reset();
        Pairs.reset();
        Board.reset();
        Game.reset();
    }
};

// The developer's views of the board: the pairs overlay and the preview.
struct DevViews {
    bool ShowPairs = false;
    bool BoardPreview = false;
};

// Needs Game, Board and Keys to be set already. The two views are independent of each other but
// share one update source and one way to look up a cell.
void AddDevViews(PlayScene& scene, const DevViews& views) {
    Gameplay::Headless::HeadlessGame& game = *scene.Game;
    GameUi::BoardSceneObjects& board = *scene.Board;
    auto* update = scene.Keys->AddComponent<Tallyrun::Utils::UpdateProvider>();
    // The weak pointer lets the lookup answer null once the controller is gone, instead of keeping
    // it alive or reaching into a destroyed one. Both views copy this function.
    const auto findView = [controller = std::weak_ptr(board.ViewController())](Gameplay::CellId id) {
        const auto c = controller.lock();
        return c ? c->GetView(id) : nullptr;
    };
    if (views.ShowPairs) {
        GameUi::PairsView::Services services;
        services.Receiver = game.View();
        services.GameEvents = game.Events();
        // Null has two causes, an id without a cell controller and a controller that has no view
        // at the moment, and the overlay gets the same answer for both.
        services.FindCellView = [findView](Gameplay::CellId id) -> Engine::Transform* {
            GameUi::CellController* cell = findView(id);
            return cell && cell->View() ? cell->View()->transform() : nullptr;
        };
        services.Update = update;
        // The overlay is given the content that holds the cells, the same one the templates and
        // the drag line are built on.
        scene.Pairs =
            std::make_unique<GameUi::PairsView>(true, board.Tree().ScrollCellsContent, std::move(services));
    }
    if (views.BoardPreview) {
        GameUi::BoardPreviewControllerFeature::Services services;
        services.Receiver = game.View();
        services.GameEvents = game.Events();
        services.Locker = std::make_shared<Gameplay::GameUiLocker>(game.View());
        services.GameModel = game.Services().GameModelManager;
        // A plain pointer into the board's factory. It is good for the preview's whole life
        // because ~PlayScene resets Preview before Board.
        services.Factory = board.Factory().get();
        services.Update = update;
        // Asks the creator at every call rather than keeping one provider, so the preview follows
        // whatever style the creator answers at that time.
        services.Styles = [styles = board.Styles()] { return styles->GetBoardStyleProvider(); };
        // `board` is itself a reference, so the capture refers to the object in scene.Board and
        // outlives this function. It ends with that object, which again relies on the preview
        // being destroyed first.
        services.CellSize = [&board] { return board.Scroll().CellViewSize(); };
        services.FindCellView = [findView](Gameplay::CellId id) -> GameUi::CellView* {
            GameUi::CellController* cell = findView(id);
            return cell ? cell->View() : nullptr;
        };
        // Unlike findView, this holds a real share in the controller, so the controller can't be
        // freed before the preview lets go of it.
        services.CellViewsCount = [controller = board.ViewController()] { return controller->Count(); };
        services.UpdatePreviewSize = [&board](int count) { board.Scroll().UpdatePreviewSize(count); };
        scene.Preview = std::make_unique<GameUi::BoardPreviewControllerFeature>(std::move(services));
    }
}

// The order matters throughout: the scene must be active before the board is made in it, the game
// must exist before the board, and the board and the Keys object before the developer's views. The
// game starts last.
std::unique_ptr<PlayScene> BuildPlay(Engine::Gamehost& host, const std::filesystem::path& assets,
                                     const std::string& seed, bool dragSelect, Engine::Vector2 size,
                                     const DevViews& views) {
    auto scene = std::make_unique<PlayScene>();
    GameUi::EnterEmptyGameScene(host);
    scene->Game = std::make_unique<Gameplay::Headless::HeadlessGame>(scene->Folder.Path());
    // A provider of another type gives null here without an error; the BoardSceneObjects
    // constructor below makes the same kind of cast and throws.
    auto params = std::dynamic_pointer_cast<const Economy::ExtendedParamsProvider>(
        scene->Game->Services().ExtendedParamsProvider);
    auto styles = std::make_shared<GameUi::BoardStyleProviderCreator>(
        std::make_shared<GameUi::AbScriptableBoardStyle>(
            GameUi::ScriptableBoardStyle::Load(assets / "settings/board_style.json", assets / "board")),
        params, std::make_shared<GameUi::UnconfiguredThemedStyleStore>(), [] { return false; });
    GameUi::BoardSceneOptions options;
    options.DragSelect = dragSelect;
    // The canvas is built for the actual size of the run instead of the default 375 by 667.
    options.ReferenceSize = size;
    scene->Board = std::make_unique<GameUi::BoardSceneObjects>(
        *scene->Game, std::move(styles), GameUi::BoardTemplates::LoadSprites(assets), options);
    scene->Keys = Engine::GameObject::Create("Keys");
    scene->Keys->AddComponent<AddOnKey>()->Gameplay = scene->Game->Gameplay();
    AddDevViews(*scene, views);
    // The canvas lays the tree out in a frame; the cell side comes from it.
    host.Step(0.01f);
    // Started after AddDevViews, so the pairs and the preview also hear the events of the game's
    // start.
    scene->Board->Start(seed);
    return scene;
}

} // namespace

int main(int argc, char** argv) {
    // Declared first, so it is destroyed after everything else in main, the program and its
    // callbacks included.
    const Corvane::Core::InstalledRuntime runtime;
    // The callbacks below capture these by reference: AddOptions binds them to the command line,
    // and Prepare and BuildScene read the parsed values. They must stay in scope until
    // RunWindowedProgram returns.
    bool gallery = false;
    bool play = false;
    bool dragSelect = false;
    DevViews views;
    std::string seed;
    Tools::WindowedProgram program;
    program.Name = "tallyrun-boarddemo";
    program.Summary =
        "Shows the board's cells: a 300-row board, a sheet of cells in every state, or a seeded game.";
    program.WindowTitle = "Tallyrun board demo";
    program.Notes = Examples;
    // The sheet's animations end after a second: 101 frames show every state.
    program.HeadlessFrames = 101;
    program.HeadlessFrameSeconds = FrameSeconds;
    program.DefaultAssets = TALLYRUN_DEFAULT_ASSETS;
    program.AddOptions = [&](Tools::CommandLine& line) {
        const auto galleryFlag =
            line.Flag("--gallery", gallery, "Show the sheet of cell states instead of the board");
        auto playFlag = line.Flag("--play", play, "Play a game on the real game controller");
        auto seedOption = line.Add("--seed", seed, "The seed text of the game's fields (with --play)");
        line.Flag("--drag-select", dragSelect, "Select pairs by dragging from cell to cell (with --play)")
            .Needs(playFlag);
        line.Flag("--show-pairs", views.ShowPairs, "Draw the board's disjoint pairs in red (with --play)")
            .Needs(playFlag);
        line.Flag("--board-preview", views.BoardPreview,
                  "Show the next add's digits behind the board (with --play)")
            .Needs(playFlag);
        // Together with the next line this ties --play and --seed to each other: a game without a
        // seed is refused, and so is a seed without a game.
        playFlag.Needs(seedOption).Excludes(galleryFlag);
        seedOption.Needs(playFlag);
    };
    // Checks the input that would otherwise fail in the middle of building a scene, and answers
    // with a message that names the bad value.
    program.Prepare = [&](Tools::ProgramRun& run) -> Tools::ProgramStep {
        if (!std::filesystem::exists(run.Assets / "settings/board_style.json")) {
            return Base::Fail(Tools::ProgramFailure::BadInput,
                              "no board style under " + run.Assets.string() + " (give --assets DIR)");
        }
        // Tested just for a game, since without --play the seed is left empty.
        if (play && !Generators::GeneratorParameters::IsSeedValid(seed)) {
            return Base::Fail(Tools::ProgramFailure::BadInput, "\"" + seed + "\" is not a seed text");
        }
        // The sheet has a fixed layout, so its own size replaces the one in the run.
        if (gallery) {
            run.Size = {static_cast<int>(GameUi::CellGallery::Width),
                        static_cast<int>(GameUi::CellGallery::Height)};
        }
        return {};
    };
    program.BuildScene = [&](Engine::Gamehost& host, const Tools::ProgramRun& run)
        -> Base::Result<std::unique_ptr<Tools::ProgramScene>, Tools::ProgramFailure> {
        const Engine::Vector2 size{static_cast<float>(run.Size.Width), static_cast<float>(run.Size.Height)};
        if (play) {
            // Converted to the base pointer by hand so that it can become a Result. Deleting
            // through the base still runs ~PlayScene, as the base's destructor is virtual.
            return std::unique_ptr<Tools::ProgramScene>(
                BuildPlay(host, run.Assets, seed, dragSelect, size, views));
        }
        auto scene = Build(gallery, run.Assets);
        // BeforeHeadlessFrame moves the sheet in offscreen runs, so for a window the animations
        // are played through here: 101 steps from 0 to 1 s, in order and before the first frame.
        // The window then opens on their final state.
        if (scene->Gallery && !run.Headless) {
            for (int i = 0; i <= 100; ++i) {
                scene->Gallery->Step(static_cast<float>(i) * FrameSeconds);
            }
        }
        return std::unique_ptr<Tools::ProgramScene>(std::move(scene));
    };
    return Tools::RunWindowedProgram(program, argc, argv, std::cout, std::cerr);
}
