#pragma once

#include "economy/ui/BoosterViewController.h"

namespace Corvane::Tallyrun::Boosters::Views {

// The add button the game window places on the board right after the last
// cell. Its count badge keeps clear of the board's edges: it moves in from
// the rightmost column and down in the first row, mirrored in Arabic.
class AddOnBoardBoosterViewController final : public BoosterViewController {
public:
    static void DescribeCopy(Engine::CopyDescription<AddOnBoardBoosterViewController>& d);

    static constexpr float AnimationTime = 0.3f;
    static constexpr float posX = 0;
    static constexpr float posY = 0;
    static constexpr float offsetY = 4;
    static constexpr float offsetXPhone = 4;
    static constexpr float offsetXTablet = 2;

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<Engine::RectTransform> _statusRect;

    void SetStatusCountPos(bool isFirstRow, bool isRightRow, bool isTablet);
    void Show(bool isImmediately);
    void Hide(bool isImmediately);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyStatusCountPos();
    void StopTweens();

    bool _isRightRow = false;
    bool _isTablet = false;
    bool _isFirstRow = false;
    Engine::Tween _fade;
    Engine::Tween _scale;
    Base::Subscription _languageChanged;
};

} // namespace Corvane::Tallyrun::Boosters::Views
