/*
 * Stores each entry as JSON text in a file whose path is the root joined with the key, so reads
 * and checks go to disk and no copy stays in memory.
 */
#include "fakes/FakeFolderDataProvider.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Corvane::Fakes {

void FakeFolderDataProvider::DeleteAll() {
    // The root folder goes too; the next SetEntry() makes it again.
    std::filesystem::remove_all(_root);
}

void FakeFolderDataProvider::SetEntry(const std::string& key, const DataManagement::DataValue& value) {
    const auto path = _root / key;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << value.Document().dump();
}

DataManagement::EntryRead FakeFolderDataProvider::ReadEntry(const std::string& key,
                                                            DataManagement::DataSlot& slot) const {
    std::ifstream in(_root / key, std::ios::binary);
    if (!in) {
        // The slot is left untouched.
        return DataManagement::EntryMissing();
    }
    std::stringstream text;
    text << in.rdbuf();
    // Text that isn't valid JSON makes parse() throw instead of counting as a missing entry.
    slot.SetFromDocument(nlohmann::json::parse(text.str()));
    return {};
}

void FakeFolderDataProvider::DeleteEntry(const std::string& key) {
    std::filesystem::remove(_root / key);
}

bool FakeFolderDataProvider::HasEntry(const std::string& key) const {
    return std::filesystem::exists(_root / key);
}

} // namespace Corvane::Fakes
