#pragma once

#include "awards/ui/rows/IAwardsListServices.h"
#include "awards/ui/rows/MessageBlockLayout.h"
#include "awards/ui/rows/RetryRowLogic.h"
#include "awards/ui/scroller/AScrollerRowItem.h"
#include "base/Subscription.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Awards::UI {

// The texts, picture area and (retry) button of a message row, placed by
// its MessageBlockSettings.
struct MessageBlockParts {
    Engine::RectTransform* CentralBlock = nullptr;
    Engine::TextComponent* Title = nullptr;
    Engine::TextComponent* Description = nullptr;
    Engine::RectTransform* Button = nullptr;
};

// Sizes the block and the row to the texts (no `height`) or to `height`,
// and returns where it went.
MessageBlockPlace LayOutMessageBlock(AScrollerRowItem& row, const MessageBlockParts& parts,
                                     const MessageBlockSettings& settings, std::optional<float> height);

// The Events tab's row when nothing was won yet; its texts come from the
// template.
class EmptyRowView final : public AScrollerRowItem {
public:
    static void DescribeCopy(Engine::CopyDescription<EmptyRowView>& d);

    void Setup(MessageBlockParts parts);
    // Sized to the texts without `height`.
    void SetupView(std::optional<float> height);
    const MessageBlockPlace& Place() const { return _place; }

private:
    Engine::Handle<Engine::RectTransform> _centralBlock;
    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _description;
    MessageBlockPlace _place;
};

// The row shown while the awards catalog is missing: the network texts
// with a retry button, or a loader while a request runs. It asks for the
// catalog itself when set up online and rebuilds its tab when it arrives.
class RetryRowView final : public AScrollerRowItem {
public:
    static void DescribeCopy(Engine::CopyDescription<RetryRowView>& d);

    // `services` must outlive the row and its copies.
    void Setup(IAwardsListServices& services, MessageBlockParts parts, Engine::GameObject* retryContent,
               Engine::GameObject* loaderContent, Engine::Button* retryButton);
    // `rebuild` rebuilds the row's tab; sized to the texts without `height`.
    void SetupView(std::function<void()> rebuild, std::optional<float> height);
    void OnRetryButtonClick();
    RetryRowState State() const { return _logic ? _logic->State() : RetryRowState::None; }
    const MessageBlockPlace& Place() const { return _place; }

protected:
    void OnDestroy() override;

private:
    void ApplyState();

    IAwardsListServices* _services = nullptr;
    Engine::Handle<Engine::RectTransform> _centralBlock;
    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _description;
    Engine::Handle<Engine::RectTransform> _buttonRect;
    Engine::Handle<Engine::GameObject> _retryContent;
    Engine::Handle<Engine::GameObject> _loaderContent;
    Engine::Handle<Engine::Button> _retryButton;
    std::unique_ptr<RetryRowLogic> _logic;
    Base::Subscription _click;
    Base::Subscription _catalogUpdated;
    MessageBlockPlace _place;
};

} // namespace Corvane::Awards::UI
