// Reads arbitrary JSON text as the records older versions of the game left
// behind: the version-1.3 progress (its board converted to today's board
// format), the version-1.11 game profile, their dates, and the legacy
// live-ops module's progress records and id list. A reader may refuse a
// document with an exception of the JSON library (the migration drops such a
// record), never crash; a converted board must read back as a board.
//
// The first byte chooses the reader.

#include "base/Exceptions.h"
#include "board/format/BoardDataSerializer.h"
#include "core/json/JsonForm.h"
#include "core/runtime/Runtime.h"
#include "records/migration/LegacyDates.h"
#include "records/migration/LegacyGameState.h"
#include "storage/legacy/LiveOpsCommonProgress.h"
#include "storage/legacy/LiveOpsEventProgress.h"
#include "storage/legacy/LiveOpsProgressCollection.h"
#include "storage/legacy/LiveOpsStageBasedProgress.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using namespace Corvane;
namespace Legacy = Tallyrun::Data::LegacyGameState;

// The legacy module's collection holding one document for every key.
class OneDocument final : public LiveOps::ILiveOpsProgressCollection {
public:
    explicit OneDocument(nlohmann::json document) : _document(std::move(document)) {}
    nlohmann::json GetProgressDocument(const std::string&, const std::string&) const override {
        return _document;
    }

private:
    nlohmann::json _document;
};

void Progress(const nlohmann::json& document) {
    const auto progress = Legacy::ReadOptimizedProgress(document);
    if (!progress) {
        return;
    }
    const auto board = Legacy::ConvertBoard(*progress);
    if (board) {
        try {
            (void)Tallyrun::Gameplay::BoardDataSerializer::DeserializeWithAddsCount(*board);
        } catch (const Base::Exception&) {
            __builtin_trap(); // the migration would save a board that never reads
        }
    }
}

void LiveOpsRecords(const nlohmann::json& document) {
    const OneDocument collection(document);
    (void)collection.GetProgress<LiveOps::LiveOpsEventProgress>(1);
    (void)collection.GetProgress<LiveOps::MapProgress>(3);
    (void)collection.GetProgress<LiveOps::LiveOpsPostcardLevelsProgress>(4);
    // The records kept under fixed keys, read as the module reads them.
    try {
        (void)document.get<LiveOps::LiveOpsCommonProgress>();
    } catch (const nlohmann::json::exception&) {
    }
    try {
        (void)document.get<LiveOps::LiveOpsDataIds>();
    } catch (const nlohmann::json::exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Core::InstalledRuntime runtime;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 4 == 2) {
        (void)Tallyrun::Data::LegacyDates::ParseJsonDate(text);
        return 0;
    }
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        return 0;
    }
    try {
        switch (data[0] % 4) {
        case 0:
            Progress(document);
            break;
        case 1:
            (void)Legacy::ConvertProfile(Legacy::ReadGameProfile111(document));
            break;
        case 3:
            LiveOpsRecords(document);
            break;
        }
    } catch (const nlohmann::json::exception&) {
    }
    return 0;
}
