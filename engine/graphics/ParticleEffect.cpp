/*
 * Reads a particle description from a property list into plain values, with defaults and limits
 * applied, so that the emitter can use them with few checks of its own. A file without textures or
 * without a positive longest life is reported and gives a default effect, whose empty texture list
 * marks it as unusable. Pictures stay names here; the emitter loads them.
 */
#include "engine/graphics/ParticleEffect.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

// In seconds. The whole warm-up runs within one update, so a huge value in a file would stall the
// program.
constexpr float kLongestWarmUp = 60;

template <class Pair>
Pair pairOf(const PropertyList& value) {
    return {value.at(0).number(), value.at(1).number()};
}

Color colorOf(std::string_view text) {
    // Stays white if the text has no leading # or no hex digits after it. The casts below keep the
    // low byte of each shift, so #ff8000 gives 255, 128, 0.
    std::uint32_t rgb = 0xffffff;
    if (text.starts_with('#')) std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

}  // namespace

ParticleEffect ParticleEffect::load(const std::string& file) {
    const PropertyList list = PropertyList::load(file);
    ParticleEffect effect;
    effect.life = pairOf<Range>(list["life"]);
    if (list["textures"].size() == 0 || effect.life.max <= 0) {
        files().reportMissing(file, "does not describe particles");
        return {};
    }
    for (std::size_t i = 0; i < list["textures"].size(); ++i) {
        effect.textures.push_back(list["textures"].at(i).text());
    }
    for (std::size_t i = 0; i < list["colors"].size(); ++i) {
        effect.colors.push_back(colorOf(list["colors"].at(i).text()));
    }
    // Each new particle picks from this list, so it must not be empty.
    if (effect.colors.empty()) effect.colors.push_back(kWhite);

    effect.rate = std::max(list["rate"].number(), 0.f);
    // Without a duration, an effect with a rate emits for ever, while one with only a burst gets 0
    // and ends with its first step.
    effect.duration = list["duration"].number(effect.rate > 0 ? -1.f : 0.f);
    effect.burst = std::max(list["burst"].number(), 0.f);
    effect.warmUp = std::min(list["warmUp"].number(), kLongestWarmUp);
    effect.area = pairOf<Vec2>(list["area"]);
    effect.angle = list["angle"].empty() ? Range{0, 360} : pairOf<Range>(list["angle"]);
    effect.speed = pairOf<Range>(list["speed"]);
    effect.gravity = pairOf<Vec2>(list["gravity"]);
    effect.drag = list["drag"].number();
    effect.startSize = pairOf<Range>(list["startSize"]);
    effect.endSize = pairOf<Range>(list["endSize"]);
    effect.hasStartSize = !list["startSize"].empty();
    effect.hasEndSize = !list["endSize"].empty();
    effect.rotation = pairOf<Range>(list["rotation"]);
    effect.spin = pairOf<Range>(list["spin"]);
    effect.fadeIn = list["fadeIn"].number();
    effect.fadeOut = list["fadeOut"].number();
    effect.additive = list["additive"].flag();
    effect.follow = list["follow"].flag();
    return effect;
}

}  // namespace engine
