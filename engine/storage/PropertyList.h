#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A value of an XML property list. Asking for what is not there gives an empty value, never an error.
class PropertyList {
public:
    /// Reads an asset. A missing or damaged one gives a warning and an empty value.
    static PropertyList load(const std::string& asset);

    bool empty() const;
    /// The number of elements of an array or a dictionary.
    std::size_t size() const;
    const PropertyList& operator[](std::string_view key) const;
    const PropertyList& at(std::size_t index) const;

    const std::string& text() const;
    float number(float otherwise = 0) const;
    bool flag() const;
};

}  // namespace engine
