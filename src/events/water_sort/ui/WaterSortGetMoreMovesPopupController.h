#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"
#include "ui/windows/IWindowController.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

class SubControllerUi;
class WaterSortGetMoreMovesPopupScaler;

// What the get-more-moves popup is opened with.
struct WaterSortGetMoreMovesPopupData {
    // The module's UI; it outlives the window.
    SubControllerUi* Ui = nullptr;
    std::uint32_t EventId = 0;
    // The registered template of the popup's body.
    std::string ContentView;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
};

// The body the event's bundle names: the picture of the game's app icon.
class WaterSortGetMoreMovesPopupContent final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortGetMoreMovesPopupContent>& d);
    Engine::Handle<Engine::Image> AppIconImage;
};

// The popup an event screen opens when the player has run out of moves and
// the event does not use the rewarded flow ("g_get_more_moves"): play an
// ordinary game now, whose win earns the event moves, or cancel (the back
// key too), which goes back one window. Play does not close the popup; on
// a finished event it opens the start screen instead. The body is made
// once per window from the template the data names. Main thread.
class WaterSortGetMoreMovesPopupController final : public Core::CommonEventCorePopupVcBase,
                                                   public VaneUI::IOpen<WaterSortGetMoreMovesPopupData> {
public:
    static constexpr const char* TemplateName = "events_watersort.get_more_moves_popup";
    static void DescribeCopy(Engine::CopyDescription<WaterSortGetMoreMovesPopupController>& d);

    Engine::Handle<WaterSortGetMoreMovesPopupScaler> _scaler;
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _text;
    Engine::Handle<Engine::Button> _playButton;
    Engine::Handle<Engine::TextComponent> _playText;
    Engine::Handle<Engine::Button> _cancelButton;
    Engine::Handle<Engine::TextComponent> _cancelText;
    Engine::Handle<Engine::RectTransform> _contentParent;

    std::string ScreenId() const override { return "g_get_more_moves"; }
    void Open(const WaterSortGetMoreMovesPopupData& data) override;
    // The body made by the first Open; null before it, or when its template
    // is not registered.
    WaterSortGetMoreMovesPopupContent* Content() const { return _content.Get(); }

    void Play();
    void Back();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;

private:
    void SetImages();
    void UpdateView();

    std::optional<WaterSortGetMoreMovesPopupData> _data;
    Engine::Handle<WaterSortGetMoreMovesPopupContent> _content;
    Base::Subscription _play, _cancel;
};

// Registers the popup's template and the module's own body
// ("events_watersort.get_more_moves_body"), whose icon is the module's.
void RegisterGetMoreMovesPopup();
inline constexpr const char* GetMoreMovesBodyView = "events_watersort.get_more_moves_body";

} // namespace Corvane::Tallyrun::Events::WaterSort
