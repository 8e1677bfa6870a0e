#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "events/postcard/records/PostcardEventData.h"
#include "events/postcard/ui/screen/PostcardScreenLayout.h"
#include "events/postcard/ui/viewer/PostcardViewerRules.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Button;
class RawImage;
class RectTransform;
class Sprite;
class TextComponent;
struct ViewTemplate;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonAvatarBadge;
class CommonEventThemesController;
class CommonUiTimer;
class SubControllerAvatars;
class SubControllerLocalization;
} // namespace Corvane::Tallyrun::Events::Core
namespace Corvane::Tallyrun::Events::Shared {
class EventScreenFader;
} // namespace Corvane::Tallyrun::Events::Shared

namespace Corvane::Tallyrun::Events::Postcard {

class ILevelPreviewController;
class PostcardParticleMakerNew;
class PostcardScreenBackgroundGradient;

// What the event screen shows and does, read from the event at each open.
// Actions may be empty.
struct PostcardEventScreenData {
    struct Cell {
        std::uint32_t GlobalIndex = 0;
        std::uint32_t StageIndex = 0;
        std::uint32_t LocalIndex = 0;
        PostcardLevelState State = PostcardLevelState::Locked;
        float Progress = 0;
        std::uint32_t Difficulty = 0;
        std::string LevelId = {};
        // The balance level's value for a level preview.
        std::uint32_t Meta = 0;
        // Picks the cell's decoration from Backgrounds.
        std::uint32_t BackgroundId = 0;
    };
    // What the show presents of the unwatched step.
    enum class Presentation : std::uint8_t { None, Award, Rewards };

    std::uint32_t EventId = 0;
    std::string Title;
    // The countdown's end (local clock); none hides it.
    std::optional<Corvane::Core::DateTime> FinishTime;
    // Texts of the countdown and labels; null: the events' default units.
    Core::SubControllerLocalization* Texts = nullptr;
    // Every postcard's cells, in stage and cell order.
    std::vector<std::vector<Cell>> Stages;
    // A postcard's picture by stage, under its cells; null or empty: the
    // plain face.
    std::function<std::shared_ptr<Engine::Sprite>(std::uint32_t stage)> Picture;
    std::uint32_t CurrentStage = 0;
    bool IsComplete = false;
    // A level may start: the event runs, or it is in its last chance.
    bool CanPlay = true;
    Presentation Present = Presentation::None;
    // Seconds before a finished postcard's win animation.
    float WinDelay = 0;
    PostcardEventScreenDynamicConfiguratorSettings Layout;
    // The cells' colours by difficulty, and the difficulty whose colours mark
    // the selected cell.
    std::vector<PostcardViewerRules::DifficultySetting> Difficulties;
    std::uint32_t SelectedItemDifficult = 0;
    // Drawn under a cell's face that is not complete; an id without an
    // entry, or a template the registry lacks, adds nothing.
    std::vector<PostcardViewerRules::BackgroundSetting> Backgrounds;
    // The event's theme, which colours the background; none keeps the
    // template's colours.
    std::function<const Core::CommonEventThemesController*()> Themes;
    // The screen opens from under a cover that fades out, and fades it back
    // in before it closes.
    bool WithFade = false;
    // The play button's labels: before, on and after the playable postcard.
    std::string LabelGoNext = "Next";
    std::string LabelCurrent = "Play";
    std::string LabelGoBack = "To current";
    // The info button's label.
    std::string LabelInfo = "?";
    std::function<void()> OnClick;
    std::function<void(const Cell&)> OnPlay;
    // Once the screen shows.
    std::function<void()> OnShown;
    // A preview of the selected level, which the host may supply (null: none;
    // the screen does not own it). Unused on a complete event.
    ILevelPreviewController* Preview = nullptr;
    // Follows the event while the screen shows: its argument runs when the
    // event ends while open (by time: it is then in its last chance); the
    // subscription ends with the show.
    std::function<Base::Subscription(std::function<void()> onEnded)> FollowEnd;
    // The finished postcard's win starts (its sound).
    std::function<void()> OnWin;
    // Opens the rewards popup; its argument runs once it closes, with true
    // when the screen stays (false: it left for the start screen).
    std::function<void(std::function<void(bool stays)>)> ShowRewards;
    // The tutorial is due: it opens TutorialDelay (scaled) after the show.
    bool TutorialDue = false;
    // Opens the tutorial popup (the first visit's, or the info button's);
    // false when it did not open. Its argument runs when it closes.
    std::function<bool(std::function<void()> onClosed)> ShowTutorial;
    // The event's avatars: the bridge its badge asks and the badge's
    // template (none: no badge), and the avatar the progress heads for with
    // how far it is (none: the badge hides).
    const Core::SubControllerAvatars* Avatars = nullptr;
    std::shared_ptr<const Engine::ViewTemplate> BadgeTemplate;
    std::function<std::optional<std::pair<std::uint32_t, float>>()> CurrentAvatar;
    // The avatar's promotion is due: it opens AvatarPromotionDelay (scaled)
    // after the first visit's tutorial closes, or after the show without
    // one. ShowAvatarPromotion opens it over the badge, running its first
    // action on the popup's button and its second when it closes; false
    // when it did not open.
    bool AvatarPromotionDue = false;
    std::function<bool(Core::CommonAvatarBadge* badge, std::function<void()> onButton,
                       std::function<void()> onClosed)>
        ShowAvatarPromotion;
    // After the window went back; true when no window was under it.
    std::function<void(bool nothingBehind)> OnBack;
    // Once, when the window is unloaded.
    std::function<void()> OnUnload;
};

// The postcard event's screen: the title, a countdown to the event's end, a
// carousel of the postcards ("Cards/Strip/Postcard<n>") with the playable
// postcard's level cells ("Cells/Cell<n>"), the paginator, the play button
// and back (also the back key). A cell's press selects it; the play button
// starts the selected level on the playable postcard and otherwise moves
// there; a drag across the cards moves one postcard; info opens the
// tutorial, which also comes by itself on the first visit. While a win or
// rewards presentation or the first tutorial is pending the controls are
// not bound. Main thread.
class PostcardEventScreenVc final : public VaneUI::AbstractWindowViewController,
                                    public VaneUI::IOpen<PostcardEventScreenData> {
public:
    static constexpr const char* TemplateName = "Postcard/EventScreen";
    static constexpr const char* ScreenID = "ge_screen";
    // A move between postcards and the win's pause, in unscaled seconds.
    static constexpr float MoveDuration = 0.33F;
    static constexpr float RewardsPause = 2.0F;
    static constexpr float TutorialDelay = 0.3F;
    static constexpr float AvatarPromotionDelay = 0.3F;

    static void DescribeCopy(Engine::CopyDescription<PostcardEventScreenVc>& d);

    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Engine::RectTransform> _cards;
    Engine::Handle<Engine::RectTransform> _strip;
    Engine::Handle<Engine::RectTransform> _paginator;
    Engine::Handle<Engine::Button> _play;
    Engine::Handle<Engine::TextComponent> _playLabel;
    Engine::Handle<Engine::Button> _back;
    Engine::Handle<Engine::Button> _info;
    Engine::Handle<Engine::TextComponent> _infoLabel;
    // Shows the win's particles, over the whole screen (its parent).
    Engine::Handle<Engine::RawImage> _particlesImage;
    Engine::Handle<Engine::RectTransform> _countdown;
    Engine::Handle<Engine::RectTransform> _win;
    Engine::Handle<PostcardScreenBackgroundGradient> _background;
    Engine::Handle<Shared::EventScreenFader> _fader;
    // Made at the first show of an event with avatars.
    Engine::Handle<Core::CommonAvatarBadge> _badge;

    std::string ScreenId() const override { return ScreenID; }
    void Open(const PostcardEventScreenData& data) override;
    std::uint32_t EventId() const { return _data.EventId; }

    int ShownIndex() const { return _shown; }
    // The playable postcard: the first with a cell; none when every one is
    // complete or locked.
    int PlayableIndex() const { return _playable; }
    std::optional<std::size_t> SelectedCell() const { return _selected; }
    // The selected cell's face pulses to this share of its scale and back,
    // each way over SelectedAnimationDuration seconds, until deselected.
    static constexpr float SelectedAnimationScale = 0.8F;
    static constexpr float SelectedAnimationDuration = 0.6F;
    bool IsBound() const { return !_clicks.empty(); }
    // Made at the first win the screen plays; it goes with the screen.
    PostcardParticleMakerNew* ParticleMaker() const { return _particleMaker.Get(); }

    void OnLevelClick(std::size_t cell);
    void OnPlayButtonClick();
    // Moves to `target` (wrapped round), over MoveDuration when animated.
    void MoveTo(int target, bool animated);
    // A drag's end across the cards: right (positive) to the previous
    // postcard, left to the next; past either end it stays.
    void OnDragEnded(float distance);
    void Back();
    void OnInfo();

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnUnload() override;
    void OnDestroy() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    // A resized window lays the screen out again.
    void OnRectTransformDimensionsChange() override { LayOut(); }

private:
    void BuildCards();
    // Places the cards, paginator, play button and countdown for the
    // screen's size and device.
    void LayOut();
    // In the template's unit: one postcard on the strip, and its cells.
    Engine::RectTransform* BuildPostcard(Engine::RectTransform* strip, int stage,
                                         PostcardViewerRules::StageState state,
                                         PostcardViewerRules::StageCount count);
    void BuildCells(Engine::RectTransform* card, const std::vector<PostcardEventScreenData::Cell>& cells);
    // The decoration of `backgroundId` as the first child of a cell's slot.
    void Decorate(Engine::Transform* slot, std::uint32_t backgroundId) const;
    void ShowPage();
    void Present();
    void StartOnboarding();
    void StartWin(int stage);
    void AfterRewards(bool stays);
    std::function<void(bool)> AfterRewardsWhileAlive();
    void SelectCell(std::optional<std::size_t> cell);
    void OpenTutorial();
    void StartAvatarOnboarding();
    void OpenAvatarPromotion();
    // `member` of this screen, run only while the screen exists.
    std::function<void()> WhileAlive(void (PostcardEventScreenVc::*member)());
    // `member` after `seconds` of scaled time, unless the screen is gone.
    void After(float seconds, void (PostcardEventScreenVc::*member)());
    void MakeBadge();
    // The event ended while open: the countdown stops and hides.
    void OnEnded();
    // The preview, when the event is not complete; null otherwise.
    ILevelPreviewController* Preview() const;
    // Hands the preview the selected cell.
    void SendSelected();
    void PreviewFollowsMove(bool animated);
    // Shows the badge at the current avatar, or hides it.
    void ShowBadge();

    PostcardEventScreenData _data;
    int _shown = 0;
    int _playable = -1;
    bool _waitPresentation = false;
    bool _waitTutorial = false;
    bool _waitAvatarPromotion = false;
    Base::Subscription _end;
    std::function<void()> _previewClick;
    // The cards are being built: moves notify no preview.
    bool _building = false;
    std::optional<std::size_t> _selected;
    std::vector<Engine::Handle<Engine::RectTransform>> _postcards;
    std::vector<Engine::Handle<Engine::Button>> _cellButtons;
    std::vector<std::uint32_t> _cellDifficulties;
    // Each cell face's own scale, the selected one's pulse running from it.
    std::vector<float> _cellScales;
    Engine::Tween _selectionPulse;
    std::vector<Base::Subscription> _clicks;
    Engine::Handle<PostcardParticleMakerNew> _particleMaker;
};

// Registers the screen's template (phone and tablet share it).
void RegisterEventScreen();

} // namespace Corvane::Tallyrun::Events::Postcard
