// The event screen's garden: made once the stages are known, kept at rest
// from the event's progress, and its watering can's sequence for a won
// level, after which the next level swaps in.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/core/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "events/water_sort/module/IWaterSortEvent.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"
#include "events/water_sort/records/WaterSortEventDataModel.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/ui/flasks/WaterSortFlaskField.h"
#include "events/water_sort/ui/garden/WaterSortEventScreenFade.h"
#include "events/water_sort/ui/garden/WaterSortFlowerSkeletalBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortGardenRules.h"
#include "events/water_sort/ui/garden/WaterSortRulerBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortWateringCanSkeletalBehaviour.h"
#include "events/water_sort/ui/screen/WaterSortEventScreenController.h"
#include "events/water_sort/ui/screen/WaterSortEventScreenLayout.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

// An event without a record counts as being at index 0.
std::uint32_t SequenceIndex(IWaterSortEvent& ev) {
    const WaterSortEventDataModel* record = ev.EventRecord();
    return record ? record->CurrentSequenceIndex : 0;
}

// A phone has one layout whatever its orientation; only a tablet is split into portrait and
// landscape.
WaterSortScreenDevice ScreenDevice() {
    if (!Utils::ScreenUtils::IsTablet()) {
        return WaterSortScreenDevice::Phone;
    }
    return Utils::ScreenUtils::IsLandscape() ? WaterSortScreenDevice::TabletLandscape
                                             : WaterSortScreenDevice::TabletPortrait;
}

} // namespace

// Returns a reference to one of the controller's own members, chosen by the current orientation,
// so ask again after a turn instead of keeping it.
const WaterSortFlasksLayoutSettings& WaterSortEventScreenController::FlasksSettings() const {
    switch (ScreenDevice()) {
    case WaterSortScreenDevice::TabletLandscape:
        return _tabletLandscapeSettings;
    case WaterSortScreenDevice::TabletPortrait:
        return _tabletPortraitSettings;
    case WaterSortScreenDevice::Phone:
        break;
    }
    return _phoneSettings;
}

// Run this before LayoutScreen and before the flasks are shown, as both take _fieldSize. The size
// is computed even while there are no flask views yet.
void WaterSortEventScreenController::UpdateFieldSize() {
    const WaterSortFlasksLayoutSettings& settings = FlasksSettings();
    _fieldSize = WaterSortFlasksLayout::FieldSize(Utils::ScreenUtils::IsTablet(), FieldWidth(), settings);
    if (_flasks) {
        _flasks->SetSettings(settings);
    }
}

// A screen 1920 pixels high over a root 960 units high gives 2. Without a usable height it returns
// 1, so LayoutScreen can divide by it.
float WaterSortEventScreenController::PixelsPerUnit() const {
    const Engine::RectTransform* root = gameObject()->rectTransform();
    const float height = root ? root->rect().height : 0;
    return height > 0 && Engine::Screen::height() > 0 ? static_cast<float>(Engine::Screen::height()) / height
                                                      : 1;
}

// At 2 pixels per unit, an area of 320 by 50 units becomes 640 by 100 pixels. _bannerSize is set
// by LayoutScreen, so that has to run first.
WaterSortBannerAreaSize WaterSortEventScreenController::BannerPixels() const {
    const float scale = PixelsPerUnit();
    return {_bannerSize.x * scale, _bannerSize.y * scale};
}

// Reads _fieldSize and refreshes _bannerSize, then places the field, the garden strip and the pot
// from a single computed result. It can be repeated, as each position is set from scratch and not
// added to the last one.
void WaterSortEventScreenController::LayoutScreen() {
    const Engine::RectTransform* root = gameObject()->rectTransform();
    Engine::RectTransform* field = _field.Get();
    // Before the canvas has given the root a height there is nothing to measure, and the previous
    // layout stays.
    if (!root || !field || root->rect().height <= 0 || !_data) {
        return;
    }
    // Below the header; the field stands a gap under the garden, the
    // banner's area at the bottom.
    WaterSortEventScreenLayoutSettings settings;
    settings.TopFieldSpace = FieldGap;
    const WaterSortScreenDevice device = ScreenDevice();
    const SubControllerAdvertise& advertise = _data->Ui->Controller().Advertise();
    std::optional<WaterSortBannerAreaSize> dictated;
    // The advert side gives its size in pixels while the layout works in canvas units: 100 pixels
    // at 2 pixels per unit become 50 units.
    if (advertise.OverrideBannerRectSize()) {
        const WaterSortBannerAreaSize pixels = advertise.GetBannerRectSize();
        dictated = WaterSortBannerAreaSize{pixels.x / PixelsPerUnit(), pixels.y / PixelsPerUnit()};
    }
    _bannerSize = WaterSortEventScreenLayout::BannerSize(device, root->rect().width, settings, dictated);
    // The space under the header: a root 960 units high leaves 960 - 96 = 864.
    const float room = root->rect().height - GardenTop;
    const WaterSortScreenMeasures measures{room, 0, room, _bannerSize.y, _fieldSize.y};
    const WaterSortScreenLayoutResult layout =
        WaterSortEventScreenLayout::Compute(measures, device, settings);
    // A result without a field scale leaves the field's current scale untouched.
    if (layout.FieldScale) {
        field->SetLocalScale({*layout.FieldScale, *layout.FieldScale, 1});
    }
    // Down is negative. With a Top of 200 the field lands at -(96 + 200 + 4) = -300.
    field->SetAnchoredPosition({field->anchoredPosition().x, -(GardenTop + layout.Top + FieldGap)});
    // The field is already placed by now; the garden's part waits until BuildGarden has run.
    if (!_garden.Can) {
        return;
    }
    // The strip is placed by its middle: with a Top of 200 that is -96 - 100 = -196, so it spans
    // 96 to 296 and ends 4 units above the field.
    if (auto* garden = _garden.Can->gameObject()->rectTransform()) {
        garden->SetSizeDelta({garden->sizeDelta().x, layout.Top});
        garden->SetAnchoredPosition({garden->anchoredPosition().x, -GardenTop - layout.Top / 2});
    }
    // The pot grows from its base.
    if (Engine::RectTransform* pot = _garden.Flower ? _garden.Flower->_parent.Get() : nullptr) {
        // Half the scaled height keeps the base in place: a pot 100 units high at scale 0.8 gets y
        // = 40.
        pot->SetLocalScale({layout.FlowerScale, layout.FlowerScale, 1});
        pot->SetAnchoredPosition({pot->anchoredPosition().x, pot->sizeDelta().y * layout.FlowerScale / 2});
    }
}

// The callbacks capture ui and the event id by value and not the controller, so they rely on the
// module's UI outliving them. Needs _data to be set.
WaterSortGardenTexts WaterSortEventScreenController::GardenTexts() const {
    const SubControllerUi* ui = _data->Ui;
    const std::uint32_t id = _data->EventId;
    WaterSortGardenTexts texts;
    texts.Number = [ui, id](std::uint32_t n) { return ui->ForDisplay(ui->GetFormattedValue(id, n, false)); };
    texts.Levels = [ui, id](std::uint32_t current, std::uint32_t goal) {
        return ui->GetWaterCanProgressBarText(id, current, goal);
    };
    texts.Stage = [ui, id](std::uint32_t current, std::uint32_t count) {
        return ui->GetStageProgressBarText(id, current, count);
    };
    return texts;
}

void WaterSortEventScreenController::BuildGarden(IWaterSortEvent& ev) {
    WaterSortEventProgressController* progress = ev.Progress();
    // The can doubles as the mark that the garden is built, so repeated calls do nothing. Without
    // progress the number of stages is unknown, and a later call can still build it.
    if (_garden.Can || !progress) {
        return;
    }
    Engine::Transform* root = gameObject()->transform();
    _garden = WaterSortGardenTemplates::Build(root, root, GardenTop, GardenHeight,
                                              static_cast<int>(progress->StagesByLevels().size()),
                                              _data->Ui->GardenPictures());
    const std::uint32_t id = _data->EventId;
    SubControllerUi* ui = _data->Ui;
    // The flower looks the event up by id whenever it asks for progress, so it holds no reference
    // to ev. An event that is gone yields default progress.
    _garden.Flower->Initialize(
        [ui, id] {
            IWaterSortEvent* found = ui->FindEvent(id);
            WaterSortEventProgressController* p = found ? found->Progress() : nullptr;
            return p ? WaterSortFlowerProgress{p->CurrentStage(), p->IsComplete()}
                     : WaterSortFlowerProgress{};
        },
        _data->FlowerScriptableData);
    // Fill in every field before the can's Initialize below, which is handed the whole set.
    WaterSortGardenServices services;
    services.Texts = GardenTexts();
    services.PlaySound = [ui, id](Sounds sound, std::function<void()> done) {
        ui->Controller().Sounds().PlaySound(id, sound, std::move(done));
    };
    // Read once, when the garden is built.
    services.IsTablet = Utils::ScreenUtils::IsTablet();
    // The banner gives way to the can's performance and comes back after.
    const Engine::Handle<WaterSortEventScreenController> self(this);
    services.HideBanner = [ui] { ui->Controller().Advertise().HideBanner(); };
    // Checks the subscription too, so a performance that ends after the screen has unsubscribed
    // does not bring the banner back over something else.
    services.ShowBanner = [self] {
        if (WaterSortEventScreenController* screen = self.Get(); screen && screen->_isSubscribed) {
            screen->ShowBottomBanner();
        }
    };
    _garden.Can->Initialize(_garden.Flower, services);
    // The fade may be absent, while the can, flower and ruler are used unchecked and must come out
    // of Build.
    if (WaterSortEventScreenFade* fade = _garden.Fade) {
        fade->_themeColor = [ui, id](const std::string& key) { return ui->ThemeColor(id, key); };
    }
    // Reads services.Texts again, so services must not be moved into the can above.
    _garden.Ruler->Initialize(progress->StagesByLevels(), progress->CurrentStage(), services.Texts);
    // Comes last because it needs _garden.Can and fills the gauge from the current progress.
    UpdateWaterCanProgressBar();
}

// A finished event leaves the gauge as it is. Also called when a turn cuts the can's animation
// short, to bring the gauge to its resting value.
void WaterSortEventScreenController::UpdateWaterCanProgressBar() {
    IWaterSortEvent* ev = Event();
    if (!ev || IsFinished() || !_garden.Can || !ev->Progress()) {
        return;
    }
    const std::uint32_t index = SequenceIndex(*ev);
    const auto window = WaterSortGardenRules::RestWindow(ev->Progress()->StagesByLevels(), index);
    _garden.Can->UpdateProgress(index, window.Required, window.Start);
}

// Chains the can's animation and a closing callback that leads to the next level or the last
// pauses. LevelComplete must already have set _data->Level and unbound the flask taps.
void WaterSortEventScreenController::PlayLevelComplete(bool stageCompleted, bool eventCompleted) {
    IWaterSortEvent* ev = Event();
    WaterSortEventProgressController* progress = ev ? ev->Progress() : nullptr;
    // A sequence still running would otherwise reach its own closing callback and swap the level a
    // second time.
    _levelSequence.Kill();
    const Engine::Handle<WaterSortEventScreenController> self(this);
    // Given both to the can and to the closing callback; it does nothing once the screen has gone
    // or unsubscribed.
    const auto interstitial = [self] {
        if (WaterSortEventScreenController* screen = self.Get();
            screen && screen->_isSubscribed && screen->_data) {
            screen->_data->Ui->Controller().Advertise().ShowInterstitial();
        }
    };
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    // progress is non-null only if ev is, which covers the dereference below. Without a can or
    // progress the sequence holds just the closing callback, so the won level still moves on.
    if (_garden.Can && progress) {
        const std::uint32_t index = SequenceIndex(*ev);
        // Takes the win window, where the gauge at rest takes RestWindow for the same index. The
        // callback passed below returns the gauge to the resting values.
        const auto window = WaterSortGardenRules::WinWindow(progress->StagesByLevels(), index);
        sequence.Append(_garden.Can->GetProgressBarAnimationSequence(
            index, window.Required, window.Start,
            [self] {
                if (self.Get()) {
                    self.Get()->UpdateWaterCanProgressBar();
                }
            },
            interstitial, stageCompleted, eventCompleted, progress->CurrentStage()));
    }
    sequence.AppendCallback([self, stageCompleted, eventCompleted, interstitial] {
        WaterSortEventScreenController* screen = self.Get();
        if (!screen) {
            return;
        }
        // The sequence is at its end, so the handle is dropped and a later Kill has nothing to act
        // on.
        screen->_levelSequence = {};
        if (!screen->_flasks) {
            return;
        }
        // For a completed stage the advert is left to the can, which was handed the same callback
        // along with stageCompleted.
        if (!stageCompleted) {
            interstitial();
        }
        if (eventCompleted) {
            // No next level exists to swap in. Storing the routine here lets OnOrientationChanged
            // stop it.
            screen->_levelCompleteWait = screen->StartCoroutine(screen->LastLevelPauses());
            return;
        }
        // The first callback puts the new level into the views during the refresh; the second, at
        // its end, clears the running flag and binds the taps.
        screen->_flasks->PlayFieldRefresh(
            0,
            [self] {
                if (self.Get()) {
                    self.Get()->SwapLevel();
                }
            },
            [self] {
                if (self.Get()) {
                    self.Get()->OnLevelCompleteDone();
                }
            });
    });
    // Kept so that a turn or the next win can kill it.
    _levelSequence = sequence;
}

} // namespace Corvane::Tallyrun::Events::WaterSort
