/*
 * Answers reads from a map held in memory, which is filled from the file once at construction. A
 * write changes the map at once and records its key; the step end then decides whether a flush or
 * a full second of unsaved steps is reason to save. The destructor saves what is left.
 */
#include "engine/storage/Store.h"

#include "engine/action/Action.h"
#include "engine/storage/SaveFile.h"

namespace engine {
namespace {

template <class T>
T valueOf(const Store::Values& values, std::string_view key) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

}  // namespace

// file_ has to stay declared before values_, because members are built in that order and the load
// goes through it.
Store::Store(const std::filesystem::path& file) : file_(std::make_unique<SaveFile>(file)), values_(file_->load()) {}

Store::~Store() {
    commit();
}

bool Store::getBool(std::string_view key) const {
    return valueOf<bool>(values_, key);
}

int Store::getInt(std::string_view key) const {
    return valueOf<int>(values_, key);
}

float Store::getFloat(std::string_view key) const {
    return valueOf<float>(values_, key);
}

std::string Store::getString(std::string_view key) const {
    return valueOf<std::string>(values_, key);
}

void Store::set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // An equal value leaves its key unmarked, so rewriting the same number every step causes no
    // save.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void Store::endStep() {
    if (!changed_.empty()) ++stepsUnsaved_;
    if (flushed_ || stepsUnsaved_ >= kStepsPerSecond) commit();
}

void Store::commit() {
    // The count restarts even when the save fails, so a failing file is not tried at every step.
    flushed_ = false;
    stepsUnsaved_ = 0;
    // What could not be written is tried again with the next change, so the file never holds part of a step.
    if (!changed_.empty() && file_->save(values_, changed_)) changed_.clear();
}

}  // namespace engine
