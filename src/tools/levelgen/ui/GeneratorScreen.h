#pragma once

#include "tools/levelgen/ui/GeneratorCellStyle.h"

#include <memory>
#include <vector>

namespace Corvane::Engine {
class CanvasScaler;
class GameObject;
class InputField;
class RectTransform;
class Texture2D;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tools::LevelGen {

class DragResize;
class GeneratorBoardView;
class GeneratorCellView;
class GeneratorControlsPanelView;
class GeneratorDialogView;
class GeneratorLogsPanelView;

// The tool's screen as the builder made it: its views, unbound. The objects
// belong to the scene of the current engine host.
struct GeneratorScreen {
    Engine::GameObject* Root = nullptr;
    Engine::CanvasScaler* Scaler = nullptr;
    Engine::RectTransform* ControlsPanel = nullptr;
    Engine::RectTransform* BoardPanel = nullptr;
    Engine::RectTransform* LogsPanel = nullptr;
    GeneratorControlsPanelView* Controls = nullptr;
    GeneratorBoardView* Board = nullptr;
    // In hierarchy order: row by row.
    std::vector<GeneratorCellView*> Cells;
    GeneratorDialogView* Dialog = nullptr;
    // The dialog's folder path field, shown only when a folder is chosen.
    Engine::InputField* DialogPath = nullptr;
    GeneratorLogsPanelView* Logs = nullptr;
    DragResize* LogsHandle = nullptr;
};

struct GeneratorScreenLayout {
    int GridWidth = 9;
    int GridRows = 12;
    std::shared_ptr<const GeneratorCellStyle> CellStyle;
};

// Builds the screen over the whole canvas: the controls panel on the left,
// the grid in the middle, the log panel on the right with a handle that
// resizes it against the grid, and the hidden dialog above them.
GeneratorScreen BuildGeneratorScreen(const GeneratorScreenLayout& layout);

// The cell colours of the tool's own look, digits drawn as text.
std::shared_ptr<const GeneratorCellStyle> PlainCellStyle();

// The resize cursor: a 16 x 16 horizontal double arrow.
std::shared_ptr<Engine::Texture2D> MakeResizeCursor();

} // namespace Corvane::Tallyrun::Tools::LevelGen
