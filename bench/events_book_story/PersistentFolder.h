#pragma once

#include "TempFolder.h"
#include "core/utils/ApplicationUtils.h"

#include <string>

// A fresh temporary folder made the game's persistent folder for as long as
// it lives, then removed with what the benchmark wrote into it.
class PersistentFolder {
public:
    explicit PersistentFolder(const char* name) : _folder(name) {
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory(_folder.Path().string());
    }

private:
    TempFolder _folder;
};
