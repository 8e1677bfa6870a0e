#pragma once

#include "engine/assets/AssetBundle.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

// A resource package (.cvr) as an engine asset bundle: assets are its
// resources by name. A package keeps hashes, not names, so the bundle lists
// no names.
namespace Corvane::Engine::PackageAssetBundle {

// Null when the file is missing or is not a package. The file is read
// whole, so it may go afterwards.
std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
// Null when the bytes are not a package.
std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes, std::string name);

} // namespace Corvane::Engine::PackageAssetBundle
