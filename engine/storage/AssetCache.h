#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace engine {

/// Keeps what has been parsed from assets, such as skeletons and particle effects, so that each file is read once.
class AssetCache {
public:
    /// The `T` of this name; `parse` makes it the first time.
    template <class T, class Parse>
    std::shared_ptr<const T> get(const std::string& name, Parse parse) {
        auto& entry = entries_[{typeid(T), name}];
        if (!entry) entry = std::make_shared<const T>(parse());
        return std::static_pointer_cast<const T>(entry);
    }

private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> entries_;
};

AssetCache& assetCache();

}  // namespace engine
