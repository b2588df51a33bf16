#include "engine/platform/JavaBridge.h"

namespace engine {

bool JavaBridge::getBool(std::string_view key) const {
    return store().getBool(key);
}

int JavaBridge::getInt(std::string_view key) const {
    return store().getInt(key);
}

float JavaBridge::getFloat(std::string_view key) const {
    return store().getFloat(key);
}

std::string JavaBridge::getString(std::string_view key) const {
    return store().getString(key);
}

void JavaBridge::set(std::string_view key, Store::Value value) {
    store().set(key, std::move(value));
}

void JavaBridge::flush() {
    store().flush();
}

}  // namespace engine
