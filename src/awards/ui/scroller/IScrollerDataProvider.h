#pragma once

namespace Corvane::Awards::UI {

class AScrollerRowItem;

// What the pooled list shows: a number of rows, the template of each and how
// to fill a live row.
class IScrollerDataProvider {
public:
    virtual ~IScrollerDataProvider() = default;
    virtual int GetCount() = 0;
    // The template row `index` is made from; its ObjectType picks the pool.
    virtual AScrollerRowItem* GetItemReference(int index) = 0;
    // Fills a live row with row `index`'s data, its height included.
    virtual void FillItem(AScrollerRowItem& item, int index) = 0;
};

} // namespace Corvane::Awards::UI
