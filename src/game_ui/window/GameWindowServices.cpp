#include "game_ui/window/GameWindowServices.h"

#include "base/Exceptions.h"
#include "base/NullObject.h"
#include "core/api/MockHapticProvider.h"
#include "core/data/RequiredArgument.h"
#include "core/di/ProjectContext.h"
#include "economy/api/NoGameWindowBoosters.h"
#include "economy/api/NoStoreRepository.h"
#include "economy/ui/BoosterButtonBuilder.h"
#include "platform/api/NoBannerAdverts.h"
#include "platform/api/NoRewardedAdverts.h"
#include "platform/api/NoSupportDesk.h"
#include "session/api/NoBoardScroll.h"
#include "session/api/NoBoardViewController.h"
#include "session/api/NoEmojiData.h"
#include "session/api/NoGameMode.h"
#include "session/api/NoScreenImprovements.h"
#include "session/api/l10n/NoLocalization.h"
#include "session/api/l10n/NoSounds.h"
#include "session/api/platform/NoGameAnalytics.h"
#include "ui/runtime/SceneHelper.h"

namespace Corvane::Tallyrun::GameUi {

std::shared_ptr<const GameWindowServices> GameWindowServices::Find() {
    std::shared_ptr<GameWindowServices> bound;
    // With no project context the lookup is skipped and the pointer stays null, which ends in the
    // same exception as a context that has nothing bound.
    if (Core::DI::ProjectContext::IsProjectContext()) {
        bound = Core::DI::ProjectContext::TryGetInstance<GameWindowServices>();
    }
    if (!bound) {
        throw Base::InvalidOperationException("No GameWindowServices is bound for the game window");
    }
    // The defaults go into a copy, so the bound instance keeps its empty members. The copy is
    // shallow: both sets share the same service objects.
    auto services = std::make_shared<GameWindowServices>(*bound);
    using DataManagement::RequiredArgument;
    // The checks stop at the first missing member, so with both GameProfile and Params empty the
    // exception names GameProfile.
    RequiredArgument(services->GameProfile, "GameProfile");
    RequiredArgument(services->GameModel, "GameModel");
    RequiredArgument(services->HighScores, "HighScores");
    RequiredArgument(services->GameEvents, "GameEvents");
    RequiredArgument(services->SignalsReceiver, "SignalsReceiver");
    RequiredArgument(services->SignalsSender, "SignalsSender");
    RequiredArgument(services->UiLocker, "UiLocker");
    RequiredArgument(services->Params, "Params");
    // Routines is a plain pointer that the services do not own, so its owner must outlive the
    // window's use of it.
    if (!services->Routines) {
        throw Base::ArgumentNullException("Routines");
    }

    using Base::DefaultTo;
    DefaultTo<Gameplay::NoGameMode>(services->GameMode);
    DefaultTo<Platform::NoGameAnalytics>(services->Analytics);
    DefaultTo<Platform::NoRewardedAdverts>(services->Rewarded);
    DefaultTo<Platform::NoBannerAdverts>(services->Banner);
    DefaultTo<Haptic::MockHapticProvider>(services->Haptics);
    DefaultTo<Sound::NoSounds>(services->Sounds);
    DefaultTo<NoScreenImprovements>(services->Improvements);
    DefaultTo<Boosters::NoGameWindowBoosters>(services->Boosters);
    DefaultTo<Boosters::Views::BoosterButtonBuilder::BoosterIcons>(services->BoosterIcons);
    DefaultTo<NoEmojiData>(services->Emoji);
    DefaultTo<NoBoardViewController>(services->BoardViewController);
    DefaultTo<NoBoardScroll>(services->BoardScroll);
    DefaultTo<Platform::NoSupportDesk>(services->SupportDesk);
    DefaultTo<Economy::NoStoreRepository>(services->Store);
    // Localization is filled like the others, so the result never carries it empty.
    DefaultTo<Localization::NoLocalization>(services->Localization);
    // Callbacks get a default too, because calling an empty std::function throws
    // std::bad_function_call.
    DefaultTo(services->LoadMenuScene, [] { SceneHelper::LoadScene(ProjectScenes::Menu); });
    DefaultTo(services->IsGameScene, [] { return SceneHelper::IsGameScene(); });
    DefaultTo(services->IsQuitting, [] { return false; });
    DefaultTo(services->UseAdaptiveUi, [] { return false; });
    // BannerAreaChanged, MakeScrollButtons, OpenDeveloperPage, GameViewCoins, EmojiEvents and the
    // screen widget's members get no default here. They can still be empty in the result, so code
    // that uses them has to test them first.
    return services;
}

} // namespace Corvane::Tallyrun::GameUi
