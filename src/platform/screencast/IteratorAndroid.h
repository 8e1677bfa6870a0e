/*
 * Changes only where images and archive go: the folder given to the constructor replaces the
 * base's current folder, while layout, capture and packing stay those of IteratorMock.
 */
#pragma once

#include "platform/screencast/IteratorMock.h"

namespace Corvane::Platform {

// Saves under the app's persistent data folder.
class IteratorAndroid final : public IteratorMock {
public:
    IteratorAndroid(std::filesystem::path persistentFolder, Capture capture = {})
        : IteratorMock(std::move(capture)), _persistentFolder(std::move(persistentFolder)) {}
    std::filesystem::path PathToSave() const override { return _persistentFolder; }

private:
    std::filesystem::path _persistentFolder;
};

} // namespace Corvane::Platform
