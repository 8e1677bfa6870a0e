/*
 * Lays out and drives the empty and retry rows, which share LayOutMessageBlock for measuring the
 * texts, placing the block and setting the row's height. The retry row adds a RetryRowLogic that
 * decides which texts and which of its two contents show. Its SetupView creates that logic once,
 * updates it on each call, and a finished catalog request refreshes the state again.
 */
#include "awards/ui/rows/MessageRowViews.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace Corvane::Awards::UI {

namespace {

// A rect hung from its parent's top edge across its width.
void HangFromTop(Engine::RectTransform* rect, float top, float height) {
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    // Positions grow upwards, so a distance below the top edge becomes negative: 109 down is y
    // -109.
    rect->SetAnchoredPosition({0, -top});
}

// A missing text measures 0, but the spaces around it still count in the block's height.
float TextHeight(const Engine::TextComponent* text, float width) {
    return text ? text->GetPreferredValues(text->text(), width, 100000).y : 0;
}

} // namespace

MessageBlockPlace LayOutMessageBlock(AScrollerRowItem& row, const MessageBlockParts& parts,
                                     const MessageBlockSettings& settings, std::optional<float> height) {
    // The parent's width is taken when it has a rect, otherwise the row's own.
    const auto* parent = dynamic_cast<const Engine::RectTransform*>(row.transform()->parent());
    const float rowWidth = parent ? parent->rect().width : row.rectTransform()->rect().width;
    // The width first: the texts' heights follow from it.
    MessageBlockPlace place = PlaceMessageBlock(settings, rowWidth, height, 0, 0);
    const float title = TextHeight(parts.Title, place.Width);
    const float description = TextHeight(parts.Description, place.Width);
    const float button = parts.Button ? parts.Button->sizeDelta().y : 0;
    place = PlaceMessageBlock(settings, rowWidth, height, title, description, button);
    if (Engine::RectTransform* block = parts.CentralBlock) {
        block->SetAnchorMin({0.5f, 1});
        block->SetAnchorMax({0.5f, 1});
        block->SetPivot({0.5f, 1});
        block->SetSizeDelta({place.Width, place.Height});
        block->SetAnchoredPosition({0, -place.Top});
    }
    // Walks down the block with the same spaces PlaceMessageBlock added up. In a retry row with a
    // title of 30, a description of 40 and a button of 48, they start at 83, 121 and 185, and the
    // button ends at 233, the block's height.
    float y = settings.SpaceBeforeText;
    if (parts.Title) {
        HangFromTop(parts.Title->rectTransform(), y, title);
    }
    y += title + settings.SpaceBetweenTexts;
    if (parts.Description) {
        HangFromTop(parts.Description->rectTransform(), y, description);
    }
    y += description;
    // Only the button's place changes; it keeps its own size, whose height was measured above.
    if (parts.Button && settings.SpaceBeforeButton) {
        Engine::RectTransform* rect = parts.Button;
        rect->SetAnchorMin({0.5f, 1});
        rect->SetAnchorMax({0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({0, -(y + *settings.SpaceBeforeButton)});
    }
    row.SetRt(nullptr);
    row.SetHeight(place.RowHeight);
    return place;
}

void EmptyRowView::DescribeCopy(Engine::CopyDescription<EmptyRowView>& d) {
    d.Base<AScrollerRowItem>()
        .Reference(&EmptyRowView::_centralBlock)
        .Reference(&EmptyRowView::_title)
        .Reference(&EmptyRowView::_description);
}

// `parts.Button` is ignored, as this row has none.
void EmptyRowView::Setup(MessageBlockParts parts) {
    _centralBlock = parts.CentralBlock;
    _title = parts.Title;
    _description = parts.Description;
}

// Call again after the texts or the available width change: the heights are measured only here.
// The block's place is kept from the last call.
void EmptyRowView::SetupView(std::optional<float> height) {
    _place = LayOutMessageBlock(*this, {_centralBlock.Get(), _title.Get(), _description.Get(), nullptr},
                                EmptyRowBlock, height);
}

// The logic and the two subscriptions are left out, since they belong to one row; each copy makes
// its own in its first SetupView.
void RetryRowView::DescribeCopy(Engine::CopyDescription<RetryRowView>& d) {
    d.Base<AScrollerRowItem>()
        .Field(&RetryRowView::_services)
        .Reference(&RetryRowView::_centralBlock)
        .Reference(&RetryRowView::_title)
        .Reference(&RetryRowView::_description)
        .Reference(&RetryRowView::_buttonRect)
        .Reference(&RetryRowView::_retryContent)
        .Reference(&RetryRowView::_loaderContent)
        .Reference(&RetryRowView::_retryButton);
}

// Only stores the parts. Nothing is subscribed until SetupView, so a template that is merely
// copied from does not react to catalog updates.
void RetryRowView::Setup(IAwardsListServices& services, MessageBlockParts parts,
                         Engine::GameObject* retryContent, Engine::GameObject* loaderContent,
                         Engine::Button* retryButton) {
    _services = &services;
    _centralBlock = parts.CentralBlock;
    _title = parts.Title;
    _description = parts.Description;
    _buttonRect = parts.Button;
    _retryContent = retryContent;
    _loaderContent = loaderContent;
    _retryButton = retryButton;
}

void RetryRowView::SetupView(std::function<void()> rebuild, std::optional<float> height) {
    if (!_services) {
        return;
    }
    // Bound on first use rather than at creation: a pooled copy gets its
    // references only once it is made.
    if (!_logic) {
        // Made before the subscriptions, whose callbacks use it. Later calls skip this block, so a
        // reused row still handles one tap and one catalog update once.
        _logic = std::make_unique<RetryRowLogic>(*_services);
        if (Engine::Button* button = _retryButton.Get()) {
            _click = button->onClick().Subscribe([this] { OnRetryButtonClick(); });
        }
        _catalogUpdated = _services->CatalogUpdated().Subscribe([this](bool success) {
            _logic->OnCatalogUpdated(success);
            ApplyState();
        });
    }
    // Runs on every call, so the logic holds the latest `rebuild`, and before the texts are
    // chosen, because ShowsOfflineTexts is asked of the logic just set up.
    _logic->SetupView(std::move(rebuild));
    const bool offline = _logic->ShowsOfflineTexts();
    if (Engine::TextComponent* title = _title.Get()) {
        title->SetText(_services->RetryTitle(offline));
    }
    if (Engine::TextComponent* description = _description.Get()) {
        description->SetText(_services->RetryDescription(offline));
    }
    // Without a server there is nothing to try again.
    const bool retries = _services->HasServer();
    if (Engine::RectTransform* button = _buttonRect.Get()) {
        button->gameObject()->SetActive(retries);
    }
    // Comes after the texts are set, since their heights are measured from what they hold now. A
    // hidden button is passed as null, so its height counts as 0 and it is not placed.
    _place = LayOutMessageBlock(
        *this, {_centralBlock.Get(), _title.Get(), _description.Get(), retries ? _buttonRect.Get() : nullptr},
        RetryRowBlock, height);
    ApplyState();
}

// Needs `_logic`, so it is called only from SetupView and from the catalog callback, both after
// the logic exists.
void RetryRowView::ApplyState() {
    if (Engine::GameObject* content = _retryContent.Get()) {
        content->SetActive(_logic->ContentVisible());
    }
    if (Engine::GameObject* loader = _loaderContent.Get()) {
        loader->SetActive(_logic->LoaderVisible());
    }
}

// Before the first SetupView there is no logic and the call does nothing.
void RetryRowView::OnRetryButtonClick() {
    if (_logic) {
        _logic->OnRetryButtonClick();
    }
}

// Both callbacks hold a bare `this`, so they must end with the row; the catalog event belongs to
// the services, which can outlive it.
void RetryRowView::OnDestroy() {
    _click = {};
    _catalogUpdated = {};
}

} // namespace Corvane::Awards::UI
