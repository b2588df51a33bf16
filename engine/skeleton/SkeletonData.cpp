/*
 * Reads a skeleton and its atlas from JSON into tables linked by index, and works out a curve's
 * value at a given time. The atlas is read first because slots and picture swaps look their
 * regions up in it; then come bones, slots and animations, each referring by name to what was read
 * before. Names become indices and keys take in the set-up pose during loading. An exception
 * anywhere in the skeleton file empties the whole result, whereas a failed atlas only costs the
 * pictures.
 */
#include "engine/skeleton/SkeletonData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/storage/Files.h"

namespace engine {
namespace {

/// Keeps the animations in the file's order.
using Json = nlohmann::ordered_json;

// Ties a JSON field to a member of BonePose, so that one loop can handle all five numbers.
struct Property {
    const char* name;
    float BonePose::*member;
    /// Whether its keys multiply the set-up pose, rather than add to it.
    bool multiplies;
};

constexpr Property kProperties[] = {
    {"x", &BonePose::x, false},          {"y", &BonePose::y, false},          {"rotation", &BonePose::rotation, false},
    {"scaleX", &BonePose::scaleX, true}, {"scaleY", &BonePose::scaleY, true},
};

/// Null, which has no elements, when the field is left out.
const Json& optionalField(const Json& object, const char* name) {
    // Static, because callers keep a reference to it.
    static const Json absent;
    const auto field = object.find(name);
    return field == object.end() ? absent : *field;
}

// Throws on an unknown name. readJson catches that, so one bad reference makes the whole skeleton
// file count as damaged.
std::size_t lookUp(const SkeletonData::Index& index, const std::string& name) {
    const auto entry = index.find(name);
    if (entry == index.end()) throw std::runtime_error(fmt::format("\"{}\" is not defined", name));
    return entry->second;
}

Rect rectOf(const Json& numbers) {
    return {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)};
}

// A key is [time, value, easing], with the easing optional. Left out or unknown, it is smooth.
BoneCurve::Easing easingOf(const Json& key) {
    const std::string name = key.size() > 2 ? key[2].get<std::string>() : "";
    if (name == "linear") return BoneCurve::Easing::Linear;
    return name == "step" ? BoneCurve::Easing::Step : BoneCurve::Easing::Smooth;
}

/// Hands the parsed file to `read`. False, after a warning, when either fails.
template <class Read>
bool readJson(const std::string& file, Read read) {
    const auto contents = files().read(file);
    if (!contents) return false;
    try {
        read(Json::parse(*contents));
        return true;
    } catch (const std::exception& error) {
        files().reportMissing(file, fmt::format("is damaged: {}", error.what()));
        return false;
    }
}

class Reader {
public:
    SkeletonData read(const std::string& skeletonFile, const std::string& atlasFile) {
        atlasFile_ = atlasFile;
        readJson(atlasFile, [this](const Json& json) { readAtlas(json); });
        // Drops whatever was read before the failure, the atlas included, so that no half-read
        // skeleton gets out.
        if (!readJson(skeletonFile, [this](const Json& json) { readSkeleton(json); })) data_ = {};
        data_.file = skeletonFile;
        return std::move(data_);
    }

private:
    void readAtlas(const Json& atlas) {
        for (const auto& [name, region] : atlas.at("regions").items()) {
            data_.regions.push_back({rectOf(region.at("rect")), rectOf(region.at("box"))});
            regionIndex_[name] = data_.regions.size() - 1;
        }
        // Set last: regionOf gives no pictures while the page is empty, so an atlas that fails
        // halfway leaves none of its regions in use.
        data_.page = atlas.at("page");
    }

    void readSkeleton(const Json& skeleton) {
        for (const Json& bone : skeleton.at("bones")) {
            readBone(bone);
        }
        for (const Json& slot : optionalField(skeleton, "slots")) {
            data_.slotIndex.emplace(slot.at("name"), data_.slots.size());
            data_.slots.push_back({{slot.at("name"), slot.value("alpha", 1.f)},
                                   lookUp(data_.boneIndex, slot.at("bone")),
                                   regionOf(optionalField(slot, "picture"))});
        }
        for (const auto& [name, animation] : optionalField(skeleton, "animations").items()) {
            data_.animationIndex.emplace(name, data_.animations.size());
            data_.animationInfos.push_back({name, std::max(animation.at("duration").get<float>(), 0.f)});
            data_.animations.push_back(
                {curvesOf(optionalField(animation, "bones")), swapsOf(optionalField(animation, "slots"))});
        }
    }

    void readBone(const Json& json) {
        SkeletonData::BoneSetup bone{json.at("name"), {}, {}};
        if (const Json& parent = optionalField(json, "parent"); !parent.is_null()) {
            bone.parent = lookUp(data_.boneIndex, parent);
        }
        for (const Property& property : kProperties) {
            bone.pose.*property.member = json.value(property.name, bone.pose.*property.member);
        }
        // Entered only after the parent was looked up, so a parent has to stand earlier in the
        // file. Skeleton::refreshPose relies on that order.
        data_.boneIndex.emplace(bone.name, data_.bones.size());
        data_.bones.push_back(std::move(bone));
    }

    std::vector<BoneCurve> curvesOf(const Json& bones) const {
        std::vector<BoneCurve> curves;
        for (const auto& [name, timelines] : bones.items()) {
            const std::size_t bone = lookUp(data_.boneIndex, name);
            for (const Property& property : kProperties) {
                const float setup = data_.bones[bone].pose.*property.member;
                BoneCurve curve{bone, property.member, {}};
                for (const Json& key : optionalField(timelines, property.name)) {
                    const float value = key.at(1);
                    // With a set-up rotation of 30, a key of 15 is stored as 45; with a set-up
                    // scale of 2, a key of 0.5 is stored as 1.
                    curve.keys.push_back(
                        {key.at(0), property.multiplies ? setup * value : setup + value, easingOf(key)});
                }
                // Keys at the same time keep the file's order, and valueAt goes on from the last
                // of them, which makes a jump.
                std::ranges::stable_sort(curve.keys, {}, &BoneCurve::Key::time);
                // valueAt reads a key without asking whether there is one, so an empty curve must
                // not get in.
                if (!curve.keys.empty()) curves.push_back(std::move(curve));
            }
        }
        return curves;
    }

    std::vector<PictureSwap> swapsOf(const Json& slots) const {
        std::vector<PictureSwap> swaps;
        for (const auto& [name, keys] : slots.items()) {
            for (const Json& key : keys) {
                swaps.push_back({key.at(0), lookUp(data_.slotIndex, name), regionOf(key.at(1))});
            }
        }
        // Sorting mixes the slots, but swaps at the same time stay in the file's order.
        std::ranges::stable_sort(swaps, {}, &PictureSwap::time);
        return swaps;
    }

    RegionIndex regionOf(const Json& picture) const {
        if (picture.is_null() || data_.page.empty()) return std::nullopt;
        const std::string name = picture;
        if (const auto region = regionIndex_.find(name); region != regionIndex_.end()) return region->second;
        files().reportMissing(atlasFile_, fmt::format("has no region \"{}\"", name));
        return std::nullopt;
    }

    SkeletonData data_;
    std::string atlasFile_;
    SkeletonData::Index regionIndex_;
};

}  // namespace

float BoneCurve::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || last.easing == Easing::Step) return last.value;

    // The next key is strictly later than the time asked for, so the divisor is above zero and t
    // stays from 0 to 1. With 10 at 1 s and 20 at 3 s, a time of 1.5 s gives t = 0.25: 12.5 when
    // linear, 11.5625 when smooth.
    const float t = (time - last.time) / (next->time - last.time);
    return std::lerp(last.value, next->value, last.easing == Easing::Linear ? t : t * t * (3 - 2 * t));
}

SkeletonData SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile) {
    return Reader().read(skeletonFile, atlasFile);
}

}  // namespace engine
