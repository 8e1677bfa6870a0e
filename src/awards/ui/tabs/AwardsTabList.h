#pragma once

#include "awards/ui/scroller/IScrollerDataProvider.h"
#include "awards/ui/tabs/AwardsTabItems.h"

#include <functional>
#include <vector>

namespace Corvane::Engine {
class TextComponent;
}

namespace Corvane::Awards::UI {

class AScrollerRowItem;
class AwardsRowAbstract;
class EmptyRowView;
class RetryRowView;

// The row templates a tab's list is made of. A header row's first child
// holds its text.
struct TabRowTemplates {
    AScrollerRowItem* Space = nullptr;
    AScrollerRowItem* Header = nullptr;
    AwardsRowAbstract* Awards = nullptr;
    EmptyRowView* Empty = nullptr;
    RetryRowView* Retry = nullptr;
    float HeaderHeight = 34;
};

// A tab's items as the pooled list's rows: spaces, year headers and award
// rows `Width` wide between the side margins, cells `CellSpace` apart.
class AwardsTabList final : public IScrollerDataProvider {
public:
    explicit AwardsTabList(TabRowTemplates templates) : _templates(templates) {}

    std::vector<TabItem> Items;
    float Width = 0;
    float Margin = 16;
    float CellSpace = 8;
    // The year headers' side margins.
    float HeaderMargin = 16;
    // Rebuilds the tab (the retry row's action).
    std::function<void()> Rebuild;

    int GetCount() override { return static_cast<int>(Items.size()); }
    AScrollerRowItem* GetItemReference(int index) override;
    void FillItem(AScrollerRowItem& item, int index) override;

private:
    TabRowTemplates _templates;
};

} // namespace Corvane::Awards::UI
