/*
 * Holds pictures whose size is known before their pixels, and a cache that shares them by name.
 * Loading reads only the PNG header; the renderer later takes the pixels and stores the device
 * image in the texture. Trimming drops that image but keeps the entry, so the file can be decoded
 * again. A use count of 1 means that the cache alone holds a texture.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/graphics/DeviceImage.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr const char* kDamaged = "is not a readable PNG picture";

}  // namespace

Texture::Texture(std::string name, std::filesystem::path file, Size size)
    : name_(std::move(name)), file_(std::move(file)), size_(size) {}

// Margins are kept from the start: the bitmap can be handed over only once, so keepMargins must
// never drop its image.
Texture::Texture(std::string name, Bitmap bitmap)
    : name_(std::move(name)),
      size_{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)},
      bitmap_(std::move(bitmap)),
      keepsMargins_(true) {}

Texture::~Texture() = default;

std::size_t Texture::bytes() const {
    return image_ ? image_->bytes() : 0;
}

void Texture::keepMargins() {
    if (!std::exchange(keepsMargins_, true)) image_.reset();
}

std::optional<Texture::Pixels> Texture::takePixels() {
    std::optional<Bitmap> bitmap = isFile() ? readPng(file_) : std::exchange(bitmap_, {});
    // The file may have changed since its header was read. Another size would upset parts already
    // chosen, so it counts as damage.
    if (!bitmap || Size{static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)} != size_) {
        return std::nullopt;
    }
    Coverage coverage = Coverage::of(*bitmap);
    if (keepsMargins_) coverage.bounds = whole();
    return Pixels{std::move(*bitmap), std::move(coverage)};
}

TextureCache::TextureCache(Files& files, std::size_t budgetBytes) : files_(files), budget_(budgetBytes) {}

std::shared_ptr<Texture> TextureCache::load(const std::string& name) {
    if (const auto known = textures_.find(name); known != textures_.end()) return known->second;

    const auto file = files_.find(name);
    const auto size = file ? readPngSize(*file) : std::nullopt;
    if (file && !size) files_.reportMissing(name, kDamaged);
    // An unusable file gets a texture of no size, which is cached too, so a relative name is not
    // looked up again.
    auto texture = std::make_shared<Texture>(name, file.value_or(""), size.value_or(Size{}));
    // A file outside the assets may be written anew at any time.
    if (!std::filesystem::path(name).is_absolute()) textures_.emplace(name, texture);
    return texture;
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t TextureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [name, texture] : textures_) {
        total += texture->bytes();
    }
    return total;
}

void TextureCache::trim() {
    std::size_t total = bytes();
    if (total <= budget_) return;

    std::vector<Texture*> unused;
    for (const auto& [name, texture] : textures_) {
        if (texture.use_count() == 1 && texture->image_) unused.push_back(texture.get());
    }
    std::ranges::sort(unused, {}, &Texture::lastUse_);
    for (Texture* texture : unused) {
        if (total <= budget_) break;
        // Must precede the reset, after which bytes() returns 0.
        total -= texture->bytes();
        texture->image_.reset();
    }
}

void TextureCache::markDamaged(Texture& texture) {
    texture.size_ = {};
    files_.reportMissing(texture.name(), kDamaged);
}

}  // namespace engine
