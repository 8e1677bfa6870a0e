#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Corvane::LocalDataStorage {

class AnalyticEvents;

// Deletes copies; a copy that cannot be deleted is reported and left, and the
// next build of its backup set trims it again if it is still surplus.
class DataRemover {
public:
    explicit DataRemover(std::shared_ptr<AnalyticEvents> analytic) : _analytic(std::move(analytic)) {}

    // Nothing for an empty name or a file that is already gone.
    void DeleteFile(const std::string& file) const;
    void DeleteFiles(const std::vector<std::string>& files) const;
    // Moves a copy that did not check or decode to "<fullPath>.corrupt"
    // (replacing an older one, so one generation of damage is kept) and drops
    // its list: the next start reads the copy before it without a word, and
    // the next write starts a list of its own. Deleted when it cannot move.
    void SetAside(const std::string& copy, const std::string& fullPath) const;
    // Moves a folder (or a link) found at a copy's name to "<fullPath>.corrupt"
    // the same way, so that its index rejoins the rotation. Left where it
    // stands, and false, when it cannot move.
    bool SetAsideFolder(const std::string& folder, const std::string& fullPath) const;
    // For a damaged copy that stays where it is (no older copy answers, and
    // the record must still be known to have been there): true the first
    // time these bytes are met, when they are also copied to
    // "<fullPath>.corrupt"; false when that copy already holds them, so the
    // damage is told once, not at every start until the next save.
    bool IsNewDamage(const std::string& copy, const std::string& fullPath) const;

private:
    std::shared_ptr<AnalyticEvents> _analytic;
};

} // namespace Corvane::LocalDataStorage
