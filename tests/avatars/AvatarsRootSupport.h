/*
 * Builds a real AvatarsController whose surroundings are fakes, so a test can drive it and read
 * back what it asked for, saved and reported. Start packs the fakes into a setup, encodes a
 * default catalog from plain amounts and runs Init, during which the root makes its backend
 * through the setup's callback. Catalog requests then wait until the test answers them, while
 * screens, sounds and returns are noted by the adapter. The root holds raw pointers into the
 * fixture, which must outlive it. `_pictures`, `_makeBackend` and `_enabledSwipes` must be set
 * before Start to take effect.
 */
#pragma once

// The module root on fakes: a scripted backend, a recording adapter, a fake
// configuration and texts, over a temporary data folder.
#include "AvatarsTestSupport.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/protocol/IAvatarsBackend.h"
#include "core/utils/ApplicationUtils.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/RecordingAnalytics.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Avatars::Testing {

using Bytes = std::vector<std::uint8_t>;

// Keeps every request; catalog requests stay unanswered unless answered.
class ScriptedAvatarsBackend final : public IAvatarsBackend {
public:
    // The callbacks are kept with the request so that the test can play the server: it calls one
    // of them when it suits, or never.
    struct CatalogRequest {
        AvatarType Type;
        std::vector<std::uint32_t> Ids; // empty: the kind's catalog
        std::function<void(const AvatarsCatalogReply&)> OnSuccess;
        std::function<void()> OnFailed;
    };
    void GetCatalog(AvatarType type, const std::string&, bool,
                    std::function<void(const AvatarsCatalogReply&)> onSuccess,
                    std::function<void()> onFailed) override {
        Catalogs.push_back({type, {}, std::move(onSuccess), std::move(onFailed)});
    }
    void GetAvatarsWithIds(AvatarType type, const std::vector<std::uint32_t>& ids, bool,
                           std::function<void(const AvatarsCatalogReply&)> onSuccess,
                           std::function<void()> onFailed) override {
        Catalogs.push_back({type, ids, std::move(onSuccess), std::move(onFailed)});
    }
    void AbortCatalogUpdating(AvatarType) override {}
    void ForceGetCatalogLastAttempt(AvatarType) override {}
    std::string CatalogUrl(AvatarType) const override { return "http://127.0.0.1/catalog"; }
    void GetUserAvatars(std::function<void(const std::vector<UserAvatarsResponseAvatarModel>&)>,
                        std::function<void()> onFailed, std::function<void()>) override {
        // Fails inside the call, so the caller has its answer before this returns. The count rises
        // first and is already right if the callback reads it.
        ++UserAvatarRequests;
        onFailed();
    }
    void PostUserClaimedAvatars(std::vector<UserClaimedAvatarModel> avatars,
                                std::function<void(const std::vector<UserClaimedAvatarModel>&)>) override {
        // The list is kept and the callback dropped, so a post is never confirmed.
        Posts.push_back(std::move(avatars));
    }

    std::vector<CatalogRequest> Catalogs;
    std::vector<std::vector<UserClaimedAvatarModel>> Posts;
    int UserAvatarRequests = 0;
};

class RecordingAdapter final : public IAvatarsAdapter {
public:
    void SoundRequest(AvatarsSoundPlacements) override { ++Sounds; }
    bool OpenRewardScreen(const AvatarsRewardScreenData& data) override {
        if (!HasRewardScreen) {
            return false;
        }
        // Noted before OpenWith has its say, so an id is listed even when the hook then answers
        // false. With no hook the answer is true; with HasRewardScreen false nothing is noted.
        Opened.push_back(data.Model.Id);
        return !OpenWith || OpenWith(data);
    }
    void ShowToast(const std::string& title, const std::string& description) override {
        Toasts.push_back(title + " / " + description);
    }
    void ReturnToWinScreen() override { Returns.push_back("win"); }
    void ReturnToMainScreen() override { Returns.push_back("main"); }
    void OpenAvatarsScreen() override {}
    void SetStatusBarState(Core::StatusBarStyle) override {}

    bool HasRewardScreen = true;
    // Opens the screen for real when set.
    std::function<bool(const AvatarsRewardScreenData&)> OpenWith;
    std::vector<std::uint32_t> Opened;
    std::vector<std::string> Returns;
    int Sounds = 0;
    std::vector<std::string> Toasts;
};

inline AvatarsCatalogResponseBasicAvatarModel BasicEntry(std::uint32_t id, std::uint32_t order,
                                                         std::uint32_t amount, std::uint32_t key = 0) {
    AvatarsCatalogResponseBasicAvatarModel entry;
    entry.avatar_id = id;
    entry.res = "basic/" + std::to_string(id);
    entry.order = order;
    // The amount is filed under `key`, 0 by default, which is the key the tests look up with
    // Progress.Find(0).
    entry.rules.Add(key, amount);
    return entry;
}

// Avatars 1.. with these amounts, in order.
inline AvatarsCatalogResponseBasicModel BasicCatalog(const std::vector<std::uint32_t>& amounts) {
    AvatarsCatalogResponseBasicModel catalog;
    catalog.cdn = {"https://content.invalid/"};
    // Ids and orders start at 1, so avatar n sits at index n - 1: {500, 1000} gives avatar 1 with
    // 500 at index 0 and avatar 2 with 1000 at index 1.
    for (std::uint32_t i = 0; i < amounts.size(); ++i) {
        catalog.models.push_back(BasicEntry(i + 1, i + 1, amounts[i]));
    }
    return catalog;
}

template <class Catalog> Bytes EncodeCatalog(const Catalog& catalog) {
    return Serialization::GeneratedContainer<Catalog>::SerializeContainer(catalog);
}

class AvatarsRoot : public testing::Test {
protected:
    AvatarsRoot() {
        // Pointed into the temporary folder before a root exists, so what the module saves lands
        // there and goes with the test.
        Utils::ApplicationUtils::SetPersistentDirectory((_folder / "persistent").string());
        _config.Values["avatars_enabled"] = 1;
        _config.Load();
    }

    std::filesystem::path ModuleFolder() const {
        return std::filesystem::path(Utils::ApplicationUtils::OpsSaveDirectory()) / "com.corvane.avatars";
    }

    AvatarsControllerSetup MakeSetup(AvatarsModes modes = AvatarsModes::Basic | AvatarsModes::Special) {
        AvatarsControllerSetup setup;
        setup.Disk = &_disk;
        setup.ConfigController = &_config;
        setup.AvatarsAdapter = &_adapter;
        setup.LocalizationController = _texts.operator->();
        setup.TextServices.FormatNumber = [](double value, std::string_view pattern) {
            char text[64];
            // With "F1" 12.34 becomes "12.3"; with another pattern it becomes "12".
            std::snprintf(text, sizeof text, pattern == "F1" ? "%.1f" : "%.0f", value);
            return std::string(text);
        };
        setup.MakeBackend = [this](AvatarsDataController& data, float timeOut) {
            // A backend supplied by the test wins, and `_backend` then stays null.
            if (_makeBackend)
                return _makeBackend(data, timeOut);
            auto backend = std::make_unique<ScriptedAvatarsBackend>();
            // The raw pointer is taken before ownership moves to the root, and is valid as long as
            // that root lives.
            _backend = backend.get();
            return std::unique_ptr<IAvatarsBackend>(std::move(backend));
        };
        setup.Modes = modes;
        setup.Content = _pictures;
        return setup;
    }

    // The root over a default catalog of these amounts (none: no catalog).
    AvatarsController&
    Start(std::optional<std::vector<std::uint32_t>> amounts = std::vector<std::uint32_t>{500, 1000},
          AvatarsModes modes = AvatarsModes::Basic | AvatarsModes::Special) {
        AvatarsSettings settings;
        settings.EnabledSwipes = _enabledSwipes;
        // No amounts at all (std::nullopt) leaves the settings without a catalog, while an empty
        // list still encodes one that has no models.
        if (amounts) {
            settings.DefaultCatalog = EncodeCatalog(BasicCatalog(*amounts));
        }
        // If a root is still there, it is destroyed only after the new one is constructed; a table
        // of cases calls Forget first so that two never overlap.
        _root = std::make_unique<AvatarsController>();
        _root->Init(MakeSetup(modes), std::move(settings));
        return *_root;
    }

    // Drops the root and every file it wrote, for the next case of a table.
    void Forget() {
        // The root goes first, so that nothing it owns can touch the files being removed.
        // `_backend` pointed into it and is cleared with it. The config values, the disk's write
        // count and the adapter's lists are kept.
        _root.reset();
        _backend = nullptr;
        std::filesystem::remove_all(_folder / "persistent");
        _analytics->Clear();
    }

    // Needs a started root that is switched on: when off, DataController() is null.
    AvatarsDataModel& Data() { return _root->DataController()->Data(); }
    AvatarsDataModel Stored() const {
        // Reads the file and not the live model, so it shows what was really saved. A file that
        // cannot be read fails the test and yields an empty model, which lets the caller's own
        // checks go on.
        auto read = Serialization::GeneratedContainer<AvatarsDataModel>::DeserializeContainerSafe(
            Tests::ReadFileBytes(ModuleFolder() / "ModuleData"));
        EXPECT_TRUE(read);
        return read ? *read : AvatarsDataModel{};
    }
    std::vector<Fakes::RecordedEvent> Gets() const { return _analytics->EventsNamed("avatar_get"); }

    Tests::TempDirectory _folder;
    Fakes::ScopedRecordingAnalytics _analytics;
    Fakes::ScopedFakeLocalization _texts;
    CountingDisk _disk{_folder.Path()};
    Fakes::FakeConfigController _config;
    RecordingAdapter _adapter;
    ScriptedAvatarsBackend* _backend = nullptr;
    // The pictures' files; none when null.
    IAvatarsContent* _pictures = nullptr;
    // A backend of the test's own instead of the scripted one.
    std::function<std::unique_ptr<IAvatarsBackend>(AvatarsDataController&, float)> _makeBackend;
    // The player's settings: swipes between the collection's tabs.
    bool _enabledSwipes = false;
    // Declared last and so destroyed first: members go in reverse order, and the root holds
    // pointers to the disk, the config and the adapter above.
    std::unique_ptr<AvatarsController> _root;
};

} // namespace Corvane::Avatars::Testing
