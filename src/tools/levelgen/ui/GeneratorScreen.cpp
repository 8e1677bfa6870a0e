/*
 * Builds the tool's whole user interface in code: canvas, controls panel, board, log panel, resize
 * handle and dialog. BuildGeneratorScreen creates the root and calls one builder per area, and
 * each builder stores its panel or view in the shared GeneratorScreen. The order of the calls
 * counts, as the handle reads the scaler and the two panels stored before it, and later siblings
 * are drawn above earlier ones. The small helpers at the top place rects by a point anchor. The
 * views get their parts through Setup but no model; binding is left to the caller.
 */
#include "tools/levelgen/ui/GeneratorScreen.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/Graphic.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tools/levelgen/ui/DragResize.h"
#include "tools/levelgen/ui/GeneratorBoardView.h"
#include "tools/levelgen/ui/GeneratorCellView.h"
#include "tools/levelgen/ui/GeneratorControlsPanelView.h"
#include "tools/levelgen/ui/GeneratorDialogView.h"
#include "tools/levelgen/ui/GeneratorLogsPanelView.h"
#include "tools/levelgen/ui/IntField.h"

#include <algorithm>
#include <string>

namespace Corvane::Tallyrun::Tools::LevelGen {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::TextAlignmentOptions;
using Engine::TextComponent;
using Engine::Transform;
using Engine::Vector2;

const Color Ink = Color::FromBytes(0x22, 0x26, 0x30);
const Color PanelColor = Color::FromBytes(0xEC, 0xEE, 0xF2);
const Color BoardColor = Color::FromBytes(0xF8, 0xF8, 0xF6);
const Color ButtonColor = Color::FromBytes(0x3B, 0x6E, 0xC4);
const Color FieldColor = Color::white();

// ControlsWidth is more than a panel size: the board's left edge and the handle's position are
// computed from it as well.
constexpr float ControlsWidth = 300;
constexpr float LogsWidth = 360;
constexpr float HandleWidth = 8;
constexpr float CellSize = 40;
constexpr float CellGap = 2;

// A rect at a point anchor of its parent (anchor and pivot alike).
RectTransform* Box(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rect = go->rectTransform();
    // With both anchors at one point the size delta is the rect's real size. Y grows upwards, so
    // with the anchor {0, 1} a rect below its parent's top has a negative y: -52 is 52 units down.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Returns the graphic so that a caller can change it further, as BuildBoard does for the grid
// lines and the cell backgrounds.
Engine::Graphic* Fill(RectTransform* rect, Color color) {
    auto* graphic = rect->gameObject()->AddComponent<Engine::Graphic>();
    graphic->SetColor(color);
    return graphic;
}

TextComponent* Label(Transform* parent, const std::string& text, float size, Color color,
                     TextAlignmentOptions alignment = TextAlignmentOptions::Left) {
    GameObject* go = GameObject::Create("Label", parent);
    // The label fills its parent, so a caller places a text by giving it a box of its own as the
    // parent.
    go->rectTransform()->Stretch();
    auto* label = go->AddComponent<TextComponent>();
    label->SetFont(Engine::DefaultFonts::Sans());
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetColor(color);
    // Texts lie on top of buttons and fields; as raycast targets they would take the pointer from
    // them.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

Engine::Button* MakeButton(Transform* parent, const std::string& text, Vector2 topLeft, Vector2 size) {
    RectTransform* rect = Box("Button", parent, {0, 1}, topLeft, size);
    Fill(rect, ButtonColor);
    Label(rect, text, 15, Color::white(), TextAlignmentOptions::Center);
    return rect->gameObject()->AddComponent<Engine::Button>();
}

Engine::InputField* MakeInput(Transform* parent, Vector2 topLeft, Vector2 size) {
    RectTransform* rect = Box("Input", parent, {0, 1}, topLeft, size);
    Fill(rect, FieldColor);
    // The text sits in a rect of its own, 6 units in from the left and right edges of the field.
    // Stretch replaces the point anchor that Box set.
    RectTransform* inset = Box("Text", rect, {0, 0}, {}, {});
    inset->Stretch();
    inset->SetOffsetMin({6, 0});
    inset->SetOffsetMax({-6, 0});
    auto* input = rect->gameObject()->AddComponent<Engine::InputField>();
    input->SetTextComponent(Label(inset, "", 15, Ink));
    return input;
}

IntField* MakeIntField(Transform* parent, const std::string& caption, float top, std::int32_t min,
                       std::int32_t max) {
    // The row is 300 - 32 = 268 units wide. The caption takes 0 to 110, the minus button 116 to
    // 148, the input 152 to 220 and the plus button 224 to 256, so 12 units stay free on the
    // right.
    RectTransform* row = Box("IntField", parent, {0, 1}, {16, top}, {ControlsWidth - 32, 32});
    RectTransform* captionBox = Box("Caption", row, {0, 1}, {0, 0}, {110, 32});
    TextComponent* label = Label(captionBox, caption, 15, Ink);
    Engine::Button* reduce = MakeButton(row, "-", {116, 0}, {32, 32});
    Engine::InputField* input = MakeInput(row, {152, 0}, {68, 32});
    Engine::Button* increase = MakeButton(row, "+", {224, 0}, {32, 32});
    auto* field = row->gameObject()->AddComponent<IntField>();
    field->SetTransition(Engine::Selectable::Transition::None);
    field->SetRange(min, max);
    field->Setup(reduce, increase, input, label);
    return field;
}

void BuildControls(GeneratorScreen& screen, Transform* canvas) {
    RectTransform* panel = Box("ControlsPanel", canvas, {0, 0}, {0, 0}, {ControlsWidth, 0});
    // Box made a point anchor at the bottom left. Raising the upper anchor to the top makes the
    // panel span the canvas height, and its height of 0 then means no difference from the canvas.
    // BuildBoard, BuildLogs and BuildHandle use the same steps.
    panel->SetAnchorMax({0, 1});
    panel->SetPivot({0, 0.5f});
    Fill(panel, PanelColor);
    screen.ControlsPanel = panel;
    // Collected while the widgets are made and handed over in one piece at the end.
    GeneratorControlsPanelView::Parts parts;
    Label(Box("Title", panel, {0, 1}, {16, -12}, {ControlsWidth - 32, 32}), "Level generator", 22, Ink);
    Label(Box("FolderCaption", panel, {0, 1}, {16, -52}, {70, 28}), "Folder:", 15, Ink);
    parts.FolderLabel =
        Label(Box("Folder", panel, {0, 1}, {86, -52}, {ControlsWidth - 102, 28}), "", 15, Ink);
    parts.SelectFolder = MakeButton(panel, "Select folder", {16, -84}, {ControlsWidth - 32, 32});
    // The ranges the designer works in: a level below 1 has no place in the
    // folder's list of levels.
    parts.LevelNumber = MakeIntField(panel, "Level", -132, 1, 9999);
    parts.TargetWins = MakeIntField(panel, "Target wins %", -170, 0, 100);
    parts.PairsCount = MakeIntField(panel, "Pairs", -208, 1, 40);
    parts.AddsCount = MakeIntField(panel, "Adds", -246, 0, 99);
    parts.TriesCount = MakeIntField(panel, "Tries", -284, 1, 1000000);
    // The part is this box and not its label, so switching the object off hides the text with it.
    RectTransform* unsaved = Box("UnsavedChanges", panel, {0, 1}, {16, -326}, {ControlsWidth - 32, 24});
    Label(unsaved, "Unsaved changes", 15, Color::FromBytes(0xB7, 0x00, 0x00));
    parts.UnsavedChanges = unsaved->gameObject();
    parts.WinRate = Label(Box("WinRate", panel, {0, 1}, {16, -354}, {ControlsWidth - 32, 28}), "", 18, Ink);
    // Three equal buttons with two gaps of 4 share the row: (300 - 32 - 8) / 3 is about 86.7. They
    // start at 16, 106.7 and 197.3, and the last one ends at 284, which leaves the same margin of
    // 16 as on the left.
    const float third = (ControlsWidth - 32 - 8) / 3;
    parts.Reload = MakeButton(panel, "Reload", {16, -396}, {third, 32});
    parts.Clear = MakeButton(panel, "Clear", {20 + third, -396}, {third, 32});
    parts.Save = MakeButton(panel, "Save", {24 + 2 * third, -396}, {third, 32});
    parts.Generate = MakeButton(panel, "Generate", {16, -436}, {ControlsWidth - 32, 32});
    parts.BatchGenerate = MakeButton(panel, "Batch generate", {16, -476}, {ControlsWidth - 32, 32});
    screen.Controls = panel->gameObject()->AddComponent<GeneratorControlsPanelView>();
    screen.Controls->Setup(parts);
}

void BuildBoard(GeneratorScreen& screen, Transform* canvas, const GeneratorScreenLayout& layout,
                float boardWidth) {
    RectTransform* panel = Box("BoardPanel", canvas, {0, 0}, {ControlsWidth, 0}, {boardWidth, 0});
    panel->SetAnchorMax({0, 1});
    // With the pivot on the left edge, a change of the panel's width moves only its right edge.
    panel->SetPivot({0, 0.5f});
    Fill(panel, BoardColor);
    screen.BoardPanel = panel;
    RectTransform* view = Box("BoardView", panel, {0.5f, 1}, {0, 0}, {0, 0});
    // The anchors now span the panel, and with a size delta of 0 the view follows the panel's size
    // when the handle changes it.
    view->SetAnchorMin({0, 0});
    view->SetAnchorMax({1, 1});
    TextComponent* active = Label(Box("ActiveCells", view, {0, 1}, {16, -12}, {300, 32}), "", 18, Ink);
    // The last column has no gap after it, so one gap is taken off: 9 columns give 9 * 42 - 2 =
    // 376.
    const float gridWidth = static_cast<float>(layout.GridWidth) * (CellSize + CellGap) - CellGap;
    RectTransform* rows = Box("Rows", view, {0.5f, 1}, {0, -56},
                              {gridWidth, static_cast<float>(layout.GridRows) * (CellSize + CellGap)});
    // A layout without a style gets the plain one. The one style object is shared by all the
    // cells.
    const std::shared_ptr<const GeneratorCellStyle> style =
        layout.CellStyle ? layout.CellStyle : PlainCellStyle();
    // The gaps between the cells show the grid's lines.
    RectTransform* lines =
        Box("Lines", view, {0.5f, 1}, {0, -56 + CellGap},
            {gridWidth + 2 * CellGap, static_cast<float>(layout.GridRows) * (CellSize + CellGap) + CellGap});
    // For 9 by 12 cells this rect is 380 by 506 and starts 2 units above the rows, so a rim as
    // wide as a gap shows on all four sides. It is only a backdrop and must not take the pointer.
    Fill(lines, style->GridColor)->SetRaycastTarget(false);
    // Created after the rows, it would be drawn over them; as the first sibling it lies behind. It
    // is a child of the view and not of the rows, because GridSize takes the number of children of
    // the rows as the grid's height.
    lines->SetAsFirstSibling();
    for (int r = 0; r < layout.GridRows; ++r) {
        // Rows go downwards in steps of 42: row 2 lies at y = -84. A row holds nothing but its
        // cells, as GridSize reads the grid's width from the first row's child count.
        RectTransform* row = Box("Row", rows, {0, 1}, {0, -static_cast<float>(r) * (CellSize + CellGap)},
                                 {gridWidth, CellSize});
        for (int c = 0; c < layout.GridWidth; ++c) {
            RectTransform* cell = Box("Cell", row, {0, 1}, {static_cast<float>(c) * (CellSize + CellGap), 0},
                                      {CellSize, CellSize});
            RectTransform* background = Box("Background", cell, {0, 0}, {}, {});
            background->Stretch();
            Engine::Graphic* fill = Fill(background, style->DefaultBackgroundColor);
            // The button sits on the background, so the background's graphic is what the pointer
            // hits; the digit's image and label above it are no raycast targets.
            auto* button = background->gameObject()->AddComponent<Engine::Button>();
            button->SetTransition(Engine::Selectable::Transition::None);
            RectTransform* digitRect = Box("Digit", cell, {0, 0}, {}, {});
            digitRect->Stretch();
            auto* digit = digitRect->gameObject()->AddComponent<Engine::Image>();
            digit->SetRaycastTarget(false);
            digit->SetColor(style->DigitColor);
            digit->SetPreserveAspect(true);
            // The image and the text label are two ways to show a digit. Both start hidden, and
            // the cell view is given both.
            digitRect->gameObject()->SetActive(false);
            TextComponent* digitLabel = Label(cell, "", 22, style->DigitColor, TextAlignmentOptions::Center);
            digitLabel->gameObject()->SetActive(false);
            auto* cellView = cell->gameObject()->AddComponent<GeneratorCellView>();
            cellView->Setup(digit, digitLabel, fill, button, style);
            // The order matters: the cell at row r and column c gets the index r * GridWidth + c,
            // for example 1 * 9 + 2 = 11, and GeneratorTool binds the cells to the board model by
            // this index.
            screen.Cells.push_back(cellView);
        }
    }
    screen.Board = view->gameObject()->AddComponent<GeneratorBoardView>();
    screen.Board->Setup(active, rows);
}

void BuildLogs(GeneratorScreen& screen, Transform* canvas) {
    // The pivot ends up in the panel's middle, so the position is that of its centre: 180 units
    // left of the canvas edge, with a width of 360, puts the right side exactly on the edge.
    RectTransform* panel = Box("LogsPanel", canvas, {1, 0}, {-LogsWidth / 2, 0}, {LogsWidth, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetPivot({0.5f, 0.5f});
    Fill(panel, PanelColor);
    screen.LogsPanel = panel;
    Label(Box("Title", panel, {0, 1}, {16, -12}, {100, 32}), "Log", 22, Ink);
    // Anchored to the top right corner, the pair stays there when the panel's width changes. The
    // width is 80 + 8 + 80 = 168.
    RectTransform* buttons = Box("Buttons", panel, {1, 1}, {-16, -12}, {168, 32});
    Engine::Button* clear = MakeButton(buttons, "Clear", {0, 0}, {80, 32});
    Engine::Button* copy = MakeButton(buttons, "Copy", {88, 0}, {80, 32});
    RectTransform* scroll = Box("Scroll", panel, {0, 0}, {}, {});
    scroll->Stretch();
    scroll->SetOffsetMin({12, 12});
    // The 56 units at the top keep the title and the buttons free: they end 44 units down, and 12
    // more are the gap.
    scroll->SetOffsetMax({-12, -56});
    Fill(scroll, FieldColor);
    // Clips the text to the scroll area, since the content grows taller than it.
    scroll->gameObject()->AddComponent<Engine::RectMask2D>();
    RectTransform* content = Box("Content", scroll, {0, 1}, {8, -6}, {0, 0});
    content->SetAnchorMax({1, 1});
    // The width is that of the viewport less 16, which leaves 8 on each side. The pivot is at the
    // top, so the content grows downwards as lines are added.
    content->SetSizeDelta({-16, 0});
    auto* text = content->gameObject()->AddComponent<TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(13);
    text->SetColor(Ink);
    text->SetAlignment(TextAlignmentOptions::TopLeft);
    text->SetRichText(true);
    text->SetRaycastTarget(false);
    auto* fitter = content->gameObject()->AddComponent<Engine::ContentSizeFitter>();
    // The content's height follows the text, and the scroll rect scrolls over that height. It is
    // up to date only after a layout, which is why the log view waits before it scrolls.
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scrollRect = scroll->gameObject()->AddComponent<Engine::ScrollRect>();
    scrollRect->SetContent(content);
    scrollRect->SetViewport(scroll);
    scrollRect->SetHorizontal(false);
    scrollRect->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    screen.Logs = panel->gameObject()->AddComponent<GeneratorLogsPanelView>();
    screen.Logs->Setup(scrollRect, text, clear, copy);
}

void BuildHandle(GeneratorScreen& screen, Transform* canvas, float boardWidth) {
    RectTransform* handle =
        Box("ResizeHandle", canvas, {0, 0}, {ControlsWidth + boardWidth, 0}, {HandleWidth, 0});
    handle->SetAnchorMax({0, 1});
    // With the pivot in its middle the handle lies across the border, 4 units over the board and 4
    // beyond it.
    handle->SetPivot({0.5f, 0.5f});
    handle->SetAnchoredPosition({ControlsWidth + boardWidth, 0});
    Fill(handle, Color::FromBytes(0xB8, 0xBE, 0xC8));
    screen.LogsHandle = handle->gameObject()->AddComponent<DragResize>();
    DragResize::Settings settings;
    settings.Scaler = screen.Scaler;
    // Both panels are read from the screen, so BuildBoard and BuildLogs must have run; before that
    // the pointers are still null.
    settings.ExpandingPanel = screen.BoardPanel;
    settings.ShrinkingPanel = screen.LogsPanel;
    settings.ResizeCursor = MakeResizeCursor();
    settings.ExpandToTheRight = true;
    screen.LogsHandle->Setup(std::move(settings));
}

void BuildDialog(GeneratorScreen& screen, Transform* canvas) {
    // The host carries the view and stays active; only the shade below it, with the panel inside,
    // is switched on and off.
    RectTransform* host = Box("Dialog", canvas, {0, 0}, {}, {});
    host->Stretch();
    RectTransform* shade = Box("Background", host, {0, 0}, {}, {});
    shade->Stretch();
    Fill(shade, Color(0, 0, 0, 0.45f));
    RectTransform* panel = Box("DialogPanel", shade, {0.5f, 0.5f}, {}, {520, 200});
    Fill(panel, Color::white());
    RectTransform* message = Box("Message", panel, {0, 1}, {24, -20}, {472, 64});
    TextComponent* label = Label(message, "", 17, Ink);
    label->SetEnableWordWrapping(true);
    Engine::InputField* path = MakeInput(panel, {24, -92}, {472, 32});
    // Most messages need no path, so the field starts hidden; GeneratorTool shows it while it asks
    // for a folder.
    path->gameObject()->SetActive(false);
    // The buttons end on the message's right edge: 276 + 104 + 12 = 392, and 392 + 104 = 496 = 24
    // + 472.
    Engine::Button* confirm = MakeButton(panel, "OK", {276, -144}, {104, 36});
    Engine::Button* deny = MakeButton(panel, "Cancel", {392, -144}, {104, 36});
    screen.Dialog = host->gameObject()->AddComponent<GeneratorDialogView>();
    screen.Dialog->Setup(shade->gameObject(), label, confirm, deny);
    screen.DialogPath = path;
    shade->gameObject()->SetActive(false);
}

} // namespace

GeneratorScreen BuildGeneratorScreen(const GeneratorScreenLayout& layout) {
    GeneratorScreen screen;
    GameObject* root = GameObject::Create("LevelGenerator");
    root->AddComponent<Engine::Canvas>();
    screen.Scaler = root->AddComponent<Engine::CanvasScaler>();
    screen.Scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    root->AddComponent<Engine::GraphicRaycaster>();
    screen.Root = root;
    Transform* canvas = root->transform();
    const auto screenWidth = static_cast<float>(Engine::Gamehost::Current().screenWidth());
    // The board takes what the side panels leave, but at least 400. A screen of 1920 gives 1260;
    // one of 1000 would leave 340, so the board gets 400 and reaches 60 units under the log panel.
    // The width is read once, here.
    const float boardWidth = std::max(400.0f, screenWidth - ControlsWidth - LogsWidth);
    BuildControls(screen, canvas);
    BuildBoard(screen, canvas, layout, boardWidth);
    BuildLogs(screen, canvas);
    BuildHandle(screen, canvas, boardWidth);
    BuildDialog(screen, canvas);
    return screen;
}

// Makes a new object on each call, so a caller that wants one look for many cells passes the same
// pointer on, as BuildBoard does.
std::shared_ptr<const GeneratorCellStyle> PlainCellStyle() {
    auto style = std::make_shared<GeneratorCellStyle>();
    style->SelectedBackgroundColor = Color::FromBytes(0xFF, 0xE3, 0x8A);
    style->DefaultBackgroundColor = Color::FromBytes(0xD9, 0xDC, 0xE2);
    style->DigitColor = Ink;
    style->GridColor = Color::FromBytes(0xB8, 0xBE, 0xC8);
    return style;
}

std::shared_ptr<Engine::Texture2D> MakeResizeCursor() {
    constexpr int Size = 16;
    auto image = Engine::Texture2D::Create(Size, Size, Engine::TextureFormat::RGBA32, 1, false);
    const Color clear(0, 0, 0, 0);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // A bar across the middle with an arrow head at each end.
            const int fromMiddle = y < Size / 2 ? Size / 2 - 1 - y : y - Size / 2;
            // fromMiddle is 0 in the two middle rows, 7 and 8, and grows by one with each row
            // outwards. head is the distance to the nearer side, so one formula draws both arrow
            // heads as mirror images.
            const int head = std::min(x, Size - 1 - x);
            const bool bar = fromMiddle == 0;
            // The heads widen from the tips inwards: at head 1 they cover four rows together with
            // the bar, at head 4 they cover ten, rows 3 to 12. From head 5 on only the bar is
            // left.
            const bool arrow = head < 5 && fromMiddle <= head && fromMiddle + head >= 2 && head <= 4;
            image->SetPixel(x, y, bar || arrow ? Color::black() : clear);
        }
    }
    image->Apply();
    return image;
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
