/*
 * Turns a tree of nodes into device calls in two passes. Visiting the tree only records commands,
 * with the corners of triangles in one shared array; then the pictures that the device lacks are
 * decoded and uploaded, and the commands are submitted in the order of recording. Frames,
 * screenshots and captures all pass through drawTree and differ in the target and the sizes they
 * give it. Each command shares ownership of its texture until the batch is flushed, which keeps
 * the cache from trimming a picture that is about to be drawn.
 */
#include "engine/graphics/Renderer.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <future>

#include "engine/graphics/Batch.h"
#include "engine/graphics/DeviceImage.h"
#include "engine/graphics/Surface.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr std::uint32_t kOpaqueBlack = 0xff000000;
constexpr std::uint32_t kOpaqueWhite = 0xffffffff;
/// Beside or above the picture when the window has another shape: a dusky plum, quieter than anything in the game.
constexpr Color kBars{74, 58, 85};

Bitmap filled(int width, int height, std::uint32_t pixel) {
    Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.pixels, pixel);
    return bitmap;
}

Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool shows(const std::shared_ptr<Texture>& texture, const Paint& paint) {
    return texture && texture->isValid() && paint.alpha > 0;
}

/// Left to itself, the C library soon puts even window-sized blocks on its heaps, one heap for each decoding thread,
/// and the holes that dropped pictures leave there come to more than the texture cache's whole budget.
void keepPicturesOffTheHeap() {
#ifdef __GLIBC__
    // Setting this by hand also stops glibc from raising the threshold as large blocks are freed,
    // so blocks from 262144 bytes up keep their own mappings and go back to the system at once.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // The small blocks of a frame must not be given back and fetched again each time.
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

struct Decoding {
    Texture* texture;
    std::future<std::optional<Texture::Pixels>> pixels;
};

/// One that has no thread of its own counts as finished.
std::vector<Decoding>::iterator firstToFinish(std::vector<Decoding>& decodings) {
    using namespace std::chrono_literals;
    const auto isFinished = [](const Decoding& one) { return one.pixels.wait_for(0s) != std::future_status::timeout; };
    while (std::ranges::none_of(decodings, isFinished)) {
        // Futures cannot be waited for as a group, so this sleeps on one for at most 250
        // microseconds and then polls them all. The list must not be empty.
        decodings.back().pixels.wait_for(250us);
    }
    return std::ranges::find_if(decodings, isFinished);
}

}  // namespace

Paint Paint::of(const Node& node) {
    return {.tint = node.tint(), .alpha = static_cast<float>(node.opacity()) / 255};
}

Renderer::Renderer(Surface& surface, TextureCache& cache)
    : surface_(surface),
      cache_(cache),
      batch_(std::make_unique<Batch>(surface.device().get())),
      white_(std::make_shared<Texture>("white", filled(1, 1, kOpaqueWhite))) {
    keepPicturesOffTheHeap();
}

Renderer::~Renderer() = default;

void Renderer::drawFrame(Node* root, Size view) {
    SDL_Renderer* device = surface_.device().get();
    const Rect picture = surface_.picturePixels();
    const SDL_Rect box{static_cast<int>(picture.x), static_cast<int>(picture.y), static_cast<int>(picture.width),
                       static_cast<int>(picture.height)};
    // Clearing ignores the viewport, which then keeps the tree off the bars.
    SDL_SetRenderDrawColor(device, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(device);
    SDL_RenderSetViewport(device, &box);
    SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
    // A null rectangle fills the viewport, so the black ground covers the picture's box and leaves
    // the bars alone.
    SDL_RenderFillRect(device, nullptr);
    drawTree(root, view, {picture.width, picture.height});
    SDL_RenderPresent(device);
}

Bitmap Renderer::screenshot(Node* root, Size view, int width, int height) {
    Bitmap bitmap = filled(width, height, kOpaqueBlack);
    drawInto(bitmap, root, view);
    return bitmap;
}

void Renderer::drawInto(Bitmap& bitmap, Node* root, Size view) {
    SDL_Renderer* device = surface_.device().get();
    const Size pixels = sizeOf(bitmap.width, bitmap.height);
    const DeviceImage target(surface_.device(), bitmap, {{0, 0, pixels.width, pixels.height}, {}, {}},
                             DeviceImage::Use::Target);
    if (target.handle() == nullptr || SDL_SetRenderTarget(device, target.handle()) != 0) return;

    drawTree(root, view, pixels);
    // Reads from the current target, so it must run before the target is set back to the window.
    SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                         static_cast<int>(bitmap.row(0).size_bytes()));
    SDL_SetRenderTarget(device, nullptr);
}

int Renderer::drawCalls() const {
    return batch_->calls();
}

void Renderer::drawPicture(const std::shared_ptr<Texture>& texture, Rect part, Rect box, const Transform& toWorld,
                           Paint paint) {
    if (!shows(texture, paint) || part.empty()) return;
    // Maps texels, counted downwards, to a box whose y grows upwards, hence the negative factor. A
    // part {10, 20, 30, 40} over a box {0, 0, 60, 80} gives factors 2 and -2 and offsets -20 and
    // 120: texel (10, 20) lands on (0, 80), the top left, and (40, 60) on (60, 0), the bottom
    // right.
    const float across = box.width / part.width;
    const float down = -box.height / part.height;
    const Transform texelToWorld =
        toWorld * Transform{across, 0, 0, down, box.x - part.x * across, box.y + box.height - part.y * down};
    // A picture out of view leaves no command, so it is not decoded on this account either.
    if (isInView(texelToWorld.apply(part))) commands_.push_back({texture, paint, part, texelToWorld});
}

void Renderer::drawTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners, Paint paint) {
    if (!shows(texture, paint) || corners.empty()) return;
    // May drop an image that was uploaded without its margins; uploadNewPictures then decodes the
    // picture again, before any command is submitted.
    texture->keepMargins();
    // The corners are kept as an index and a count, since a pointer would dangle when the shared
    // array grows.
    commands_.push_back({texture, paint, {}, {}, corners_.size(), corners.size()});
    corners_.insert(corners_.end(), corners.begin(), corners.end());
}

void Renderer::fillBox(Rect box, const Transform& toWorld, Paint paint) {
    drawPicture(white_, white_->whole(), box, toWorld, paint);
}

// The comparisons are strict, so a box that only touches an edge of the view is out. It relies on
// the view that drawTree sets before the visit.
bool Renderer::isInView(const Rect& box) const {
    return !box.empty() && box.x < view_.width && box.y < view_.height && box.x + box.width > 0 &&
           box.y + box.height > 0;
}

void Renderer::drawTree(Node* root, Size view, Size pixels) {
    // Comes before the check for a tree, so that a picture without one counts 0 calls.
    batch_->resetCalls();
    if (root == nullptr) return;
    view_ = view;
    root->visit(*this, {});
    uploadNewPictures();

    // World y grows upwards and pixel y downwards. With a view of 600 by 1000 on 300 by 500
    // pixels, the origin goes to (0, 500) and (600, 1000) to (300, 0).
    const Transform worldToPixels{pixels.width / view.width, 0, 0, -pixels.height / view.height, 0, pixels.height};
    for (const Command& command : commands_) {
        submit(command, worldToPixels);
    }
    batch_->flush();
    commands_.clear();
    corners_.clear();
}

void Renderer::uploadNewPictures() {
    std::vector<Texture*> fresh;
    for (const Command& command : commands_) {
        Texture* texture = command.texture.get();
        cache_.markUsed(*texture);
        // A picture in several commands must be taken once: a bitmap is handed over by the first
        // takePixels, and a second would find it gone.
        if (!texture->image_ && std::ranges::find(fresh, texture) == fresh.end()) fresh.push_back(texture);
    }

    // A new screen brings dozens of pictures. A few at a time decode side by side, which bounds the memory they take,
    // and the largest start first, so that they do not finish alone.
    constexpr std::size_t kAtOnce = 6;
    // Ascending, because the loop below takes its work from the back.
    std::ranges::sort(fresh, {}, [](const Texture* texture) { return texture->size().width * texture->size().height; });
    // A single picture gains nothing from a thread, as this one would only wait for it. Deferred
    // work, which includes every picture made from a bitmap, runs inside get().
    const auto policy = fresh.size() > 1 ? std::launch::async : std::launch::deferred;
    std::vector<Decoding> decodings;
    while (!fresh.empty() || !decodings.empty()) {
        for (; !fresh.empty() && decodings.size() < kAtOnce; fresh.pop_back()) {
            Texture* texture = fresh.back();
            decodings.push_back({texture, std::async(texture->isFile() ? policy : std::launch::deferred,
                                                     &Texture::takePixels, texture)});
        }
        const auto done = firstToFinish(decodings);
        // Workers only prepare pixels; the device is used on this thread alone.
        upload(*done->texture, done->pixels.get());
        decodings.erase(done);
    }
}

void Renderer::upload(Texture& texture, std::optional<Texture::Pixels> pixels) {
    // The picture loses its size here, so later frames skip it instead of decoding it again.
    if (!pixels) return cache_.markDamaged(texture);
    texture.image_ = std::make_unique<DeviceImage>(surface_.device(), pixels->bitmap, std::move(pixels->coverage));
    cache_.trim();
}

void Renderer::submit(const Command& command, const Transform& worldToPixels) {
    const DeviceImage* image = command.texture->image_.get();
    // Reached by a picture that turned out damaged in this very pass, after its command was
    // recorded.
    if (image == nullptr || image->handle() == nullptr) return;
    if (command.cornerCount > 0) {
        const auto corners = std::span(corners_).subspan(command.firstCorner, command.cornerCount);
        batch_->addTriangles(*image, corners, worldToPixels, command.paint);
    } else {
        batch_->addPicture(*image, command.part, worldToPixels * command.texelToWorld, command.paint);
    }
}

}  // namespace engine
