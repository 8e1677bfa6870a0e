/*
 * Owns the generator's model and ties it to the screen: the constructor builds the screen, sizes
 * the model to its grid and binds each view to its part of the model. It also handles the choice
 * of a folder, from the model's click event through the dialog to SelectFolder, which reports
 * failures to the log. The destructor unbinds the views while the model still exists.
 */
#include "tools/levelgen/ui/GeneratorTool.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/InputField.h"
#include "tools/levelgen/ui/DragResize.h"
#include "tools/levelgen/ui/GeneratorBoardView.h"
#include "tools/levelgen/ui/GeneratorCellView.h"
#include "tools/levelgen/ui/GeneratorControlsPanelView.h"
#include "tools/levelgen/ui/GeneratorDialogView.h"
#include "tools/levelgen/ui/GeneratorLogsPanelView.h"

#include <filesystem>
#include <system_error>

namespace Corvane::Tallyrun::Tools::LevelGen {

namespace {
// The grid's size as the board view's rows give it.
std::pair<int, int> GridSize(const GeneratorBoardView& board) {
    Engine::Transform* rows = board.Rows();
    // A board without rows gives 0 by 0, and the first row is looked at only when there is one.
    // All rows are taken to be as wide as the first.
    const int height = rows ? rows->childCount() : 0;
    const int width = height > 0 ? rows->GetChild(0)->childCount() : 0;
    return {width, height};
}

template <typename V> void UnbindIfAlive(V* view) {
    // The screen holds plain pointers, and the scene may have destroyed a view already. The handle
    // tells whether the object still exists, so Unbind is called only on a live one.
    if (Engine::Handle<V> alive(view); alive.Get()) {
        alive->Unbind();
    }
}
} // namespace

// The screen is built first, since the model's size is read from it. The layout is used here,
// before the body moves the bot runner out of the same options.
GeneratorTool::GeneratorTool(Options options) : _screen(BuildGeneratorScreen(options.Layout)) {
    const auto [width, height] = GridSize(*_screen.Board);
    _model = std::make_unique<GeneratorModel>(width, height, std::move(options.BotRunner));
    _screen.Logs->Bind(&_model->Logger());
    _screen.Board->Bind(&_model->Board());
    for (std::size_t i = 0; i < _screen.Cells.size(); ++i) {
        // The screen lists its cells row by row, and the same index picks the cell's model.
        _screen.Cells[i]->Bind(&_model->Board().Cell(static_cast<int>(i)));
    }
    _screen.Dialog->Bind(&_model->Dialog());
    _screen.Controls->Bind(&_model->Controls());
    _selectFolderClicked = _model->Controls().SelectFolderClicked.Subscribe([this] { AskForFolder(); });
}

GeneratorTool::~GeneratorTool() {
    // The views may outlive the models (the scene goes later): unbind them first.
    _selectFolderClicked.Reset();
    // The model is a member and is destroyed only after this body has ended, so it is still there
    // during each Unbind.
    UnbindIfAlive(_screen.Controls);
    UnbindIfAlive(_screen.Dialog);
    for (GeneratorCellView* cell : _screen.Cells) {
        UnbindIfAlive(cell);
    }
    UnbindIfAlive(_screen.Board);
    UnbindIfAlive(_screen.Logs);
}

void GeneratorTool::SelectFolder(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // An empty path is refused here, whatever absolute made of it.
    if (path.empty() || error) {
        _model->Logger().LogError("Cannot use the folder '" + path + "'");
        return;
    }
    std::filesystem::create_directories(absolute, error);
    // A folder that exists already is no error for create_directories. The second test catches a
    // path that names something else, such as a file; without an error code the message then says
    // that it is not a folder.
    if (error || !std::filesystem::is_directory(absolute, error)) {
        _model->Logger().LogError("Cannot create the folder " + absolute.string() + ": " +
                                  (error ? error.message() : std::string("it is not a folder")));
        return;
    }
    try {
        _model->SelectDirectory(absolute.string());
        // Remembered only once the model has taken the folder. If SelectDirectory throws, the
        // earlier folder stays and is offered the next time.
        _folder = absolute.string();
    } catch (const std::exception& e) {
        _model->Logger().LogError("Cannot use the folder " + absolute.string() + ": " + e.what());
    }
}

void GeneratorTool::AskForFolder() {
    Engine::InputField* path = _screen.DialogPath;
    if (path) {
        // Starts from the last folder that was accepted, or from an empty text when there was
        // none.
        path->SetTextWithoutNotify(_folder);
        path->gameObject()->SetActive(true);
    }
    _model->Dialog().Show(
        "Level folder (made when missing):",
        [this, path] {
            if (path) {
                path->gameObject()->SetActive(false);
                SelectFolder(path->text());
            }
        },
        [path] {
            if (path) {
                // Cancelling has to hide the field as well: it belongs to the shared dialog panel
                // and would otherwise show up under the next message.
                path->gameObject()->SetActive(false);
            }
        });
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
