#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "tournaments/event/LeaderboardUserData.h"
#include "tournaments/ui/leaderboard/LeaderboardListGeometry.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
class ScrollRect;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Tournaments::UI {
class LeaderboardPlayerEntryView;
struct PlayerEntryConfig;
} // namespace Corvane::Tallyrun::Tournaments::UI

namespace Corvane::Tallyrun::Tournaments::Scroll {

// Inactive rows kept for reuse; it grows to the most rows shown at once and
// never destroys one. `build` makes a new row under a parent.
class TournamentUsersInfoDataListPool {
public:
    using Builder = std::function<UI::LeaderboardPlayerEntryView*(Engine::Transform* parent)>;

    explicit TournamentUsersInfoDataListPool(Builder build) : _build(std::move(build)) {}
    UI::LeaderboardPlayerEntryView* SpawnItem(Engine::Transform* parent, float posY);
    void DespawnItem(UI::LeaderboardPlayerEntryView* item);
    int Instantiated() const { return _instantiated; }
    // A row outside the pool (not counted).
    UI::LeaderboardPlayerEntryView* Build(Engine::Transform* parent) const {
        return _build ? _build(parent) : nullptr;
    }

private:
    Builder _build;
    std::vector<Engine::Handle<UI::LeaderboardPlayerEntryView>> _pooledViews;
    int _instantiated = 0;
};

// A board's rows: only those inside the viewport (and 5 units around it)
// exist, recycled through the pool as the board scrolls. The configuration
// and the data must outlive the list.
class TournamentUsersInfoDataList : public Engine::Behaviour {
public:
    struct Parts {
        Engine::RectTransform* Viewport = nullptr;
        Engine::RectTransform* Content = nullptr;
        Engine::ScrollRect* Scroll = nullptr;
        float ItemHeight = 0;
        TournamentUsersInfoDataListPool::Builder BuildRow;
    };

    static void DescribeCopy(Engine::CopyDescription<TournamentUsersInfoDataList>& d);

    void Initialize(Parts parts, const UI::PlayerEntryConfig* config);
    void SetData(const std::vector<Events::LeaderboardUserData>* content, bool resetScroll);
    void OnDataUpdated();
    void TryUpdateView() { UpdateItemsInTheList(false); }
    void OnOrientationChanged();
    void StopScroll();
    // Closes every row's gift popover.
    void HidePopovers();

    void ForceScrollToIndex(int index);
    void ForceScrollToIndexCentered(int index);
    Engine::Tween AnimateScrollToIndex(int index, float time);
    Engine::Tween AnimateScrollToIndexCentered(int index, float time);
    // Brings `index` to the bottom of the viewport.
    Engine::Tween AnimateScrollToIndexBottomed(int index, float time);
    bool CanAnimateScrollToIndexCentered(int index) const;
    // None when an index is outside the data.
    std::optional<Engine::Tween> AnimateEntryReplacement(int indexFrom, int indexTo, float time);
    void SetAnimating(bool isAnimating);
    void SetEntryEnabledAtIndex(int index, bool isEnabled);
    // A stand-in for the shown row `index`, made by the row builder under the
    // viewport (outside the scrolling content; with `isWidget` under the
    // viewport's parent, outside its mask too) where the row is now and
    // configured as it; null when no row shows that index. The caller
    // destroys it.
    UI::LeaderboardPlayerEntryView* CreateEntryCopy(int index, bool isWidget = false);
    // The result card's board: the viewport's top 8 units down (the first
    // place's row shows whole), and the mask shrunk by a row at the top
    // (`isUp`) or the bottom while the player's row stands over it.
    void AddOffsetViewPort();
    void AddOffsetToMask(bool isUp);

    // The rows that carry a prize to receive, by place.
    std::vector<UI::LeaderboardPlayerEntryView*> GetPrizesElements() const;
    const std::map<int, UI::LeaderboardPlayerEntryView*>& ItemViews() const { return _itemViews; }
    std::optional<RowWindow> Window() const { return _window; }
    const TournamentUsersInfoDataListPool* Pool() const { return _pool ? &*_pool : nullptr; }
    LeaderboardListGeometry Geometry() const;
    bool Animating() const { return _animating; }
    int PlayerPosFinal = -1;
    Base::Event<>& OnVerticalMove() { return _onVerticalMove; }

    void UpdateItemsInTheList(bool updateAllVisibleItems);

private:
    float ContentPosition() const;
    void SetContent(int from, int to);
    void SetContent(int index);
    std::optional<RowReplacement> Replacement() const;

    Engine::Handle<Engine::RectTransform> _viewportTransform;
    Engine::Handle<Engine::RectTransform> _contentTransform;
    Engine::Handle<Engine::ScrollRect> _scrollRect;
    std::optional<TournamentUsersInfoDataListPool> _pool;
    const UI::PlayerEntryConfig* _config = nullptr;
    const std::vector<Events::LeaderboardUserData>* _data = nullptr;
    std::map<int, UI::LeaderboardPlayerEntryView*> _itemViews;
    std::optional<RowWindow> _window;
    float _itemHeight = 1;
    float _viewportHeight = 0;
    int _fromIndex = -1;
    int _toIndex = -1;
    float _animatedHeight = 0;
    bool _animatingEntryReplacement = false;
    bool _animating = false;
    Base::Event<> _onVerticalMove;
    Base::Subscription _scrolled;
};

} // namespace Corvane::Tallyrun::Tournaments::Scroll
