#pragma once

#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Image;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {
class CommonEventsSpinner;
class SubControllerAwards;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersController;

// The award of an event's finishing place and the awards door that gives its
// picture, with the cell the player ended on of the board's cells; none when
// the event is gone or the module has no awards.
struct SnakesAndLaddersFinishAward {
    std::uint32_t AwardId = 0;
    std::weak_ptr<Core::SubControllerAwards> Awards;
    std::uint32_t Cell = 0, BoardSize = 0;
};
using SnakesAndLaddersFinishAwardSource =
    std::function<std::optional<SnakesAndLaddersFinishAward>(std::uint32_t)>;

// The complete popup's middle: it only reserves its height.
class SnakesAndLaddersFinishPopupContent final : public Core::CommonFinishPopupContent {
public:
    static constexpr const char* TemplateComplete = "events_snl.finish_content_complete";

    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersFinishPopupContent>& d);

    float _height = 156;

    float ShowAndGetHeight() override { return _height; }
};

// The time-up popup's middle: the cell the player's piece ended on, beside
// the board's last cell. Without its event both read empty.
class SnakesAndLaddersFinishPopupContentLose final : public Core::CommonFinishPopupContent {
public:
    static constexpr const char* TemplateLose = "events_snl.finish_content_lose";

    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersFinishPopupContentLose>& d);

    Engine::Handle<Engine::TextComponent> _cell, _finish;
    float _height = 156;
    SnakesAndLaddersFinishAwardSource _source;

    float ShowAndGetHeight() override;
};

// The win popup's middle: the finishing place's award, a spinner while its
// picture loads, the no-connection picture when it cannot be had. A picture
// or failure that arrives after the content is destroyed touches nothing;
// the picture shown is handed back to the awards when it is destroyed.
class SnakesAndLaddersFinishPopupContentWin final : public Core::CommonFinishPopupContent {
public:
    static constexpr const char* TemplateWin = "events_snl.finish_content_win";

    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersFinishPopupContentWin>& d);

    Engine::Handle<Engine::Image> _awardImage;
    Engine::Handle<Core::CommonEventsSpinner> _spinner;
    Engine::Vector2 _awardSize{120, 120}, _noWifiSize{64, 64}, _spinnerSize{48, 48};
    std::shared_ptr<Engine::Sprite> _noWifiSprite, _spinnerSprite;
    std::string _colorKeySpinner = "um_ev_core_popup_loader";
    std::string _colorKeyNoWifi = "um_ev_core_popup_no_wifi";
    float _height = 156;
    SnakesAndLaddersFinishAwardSource _awardSource;

    bool IsShowAward() const { return _isShowAward; }
    bool IsShowPlaceholder() const { return _isShowPlaceholder; }
    bool IsShowSkeleton() const { return _isShowSkeleton; }

    float ShowAndGetHeight() override;

protected:
    void OnDestroy() override;

private:
    void TryShowAward();
    void ShowSpinner();
    void ShowAward(std::shared_ptr<Engine::Sprite> sprite);
    void ShowPlaceholder();
    void HideAward();
    void ShowLook(Engine::Vector2 size, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color);

    bool _isShowAward = false, _isShowPlaceholder = false, _isShowSkeleton = false;
    std::weak_ptr<Core::SubControllerAwards> _awards;
    // The picture shown: one use owed to the awards.
    std::shared_ptr<Engine::Sprite> _award;
};

// The award source of the module's events: the awards controller's award of
// the event's finishing place; none once the module has gone.
SnakesAndLaddersFinishAwardSource FinishAwardSourceOf(std::weak_ptr<SnakesAndLaddersController> controller);

// Registers the three contents' templates; the win content's copies ask
// `awards` for their award, the lose content's for the player's cell. An
// award whose picture cannot come shows `unavailable` (the award kit's drawn
// award; without it, a no-connection sign). The lose content's piece is
// `piece` (the game's drawing), or a plain block without it.
void RegisterFinishPopupContents(SnakesAndLaddersFinishAwardSource awards,
                                 std::shared_ptr<Engine::Sprite> unavailable = nullptr,
                                 std::shared_ptr<Engine::Sprite> piece = nullptr);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
