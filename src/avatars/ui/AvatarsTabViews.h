#pragma once

#include "avatars/core/AvatarsLocalizationController.h"
#include "avatars/ui/AvatarsTabRows.h"
#include "awards/ui/scroller/AScrollerRowItem.h"
#include "awards/ui/scroller/AwardsRowsPoolFactory.h"
#include "awards/ui/scroller/IScrollerDataProvider.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextTextField.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Avatars {

class AvatarsController;
class AvatarsCatalogControllerBase;
class AvatarsProgressBar;
class AvatarsSpriteContainer;

// The pooled list's pieces come from the awards module, which owns them.
using Awards::UI::AScrollerRowItem;
using Awards::UI::VaneScrollV2;

// One avatar of a row: the picture, its state's texts, the selector ring.
// Init before use; the root must outlive the cell.
class AvatarsCellView final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsCellView>& d);

    void Init(AvatarsController& root, std::shared_ptr<Engine::Sprite> defaultAvatar);
    // `onClick` runs first on every tap (the tab's tooltip).
    void SetData(const AvatarsCellData& data, std::function<void(AvatarsCellView&)> onClick);
    void Deactivate();
    void OnAvatarClick();
    void UpdateSelector();
    const AvatarsCellData& Data() const { return _data; }
    bool IsSelected() const;
    AvatarsCellState State() const;

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<AvatarsSpriteContainer> _spriteContainer;
    Engine::Handle<Engine::RectTransform> _avatarContentRectTransform;
    Engine::Handle<Engine::CanvasGroup> _selector;
    Engine::Handle<Engine::GameObject> _description;
    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _text;
    Engine::Handle<AvatarsProgressBar> _progressBar;
    Engine::Handle<Engine::GameObject> _lock;
    // A locked cell is the picture alone; the others add the description.
    float _avatarHeight = 72;
    float _descriptionHeight = 40;

protected:
    void OnDestroy() override;

private:
    void RunClickAnimation(std::function<void()> onPress);
    void Shake();
    void UpdateSelectorWithAnimation();
    const AvatarModel* Model() const;

    AvatarsController* _root = nullptr;
    AvatarsCellData _data;
    bool _hasData = false;
    std::function<void(AvatarsCellView&)> _onClick;
    Engine::Sequence _clickTween;
    Engine::Sequence _selectorTween;
    Base::Subscription _click;
    Base::Subscription _userAvatarChanged;
};

// A row of cells side by side, made from the cell template on demand.
class AvatarsRowView final : public AScrollerRowItem {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsRowView>& d);
    static constexpr float Padding = 16;
    static constexpr float Space = 12;

    void SetData(const AvatarsRowData& data, float maxWidth, AvatarsController& root,
                 const std::shared_ptr<Engine::Sprite>& defaultAvatar,
                 std::function<void(AvatarsCellView&)> onClick);
    void OnRelease() override;
    std::vector<AvatarsCellView*> Cells() const;

    Engine::Handle<AvatarsCellView> _cellTemplate;
    Engine::Handle<AvatarsCellView> _cellTemplateSmall;

private:
    std::vector<Engine::Handle<AvatarsCellView>> _cells;
};

// The row of a kind whose catalog is missing: offline with a retry button,
// or a loader while a request is in flight. Showing it asks at once.
class AvatarsRetryRowView final : public AScrollerRowItem {
public:
    enum class State : std::int32_t { None = -1, Loading = 0, Offline = 1 };
    static void DescribeCopy(Engine::CopyDescription<AvatarsRetryRowView>& d);

    // `rebuild` runs when the catalog arrives; `catalog` must outlive the row.
    void SetupView(AvatarsCatalogControllerBase& catalog, AvatarType type, std::function<void()> rebuild,
                   AvatarsController* root);
    void OnRetryButtonClick();
    State CurrentState() const { return _state; }

    Engine::Handle<Engine::GameObject> _retryContent;
    Engine::Handle<Engine::GameObject> _loaderContent;
    Engine::Handle<Engine::Button> _retryButton;
    Engine::Handle<Localization::LocalizedTextTextField> _offlineText;

protected:
    void OnDestroy() override;

private:
    void UpdateCatalog();
    void UpdateViewState();

    AvatarsCatalogControllerBase* _catalog = nullptr;
    AvatarsController* _root = nullptr;
    AvatarType _type = AvatarType::Basic;
    std::function<void()> _rebuild;
    State _state = State::None;
    Base::Subscription _updated;
    Base::Subscription _click;
};

// The basic tab's hint over a locked cell: in, a while, out.
class AvatarsTooltip final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsTooltip>& d);
    static constexpr float MaxWidth = 240;
    static constexpr float OffsetFromParentSide = 8;
    static constexpr float Rise = 8;

    // `position` is the world position of the cell's picture. A shaped
    // Arabic text of one paragraph gets its wrapped lines put back in
    // reading order.
    void ShowTooltip(const std::string& text, bool isArabic, Engine::Vector3 position);
    void HideTooltip();
    bool IsShown() const { return _isShown; }
    std::string Text() const;

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<Engine::RectTransform> _content;
    Engine::Handle<Engine::TextComponent> _text;
    Engine::Vector2 _positionOffset{0, 60};

protected:
    void OnDestroy() override;

private:
    bool _isShown = false;
    Engine::Sequence _sequence;
};

// The templates a tab's rows are made of.
struct AvatarsTabTemplates {
    AScrollerRowItem* Space = nullptr;
    AvatarsRowView* Row = nullptr;
    AScrollerRowItem* Empty = nullptr;
    AvatarsRetryRowView* Retry = nullptr;
};

// One kind's list: its rows from the kind's models, else the empty row (a
// catalog with nothing to show) or the retry row (no catalog).
class AvatarsTab final : public Engine::Behaviour, public Awards::UI::IScrollerDataProvider {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsTab>& d) { d.Base<Engine::Behaviour>(); }

    // Without the kind's controller the tab stays empty. Everything given
    // must outlive the tab.
    void Init(AvatarsTabType type, AvatarsController& root, std::shared_ptr<Engine::Sprite> defaultAvatar,
              VaneScrollV2* scroller, AvatarsTabTemplates templates, AvatarsTooltip* tooltip);
    void OnShow(float topOffset, float bottomOffset);
    void OnHide();
    void SetupScroller();
    void ResetScroller();
    bool IsInitialized() const { return _initialized; }
    bool IsShown() const { return _shown; }
    AvatarsTabType Type() const { return _type; }
    VaneScrollV2* Scroller() const { return _scroller.Get(); }
    const std::vector<AvatarsRowData>& RowsData() const { return _rows; }
    const Awards::UI::AwardsRowsPoolFactory& Factory() const { return _factory; }

    int GetCount() override;
    AScrollerRowItem* GetItemReference(int index) override;
    void FillItem(AScrollerRowItem& item, int index) override;

    // The basic tab's tooltip rule for a tapped cell.
    void OnCellClick(AvatarsCellView& cell);

private:
    bool HasAvatars() const;
    float Width() const;

    AvatarsTabType _type = AvatarsTabType::None;
    AvatarsController* _root = nullptr;
    std::shared_ptr<Engine::Sprite> _defaultAvatar;
    Engine::Handle<VaneScrollV2> _scroller;
    Engine::Handle<AvatarsTooltip> _tooltip;
    Engine::Handle<AvatarsCellView> _lastCell;
    AvatarsTabTemplates _templates;
    Awards::UI::AwardsRowsPoolFactory _factory;
    std::vector<AvatarsRowData> _rows;
    float _topOffset = 0;
    float _bottomOffset = 0;
    bool _initialized = false;
    bool _shown = false;
    Base::Subscription _beginDrag;
};

} // namespace Corvane::Avatars
