#pragma once

#include "awards/ui/scroller/AwardsRowsPoolFactory.h"
#include "awards/ui/tabs/AwardsTabItems.h"
#include "awards/ui/tabs/AwardsTabList.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Awards::UI {

class IAwardsListServices;
class VaneScrollV2;

// How a tab's list is laid out for the current device.
struct TabListLayout {
    bool InnerMode = false;
    bool IsTablet = false;
    bool IsLandscape = false;
    // The bottom safe-area inset added as a last space, when given.
    std::optional<float> BottomSafeArea;
    // The height of a message row outside inner mode: the list's own.
    float ListHeight = 0;
};

// The rows of a tab: its awards by year with the tab's spaces, else the
// empty row (Events, with the catalog) or the retry row, and whether the
// list then scrolls.
struct TabBuild {
    std::vector<TabItem> Items;
    bool ScrollingEnabled = false;
    int CountInRow = 3;
};
// The year headers' side margin: 16 on a phone and on a tablet in inner
// mode, 20 on a tablet's screen.
float HeaderMargin(const TabListLayout& layout);
TabBuild BuildTabItems(AwardsTab tab, const IAwardsListServices& services, const TabListLayout& layout);

// A tab's list: its rows built from the awards and fed to the pooled list,
// rebuilt when the retry row asks.
class AwardsTabView final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardsTabView>& d) { d.Base<Engine::Behaviour>(); }

    // `services` must outlive the view.
    void Setup(AwardsTab tab, IAwardsListServices& services, VaneScrollV2* scroller,
               const TabRowTemplates& templates);
    void SetLayout(const TabListLayout& layout) { _layout = layout; }

    // Builds the rows the first time after a hide; whether it did.
    bool OnShow();
    void OnHide();
    // Builds the rows again from the awards.
    void SetupScroller();
    bool IsShowed() const { return _isShowed; }
    AwardsTab Tab() const { return _tab; }
    const std::vector<TabItem>& Items() const { return _list->Items; }
    VaneScrollV2* Scroller() const { return _scroller.Get(); }
    const TabListLayout& Layout() const { return _layout; }

private:
    AwardsTab _tab = AwardsTab::Events;
    IAwardsListServices* _services = nullptr;
    Engine::Handle<VaneScrollV2> _scroller;
    std::unique_ptr<AwardsTabList> _list;
    std::unique_ptr<AwardsRowsPoolFactory> _factory;
    TabListLayout _layout;
    bool _isShowed = false;
    bool _filled = false;
};

} // namespace Corvane::Awards::UI
