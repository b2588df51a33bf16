#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace engine {

/// Finds the game's assets by name, and knows where it may write.
class Files {
public:
    /// A plain question: an absent file does not count as missing.
    bool exists(const std::string& asset) const;
    /// Nothing, and reported as missing, when it is not there.
    std::optional<std::filesystem::path> find(const std::string& asset);
    /// Warns, once for each name, that something cannot be used.
    void reportMissing(const std::string& name, const std::string& reason);
    /// All that was asked for and could not be used.
    const std::set<std::string>& missing() const;

    const std::filesystem::path& writableDirectory() const;
};

Files& files();

}  // namespace engine
