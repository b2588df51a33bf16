#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>

namespace engine {

/// Finds the game's assets by name, and knows where it may write.
class Files {
public:
    /// Lists the assets once. A name may also be an absolute path, which is looked up afresh each time.
    Files(std::filesystem::path assetDirectory, std::filesystem::path writableDirectory);

    /// A plain question: an absent file does not count as missing.
    bool exists(const std::string& asset) const;
    /// Nothing, and reported as missing, when it is not there.
    std::optional<std::filesystem::path> find(const std::string& asset);
    /// The file's contents; nothing, and reported as missing, when it cannot be read.
    std::optional<std::string> read(const std::string& asset);
    /// Warns, once for each name, that something cannot be used.
    void reportMissing(const std::string& name, const std::string& reason);
    /// All that was asked for and could not be used.
    const std::set<std::string>& missing() const { return missing_; }

    const std::filesystem::path& writableDirectory() const { return writableDirectory_; }

private:
    std::filesystem::path assetDirectory_;
    std::filesystem::path writableDirectory_;
    std::unordered_set<std::string> assets_;
    std::set<std::string> missing_;
};

Files& files();

}  // namespace engine
