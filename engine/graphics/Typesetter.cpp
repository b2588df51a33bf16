#include "engine/graphics/Typesetter.h"

#include <fontconfig/fontconfig.h>
#include <fribidi.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/Fonts.h"

namespace engine::typesetter {
namespace {

// In font sizes.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.98f;

/// Windows are often larger than the design space.
constexpr float kPixelsPerUnit = 1.5f;
constexpr float kLargestBitmapSide = 4096;

constexpr std::string_view kLeftToRightMark = "\u200e";
constexpr std::string_view kRightToLeftMark = "\u200f";

/// How much of the spare room goes before the text, for either kind of alignment.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

/// How much of a line's spare room goes to its left.
float shareOnTheLeft(TextAlign alignment, bool rightToLeft) {
    return rightToLeft ? 1 - shareBefore(alignment) : shareBefore(alignment);
}

/// Pango writes a paragraph in the direction of its first letter that has one, even when an isolate sets that letter
/// apart. This is the mark that a paragraph needs in front to be written in its own direction; nothing for most.
std::string_view directionMark(std::string_view paragraph) {
    std::optional<bool> firstIsRightToLeft;
    int isolates = 0;
    for (const char* at = paragraph.data(); at < paragraph.data() + paragraph.size(); at = g_utf8_next_char(at)) {
        const FriBidiCharType type = fribidi_get_bidi_type(g_utf8_get_char(at));
        if (type == FRIBIDI_TYPE_PDI) {
            isolates = std::max(isolates - 1, 0);
        } else if (FRIBIDI_IS_ISOLATE(type)) {
            ++isolates;
        } else if (FRIBIDI_IS_LETTER(type)) {
            const bool rightToLeft = FRIBIDI_IS_RTL(type) != 0;
            if (isolates > 0) {
                firstIsRightToLeft = firstIsRightToLeft.value_or(rightToLeft);
            } else if (firstIsRightToLeft.value_or(rightToLeft) == rightToLeft) {
                return {};
            } else {
                return rightToLeft ? kRightToLeftMark : kLeftToRightMark;
            }
        }
    }
    // Without a letter of its own, a paragraph runs from left to right.
    return firstIsRightToLeft.value_or(false) ? kLeftToRightMark : std::string_view{};
}

std::string withDirectionMarks(std::string_view text) {
    std::string marked;
    while (!text.empty()) {
        int end = 0;
        int next = 0;
        pango_find_paragraph_boundary(text.data(), static_cast<int>(text.size()), &end, &next);
        marked.append(directionMark(text.substr(0, end))).append(text.substr(0, next));
        text.remove_prefix(next);
    }
    return marked;
}

void setColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

/// Marks of direction take no room.
int lettersIn(std::string_view word) {
    int letters = 0;
    for (const char* at = word.data(); at < word.data() + word.size(); at = g_utf8_next_char(at)) {
        if (g_unichar_type(g_utf8_get_char(at)) != G_UNICODE_FORMAT) ++letters;
    }
    return letters;
}

/// An emoji font's letters are pictures in colour, which are drawn as they are rather than filled with the text's
/// colour.
bool isPicture(PangoFont* font) {
    FcBool colour = FcFalse;
    if (PANGO_IS_FC_FONT(font)) FcPatternGetBool(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_COLOR, 0, &colour);
    return colour == FcTrue;
}

/// Each run of a line, whose letters share a font, with where it starts along the baseline in Pango's units.
template <class Visit>
void forEachRun(PangoLayoutLine* line, const Visit& visit) {
    int start = 0;
    for (GSList* item = line->runs; item != nullptr; item = item->next) {
        auto* run = static_cast<PangoGlyphItem*>(item->data);
        visit(*run, start);
        start += pango_glyph_string_get_width(run->glyphs);
    }
}

/// Japanese and Korean may be broken after almost any letter. This keeps together what stands between two spaces,
/// unless it has more letters than a line is sure to hold.
void keepWordsWhole(PangoLayout* layout, float lettersPerLine) {
    const std::string_view text = pango_layout_get_text(layout);
    PangoAttrList* words = pango_attr_list_new();
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find_first_of(" \n", start), text.size());
        const int letters = lettersIn(text.substr(start, end - start));
        if (letters < 2 || static_cast<float>(letters) > lettersPerLine) continue;
        PangoAttribute* word = pango_attr_allow_breaks_new(FALSE);
        word->start_index = static_cast<guint>(start);
        word->end_index = static_cast<guint>(end);
        pango_attr_list_insert(words, word);
    }
    pango_layout_set_attributes(layout, words);
    pango_attr_list_unref(words);
}

/// A text broken into lines and placed in its frame. As in Cairo, y points down from the frame's top left.
class Block {
public:
    Block(const std::string& text, const TextStyle& style)
        : layout_(Fonts::shared().newLayout(style.font)), scale_(style.fontSize / Fonts::kLayoutSize) {
        breakLines(text, style.box.width);
        size_.height = static_cast<float>(lines_.size()) * kLineHeight * style.fontSize;
        const Size frame = style.frameAround(size_);
        float top = (frame.height - size_.height) * shareBefore(style.vertical);
        for (Line& line : lines_) {
            line.start = {(frame.width - line.width) * shareOnTheLeft(style.horizontal, line.rightToLeft),
                          top + kBaseline * style.fontSize};
            top += kLineHeight * style.fontSize;
        }
    }

    Size size() const { return size_; }

    /// The box around all that the letters cover.
    Rect ink() const {
        Rect all;
        for (const Line& line : lines_) {
            const Rect box{line.start.x + line.ink.x, line.start.y + line.ink.y, line.ink.width, line.ink.height};
            if (!box.empty()) all = all.empty() ? box : all.united(box);
        }
        return all;
    }

    bool hasPictures() const { return std::ranges::any_of(lines_, &Line::hasPictures); }

    /// Makes the letters that are filled with the text's colour the current path.
    void trace(cairo_t* cairo, Vec2 offset) const {
        for (const Line& line : lines_) {
            cairo_save(cairo);
            startAt(cairo, line, offset);
            if (!line.hasPictures) {
                pango_cairo_layout_line_path(cairo, line.glyphs);
            } else {
                moveToEachRun(cairo, line, /*pictures=*/false, [cairo](PangoGlyphItem& run) {
                    pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
                });
            }
            cairo_restore(cairo);
        }
    }

    /// Draws the letters that are pictures, in their own colours.
    void showPictures(cairo_t* cairo) const {
        for (const Line& line : lines_) {
            if (!line.hasPictures) continue;
            cairo_save(cairo);
            startAt(cairo, line, {});
            moveToEachRun(cairo, line, /*pictures=*/true, [cairo](PangoGlyphItem& run) {
                pango_cairo_show_glyph_string(cairo, run.item->analysis.font, run.glyphs);
            });
            cairo_restore(cairo);
        }
    }

private:
    struct Line {
        PangoLayoutLine* glyphs = nullptr;
        float width = 0;
        bool rightToLeft = false;
        Rect ink;
        /// The left end of the baseline.
        Vec2 start{};
        /// Whether some of its letters are pictures, as emoji are.
        bool hasPictures = false;
    };

    float units(int pangoUnits) const { return static_cast<float>(pangoUnits) * scale_ / PANGO_SCALE; }

    /// Puts the origin at the left end of the line's baseline, in the layout's units.
    void startAt(cairo_t* cairo, const Line& line, Vec2 offset) const {
        cairo_translate(cairo, line.start.x + offset.x, line.start.y + offset.y);
        cairo_scale(cairo, scale_, scale_);
        cairo_move_to(cairo, 0, 0);
    }

    /// Calls `visit` with the current point at the start of each run of pictures, or of the other letters.
    template <class Visit>
    static void moveToEachRun(cairo_t* cairo, const Line& line, bool pictures, const Visit& visit) {
        forEachRun(line.glyphs, [&](PangoGlyphItem& run, int start) {
            if (isPicture(run.item->analysis.font) != pictures) return;
            cairo_move_to(cairo, static_cast<double>(start) / PANGO_SCALE, 0);
            visit(run);
        });
    }

    void breakLines(const std::string& text, float width) {
        const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
        pango_layout_set_text(layout_.get(), withDirectionMarks(valid.get()).c_str(), -1);
        if (width > 0) {
            constexpr float kWidestLayout = 1e9f;
            pango_layout_set_width(layout_.get(), static_cast<int>(std::min(width / units(1), kWidestLayout)));
            pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
            // No letter is much wider than the font's size.
            keepWordsWhole(layout_.get(), width / (scale_ * Fonts::kLayoutSize));
        }
        for (GSList* item = pango_layout_get_lines_readonly(layout_.get()); item != nullptr; item = item->next) {
            auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
            PangoRectangle ink{};
            PangoRectangle logical{};
            pango_layout_line_get_extents(glyphs, &ink, &logical);
            bool hasPictures = false;
            forEachRun(glyphs, [&](PangoGlyphItem& run, int /*start*/) {
                hasPictures = hasPictures || isPicture(run.item->analysis.font);
            });
            lines_.push_back({glyphs,
                              units(logical.width),
                              glyphs->resolved_dir == PANGO_DIRECTION_RTL,
                              {units(ink.x), units(ink.y), units(ink.width), units(ink.height)},
                              {},
                              hasPictures});
            size_.width = std::max(size_.width, units(logical.width));
        }
    }

    GObjectPtr<PangoLayout> layout_;
    float scale_;
    std::vector<Line> lines_;
    Size size_;
};

/// Where the letters that are pictures cover the bitmap, as the shape that their outline and shadow go round. Cairo
/// would make each of their pixels a piece of the letters' path, and a stroke round thousands of pieces takes long;
/// rows of pixels give the same shape in a few hundred.
class PictureShape {
public:
    PictureShape() = default;

    /// The pictures as the block paints them on the target of `cairo`, at its present transformation.
    PictureShape(const Block& block, cairo_t* cairo) {
        cairo_surface_t* target = cairo_get_target(cairo);
        const int width = cairo_image_surface_get_width(target);
        const int height = cairo_image_surface_get_height(target);
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
        // Without memory for it, the pictures go without their outline.
        if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(mask);
            return;
        }
        cairo_t* painter = cairo_create(mask);
        cairo_matrix_t transformation;
        cairo_get_matrix(cairo, &transformation);
        cairo_set_matrix(painter, &transformation);
        block.showPictures(painter);
        cairo_destroy(painter);
        cairo_surface_flush(mask);
        findRows(cairo_image_surface_get_data(mask), cairo_image_surface_get_stride(mask), width, height);
        cairo_surface_destroy(mask);
    }

    /// Adds the shape to the current path, moved by an offset in the text's units.
    void trace(cairo_t* cairo, Vec2 offset) const {
        double dx = offset.x;
        double dy = offset.y;
        cairo_user_to_device_distance(cairo, &dx, &dy);
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        for (const cairo_rectangle_int_t& pixels : pieces_) {
            cairo_rectangle(cairo, pixels.x + dx, pixels.y + dy, pixels.width, pixels.height);
        }
        cairo_restore(cairo);
    }

private:
    /// Cairo's own path of a picture holds each pixel that the picture covers at least half.
    static constexpr unsigned char kHalfCovered = 128;

    /// Each run of covered pixels in a row becomes a piece, or lengthens the piece above it that spans the same
    /// columns.
    void findRows(const unsigned char* coverage, int stride, int width, int height) {
        std::vector<std::size_t> above;
        std::vector<std::size_t> row;
        for (int y = 0; y < height; ++y, coverage += stride) {
            std::size_t next = 0;
            for (int x = 0; x < width;) {
                if (coverage[x] < kHalfCovered) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < width && coverage[x] >= kHalfCovered) {
                    ++x;
                }
                // The pieces of the row above are in order from the left.
                while (next < above.size() && pieces_[above[next]].x < start) {
                    ++next;
                }
                cairo_rectangle_int_t* const onTop = next < above.size() ? &pieces_[above[next]] : nullptr;
                if (onTop && onTop->x == start && onTop->width == x - start) {
                    ++onTop->height;
                    row.push_back(above[next]);
                } else {
                    row.push_back(pieces_.size());
                    pieces_.push_back({start, y, x - start, 1});
                }
            }
            std::swap(above, row);
            row.clear();
        }
    }

    std::vector<cairo_rectangle_int_t> pieces_;
};

/// The letters together with their outline, in one colour.
void paintSilhouette(cairo_t* cairo, const Block& block, const PictureShape& pictures, Vec2 offset, float outlineWidth,
                     Color color) {
    cairo_push_group(cairo);
    block.trace(cairo, offset);
    pictures.trace(cairo, offset);
    setColor(cairo, {color.r, color.g, color.b});
    cairo_set_line_width(cairo, 2 * outlineWidth);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cairo);
    cairo_fill(cairo);
    cairo_pop_group_to_source(cairo);
    cairo_paint_with_alpha(cairo, color.a / 255.0);
}

void paintLetters(cairo_t* cairo, const Block& block, const TextStyle& style) {
    const bool hasShadow = style.shadowColor.a > 0;
    const bool hasOutline = style.outlineWidth > 0;
    const PictureShape pictures =
        (hasShadow || hasOutline) && block.hasPictures() ? PictureShape(block, cairo) : PictureShape();
    if (hasShadow) {
        paintSilhouette(cairo, block, pictures, {style.shadowOffset.x, -style.shadowOffset.y}, style.outlineWidth,
                        style.shadowColor);
    }
    if (hasOutline) paintSilhouette(cairo, block, pictures, {}, style.outlineWidth, style.outlineColor);
    block.trace(cairo, {});
    setColor(cairo, style.color);
    cairo_fill(cairo);
    block.showPictures(cairo);
}

}  // namespace

Size measure(const std::string& text, const TextStyle& style) {
    return text.empty() || !(style.fontSize > 0) ? Size{} : Block(text, style).size();
}

Lettering paint(const std::string& text, const TextStyle& style) {
    if (text.empty() || !(style.fontSize > 0)) return {};
    const Block block(text, style);
    const Rect ink = block.ink();
    if (ink.empty()) return {};

    const float margin =
        2 + style.outlineWidth + std::max(std::abs(style.shadowOffset.x), std::abs(style.shadowOffset.y));
    const Rect area{ink.x - margin, ink.y - margin, ink.width + 2 * margin, ink.height + 2 * margin};
    const float density = std::min(kPixelsPerUnit, kLargestBitmapSide / std::max(area.width, area.height));
    Bitmap bitmap(static_cast<int>(std::ceil(area.width * density)),
                  static_cast<int>(std::ceil(area.height * density)));

    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, static_cast<int>(bitmap.row(0).size_bytes()));
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, density, density);
    cairo_translate(cairo, -area.x, -area.y);
    paintLetters(cairo, block, style);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    const Vec2 extent = Vec2(bitmap.width, bitmap.height) / density;
    const float top = style.frameAround(block.size()).height - area.y;
    return {std::move(bitmap), {area.x, top - extent.y, extent.x, extent.y}};
}

}  // namespace engine::typesetter
