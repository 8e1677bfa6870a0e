// The event screen's open argument: every postcard's cells, the level
// start, the unwatched step's presentation and the way back.
#include "core/runtime/CTime.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/records/PostcardBalanceData.h"
#include "events/postcard/services/PostcardCommonSubControllerSounds.h"
#include "events/postcard/ui/PostcardPopupContents.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "events/postcard/ui/screen/PostcardEventScreenVc.h"
#include "events/postcard/ui/screen/PostcardScreenSettings.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

// Every postcard's cells, in stage order. A cell's difficulty and preview
// value are those of the balance level of its id in its postcard, while the
// balance has it.
std::vector<std::vector<PostcardEventScreenData::Cell>> StageCells(PostcardEvent& ev) {
    PostcardEventProgressController& progress = ev.ProgressRules();
    const auto& balance = progress.Balance();
    std::vector<std::vector<PostcardEventScreenData::Cell>> stages;
    // Each stage adds one entry, even if it has no levels, so an index into the result is always
    // the stage's index.
    for (std::uint32_t stage = 0; stage < ev.StagesCount(); ++stage) {
        auto& cells = stages.emplace_back();
        // Null when there is no balance or it has fewer stages than the event. With four stages in
        // the event and three in the balance, the cells of stage 3 keep the values from the
        // progress data.
        const PostcardEventBalanceStage* levels =
            balance && stage < balance->Stages.size() ? &balance->Stages[stage] : nullptr;
        for (const PostcardLevelProgressData& level : progress.GetStageLevelProgressDatas(stage)) {
            // The values are positional, so their order has to follow that of Cell's members.
            auto& cell = cells.emplace_back(PostcardEventScreenData::Cell{
                level.GlobalLevelIndex, level.StageIndex, level.LocalLevelIndex, level.State(),
                level.LevelProgress, level.Difficulty, level.LevelId});
            cell.BackgroundId = level.BackgroundId;
            if (!levels) {
                continue;
            }
            // Levels are matched by id within the same stage, not by position, so the balance may
            // list them in another order. A level that is not found keeps its own difficulty, and
            // its Meta stays at the default.
            const auto found =
                std::ranges::find(levels->Levels, level.LevelId, &PostcardEventBalanceLevel::LevelId);
            if (found != levels->Levels.end()) {
                cell.Difficulty = found->Difficulty;
                cell.Meta = found->Meta;
            }
        }
    }
    return stages;
}

// The screen's button labels from the event's texts; a missing text keeps
// the screen's own word.
void ReadLabels(PostcardEventScreenData& data, const std::function<std::string(const char*)>& text) {
    for (auto [label, key] : {std::pair{&data.LabelGoNext, "um_postcard_button_next"},
                              std::pair{&data.LabelCurrent, "um_postcard_play_now"},
                              std::pair{&data.LabelGoBack, "um_postcard_button_back"},
                              std::pair{&data.LabelInfo, "um_postcard_screen_info"}}) {
        if (std::string found = text(key); !found.empty()) {
            *label = std::move(found);
        }
    }
}

// The order of the checks sets the priority: with both an award and an avatar unwatched, the
// result is Award. Rewards and avatars share one presentation. OnShown also uses the None result
// to decide whether a step can be marked as watched at once.
PostcardEventScreenData::Presentation PresentationOf(const PostcardEventProgressController& progress) {
    if (progress.IsUnwatchedAward()) {
        return PostcardEventScreenData::Presentation::Award;
    }
    if (progress.IsUnwatchedReward() || progress.IsUnwatchedAvatar()) {
        return PostcardEventScreenData::Presentation::Rewards;
    }
    return PostcardEventScreenData::Presentation::None;
}

// A time-out while the screen shows leaves the event its last chance: the
// selected level still starts.
std::function<Base::Subscription(std::function<void()>)>
FollowEnd(std::function<std::shared_ptr<PostcardEvent>()> found) {
    // Returns a function that the screen calls with its own handler to get a subscription. The
    // event is looked up through found each time, so the handler does not itself keep the event
    // alive.
    return [found](std::function<void()> onEnded) {
        const auto shown = found();
        if (!shown) {
            // With the event already gone there is nothing to follow, and the caller gets an empty
            // subscription.
            return Base::Subscription();
        }
        return shown->EventStateChanged().Subscribe([found, onEnded = std::move(onEnded)] {
            const auto ended = found();
            // The signal covers other state changes too; only a change that leaves the event
            // finished goes further.
            if (!ended || ended->GeneralState() != PostcardGeneralState::Finished) {
                return;
            }
            const PostcardFinishReason reason = ended->MetaRecord()->FinishReasonEnum();
            // Completing the postcards also finishes the event, but that is not an end the screen
            // has to be told about.
            if (reason == PostcardFinishReason::Complete) {
                return;
            }
            // The last chance is set before onEnded runs, so a handler that asks the progress
            // rules already sees it. Other reasons reach onEnded without a last chance.
            if (reason == PostcardFinishReason::Timeout) {
                ended->ProgressRules().SetLastChance();
            }
            onEnded();
        });
    };
}

} // namespace

// Fills in the avatar part of the screen's data, or leaves it at its defaults when avatars are
// absent, unsupported or not used by this event. The callbacks keep found instead of ev, because
// they run later, when the reference may no longer be valid.
void SubControllerUi::AddAvatars(PostcardEvent& ev, PostcardEventScreenData& data,
                                 std::function<std::shared_ptr<PostcardEvent>()> found) {
    Core::SubControllerAvatars* avatars = _controller->CoreAvatars();
    if (!avatars || !avatars->IsSupportAvatars() || !ev.ProgressRules().IsAvatars()) {
        return;
    }
    data.Avatars = avatars;
    data.BadgeTemplate = avatars->BadgeTemplate();
    // Gives the avatar's id and progress at the moment of the call, or nothing if the event is
    // gone or has no current avatar.
    data.CurrentAvatar = [found]() -> std::optional<std::pair<std::uint32_t, float>> {
        const auto shown = found();
        const auto avatar = shown ? shown->ProgressRules().GetCurrentAvatarProgress() : std::nullopt;
        return avatar ? std::optional(std::pair{avatar->AvatarId, avatar->Progress}) : std::nullopt;
    };
    // Read once, while the data is built. The flag it depends on is set later, by
    // ShowAvatarPromotion.
    data.AvatarPromotionDue = !ev.MetaRecord()->HasFlag(PostcardEventFlags::AvatarPromotionShown);
    // Copies CurrentAvatar into the lambda, so that field must be assigned before this line;
    // otherwise the copy would be an empty function.
    data.ShowAvatarPromotion = [this, found, current = data.CurrentAvatar](Core::CommonAvatarBadge* badge,
                                                                           Action onButton, Action onClosed) {
        const auto shown = found();
        if (!shown) {
            return false;
        }
        // Once: the flag is kept whether or not the popup opens.
        shown->MetaRecord()->SetFlag(PostcardEventFlags::AvatarPromotionShown);
        // Saved before the popup is requested. Even when there is no current avatar and the call
        // below returns false, the promotion counts as shown.
        _controller->CommonData().SaveCommon();
        const auto avatar = current();
        return OpenPromotionAvatarPopup(*shown, "ge_screen",
                                        avatar ? std::optional(avatar->first) : std::nullopt,
                                        std::move(onButton), std::move(onClosed), true, badge, true);
    };
}

// Reads the look of the screen from the event's package. Bundle() is used unchecked, so callers
// must have made sure that it exists, as OpenEventScreenInternal does.
PostcardScreenSettingsValues SubControllerUi::ScreenSettingsOf(PostcardEvent& ev) {
    const auto& package = ev.PackagesController().ValidatorResources().Package();
    IPostcardPackageAssets* assets = _controller->Assets();
    const auto bytes =
        assets ? assets->GetAssetBytes(package, ev.EventId(), ev.Bundle()->EventScreenSettingsPath)
               : std::nullopt;
    auto looks = bytes ? ReadScreenSettings(
                             std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
                       : std::nullopt;
    // The cells need at least one difficulty's colours: without, they take
    // the defaults, and the event's package is reported once.
    if ((!looks || looks->Difficulties.empty()) && _reportedLooks.insert(ev.EventId()).second) {
        // Reached once for each event id: insert gives true only the first time, and it is
        // evaluated only when the settings are unreadable or have no difficulties. Later openings
        // of the same event use the fallback without a report.
        PostcardAnalytics::PackageException(ev.AnalyticsMeta(), package,
                                            "event screen settings. has no values for: Difficulties",
                                            Core::Analytics::ExceptionReason::invalid_value);
    }
    // Only settings that could not be read are replaced as a whole. If they were read but list no
    // difficulties, their backgrounds and fade still apply.
    return looks.value_or(PostcardScreenSettingsValues{});
}

// Gathers everything the screen needs into one data object: values as they are now, and callbacks
// for whatever happens later. The callbacks look the event up by id on each call, so they do
// nothing or return an empty answer once it is gone.
bool SubControllerUi::OpenEventScreenInternal(PostcardEvent& ev, const std::string& placement) {
    VaneUI::IWindowsManager* windows = Windows();
    if (!windows || !ev.Bundle() || ev.Bundle()->EventScreenSettingsPath.empty()) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    PostcardEventProgressController& progress = ev.ProgressRules();
    PostcardEventScreenData data;
    data.EventId = eventId;
    data.Title = Text(eventId, "um_postcard_title");
    const auto finish = Core::Records::DateTimeExt::FromUnixTimestamp(ev.FinishDate());
    const bool active = ev.GeneralState() == PostcardGeneralState::Active;
    // A finish time is given only while the event is active and its end lies ahead. A last chance
    // after a time-out therefore has none, although it can still be played.
    if (active && Corvane::Core::CTime::Now() < finish) {
        data.FinishTime = finish;
    }
    data.Texts = _controller->FrameworkTexts();
    data.Stages = StageCells(ev);
    data.Preview = _preview;
    data.CurrentStage = progress.CurrentStageIndex();
    data.IsComplete = progress.IsComplete();
    // A last chance keeps play open after the event has stopped being active.
    data.CanPlay = active || progress.IsLastChance();
    data.Present = PresentationOf(progress);
    data.WinDelay = _controller->Settings().PostcardWinDelay;
    // A local copy, so its lists can be moved into the data without affecting anything else.
    PostcardScreenSettingsValues looks = ScreenSettingsOf(ev);
    data.Difficulties = std::move(looks.Difficulties);
    data.SelectedItemDifficult = looks.SelectedItemDifficult;
    data.Backgrounds = std::move(looks.Backgrounds);
    data.WithFade = looks.WithFade;
    data.Themes = ThemesOf([controller = _controller] { return controller; });
    ReadLabels(data, [this, eventId](const char* key) { return Text(eventId, key); });
    PostcardController* controller = _controller;
    // The id is captured by value, not ev. This lookup is shared by the callbacks below, and each
    // of them has to handle a null result.
    const auto found = [controller, eventId] { return controller->Processor().GetEvent(eventId); };
    data.OnClick = SoundClick();
    data.Picture = [found](std::uint32_t stage) {
        const auto shown = found();
        return shown ? shown->GetCustomAward(stage) : nullptr;
    };
    // The cell carries the three indexes that StageCells gave it, and they go back unchanged as
    // the level to start.
    data.OnPlay = [found](const PostcardEventScreenData::Cell& cell) {
        if (const auto shown = found()) {
            shown->RequestStartLevel(cell.GlobalIndex, cell.StageIndex, cell.LocalIndex);
        }
    };
    data.OnShown = [this, found, placement] {
        const auto shown = found();
        if (!shown) {
            return;
        }
        shown->States().SetOpenState(true);
        shown->Onboarding().OpenEventScreen();
        PostcardAnalytics::OnScreenShow(*shown, PostcardAnalytics::ScreenType::ge_screen, placement);
        PostcardEventProgressController& rules = shown->ProgressRules();
        // A step with nothing to present and no stage change is marked as watched as soon as the
        // screen shows. The others are left unwatched here, since applying them now would lose the
        // presentation still to come.
        if (PresentationOf(rules) == PostcardEventScreenData::Presentation::None &&
            !rules.IsUnwatchedStageChange() && rules.ProgressHasUnwatchedStep()) {
            rules.ApplyWatchedStep();
        }
        // Set and saved on the first showing only; later ones skip the save.
        if (!shown->MetaRecord()->HasFlag(PostcardEventFlags::ScreenShown)) {
            shown->MetaRecord()->SetFlag(PostcardEventFlags::ScreenShown);
            _controller->CommonData().SaveCommon();
        }
    };
    data.FollowEnd = FollowEnd(found);
    data.OnWin = [controller, eventId] {
        if (PostcardCommonSubControllerSounds* sounds = controller->Fronts().Sounds) {
            sounds->PlaySound(eventId, PostcardCommonSoundPlacement::event_postcard_win);
        }
    };
    // Shows the rewards and then reports through after whether the screen stays: true to stay,
    // false when it is being left for the start screen.
    data.ShowRewards = [this, found](std::function<void(bool)> after) {
        const auto shown = found();
        if (!shown) {
            return;
        }
        // After the last popup of a last chance or a time-out the screen
        // has nothing left to play.
        VaneUI::IWindowsManager* manager = Windows();
        // The top window is noted before the popup is requested. If it is still the same after the
        // call, nothing was opened and after has to be called directly.
        const auto before = manager ? manager->GetTop() : nullptr;
        shown->ShowRewardsPopup([this, found, after] {
            const auto closed = found();
            // Evaluated when the popup closes, not when it opens, because the event may have timed
            // out in between. If the event is gone by then, leaves is false and the screen stays.
            const bool leaves =
                closed && (closed->ProgressRules().IsLastChance() ||
                           closed->MetaRecord()->FinishReasonEnum() == PostcardFinishReason::Timeout);
            if (leaves) {
                // The start screen is requested before after(false) tells the event screen that it
                // is being left.
                OpenStartScreen();
            }
            after(!leaves);
        });
        // Nothing the game can show opened no popup, and no close comes.
        if (manager && manager->GetTop() == before) {
            after(true);
        }
    };
    // Read when the screen's data is built. The flag belongs to the module's common data, not to
    // the event, so a tutorial shown in one event is not due in the next.
    data.TutorialDue = !_controller->CommonData().HasFlag(PostcardCommonFlags::TutorialShown);
    data.ShowTutorial = [this, found](std::function<void()> onClosed) {
        const auto shown = found();
        if (!shown) {
            return false;
        }
        // Shown once: the flag is kept whether or not the popup opens.
        if (!_controller->CommonData().HasFlag(PostcardCommonFlags::TutorialShown)) {
            _controller->CommonData().SetFlag(PostcardCommonFlags::TutorialShown, true);
        }
        return OpenTutorialPopup(*shown, 0, std::move(onClosed), true);
    };
    // Comes after found is defined, since the avatar callbacks receive a copy of it.
    AddAvatars(ev, data, found);
    data.OnBack = [this, click = SoundClick()](bool nothingBehind) {
        click();
        // Evaluated on the click. A screen opened from the win screen returns there, and
        // nothingBehind then plays no part; otherwise the start screen opens only if nothing lies
        // behind this one.
        if (_isOpenFromWinScreen) {
            if (Core::SubControllerUi* ui = _controller->CoreUi()) {
                ui->ReturnToWinScreen();
            }
        } else if (nothingBehind) {
            OpenStartScreen();
        }
    };
    // The counterpart of SetOpenState(true) in OnShown. Without it the event would still count as
    // open after its screen is gone.
    data.OnUnload = [found] {
        if (const auto shown = found()) {
            shown->States().SetOpenState(false);
        }
    };
    // Called last, when the data is complete: anything assigned after this line would come too
    // late for the open request.
    return windows->Open<PostcardEventScreenVc>(data, false) != nullptr;
}

} // namespace Corvane::Tallyrun::Events::Postcard
