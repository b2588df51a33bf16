#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The saved game: values by key. A missing key, or one of another type, reads as false, 0 or empty.
/// A step's writes are saved together: at its end if it flushed, otherwise within a second.
class Store {
public:
    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);

    void flush();
};

Store& store();

}  // namespace engine
