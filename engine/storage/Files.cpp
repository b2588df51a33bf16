/*
 * Lists the asset directory once into a set of relative names, and answers lookups of such names
 * from that set. Whatever cannot be found or opened goes through reportMissing, which remembers
 * the name and logs only its first failure.
 */
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

Files::Files(fs::path assetDirectory, fs::path writableDirectory)
    : assetDirectory_(std::move(assetDirectory)), writableDirectory_(std::move(writableDirectory)) {
    // Counts the trailing slash too: under assets, the file assets/ui/a.png is entered as
    // ui/a.png.
    const std::size_t prefix = (assetDirectory_ / "").native().size();
    std::error_code error;
    // An error ends the walk instead of throwing, so a directory that is not there leaves the list
    // empty.
    for (fs::recursive_directory_iterator entry(assetDirectory_, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) assets_.insert(entry->path().native().substr(prefix));
    }
}

bool Files::exists(const std::string& asset) const {
    std::error_code error;
    return asset.starts_with('/') ? fs::is_regular_file(asset, error) : assets_.contains(asset);
}

std::optional<fs::path> Files::find(const std::string& asset) {
    // Joining an absolute path to the directory gives that path alone.
    if (exists(asset)) return assetDirectory_ / asset;
    reportMissing(asset, "was not found");
    return std::nullopt;
}

std::optional<std::string> Files::read(const std::string& asset) {
    const auto path = find(asset);
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file) {
        reportMissing(asset, "could not be read");
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void Files::reportMissing(const std::string& name, const std::string& reason) {
    if (missing_.insert(name).second) logWarning(fmt::format("\"{}\" {}", name, reason));
}

}  // namespace engine
