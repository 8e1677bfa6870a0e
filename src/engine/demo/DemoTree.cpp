/*
 * Builds three UI trees in code: a mixed demo screen, a large tree of small cells and a scrolling
 * board. Each builder starts from the same kind of scaled root canvas, hangs nodes under it parent
 * first, then sets anchors, sizes and layout components on them. Under a layout group the children
 * get no positions of their own, at most layout hints. The code here keeps no state apart from the
 * tap state in the cells of the demo grid.
 */
#include "engine/demo/DemoTree.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/VerticalLayoutGroup.h"

namespace Corvane::Engine::Demo {

namespace {

// Lights a cell up when tapped (white), and puts its colour back on the next tap.
class CellToggle : public Behaviour, public IPointerClickHandler {
public:
    // Needs a Graphic on the same object, since the result of GetComponent is used unchecked;
    // BuildDemoTree meets this by making its cells with Node's default `drawn`.
    void OnPointerClick(PointerEventData&) override {
        auto* graphic = GetComponent<Graphic>();
        _lit = !_lit;
        if (_lit) {
            // The colour is read at the moment of lighting, not once at the start, so a colour set
            // while the cell was unlit is the one that comes back. Reading it on the other tap
            // would save white.
            _colour = graphic->color();
            graphic->SetColor(Color::white());
        } else {
            graphic->SetColor(_colour);
        }
    }

private:
    bool _lit = false;
    Color _colour;
};

// With `drawn` false the object gets no Graphic and `color` goes unused; the row and content
// containers below use this to take part in layout without a picture of their own.
RectTransform* Node(const char* name, Transform* parent, Color color, bool drawn = true) {
    GameObject* go = GameObject::Create(name, parent);
    if (drawn) {
        go->AddComponent<Graphic>()->SetColor(color);
    }
    return go->rectTransform();
}

Canvas* MakeCanvas(const char* name) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({375, 667});
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    return canvas;
}

} // namespace

GameObject* BuildDemoTree() {
    Canvas* canvas = MakeCanvas("DemoCanvas");
    Transform* root = canvas->transform();

    RectTransform* background = Node("Background", root, Color::FromBytes(0x1E, 0x24, 0x33));
    background->Stretch();

    // Header: stretched along the top, 64 high, inset 8 from the sides.
    RectTransform* header = Node("Header", background, Color::FromBytes(0x2F, 0x80, 0xED));
    header->SetAnchorMin({0, 1});
    header->SetAnchorMax({1, 1});
    header->SetPivot({0.5f, 1});
    // Both anchors lie on the top edge, so the vertical offsets count down from it: -72 to -8
    // gives the height of 64 and leaves 8 free above.
    header->SetOffsetMin({8, -72});
    header->SetOffsetMax({-8, -8});
    // A title plate inside the header, nested anchors at its left half.
    RectTransform* plate = Node("Title", header, Color::FromBytes(0xF2, 0xF2, 0xF2));
    plate->SetAnchorMin({0, 0.25f});
    plate->SetAnchorMax({0.5f, 0.75f});
    plate->SetOffsetMin({12, 0});
    plate->SetOffsetMax({0, 0});

    // The board: a 3x3 grid of 96x96 cells with 8 spacing, centred.
    RectTransform* board = Node("Board", background, Color::FromBytes(0x27, 0x2E, 0x40));
    board->SetAnchorMin({0.5f, 0.5f});
    board->SetAnchorMax({0.5f, 0.5f});
    // Three cells, two gaps and the padding fill this exactly: 3 * 96 + 2 * 8 + 2 * 12 = 328. A
    // change to one of them needs a new size here.
    board->SetSizeDelta({328, 328});
    board->SetAnchoredPosition({0, 40});
    auto* grid = board->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({96, 96});
    grid->SetSpacing({8, 8});
    grid->SetPadding({12, 12, 12, 12});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    const Color cells[9] = {Color::FromBytes(0xEB, 0x57, 0x57), Color::FromBytes(0xF2, 0x99, 0x4A),
                            Color::FromBytes(0xF2, 0xC9, 0x4C), Color::FromBytes(0x6F, 0xCF, 0x97),
                            Color::FromBytes(0x27, 0xAE, 0x60), Color::FromBytes(0x56, 0xCC, 0xF2),
                            Color::FromBytes(0x2D, 0x9C, 0xDB), Color::FromBytes(0x9B, 0x51, 0xE0),
                            Color::FromBytes(0xBB, 0x6B, 0xD9)};
    for (int i = 0; i < 9; ++i) {
        Node("Cell", board, cells[i])->gameObject()->AddComponent<CellToggle>();
    }

    // A bar of three buttons laid out by a horizontal group, the middle one
    // twice as flexible.
    RectTransform* bar = Node("Bar", background, Color::FromBytes(0x33, 0x3A, 0x4D));
    bar->SetAnchorMin({0, 0});
    bar->SetAnchorMax({1, 0});
    bar->SetPivot({0.5f, 0});
    // The width is relative to the stretched anchors, 16 less than the parent, which leaves 8 free
    // on both sides. The height is the full 72, because both anchors share one y.
    bar->SetSizeDelta({-16, 72});
    bar->SetAnchoredPosition({0, 104});
    auto* row = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetPadding({8, 8, 8, 8});
    row->SetSpacing(8);
    for (int i = 0; i < 3; ++i) {
        RectTransform* b = Node("Button", bar, Color::FromBytes(0xF2, 0xF2, 0xF2));
        b->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(i == 1 ? 2.0f : 1.0f);
    }

    // A card at half alpha over the bottom-left corner of the board.
    RectTransform* card = Node("Card", background, Color::FromBytes(0xFF, 0xFF, 0xFF));
    card->SetAnchorMin({0, 0});
    card->SetAnchorMax({0, 0});
    card->SetPivot({0, 0});
    card->SetSizeDelta({200, 120});
    card->SetAnchoredPosition({16, 200});
    card->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* stripe = Node("Stripe", card, Color::FromBytes(0xEB, 0x57, 0x57));
    stripe->SetAnchorMin({0, 0});
    stripe->SetAnchorMax({1, 0.3f});
    stripe->SetSizeDelta({0, 0});

    // A badge in a nested canvas that sorts above everything.
    RectTransform* badge = Node("Badge", header, Color::FromBytes(0xEB, 0x57, 0x57));
    auto* badgeCanvas = badge->gameObject()->AddComponent<Canvas>();
    badgeCanvas->SetOverrideSorting(true);
    badgeCanvas->SetSortingOrder(10);
    badge->SetAnchorMin({1, 0});
    badge->SetAnchorMax({1, 0});
    badge->SetSizeDelta({40, 40});
    badge->SetAnchoredPosition({-24, 0});
    badge->SetLocalEulerAngles({0, 0, 45});
    return canvas->gameObject();
}

GameObject* BuildLargeTree(int count) {
    Canvas* canvas = MakeCanvas("LargeCanvas");
    RectTransform* list = Node("List", canvas->transform(), Color::FromBytes(0x20, 0x20, 0x20));
    list->Stretch();
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(1);
    constexpr int PerRow = 20;
    RectTransform* rowNode = nullptr;
    for (int i = 0; i < count; ++i) {
        // Every twentieth cell opens a new row, and i = 0 does so too, so rowNode is set before
        // its first use. With a count of 45, rows start at 0, 20 and 40 and the last holds five
        // cells; a count of zero leaves the list empty.
        if (i % PerRow == 0) {
            rowNode = Node("Row", list, Color::black(), false);
            auto* row = rowNode->gameObject()->AddComponent<HorizontalLayoutGroup>();
            row->SetSpacing(1);
        }
        // The casts keep the low eight bits, so the colours wrap around: i = 7 gives 7 * 37 = 259,
        // stored as 3.
        RectTransform* cell =
            Node("Cell", rowNode,
                 Color::FromBytes(static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 11), 200));
        cell->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(4);
    }
    return canvas->gameObject();
}

ScrollRect* BuildScrollBoard(int rows, int visibleRows) {
    Canvas* canvas = MakeCanvas("BoardCanvas");
    RectTransform* view = Node("Viewport", canvas->transform(), Color::FromBytes(0x1E, 0x24, 0x33));
    view->Stretch();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);

    // visibleRows must be above zero, as it divides here. With 10 visible rows out of 100, a row
    // is 66.7 high and the content 6670, ten times the reference height.
    const float rowHeight = 667.0f / static_cast<float>(visibleRows);
    RectTransform* content = Node("Content", view, Color::black(), false);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, rowHeight * static_cast<float>(rows)});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    scroll->SetContent(content);
    scroll->SetViewport(view);
    for (int r = 0; r < rows; ++r) {
        RectTransform* rowNode = Node("Row", content, Color::black(), false);
        rowNode->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(rowHeight);
        auto* row = rowNode->gameObject()->AddComponent<HorizontalLayoutGroup>();
        row->SetSpacing(2);
        row->SetPadding({2, 2, 2, 2});
        for (int c = 0; c < 9; ++c) {
            // Runs from 0x40 to 0xDF, as the remainder stays below 0xA0. The first cell of row 1
            // has 9 * 29 = 261, which leaves 101 and gives a shade of 165.
            const auto shade = static_cast<std::uint8_t>(0x40 + ((r * 9 + c) * 29) % 0xA0);
            Node("Cell", rowNode, Color::FromBytes(shade, 0xC0, 0xF0));
        }
    }
    return scroll;
}

} // namespace Corvane::Engine::Demo
