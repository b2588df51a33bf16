#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/graphics/Coverage.h"
#include "engine/scene/Geometry.h"

namespace engine {

class DeviceImage;
class Files;

/// A picture. Its size is known at once; its pixels are decoded when it is first drawn.
class Texture {
public:
    /// On their way to the device.
    struct Pixels {
        Bitmap bitmap;
        Coverage coverage;
    };

    /// An empty size stands for a file that cannot be used.
    Texture(std::string name, std::filesystem::path file, Size size);
    Texture(std::string name, Bitmap bitmap);
    ~Texture();

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    /// All of it, as a part to draw.
    Rect whole() const { return {0, 0, size_.width, size_.height}; }
    /// False for a missing or damaged file, which has no size and draws nothing.
    /// Damage behind a sound header only shows when the picture is first drawn.
    bool isValid() const { return size_.width > 0 && size_.height > 0; }
    /// The memory that it takes on the device; 0 until it has been drawn.
    std::size_t bytes() const;

private:
    friend class Renderer;
    friend class TextureCache;

    bool isFile() const { return !file_.empty(); }
    /// Triangles, unlike quads, are not cut down to the part that the device holds.
    void keepMargins();
    /// Decodes the file, or hands over the bitmap. Safe on any thread.
    std::optional<Pixels> takePixels();

    std::string name_;
    std::filesystem::path file_;
    Size size_;
    Bitmap bitmap_;
    bool keepsMargins_ = false;
    std::unique_ptr<DeviceImage> image_;
    std::uint64_t lastUse_ = 0;
};

/// Shares pictures by name, and drops those that no node uses once it passes its budget.
class TextureCache {
public:
    static constexpr std::size_t kDefaultBudget = std::size_t{64} << 20;

    explicit TextureCache(Files& files, std::size_t budgetBytes = kDefaultBudget);

    /// Never null.
    std::shared_ptr<Texture> load(const std::string& name);
    void removeUnused();
    /// The memory that its pictures take on the device.
    std::size_t bytes() const;

    // For the renderer.

    /// Drops the pixels of unused pictures, those drawn longest ago first, until the rest fits the budget.
    void trim();
    void markUsed(Texture& texture) { texture.lastUse_ = ++uses_; }
    void markDamaged(Texture& texture);

private:
    Files& files_;
    std::size_t budget_;
    std::uint64_t uses_ = 0;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

TextureCache& textures();

}  // namespace engine
