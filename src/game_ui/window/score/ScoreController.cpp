/*
 * Connects score changes to the score view and runs the flying points markers. OnInit picks the
 * marker template for the chosen style and builds the pool, so it has to run before a marker can
 * play. PlayAddScoreEffect takes a marker from the pool, works out its start and target in the
 * mask's space, and then passes the new total to the view. The marker's completion callback
 * returns it to the pool. In the old style the text also follows the profile's score property.
 */
#include "game_ui/window/score/ScoreController.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game_ui/window/score/PointsViewBase.h"
#include "records/game/GameProfileManager.h"
#include "session/api/IBoardView.h"
#include "session/api/IBoardViewController.h"
#include "ui/helpers/RectTransformUtils.h"
#include "ui/helpers/ViewPool.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

constexpr int InitialPoolCapacity = 16;

} // namespace

ScoreController::ScoreController(ScoreView* view, std::shared_ptr<Data::GameProfileManager> profile,
                                 std::shared_ptr<const IBoardViewController> board, bool useNewScoreAnimation)
    : AbstractWindowContentController(view), _gameProfileManager(std::move(profile)),
      _board(std::move(board)), _useAnimation(useNewScoreAnimation) {}

// Defined here, where ViewPool is a complete type: the header only declares it, and destroying the
// unique_ptr needs the full definition.
ScoreController::~ScoreController() = default;

void ScoreController::OnInit(const std::any&) {
    // The view receives the style fixed at construction; the data given to this method is ignored.
    AbstractWindowContentController::OnInit(ScoreView::Data{_useAnimation});
    ScoreView* view = View();
    if (!view) {
        return;
    }
    // The two templates have unrelated pointer types, so both are cast to the shared base for the
    // conditional.
    PointsViewBase* markerTemplate = _useAnimation
                                         ? static_cast<PointsViewBase*>(view->PointsViewTemplate())
                                         : static_cast<PointsViewBase*>(view->PointsViewOldTemplate());
    // Markers live under the mask because their anchored positions are computed in its space. The
    // view's own transform is only a fallback parent; without a mask RunMarkerAnimation plays
    // nothing.
    Engine::Transform* parent =
        view->Mask() ? static_cast<Engine::Transform*>(view->Mask()) : view->transform();
    _pool = std::make_unique<UI::ViewPool<PointsViewBase>>(markerTemplate, parent, InitialPoolCapacity);
}

void ScoreController::OnSubscribe() {
    AbstractWindowContentController::OnSubscribe();
    // The new style does not listen to the profile: its text changes with PlayAddScoreEffect, in
    // time with the marker.
    if (_useAnimation || !_gameProfileManager) {
        return;
    }
    _scoreChanged =
        _gameProfileManager->PropertyChanged.Subscribe([this](const auto&, std::string_view name) {
            if (name == "UserScore") {
                if (ScoreView* view = View())
                    view->UpdateScoreText(UserScore());
            }
        });
}

void ScoreController::OnUnsubscribe() {
    AbstractWindowContentController::OnUnsubscribe();
    _scoreChanged.Reset();
}

void ScoreController::ShowLogic() {
    AbstractWindowContentController::ShowLogic();
    // Sets the score without animation. It also replaces the view's initial -1, so that later
    // changes can animate in the new style.
    if (ScoreView* view = View())
        view->SetScore(UserScore());
}

void ScoreController::OnUnload() {
    AbstractWindowContentController::OnUnload();
    DisposePool();
}

void ScoreController::DisposePool() {
    if (_pool) {
        _pool->Dispose();
    }
}

int ScoreController::ActiveMarkers() const {
    return _pool ? _pool->ActiveCount() : 0;
}

std::int32_t ScoreController::UserScore() const {
    return _gameProfileManager ? _gameProfileManager->Data().UserScore : 0;
}

// The text is updated even when no marker can play. In the old style the profile may report the
// same total as well; the view ignores the repeat.
void ScoreController::PlayAddScoreEffect(const Gameplay::AddScoreData& data) {
    RunMarkerAnimation(data.Amount, data.MatchInfo, data.WorldPosFrom);
    if (ScoreView* view = View())
        view->UpdateScoreText(data.UserScoreAfter);
}

void ScoreController::RunMarkerAnimation(std::int32_t points, const Gameplay::MatchInfo& matchInfo,
                                         const std::optional<Gameplay::AddScoreData::Point>& worldPosFrom) {
    ScoreView* view = View();
    if (!view || !_pool || !view->Mask()) {
        return;
    }
    PointsViewBase* marker = _pool->GetOrCreateView(false);
    if (!marker) {
        return;
    }
    const Engine::RectTransform& mask = *view->Mask();
    const Engine::Vector2 from =
        UI::RectTransformUtils::WorldToAnchorPos(GetScoreFromWorldPos(matchInfo, worldPosFrom), mask);
    // Without a target the marker stays at its start and shrinks there.
    Engine::Vector2 to = from;
    if (Engine::RectTransform* target = view->ScoreMarkerAnimationTarget()) {
        to = UI::RectTransformUtils::WorldToAnchorPos(target->position(), mask);
    }
    // The callback runs when the course ends, so it holds a handle and not the raw pointer: a
    // marker gone by then is skipped.
    Engine::Handle<PointsViewBase> handle(marker);
    marker->Init(points, from, to, [this, handle] {
        if (PointsViewBase* done = handle.Get(); done && _pool) {
            _pool->ReleaseView(done, false);
        }
    });
}

// Falls back to the world origin when the board, its view or the cell is missing.
Engine::Vector3 ScoreController::CellWorldPos(std::uint32_t cellId) const {
    const IBoardView* board = _board ? _board->View() : nullptr;
    Engine::Transform* cell = board ? board->FindCellView(cellId) : nullptr;
    return cell ? cell->position() : Engine::Vector3{};
}

// Picks the start in order of priority: an explicit point, then the matched cells, then the last
// cell for removed lines without a match, and at last the field clear position.
Engine::Vector3 ScoreController::GetScoreFromWorldPos(
    const Gameplay::MatchInfo& matchInfo,
    const std::optional<Gameplay::AddScoreData::Point>& worldPosFrom) const {
    if (worldPosFrom) {
        return {worldPosFrom->X, worldPosFrom->Y, 0};
    }
    const auto& lines = matchInfo.LinesRemoved();
    if (matchInfo.CellA() && matchInfo.CellB()) {
        const Engine::Vector3 a = CellWorldPos(matchInfo.CellA()->Id());
        const Engine::Vector3 b = CellWorldPos(matchInfo.CellB()->Id());
        // The new style starts at the second cell, whatever else the match did.
        if (_useAnimation) {
            return b;
        }
        if (matchInfo.FieldCleared()) {
            return FieldClearScorePos;
        }
        // Several removed lines put the marker at x 0, halfway between the cells in height: cells
        // at y 2 and y 1 give 1.5.
        if (lines && lines->size() > 1) {
            return {0, (a.y + b.y) / 2, 0};
        }
        if (lines && lines->size() == 1) {
            // A single removed line puts the marker at the height of the matched cell in that row.
            // If neither cell is in it, the midpoint below is used.
            const int row = lines->front();
            if (row == matchInfo.CellPosA().Row) {
                return {0, a.y, 0};
            }
            if (row == matchInfo.CellPosB().Row) {
                return {0, b.y, 0};
            }
        }
        return (a + b) * 0.5f;
    }
    if (lines && !lines->empty()) {
        const IBoardView* board = _board ? _board->View() : nullptr;
        Engine::Transform* last = board ? board->LastCellView() : nullptr;
        return last ? last->position() : Engine::Vector3{};
    }
    return FieldClearScorePos;
}

} // namespace Corvane::Tallyrun::GameUi
