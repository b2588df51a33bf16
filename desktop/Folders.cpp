/*
 * Finds the game's assets, its save folder and the user's pictures folder. The assets are looked
 * for around the running program; the other two come from environment variables, with a path under
 * the home folder as the fallback. The home folder itself is taken from HOME, then from the user
 * database.
 */
#include "desktop/Folders.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace dandrelle::desktop {
namespace {

namespace fs = std::filesystem;

/// As the XDG rules have it, a relative path counts as none.
std::optional<fs::path> folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value is refused too, since its first character is the terminator.
    if (!value || value[0] != '/') return std::nullopt;
    return value;
}

fs::path home() {
    if (const auto folder = folderIn("HOME")) return *folder;
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw std::runtime_error("there is no home folder; please set HOME");
}

fs::path xdgFolder(const char* variable, const char* underHome) {
    const auto folder = folderIn(variable);
    return folder ? *folder : home() / underHome;
}

}  // namespace

fs::path assetFolder() {
    // A program at /usr/bin/dandrelle looks in /usr/bin/assets, then in
    // /usr/share/dandrelle/assets.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = programs / "assets";
    const fs::path installed = programs.parent_path() / "share/dandrelle/assets";
    for (const fs::path& folder : {built, installed}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw std::runtime_error(
        fmt::format("the game's pictures and sounds are neither in {} nor in {}", built.string(), installed.string()));
}

fs::path dataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share") / "dandrelle";
}

fs::path picturesFolder() {
    if (const auto folder = folderIn("XDG_PICTURES_DIR")) return *folder;
    constexpr std::string_view kEntry = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream list(xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    // A file that cannot be opened yields no lines, which leads to the default below.
    for (std::string line; std::getline(list, line);) {
        if (!line.starts_with(kEntry)) continue;
        // The text between the quotes. With no closing quote, rfind gives 17, the quote in kEntry
        // itself; 17 - 18 wraps round to npos, and the rest of the line is taken.
        const std::string folder = line.substr(kEntry.size(), line.rfind('"') - kEntry.size());
        if (folder.starts_with(kHome)) return home() / folder.substr(kHome.size());
        if (folder.starts_with('/')) return folder;
    }
    return home() / "Pictures";
}

}  // namespace dandrelle::desktop
