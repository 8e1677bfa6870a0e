/*
 * Feeds a tab's items to the pooled scroller, one row per item. GetItemReference picks the
 * template for an index by the type the item's variant holds, and FillItem writes that item's data
 * into a row made from it. Both read Items by the same index, so the list must not change between
 * the two calls.
 */
#include "awards/ui/tabs/AwardsTabList.h"

#include "awards/ui/rows/AwardsRowAbstract.h"
#include "awards/ui/rows/MessageRowViews.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"

namespace Corvane::Awards::UI {

AScrollerRowItem* AwardsTabList::GetItemReference(int index) {
    const TabItem& item = Items[static_cast<std::size_t>(index)];
    if (std::holds_alternative<int>(item)) {
        return _templates.Space;
    }
    if (std::holds_alternative<HeaderItem>(item)) {
        return _templates.Header;
    }
    if (const auto* message = std::get_if<MessageRowItem>(&item)) {
        // The casts give both branches one common pointer type, which the conditional operator
        // needs.
        return message->Kind == TabContent::Empty ? static_cast<AScrollerRowItem*>(_templates.Empty)
                                                  : static_cast<AScrollerRowItem*>(_templates.Retry);
    }
    return _templates.Awards;
}

void AwardsTabList::FillItem(AScrollerRowItem& item, int index) {
    const TabItem& entry = Items[static_cast<std::size_t>(index)];
    if (const int* space = std::get_if<int>(&entry)) {
        item.SetHeight(static_cast<float>(*space));
    } else if (const HeaderItem* header = std::get_if<HeaderItem>(&entry)) {
        if (item.transform()->childCount() > 0) {
            Engine::Transform* child = item.transform()->GetChild(0);
            if (auto* text = child->GetComponent<Engine::TextComponent>()) {
                text->SetText(header->Text);
            }
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(child)) {
                // With an anchor stretched across the row, a negative width delta insets the text
                // on both sides: a margin of 16 gives -32. The height is left as it was.
                rect->SetSizeDelta({-2 * HeaderMargin, rect->sizeDelta().y});
            }
        }
        item.SetHeight(_templates.HeaderHeight);
    } else if (const auto* message = std::get_if<MessageRowItem>(&entry)) {
        // The row's own class picks the setup here, and only the retry row is handed the Rebuild
        // action.
        if (auto* empty = dynamic_cast<EmptyRowView*>(&item)) {
            empty->SetupView(message->Height);
        } else if (auto* retry = dynamic_cast<RetryRowView*>(&item)) {
            retry->SetupView(Rebuild, message->Height);
        }
    } else if (auto* row = dynamic_cast<AwardsRowAbstract*>(&item)) {
        // The other three item types were handled above, so std::get cannot throw here.
        row->SetData(std::get<AwardsRowData>(entry), Width, Margin, Margin, CellSpace);
    }
}

} // namespace Corvane::Awards::UI
