#pragma once

#include <filesystem>

#include "core/data/IPathDataProvider.h"
#include "core/di/Bindable.h"

namespace Corvane::DataManagement {

// The part the one-file-per-key providers share: a folder, the file of a key
// in it, and the key test, removal and clearing over those files. Writes go
// straight to their files, so ForceSave has nothing to do.
class FolderDataProvider : public virtual Core::Bindable, public IPathDataProvider {
public:
    const std::filesystem::path& Folder() const { return _prepath; }
    // The folder joined with the key unchanged.
    virtual std::filesystem::path GetPath(const std::string& key) const { return _prepath / key; }

    // Deletes every file directly in the folder; subfolders stay. Throws
    // IOException for a missing folder.
    void DeleteAll() override;
    void ForceSave() override {}

    void SetEntry(const std::string& key, const DataValue& value) override;
    bool ReadEntry(const std::string& key, DataSlot& slot) const override;
    // Deletes the key's file when it exists.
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
