#pragma once

#include <filesystem>

/// Where things are on a Linux desktop. Each throws `std::runtime_error` when it cannot tell.
namespace dandrelle::desktop {

/// Beside the program in a build folder, or under the prefix that it was installed to.
std::filesystem::path assetFolder();
/// `$XDG_DATA_HOME/dandrelle`.
std::filesystem::path dataFolder();
/// The user's pictures folder, by whatever name it has in their language.
std::filesystem::path picturesFolder();

}  // namespace dandrelle::desktop
