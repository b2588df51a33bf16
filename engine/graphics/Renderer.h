#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Batch;
class Node;
class Surface;

/// How a picture is laid on.
struct Paint {
    Color tint = kWhite;
    /// From 0 to 1.
    float alpha = 1;
    bool additive = false;

    /// The node's tint and opacity.
    static Paint of(const Node& node);
};

/// A corner of a textured triangle.
struct Vertex {
    /// In world space.
    Vec2 position{};
    /// In pixels from the picture's top left.
    Vec2 texel{};
    float alpha = 1;
};

/// Turns a tree of nodes into pixels. The nodes say what they show; the renderer collects it, decodes the pictures
/// that are new, and hands it to the device in as few calls as the order allows.
class Renderer {
public:
    static constexpr int kScreenshotWidth = 768;
    static constexpr int kScreenshotHeight = 1280;

    /// Both must outlive the renderer.
    Renderer(Surface& surface, TextureCache& cache);
    ~Renderer();

    /// Shows the tree on the surface's picture, with the space from the origin to `view` stretched over it, and plain
    /// bars beside or above it. Without a tree the picture is black.
    void drawFrame(Node* root, Size view);
    /// The same picture over black, in memory.
    Bitmap screenshot(Node* root, Size view, int width = kScreenshotWidth, int height = kScreenshotHeight);
    /// Draws the tree over what the bitmap holds, with `view` stretched over the bitmap.
    void drawInto(Bitmap& bitmap, Node* root, Size view);
    /// How many calls the last picture took.
    int drawCalls() const;

    // For nodes, while they are being visited.

    /// Stretches a part of a picture, in pixels from its top left, over a box. A negative width of the box mirrors it.
    void drawPicture(const std::shared_ptr<Texture>& texture, Rect part, Rect box, const Transform& toWorld,
                     Paint paint);
    /// Three corners to a triangle.
    void drawTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners, Paint paint);
    /// In the paint's tint.
    void fillBox(Rect box, const Transform& toWorld, Paint paint);
    /// Whether any of a box in world space would be seen.
    bool isInView(const Rect& box) const;

private:
    /// A part of a picture, or triangles when it has corners.
    struct Command {
        std::shared_ptr<Texture> texture;
        Paint paint;
        Rect part{};
        Transform texelToWorld{};
        std::size_t firstCorner = 0;
        std::size_t cornerCount = 0;
    };

    void drawTree(Node* root, Size view, Size pixels);
    void uploadNewPictures();
    void upload(Texture& texture, std::optional<Texture::Pixels> pixels);
    void submit(const Command& command, const Transform& worldToPixels);

    Surface& surface_;
    TextureCache& cache_;
    std::unique_ptr<Batch> batch_;
    std::shared_ptr<Texture> white_;
    std::vector<Command> commands_;
    std::vector<Vertex> corners_;
    Size view_;
};

/// The engine's renderer. The first call opens the surface.
Renderer& renderer();

}  // namespace engine
