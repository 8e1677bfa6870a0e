/*
 * Gives the migrators of one run their shared stores and helpers. LegacyText and Preferences build
 * a provider on the first call and hand out the same one afterwards; nothing locks that creation,
 * so first calls must not overlap on two threads. A step reads its source with ReadDocument and
 * runs inside Silently, which ends it quietly on ordinary errors but lets a failed verified write
 * out. FilesMatching lists the files a step works through and filters their names with
 * NameMatches.
 */
#include "records/migration/MigrationContext.h"

#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonForm.h"
#include "core/json/LibraryJsonProvider.h"
#include "records/save/BackupDataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/save/JsonProviderTallyrun.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Data {

MigrationContext::MigrationContext(MigrationServices services) : _services(std::move(services)) {}

MigrationContext::~MigrationContext() = default;

DataManagement::IDataProvider& MigrationContext::LegacyText() {
    if (!_legacyText) {
        // The files object clears killed writes' temporary files below the
        // folder on construction: nothing of the save stacks may be in flight.
        _services.Text->ForceSave();
        _services.Binary->ForceSave();
        auto files =
            std::make_shared<DataSave::FileDiskOperationsString>(_services.Persistent, _services.StorageInfo);
        _legacyText = std::make_shared<DataSave::BackupDataProvider<std::string>>(
            std::make_shared<DataSave::JsonProviderTallyrun>(_services.Errors),
            std::make_shared<DataSave::DiskOperationsSafeDecorator<std::string>>(files, _services.Errors),
            _services.Errors);
    }
    return *_legacyText;
}

DataManagement::IDataProvider& MigrationContext::Preferences() {
    if (!_preferences) {
        auto store = _services.Preferences;
        if (!store) {
            // Never saved: the chain only reads preferences.
            store =
                std::make_shared<DataManagement::PreferencesStore>(_services.Persistent / ".no-preferences");
        }
        _preferences = std::make_shared<DataManagement::PreferencesDataProvider>(
            std::make_shared<Json::LibraryJsonProvider>(), std::move(store));
    }
    return *_preferences;
}

std::optional<nlohmann::json> MigrationContext::ReadDocument(const DataManagement::IDataProvider& provider,
                                                             const std::string& key) {
    // Null doubles as the mark for an absent key, so a document whose whole text is null also
    // counts as none.
    auto document = provider.GetValue<nlohmann::json>(key, nlohmann::json());
    if (document.is_null()) {
        return std::nullopt;
    }
    return document;
}

void MigrationContext::Silently(const std::function<void()>& step) {
    try {
        step();
    } catch (const MigrationWriteException&) {
        // Goes on to the caller so that the migrator counts as unfinished and runs again.
        throw;
    } catch (const std::exception&) {
    }
}

// Walks both texts once and, on a mismatch, returns to the last '*' and lets it take one character
// more. For a_b_backup against *_backup the first _b fits, the next _ does not, and the star grows
// until the final _backup lines up.
bool NameMatches(const std::string& name, const std::string& pattern) {
    // '*' matches any run of characters; the patterns here have no '?'.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t star = std::string::npos;
    std::size_t resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // The star is first tried as empty. Only the latest one is remembered, as an earlier
            // star never needs to grow again once a later one is reached.
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so SavedProfile__ fits SavedProfile__*.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<std::filesystem::path> FilesMatching(const std::filesystem::path& folder,
                                                 const std::string& pattern, bool recursive) {
    std::vector<std::filesystem::path> files;
    // A first start may come before the folder exists: nothing to list.
    if (!std::filesystem::is_directory(folder)) {
        return files;
    }
    auto take = [&](const std::filesystem::directory_entry& entry) {
        if (entry.is_regular_file() && NameMatches(entry.path().filename().string(), pattern)) {
            files.push_back(entry.path());
        }
    };
    if (recursive) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            take(entry);
        }
    } else {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            take(entry);
        }
    }
    // Directory iteration has no defined order; sorting gives each run the same one.
    std::ranges::sort(files);
    return files;
}

} // namespace Corvane::Tallyrun::Data
