#pragma once

#include "base/Event.h"
#include "board/model/BoardData.h"
#include "tools/levelgen/LevelMetaData.h"
#include "tools/levelgen/ToolVersion.h"
#include "tools/playtest/PlayTestRunner.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Tools::LevelGen {

// A level's stored board and the adds that come with it.
struct StoredBoard {
    std::shared_ptr<const Gameplay::BoardData> Data;
    std::uint8_t AddsCount = 5;
};

// Where the tool keeps its levels. Levels are numbered from 1. Main thread only.
class IDataStorage {
public:
    using AvgRunResult = PlayTest::PlayTestRunner::AvgRunResult;

    virtual ~IDataStorage() = default;

    virtual bool IsSelected() const = 0;
    virtual std::string BaseDirectory() const = 0;
    // Raised after a folder is chosen (also for none).
    virtual Base::Event<>& OnDirectoryChanged() = 0;
    // Raised with the version the folder had before this tool opened it.
    virtual Base::Event<ToolVersion>& OnDirectoryChangedMigrations() = 0;

    // A null board throws ArgumentNullException("data").
    virtual void StoreBoardData(int level, std::shared_ptr<const Gameplay::BoardData> data,
                                std::uint8_t addsCount) = 0;
    virtual void StoreMetaData(int level, const LevelMetaData& meta) = 0;
    virtual void RemoveData(int level) = 0;
    virtual void StoreTestRunResults(int level, const AvgRunResult& result) = 0;
    // No board and adds 5 when the level has none.
    virtual StoredBoard ReadBoardData(int level) = 0;
    virtual LevelMetaData ReadMetaData(int level) = 0;
    virtual void SelectDirectory(const std::string& path) = 0;
    virtual void Commit() = 0;
    // The empty result (no id, every number 0) when the level has none.
    virtual AvgRunResult ReadResults(int level) = 0;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
