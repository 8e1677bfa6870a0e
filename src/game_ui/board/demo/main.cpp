// tallyrun-boarddemo: shows a 300-row board that scrolls with the mouse
// wheel, or with --gallery a sheet of cells in every state; in a window, or
// drawn offscreen with --headless.

#include "board/model/BoardCellData.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/HeadlessHarness.h"
#include "engine/Window.h"
#include "engine/image/TextureLoader.h"
#include "game_ui/board/style/BoardStyleProviders.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "game_ui/board/view/BoardCellsView.h"
#include "game_ui/board/view/CellGallery.h"
#include "tools/common/ToolCli.h"

#include <filesystem>
#include <iostream>
#include <memory>

using namespace Corvane;
using namespace Corvane::Tallyrun;

namespace {

constexpr const char* Example = R"(
Examples:
  tallyrun-boarddemo                      a 300-row board in a window; scroll with the wheel
  tallyrun-boarddemo --gallery --headless --screenshot cells.png
)";

std::filesystem::path FindAssets(const std::string& given, const char* argv0) {
    if (!given.empty()) {
        return given;
    }
    for (std::filesystem::path dir = std::filesystem::absolute(argv0).parent_path(); !dir.empty();
         dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "assets/settings/board_style.json")) {
            return dir / "assets";
        }
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return "assets";
}

// The scene; what it returns must live as long as the frames run.
struct Scene {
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
    for (std::uint32_t i = 0; i < 300 * 9; ++i) {
        cells.push_back(std::make_shared<Gameplay::BoardCellData>(i, static_cast<std::uint8_t>(1 + (i * 7 + i / 9 * 4) % 9),
                                                                  (i * 13) % 5 == 0, 0));
    }
    scene.Board->CreateViews(cells);
    return scene;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Shows the board's cells: a 300-row board, or a sheet of cells in every state."};
    app.footer(Example);
    bool gallery = false;
    bool headless = false;
    std::string screenshot;
    std::string assetsDir;
    int width = 375;
    int height = 667;
    app.add_flag("--gallery", gallery, "Show the sheet of cell states instead of the board");
    app.add_flag("--headless", headless, "Draw offscreen; no display is needed");
    app.add_option("--screenshot", screenshot, "Save the last frame as a PNG file");
    app.add_option("--assets", assetsDir, "The assets folder (found next to the program by default)");
    app.add_option("--width", width, "Window width in pixels")->check(Tallyrun::Tools::Between(100, 4000));
    app.add_option("--height", height, "Window height in pixels")->check(Tallyrun::Tools::Between(100, 4000));
    if (const auto exit = Tallyrun::Tools::ParseCommandLine(app, argc, argv, std::cout, std::cerr)) {
        return *exit;
    }
    const auto assets = FindAssets(assetsDir, argv[0]);
    if (!std::filesystem::exists(assets / "settings/board_style.json")) {
        std::cerr << "tallyrun-boarddemo: no board style under " << assets.string() << " (give --assets DIR)\n";
        return Tallyrun::Tools::ExitUsage;
    }
    if (gallery) {
        width = static_cast<int>(GameUi::CellGallery::Width);
        height = static_cast<int>(GameUi::CellGallery::Height);
    }
    try {
        const auto profile = Engine::DeviceProfile::ForWindow(width, height, 160);
        if (headless) {
            Engine::HeadlessHarness harness(profile);
            Scene scene = Build(gallery, assets);
            float elapsed = 0;
            const float end = scene.Gallery ? scene.Gallery->Duration() : 0.1f;
            while (elapsed <= end + 1e-4f) {
                if (scene.Gallery) {
                    scene.Gallery->Step(elapsed);
                }
                harness.Step(1, 0.01f);
                elapsed += 0.01f;
            }
            if (!screenshot.empty()) {
                if (auto saved = harness.Screenshot(screenshot); !saved) {
                    std::cerr << "tallyrun-boarddemo: cannot write " << screenshot << ": " << saved.Error().message << "\n";
                    return Tallyrun::Tools::ExitFailed;
                }
            }
            return Tallyrun::Tools::ExitOk;
        }
        Engine::Gamehost host(profile);
        auto window = Engine::Window::Open("Tallyrun board demo", width, height);
        window->Attach(host);
        Scene scene = Build(gallery, assets);
        if (scene.Gallery) {
            for (int i = 0; i <= 100; ++i) {
                scene.Gallery->Step(static_cast<float>(i) * 0.01f);
            }
        }
        window->RunLoop(host);
        return Tallyrun::Tools::ExitOk;
    } catch (const std::exception& e) {
        std::cerr << "tallyrun-boarddemo: " << e.what() << "\n";
        return Tallyrun::Tools::ExitFailed;
    }
}
