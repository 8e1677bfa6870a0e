#pragma once

#include "board/model/BoardCellData.h"
#include "board/model/CellPos.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game_ui/board/cells/CellViewState.h"
#include "game_ui/board/style/BoardStyleColorKey.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::UI {
template <typename T> class IViewPool;
}

namespace Corvane::Tallyrun::GameUi {

class CellView;
class CellViewHintWaveAnimationOverlay;
class CellViewMatchAnimationOverlay;
class CellViewSelectAnimationOverlay;
class IBoardStyle;

// Places a cell view and shows its digit; shared by the board's cells and
// the preview's.
class CellControllerBase {
public:
    // `view` must not be null and must outlive the controller's use.
    CellControllerBase(CellView* view, float marginBetweenCells);
    virtual ~CellControllerBase() = default;

    // Keeps the style (not null) and size, sizes the view and puts it in
    // the slot of `pos`.
    virtual void Initialize(Gameplay::CellPos pos, float size, std::shared_ptr<IBoardStyle> style);

    // A slot is (column, row); the first cell's edge lies 2 units inside the
    // top-left corner of the cells rectangle.
    Engine::Vector2 GetPosition(Engine::Vector2 slot) const;
    void SetPosition(Engine::Vector2 slot);
    // 0 hides the digit; a digit beyond the style's sprites shows the last
    // one; a style without sprites shows none and logs one error.
    void UpdateNumber(int number);

    CellView* View() const { return _view; }
    const std::shared_ptr<IBoardStyle>& Style() const { return _style; }
    float Size() const { return _size; }

protected:
    CellView* _view;
    std::shared_ptr<IBoardStyle> _style;
    float _size = 0;
    float _marginBetweenCells;
};

// The visual state machine of one board cell. It keeps the two states
// before the current one so that transient states can return; it reads
// only the cell's data and its style. Main thread only.
class CellController final : public CellControllerBase {
public:
    struct Data {
        // May be null: the cell then rests in Default with no digit.
        Gameplay::BoardCellPtr CellData = {};
        // A spare view and its way back; carried, not called.
        std::function<CellView*()> GetCellView = {};
        std::function<void(CellView*)> ReleaseCellView = {};
        // Null when the board plays the coloured match burst instead: the
        // matched cell then plays none of its own.
        std::shared_ptr<UI::IViewPool<CellViewMatchAnimationOverlay>> MatchAnimationOverlayPool = {};
        std::shared_ptr<UI::IViewPool<CellViewSelectAnimationOverlay>> SelectAnimationOverlayPool = {};
        std::shared_ptr<UI::IViewPool<CellViewHintWaveAnimationOverlay>> HintWaveAnimationOverlayPool = {};
    };

    static constexpr float IdleHintAppear = 0.3f;
    static constexpr int IdleHintYoyo = 6;
    static constexpr float IdleHintDuration = IdleHintAppear * IdleHintYoyo;
    static constexpr float ScanOldInDuration = 0.2f;
    static constexpr float ScanOldOutDuration = 0.15f;
    static constexpr float AppearingOldInDuration = 0.2f;
    static constexpr float AppearingOldOutDuration = 0.15f;
    static constexpr float NewAppearAnimationScanTime = 0.3f;
    static constexpr float NewAppearAnimationFlyTime = 0.3f;
    static constexpr float DelayBeforeAppear = 0.3f;
    static constexpr float HammerBackgroundScale = 1.4f;
    static constexpr float HammerBackgroundScaleTime = 0.33f;
    static constexpr float HammerBackgroundFadeTime = 0.33f;
    static constexpr float HammerBackgroundFade = 0.5f;
    static constexpr float HighlightedDirectionTime = 0.04f;
    static constexpr float UnselectTimeForced = 0.15f;

    CellController(CellView* view, float marginBetweenCells);
    ~CellController() override;
    CellController(const CellController&) = delete;
    CellController& operator=(const CellController&) = delete;

    using CellControllerBase::Initialize;
    void Initialize(Data data, Gameplay::CellPos pos, float size, std::shared_ptr<IBoardStyle> style);

    CellViewState CurrentState() const { return _currentState; }
    bool IsPattern() const { return _data.CellData && _data.CellData->IsPattern(); }
    void UpdateNumber();
    // The visible length of the plain or coloured match burst.
    static float CloseNewAnimationDuration(bool colored) { return colored ? 0.8f : 0.66f; }

    void ResetState(bool skip, float delay);
    void Select(bool skip, float delay);
    void DragStart();
    void Drag(bool isNeighbours, bool skip, float delay);
    void Undrag();
    void UnselectAndUndrag(bool forcedTime, bool skip, float delay);
    void HighlightDirection(bool skip, float delay);
    void DeHighlightDirection(bool skip, float delay);
    void HighlightViaHint(bool value, bool skip, float delay);
    bool CanBeHighlighted() const;
    void IdleHint();
    void CancelIdleHint();
    void Close(bool skip, float delay, bool withHammer);
    void CloseNew(bool skip, float delay);
    void CloseWithRemoveNumberBonus(bool skip, float delay, std::function<void()> onComplete);
    void Scanning(bool skip, float delay);
    void ScanningNew();
    void Appearing(bool skip, float delay);
    // The digit flies in from `from`'s digit after `delay`; `from` may be
    // null (the cell then stays in AppearingNew) and must outlive the flight.
    void AppearingNewAnimation(CellController* from, float delay);
    void AppearFast();
    void UnselectAnimated();
    void AnimateReturnFromScanAnimationForPreview(float delay);
    void Destroying(bool skip, float delay);
    // Repaints the current state (its entry action again) with a new look.
    void ResetStateStyle(bool skip);
    void ChangeSelectColor(bool matchable);
    // The digit flies to `slot`; then the view shows the cell's content in
    // its own slot again.
    void AnimatePositionForCollapse(Engine::Vector2 slot, float time, Engine::Ease ease);
    void AnimatePositionForShuffle(Engine::Vector2 slot, float time, Engine::Ease ease,
                                   bool disableBackground);
    // The digit shakes along the style's shake curve.
    void AnimateShake(float duration);
    void ReleaseSelectOverlay(bool resetParent, bool complete);
    void ReleaseMatchOverlay(bool resetParent);
    void ReleaseHintWaveOverlay(bool resetParent, bool complete);
    const Data& CellData() const { return _data; }
    // Enters `state` without releasing overlays, restoring from an idle hint
    // or clearing the parameters. Throws ArgumentOutOfRangeException
    // ("state") for HighlightedViaHintWave and values outside the enumeration.
    void SetStateTransition(CellViewState state, std::function<void()> onComplete = {});

    // Keeps `style` when given (else the current one) and paints the view
    // for `state` at once.
    void ResetStyle(std::shared_ptr<IBoardStyle> style, CellViewState state);
    // Paints `view` for `state` at once.
    static void ResetStyle(CellView& view, const IBoardStyle& style, CellViewState state);
    static BoardStyleColorKey GetTextColorKey(CellViewState state);
    static BoardStyleColorKey GetBackgroundColorKey(CellViewState state);
    // The first decimal digit in the name of the view's digit sprite; 1
    // without one.
    static int GetSpriteNumber(const CellView& view);

private:
    CellViewState RestingState() const;
    void SetState(CellViewState state, std::function<void()> onComplete = {});
    // Throws ArgumentOutOfRangeException("state") for a state without an
    // entry action.
    void DoTransition(CellViewState state, std::function<void()> onComplete);
    void PlayRemoveNumberBonus(std::function<void()> onComplete);
    void PlayClosedByHammer(std::function<void()> onComplete);
    void PlayAppearingNew(std::function<void()> onComplete);
    void PlayAppearFast(std::function<void()> onComplete);
    // The end of a state animation: back to rest, then `onComplete`;
    // nothing when this controller is gone by then.
    std::function<void()> RestThen(std::function<void()> onComplete);
    void PlayUnselectAnimated(std::function<void()> onComplete);
    void PlayMatchOverlay();
    void AnimatePosition(Engine::Vector2 slot, float time, Engine::Ease ease, bool disableBackground,
                         bool reset);
    void StoreParameters(bool skip, float delay);
    void ClearParameters();
    Engine::Color Color(BoardStyleColorKey key) const;
    // The standard timing: 0.1 s after the extra delay, at once with skip.
    void StandardColors(BoardStyleColorKey background, BoardStyleColorKey text,
                        std::function<void()> onComplete);
    // The controller's own tweens, which follow a forced exit time.
    std::optional<Engine::Tween> AnimateBackgroundColor(Engine::Color color, float duration, float delay,
                                                        std::function<void()> onComplete = {});
    std::optional<Engine::Tween> AnimateTextColor(Engine::Color color, float duration, float delay,
                                                  std::function<void()> onComplete = {});

    CellViewState _currentState = CellViewState::Default;
    CellViewState _previousState = CellViewState::Default;
    CellViewState _beforePreviousState = CellViewState::Default;
    Data _data;
    float _stateTransitionAdditionalDelay = 0;
    float _forcedExitStateAnimationTime = -1;
    bool _skipStateTransitionAnimation = false;
    CellController* _appearFrom = nullptr;
    CellViewMatchAnimationOverlay* _matchOverlay = nullptr;
    CellViewSelectAnimationOverlay* _selectOverlay = nullptr;
    CellViewHintWaveAnimationOverlay* _hintWaveOverlay = nullptr;
    Engine::Vector2 _cachedAnchorMin;
    Engine::Vector2 _cachedAnchorMax;
    Engine::Vector2 _cachedSize;
    Engine::Vector2 _cachedSizeDelta;
    bool _draggingWithNeighbours = false;
    // The running state animation's sequence (hammer, flight, fast appear)
    // and the running move; callbacks that reach this controller hold
    // `_lifetime` weakly.
    Engine::Sequence _stateSequence;
    Engine::Tween _moveTween;
    Engine::Handle<CellView> _viewHandle;
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::GameUi
