#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/storage/Store.h"

struct sqlite3;

namespace engine {

/// The SQLite file behind the store. Whatever goes wrong with it costs one warning, never the game.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// Opens the file and returns what it holds. A damaged one is set aside, and gives nothing.
    Store::Values load();
    /// Writes the changed values in one transaction. False when they are not saved.
    bool save(const Store::Values& values, const std::set<std::string>& changed);

private:
    bool claimFolder();
    Store::Values loadForWriting();
    Store::Values loadForReading() const;
    void setAside(const std::string& reason);
    void warnUnsaved(const std::string& reason);

    std::filesystem::path path_;
    /// Holds the lock that keeps a second copy of the program from writing.
    int folder_ = -1;
    /// Null when nothing can be saved.
    std::shared_ptr<sqlite3> database_;
    bool warned_ = false;
};

}  // namespace engine
