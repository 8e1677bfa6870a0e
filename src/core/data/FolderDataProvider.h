#pragma once

#include "core/data/IPathDataProvider.h"
#include "core/di/Bindable.h"

#include <filesystem>
#include <optional>

namespace Corvane::DataManagement {

// The part the one-file-per-key providers share: a folder, the file of a key
// in it, and the key test, removal and clearing over those files. Writes go
// straight to their files, so ForceSave has nothing to do.
class FolderDataProvider : public virtual Core::Bindable, public IPathDataProvider {
public:
    const std::filesystem::path& Folder() const { return _prepath; }
    // The folder joined with the key unchanged, or none when the key would
    // lead outside the folder (empty, absolute, a ".." step): keys may come
    // from downloaded lists.
    virtual std::optional<std::filesystem::path> GetPath(const std::string& key) const;

    // Deletes every file directly in the folder; subfolders stay. Throws
    // IOException for a missing folder.
    void DeleteAll() override;
    void ForceSave() override {}

    // A key outside the folder is logged as an error and nothing is written.
    void SetEntry(const std::string& key, const DataValue& value) override;
    // A key outside the folder has no value.
    DataManagement::EntryRead ReadEntry(const std::string& key, DataSlot& slot) const override;
    // Deletes the key's file when it exists; a key outside the folder deletes
    // nothing.
    void DeleteEntry(const std::string& key) override;
    // The key's file exists.
    bool HasEntry(const std::string& key) const override;

protected:
    // An empty `prepath` is refused with ArgumentNullException("prepath").
    explicit FolderDataProvider(const std::string& prepath);

private:
    const std::filesystem::path _prepath;
};

} // namespace Corvane::DataManagement
