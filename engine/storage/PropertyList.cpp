/*
 * Parses an XML property list into a tree of values, in which dictionaries and arrays hold
 * elements and everything else holds text. Lookups that miss return one shared empty value, so
 * they can be chained without checks, and text turns into a number only when asked for.
 */
#include "engine/storage/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/storage/Files.h"

namespace engine {
namespace {

const PropertyList& nothing() {
    static const PropertyList value;
    return value;
}

bool isElement(const pugi::xml_node& node) {
    return node.type() == pugi::node_element;
}

}  // namespace

PropertyList PropertyList::load(const std::string& asset) {
    const auto contents = files().read(asset);
    if (!contents) return {};

    pugi::xml_document document;
    // The extra flag keeps text made of blanks alone, such as a string of one space, which would
    // otherwise be dropped.
    const bool parsed =
        document.load_buffer(contents->data(), contents->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    const pugi::xml_node root = document.child("plist").find_child(isElement);
    if (!parsed || !root) {
        files().reportMissing(asset, "is not a readable property list");
        return {};
    }
    return fromXml(root);
}

PropertyList PropertyList::fromXml(const pugi::xml_node& element) {
    PropertyList value;
    const std::string_view kind = element.name();
    if (kind != "dict" && kind != "array") {
        // True and false carry their meaning in the tag's name, which is what flag compares.
        value.text_ = kind == "true" || kind == "false" ? kind : element.child_value();
        return value;
    }
    std::string key;
    for (const pugi::xml_node& child : element.children()) {
        if (std::string_view(child.name()) == "key") {
            key = child.child_value();
        } else if (isElement(child)) {
            value.elements_.push_back(fromXml(child));
            value.elements_.back().key_ = key;
        }
    }
    return value;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    const auto element = std::ranges::find(elements_, key, &PropertyList::key_);
    // Array elements have an empty key, so an empty name must not match them.
    return element == elements_.end() || key.empty() ? nothing() : *element;
}

const PropertyList& PropertyList::at(std::size_t index) const {
    return index < elements_.size() ? elements_[index] : nothing();
}

float PropertyList::number(float otherwise) const {
    float value = otherwise;
    // Leaves the value as it was when the text does not start with a number, while 12px gives 12.
    // Text such as inf does parse, hence the check below.
    std::from_chars(text_.data(), text_.data() + text_.size(), value);
    return std::isfinite(value) ? value : otherwise;
}

}  // namespace engine
