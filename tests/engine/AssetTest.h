#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Kit.h"
#include "engine/graphics/Bitmap.h"
#include "engine/platform/Engine.h"
#include "engine/storage/TemporaryFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Printers.h"

namespace engine {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kClear{0, 0, 0, 0};

void PrintTo(const Color& color, std::ostream* out);

/// A colour within rounding of this one.
MATCHER_P(Looks, color, "") {
    return std::abs(arg.r - color.r) <= 3 && std::abs(arg.g - color.g) <= 3 && std::abs(arg.b - color.b) <= 3;
}

/// What was drawn, read like the scene: from the bottom left.
struct Shot {
    Bitmap bitmap;

    Color at(int x, int y) const { return bitmap.at(x, bitmap.height - 1 - y); }
    /// The box around the pixels that are not black.
    Rect ink() const;
    /// The same, counting only the pixels inside this area.
    Rect inkWithin(Rect area) const;
    /// The box around the pixels of one colour.
    Rect extentOf(Color color) const;
};

/// An engine on assets that the test writes itself, before it calls `start`.
class AssetTest : public testing::Test {
protected:
    void writeFile(const std::string& name, std::string_view contents) const;
    /// `paint` counts from the top left, and its colours are not premultiplied.
    void writePicture(const std::string& name, int width, int height,
                      const std::function<Color(int x, int y)>& paint) const;
    void writePicture(const std::string& name, int width, int height, Color color) const;
    std::filesystem::path pathOf(const std::string& name) const { return assets_.path() / name; }

    /// Starts the engine with an empty scene running.
    void start(Audio::Output sound = Audio::Output::Record);
    void step(int steps = 1);
    Scene& scene() const { return *director().runningScene(); }
    template <class T, class... Args>
    Ptr<T> place(Vec2 position, Args&&... args) {
        auto node = scene().addChild(make<T>(std::forward<Args>(args)...));
        node->setPosition(position);
        return node;
    }
    /// The scene over black, one pixel to a unit.
    Shot shoot(int side = 200) const;
    /// The log must hold one warning for each of these, naming it, and no other.
    void expectOneWarningEach(const std::vector<std::string>& names) const;

    LogCapture log_;

private:
    TemporaryFolder assets_;
    TemporaryFolder data_;
    std::optional<Engine> engine_;
};

}  // namespace engine
