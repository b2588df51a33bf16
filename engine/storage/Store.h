#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SaveFile;

/// The saved game: values by key. A missing key, or one of another type, reads as false, 0 or empty.
/// A step's writes are saved together: at its end if it flushed, otherwise within a second.
class Store {
public:
    using Value = std::variant<bool, int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit Store(const std::filesystem::path& file);
    ~Store();

    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;
    const Values& values() const { return values_; }

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void set(std::string_view key, Value value);

    void flush() { flushed_ = true; }

    // For the engine, between steps.

    /// Saves what is due.
    void endStep();
    /// Saves all that has changed.
    void commit();

private:
    std::unique_ptr<SaveFile> file_;
    Values values_;
    std::set<std::string> changed_;
    int stepsUnsaved_ = 0;
    bool flushed_ = false;
};

Store& store();

}  // namespace engine
