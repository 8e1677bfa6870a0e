// tallyrun-boarddemo: shows a 300-row board that scrolls with the mouse
// wheel, or with --gallery a sheet of cells in every state, or with --play a
// seeded game on the real game controller; in a window, or drawn offscreen
// with --headless.

#include "board/generators/GeneratorParameters.h"
#include "board/model/BoardCellData.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/HeadlessHarness.h"
#include "engine/Input.h"
#include "engine/Window.h"
#include "engine/image/TextureLoader.h"
#include "game_ui/board/demo/BoardSceneObjects.h"
#include "game_ui/board/style/AbScriptableBoardStyle.h"
#include "game_ui/board/style/BoardStyleProviderCreator.h"
#include "game_ui/board/style/BoardStyleProviders.h"
#include "game_ui/board/style/IThemedStyleStore.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "game_ui/board/view/BoardCellsView.h"
#include "game_ui/board/view/CellGallery.h"
#include "session/headless/HeadlessGame.h"
#include "session/signals/SignalsToGameplay.h"
#include "tools/common/ToolCli.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>

using namespace Corvane;
using namespace Corvane::Tallyrun;

namespace {

const std::string Example = R"(
Examples:
  tallyrun-boarddemo                      a 300-row board in a window; scroll with the wheel
  tallyrun-boarddemo --gallery --headless --screenshot cells.png
  tallyrun-boarddemo --play --seed 00000000323 --drag-select
                                          a game: click two cells to match, A adds, wheel or drag scroll
  tallyrun-boarddemo --play --seed 00000000323 --headless --script moves.txt --screenshot end.png
                                          the same offscreen (the script's syntax is below)

)";

// A given folder is returned unchecked. Otherwise the search climbs from the program's folder: for
// /demo/build/bin/app it tries /demo/build/bin/assets, then /demo/build/assets, then /demo/assets
// and /assets. The fallback is relative to the working directory, and main checks the result in
// every case.
std::filesystem::path FindAssets(const std::string& given, const char* argv0) {
    if (!given.empty()) {
        return given;
    }
    for (std::filesystem::path dir = std::filesystem::absolute(argv0).parent_path(); !dir.empty();
         dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "assets/settings/board_style.json")) {
            return dir / "assets";
        }
        // The parent of a root folder is the root itself, never an empty path, so without this
        // test the loop would not end.
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return "assets";
}

// The scene; what it returns must live as long as the frames run.
struct Scene {
    // Build fills exactly one of the two, and main tells the modes apart by which one is set.
    std::unique_ptr<GameUi::CellGallery> Gallery;
    std::unique_ptr<GameUi::BoardCellsView> Board;
};

Scene Build(bool gallery, const std::filesystem::path& assets) {
    Scene scene;
    if (gallery) {
        scene.Gallery = std::make_unique<GameUi::CellGallery>(assets);
        return scene;
    }
    auto style = GameUi::ScriptableBoardStyle::Load(assets / "settings/board_style.json", assets / "board");
    auto sprite = Engine::TextureLoader::SpriteOrPlaceholder(
        Engine::TextureLoader::FromPngFile((assets / "board/cell_rounded.png").string()), "cell_rounded", 100,
        {16, 16, 16, 16});
    scene.Board = std::make_unique<GameUi::BoardCellsView>(
        std::make_shared<GameUi::BoardStyleProviderDefault>(std::move(style)), std::move(sprite));
    std::vector<Gameplay::BoardCellPtr> cells;
    // 300 rows of 9 make 2700 cells with ids 0 to 2699. The contents follow from the index alone,
    // so every run shows the same board.
    for (std::uint32_t i = 0; i < 300 * 9; ++i) {
        // In a row the digit moves on by 7 modulo 9, so each row holds 1 to 9 once, and each new
        // row is shifted by 4. Cell 10 gives 70 + 4 = 74, remainder 2, digit 3. The flag is true
        // when the index is a multiple of 5, as 13 and 5 share no factor.
        cells.push_back(std::make_shared<Gameplay::BoardCellData>(i, static_cast<std::uint8_t>(1 + (i * 7 + i / 9 * 4) % 9),
                                                                  (i * 13) % 5 == 0, 0));
    }
    scene.Board->CreateViews(cells);
    return scene;
}

// Sends the add on the A key.
class AddOnKey final : public Engine::Behaviour {
public:
    // Set by BuildPlay after the component is added; until then the key does nothing.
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
    PlayFolder() {
        std::random_device random;
        // The random number keeps demos that run at the same time in separate folders.
        _path = std::filesystem::temp_directory_path() / ("tallyrun-boarddemo-" + std::to_string(random()));
        // A failure throws, and main's handler turns it into a message and an exit code.
        std::filesystem::create_directories(_path);
    }
    ~PlayFolder() {
        std::error_code ignored;
        // The overload with an error code is used because a destructor must not throw. If removal
        // fails, the folder stays behind and the exit code is unaffected.
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A game on the real game controller with the board's scene objects; it
// must live as long as the frames run.
struct PlayScene {
    // Declared first and so destroyed last: the game keeps its saves in this folder and must be
    // gone before it is removed.
    PlayFolder Folder;
    std::unique_ptr<Gameplay::Headless::HeadlessGame> Game;
    std::unique_ptr<GameUi::BoardSceneObjects> Board;
    Engine::GameObject* Keys = nullptr;

    ~PlayScene() {
        // The board's objects were built on the game, so they go first.
        Board.reset();
        Game.reset();
    }
};

// The order matters: the empty scene comes before the objects made in it, the game before the
// board objects that refer to it, and one frame must pass before Start. The host must outlive the
// returned scene.
std::unique_ptr<PlayScene> BuildPlay(Engine::Gamehost& host, const std::filesystem::path& assets,
                                     const std::string& seed, bool dragSelect, Engine::Vector2 size) {
    auto scene = std::make_unique<PlayScene>();
    GameUi::EnterEmptyGameScene(host);
    scene->Game = std::make_unique<Gameplay::Headless::HeadlessGame>(scene->Folder.Path());
    auto params =
        std::dynamic_pointer_cast<const Economy::ExtendedParamsProvider>(scene->Game->Services().ExtendedParamsProvider);
    auto styles = std::make_shared<GameUi::BoardStyleProviderCreator>(
        std::make_shared<GameUi::AbScriptableBoardStyle>(
            GameUi::ScriptableBoardStyle::Load(assets / "settings/board_style.json", assets / "board")),
        params,
        std::make_shared<GameUi::UnconfiguredThemedStyleStore>(), [] { return false; });
    GameUi::BoardSceneOptions options;
    options.DragSelect = dragSelect;
    options.ReferenceSize = size;
    scene->Board = std::make_unique<GameUi::BoardSceneObjects>(*scene->Game, std::move(styles),
                                                               GameUi::BoardTemplates::LoadSprites(assets), options);
    scene->Keys = Engine::GameObject::Create("Keys");
    // The component shares ownership of the signals object, so the key handler's pointer stays
    // valid on its own account.
    scene->Keys->AddComponent<AddOnKey>()->Gameplay = scene->Game->Gameplay();
    // The canvas lays the tree out in a frame; the cell side comes from it.
    host.Step(0.01f);
    scene->Board->Start(seed);
    return scene;
}

// Gives an exit code, not a bool, so that main can return it directly.
int SaveScreenshot(const Engine::HeadlessHarness& harness, const std::string& path) {
    if (auto saved = harness.Screenshot(path); !saved) {
        std::cerr << "tallyrun-boarddemo: cannot write " << path << ": " << saved.Error().message << "\n";
        return Tallyrun::Tools::ExitFailed;
    }
    return Tallyrun::Tools::ExitOk;
}

int RunScript(Engine::HeadlessHarness& harness, std::istream& in, const std::string& path) {
    if (auto ran = harness.RunScript(in); !ran) {
        std::cerr << "tallyrun-boarddemo: " << path << ", " << ran.Error().message << "\n";
        // A line that cannot be read is the user's mistake and counts as wrong usage; any other
        // script failure counts as a failed run.
        return ran.Error().reason == Engine::ScriptFailure::BadLine ? Tallyrun::Tools::ExitUsage
                                                                   : Tallyrun::Tools::ExitFailed;
    }
    return Tallyrun::Tools::ExitOk;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Shows the board's cells: a 300-row board, a sheet of cells in every state, or a seeded game."};
    // The script syntax comes from the harness itself, so the help follows what the harness
    // accepts.
    app.footer(Example + Engine::HeadlessHarness::ScriptHelp());
    bool gallery = false;
    bool play = false;
    bool dragSelect = false;
    std::string seed;
    std::string script;
    bool headless = false;
    std::string screenshot;
    std::string assetsDir;
    int width = 375;
    int height = 667;
    app.add_flag("--gallery", gallery, "Show the sheet of cell states instead of the board");
    auto* playFlag = app.add_flag("--play", play, "Play a game on the real game controller");
    auto* seedOption = app.add_option("--seed", seed, "The seed text of the game's fields (with --play)");
    app.add_flag("--drag-select", dragSelect, "Select pairs by dragging from cell to cell (with --play)")
        ->needs(playFlag);
    // These two need each other, so either one alone is refused, whereas --drag-select needs
    // --play but not the reverse.
    playFlag->needs(seedOption);
    seedOption->needs(playFlag);
    // The option is looked up by name, so --gallery must already have been added at this point.
    playFlag->excludes("--gallery");
    auto* headlessFlag = app.add_flag("--headless", headless, "Draw offscreen; no display is needed");
    app.add_option("--script", script, "With --headless: run the input script FILE")->needs(headlessFlag);
    app.add_option("--screenshot", screenshot, "Save the last frame as a PNG file");
    app.add_option("--assets", assetsDir, "The assets folder (found next to the program by default)");
    app.add_option("--width", width, "Window width in pixels")->check(Tallyrun::Tools::Between(100, 4000));
    app.add_option("--height", height, "Window height in pixels")->check(Tallyrun::Tools::Between(100, 4000));
    // The result is tested for being present, not for its value, so an exit code of 0 also ends
    // the program here.
    if (const auto exit = Tallyrun::Tools::ParseCommandLine(app, argc, argv, std::cout, std::cerr)) {
        return *exit;
    }
    const auto assets = FindAssets(assetsDir, argv[0]);
    if (!std::filesystem::exists(assets / "settings/board_style.json")) {
        std::cerr << "tallyrun-boarddemo: no board style under " << assets.string() << " (give --assets DIR)\n";
        return Tallyrun::Tools::ExitUsage;
    }
    // Only a game uses the seed, and it is checked before any window, harness or save folder
    // exists.
    if (play && !Generators::GeneratorParameters::IsSeedValid(seed)) {
        std::cerr << "tallyrun-boarddemo: \"" << seed << "\" is not a seed text\n";
        return Tallyrun::Tools::ExitUsage;
    }
    // The script is opened before the scene is built, so a wrong path fails early. Later, is_open
    // tells whether a script was given.
    std::ifstream scriptFile;
    if (!script.empty()) {
        scriptFile.open(script);
        if (!scriptFile) {
            std::cerr << "tallyrun-boarddemo: cannot read the script " << script << "\n";
            return Tallyrun::Tools::ExitUsage;
        }
    }
    // The sheet has a fixed size, which replaces --width and --height. This must come before the
    // profile and size are made from them.
    if (gallery) {
        width = static_cast<int>(GameUi::CellGallery::Width);
        height = static_cast<int>(GameUi::CellGallery::Height);
    }
    try {
        const auto profile = Engine::DeviceProfile::ForWindow(width, height, 160);
        const Engine::Vector2 size{static_cast<float>(width), static_cast<float>(height)};
        if (headless && play) {
            // The harness is declared before the scene so that the scene, whose objects live in
            // the harness's host, is destroyed first. The other modes keep the same order.
            Engine::HeadlessHarness harness(profile);
            auto scene = BuildPlay(harness.host(), assets, seed, dragSelect, size);
            // The board's first show.
            harness.Step(100, 0.01f);
            // The script starts after one second of game time, 100 frames of 0.01 seconds. If it
            // fails, its exit code is returned and no screenshot is saved.
            if (scriptFile.is_open()) {
                if (const int ran = RunScript(harness, scriptFile, script); ran != Tallyrun::Tools::ExitOk) {
                    return ran;
                }
            }
            return screenshot.empty() ? Tallyrun::Tools::ExitOk : SaveScreenshot(harness, screenshot);
        }
        if (headless) {
            Engine::HeadlessHarness harness(profile);
            Scene scene = Build(gallery, assets);
            float elapsed = 0;
            // The plain board has no timeline and gets just 0.1 seconds to lay itself out and
            // draw.
            const float end = scene.Gallery ? scene.Gallery->Duration() : 0.1f;
            // The small margin allows for rounding in the summed time: for an end of 0.1 the
            // frames run at 0, 0.01 and so on up to 0.1, eleven in all, and without it the last
            // could be lost.
            while (elapsed <= end + 1e-4f) {
                if (scene.Gallery) {
                    // The sheet is moved on before the frame is drawn, so the frame shows the
                    // state for this time.
                    scene.Gallery->Step(elapsed);
                }
                harness.Step(1, 0.01f);
                elapsed += 0.01f;
            }
            if (scriptFile.is_open()) {
                if (const int ran = RunScript(harness, scriptFile, script); ran != Tallyrun::Tools::ExitOk) {
                    return ran;
                }
            }
            return screenshot.empty() ? Tallyrun::Tools::ExitOk : SaveScreenshot(harness, screenshot);
        }
        Engine::Gamehost host(profile);
        auto window = Engine::Window::Open("Tallyrun board demo", width, height);
        window->Attach(host);
        if (play) {
            // The scene must stay in this variable until the loop returns, as its destructor ends
            // the game and removes the save folder.
            auto scene = BuildPlay(host, assets, seed, dragSelect, size);
            window->RunLoop(host);
            return Tallyrun::Tools::ExitOk;
        }
        Scene scene = Build(gallery, assets);
        if (scene.Gallery) {
            // Runs the sheet through its first second, 0 to 1.00 in 101 steps, before the window's
            // loop starts. Nothing steps it afterwards, so the window shows the state reached
            // here.
            for (int i = 0; i <= 100; ++i) {
                scene.Gallery->Step(static_cast<float>(i) * 0.01f);
            }
        }
        window->RunLoop(host);
        return Tallyrun::Tools::ExitOk;
    } catch (const std::exception& e) {
        // By now the scene has been unwound, so a game's save folder is already cleared away when
        // the message is printed.
        std::cerr << "tallyrun-boarddemo: " << e.what() << "\n";
        return Tallyrun::Tools::ExitFailed;
    }
}
