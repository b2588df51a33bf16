#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace engine {

/// A value of an XML property list. Asking for what is not there gives an empty value, never an error.
class PropertyList {
public:
    /// Reads an asset. A missing or damaged one gives a warning and an empty value.
    static PropertyList load(const std::string& asset);

    bool empty() const { return text_.empty() && elements_.empty(); }
    /// The number of elements of an array or a dictionary.
    std::size_t size() const { return elements_.size(); }
    const PropertyList& operator[](std::string_view key) const;
    const PropertyList& at(std::size_t index) const;

    const std::string& text() const { return text_; }
    float number(float otherwise = 0) const;
    bool flag() const { return text_ == "true"; }

private:
    static PropertyList fromXml(const pugi::xml_node& element);

    /// Its key in the dictionary that holds it.
    std::string key_;
    std::string text_;
    std::vector<PropertyList> elements_;
};

}  // namespace engine
