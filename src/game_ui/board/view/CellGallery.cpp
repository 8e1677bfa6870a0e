/*
 * Lays out four rows of nine board cells on a canvas of its own and brings the animated ones to
 * chosen moments together. The constructor adds the cells and queues a starter for each animated
 * one; once the longest moment is known, the queue is turned into start times. Step then fires
 * each starter when it is due, using the controllers and pools kept as members.
 */
#include "game_ui/board/view/CellGallery.h"

#include "board/model/BoardCellData.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/cells/CellViewTemplate.h"
#include "game_ui/board/overlays/CellViewMatchAnimationLine.h"
#include "game_ui/board/overlays/CellViewMatchAnimationOverlayNew.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "game_ui/board/view/BoardTemplates.h"
#include "game_ui/board/view/CellViewFactory.h"
#include "ui/helpers/IViewPool.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi {

namespace {
constexpr float CellSize = 56;
constexpr int Columns = 9;
} // namespace

CellGallery::CellGallery(const std::filesystem::path& assets) {
    const auto style = ScriptableBoardStyle::Load(assets / "settings/board_style.json", assets / "board");
    const BoardSprites sprites = BoardTemplates::LoadSprites(assets);
    const auto& cellSprite = sprites.Cell;

    _canvas = Engine::GameObject::Create("CellGalleryCanvas");
    _canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* board = Engine::GameObject::Create("Board", _canvas->transform());
    board->rectTransform()->Stretch();
    board->AddComponent<Engine::Image>()->SetColor(style->GetColor(BoardStyleColorKey::GridColor));
    Engine::GameObject* cells = Engine::GameObject::Create("Cells", board->transform());
    cells->rectTransform()->Stretch();
    // Overlays and lines come out of this factory's pools, but the cells do not: `add` builds them
    // straight from the template.
    _factory = std::make_shared<CellViewFactory>(
        BoardTemplates::Create(_canvas->transform(), sprites, cells->rectTransform()));

    int index = 0;
    // The returned reference stays good while `_cells` grows, because the vector moves the
    // unique_ptrs and not the controllers they own. The queued starters rely on this.
    const auto add = [&](bool closed, int number) -> CellController& {
        CellView* view = CellViewTemplate::Create(cells->transform(), cellSprite);
        auto controller = std::make_unique<CellController>(view, 1.0f);
        // The tenth cell has index 9, so it lands in row 1, column 0. The index is raised before
        // the cell data is made, so that cell's data gets 10.
        const Gameplay::CellPos pos{.Row = index / Columns, .Col = index % Columns};
        ++index;
        CellController::Data data;
        data.CellData = std::make_shared<Gameplay::BoardCellData>(index, number, closed, 0);
        data.MatchAnimationOverlayPool = _factory->CellViewMatchAnimationOverlayPool();
        data.SelectAnimationOverlayPool = _factory->CellViewSelectAnimationOverlayPool();
        data.HintWaveAnimationOverlayPool = _factory->CellViewHintWaveAnimationOverlayPool();
        controller->Initialize(std::move(data), pos, CellSize, style);
        _cells.push_back(std::move(controller));
        return *_cells.back();
    };
    // At its moment `at` seconds after its start.
    const auto timed = [&](float at, bool closed, int number, std::function<void(CellController&)> start) {
        CellController& cell = add(closed, number);
        // `StartAt` holds the wanted moment for now; the loop at the constructor's end turns it
        // into a start time.
        _pending.push_back({at, [&cell, start] { start(cell); }});
        _duration = std::max(_duration, at);
    };

    // Row 1: resting and held states.
    add(false, 1);
    add(true, 2);
    add(true, 0);
    // Called at once and not queued, so the held states need no Step. Select and HighlightViaHint
    // get true here where the queued calls of the next row pass false.
    add(false, 3).Select(true, 0);
    add(false, 4).Drag(false, true, 0);
    add(false, 5).Drag(true, true, 0);
    add(true, 6).Drag(false, true, 0);
    add(false, 7).HighlightViaHint(true, true, 0);
    add(false, 8).HighlightDirection(true, 0);
    // Row 2: animations caught midway.
    timed(0.05f, false, 9, [](CellController& c) { c.Select(false, 0); });
    timed(0.4f, false, 1, [](CellController& c) { c.HighlightViaHint(true, false, 0); });
    timed(0.3f, false, 2, [](CellController& c) { c.IdleHint(); });
    timed(0.15f, false, 3, [](CellController& c) { c.Scanning(false, 0); });
    timed(0.1f, false, 4, [](CellController& c) { c.Appearing(false, 0); });
    timed(0.3f, false, 5, [](CellController& c) { c.Close(false, 0, false); });
    timed(0.3f, false, 6, [](CellController& c) { c.Destroying(false, 0); });
    timed(0.2f, false, 7, [](CellController& c) { c.ScanningNew(); });
    timed(0.7f, false, 8, [](CellController& c) { c.CloseNew(false, 0); });
    // Row 3: the ends of the same animations.
    for (int d = 1; d <= 9; ++d) {
        add(d % 3 == 0, d);
    }
    // Row 4: the hammer, the match bursts and lines, the fast appear.
    timed(0.25f, false, 1, [](CellController& c) { c.Close(false, 0, true); });
    timed(0.5f, false, 2, [](CellController& c) { c.Close(false, 0, true); });
    timed(0.2f, false, 3, [](CellController& c) { c.CloseNew(false, 0); });
    timed(0.45f, false, 4, [](CellController& c) { c.CloseNew(false, 0); });
    CellController& lineStart = add(false, 5);
    timed(0.15f, false, 5, [this, &lineStart](CellController& c) {
        auto* line = _factory->CellViewMatchAnimationLinePool()->GetOrCreateView(false);
        line->Animate(lineStart.View()->RectTransform, c.View()->RectTransform,
                      CellViewMatchAnimationOverlayNew::GetDefaultMatchAnimationColor(), {});
    });
    const auto colored = [this](Gameplay::MatchType type, bool first) {
        return [this, type, first](CellController& c) {
            c.Close(true, 0, false);
            _factory->CellViewMatchAnimationOverlayPoolNew()->GetOrCreateView(false)->Animate(type, c.View(),
                                                                                              first, {});
        };
    };
    timed(0.3f, false, 7, colored(Gameplay::MatchType::Vertical, true));
    timed(0.3f, false, 8, colored(Gameplay::MatchType::RowToRow, false));
    timed(0.15f, false, 9, [](CellController& c) { c.AppearFast(); });
    // With the longest moment at 0.7, that cell starts at 0 and the one wanted at 0.05 waits 0.65,
    // so both are at their moments at 0.7. This has to follow the last `timed` call, since
    // `_duration` may grow until then.
    for (Pending& pending : _pending) {
        pending.StartAt = _duration - pending.StartAt;
    }
}

// Defined here because the header only forward-declares CellController, which a unique_ptr must
// see in full to delete. The canvas is a plain pointer and is not destroyed with the gallery.
CellGallery::~CellGallery() = default;

void CellGallery::Step(float elapsed) {
    for (Pending& pending : _pending) {
        // The small margin keeps float rounding from putting a start off by a frame. After a long
        // frame several starters may fire in one call, in queue order.
        if (pending.Start && elapsed + 1e-4f >= pending.StartAt) {
            // A moved-from std::function has no guaranteed state, so the slot is emptied
            // explicitly; that is what keeps a starter from firing twice.
            auto start = std::move(pending.Start);
            pending.Start = nullptr;
            start();
        }
    }
}

} // namespace Corvane::Tallyrun::GameUi
