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

private:
    std::shared_ptr<AnalyticEvents> _analytic;
};

} // namespace Corvane::LocalDataStorage
