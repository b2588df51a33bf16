#include "engine/graphics/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <string_view>

#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr const char* kStockFamilies =
    "Quicksand,Comfortaa,Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Thai,Noto Sans Hebrew,"
    "WenQuanYi Micro Hei";

/// A script that the stock families set badly, known by the language that Pango gives a run of its letters, and the
/// family that goes before all others for such a run. The run's spaces and punctuation go with it, so that a sentence
/// keeps one face.
struct ScriptFamily {
    const char* language;
    const char* family;
};

constexpr ScriptFamily kScriptFamilies[] = {
    {"ru", "Andika"},            // Comfortaa's Cyrillic draws т, д and и like m, g and u
    {"ko", "NanumBarunGothic"},  // the Chinese font's Hangul is spaced unevenly
};

/// Pango gives a run its script's own language only where the context's language is not written in that script, and to
/// Pango the C locale's language is written in every script. English is written in Latin alone, so the runs of every
/// other script are known by their own language whatever the machine's locale.
constexpr const char* kContextLanguage = "en";

void putScriptFamilyFirst(FcPattern* pattern, gpointer /*data*/) {
    FcChar8* language = nullptr;
    if (FcPatternGetString(pattern, FC_LANG, 0, &language) != FcResultMatch) return;
    for (const ScriptFamily& script : kScriptFamilies) {
        if (reinterpret_cast<const char*>(language) != std::string_view(script.language)) continue;
        FcValue family{.type = FcTypeString, .u = {.s = reinterpret_cast<const FcChar8*>(script.family)}};
        FcPatternAdd(pattern, FC_FAMILY, family, FcFalse);
        return;
    }
}

}  // namespace

Fonts& Fonts::shared() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() : map_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(map_.get())) {
    // Hinting would fit the letters to a size that they are not shown at.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
    pango_context_set_language(context_.get(), pango_language_from_string(kContextLanguage));
    pango_fc_font_map_set_default_substitute(PANGO_FC_FONT_MAP(map_.get()), putScriptFamilyFirst, nullptr, nullptr);
}

GObjectPtr<PangoLayout> Fonts::newLayout(const std::string& font) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, familiesFor(font).c_str());
    pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(description, kLayoutSize * PANGO_SCALE);
    GObjectPtr<PangoLayout> layout(pango_layout_new(context_.get()));
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    return layout;
}

const std::string& Fonts::familiesFor(const std::string& font) {
    const auto [entry, isNew] = families_.try_emplace(font, kStockFamilies);
    const std::string file = font.ends_with(".ttf") ? font : font + ".ttf";
    if (isNew && files().exists(file)) {
        const std::string family = adopt(files().find(file).value_or(""));
        if (family.empty()) {
            files().reportMissing(file, "is not a readable font");
        } else if (!entry->second.starts_with(family + ",")) {
            entry->second.insert(0, family + ",");
        }
    }
    return entry->second;
}

std::string Fonts::adopt(const std::string& path) {
    const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
    int faces = 0;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcFreeTypeQuery(file, 0, nullptr, &faces),
                                                                          FcPatternDestroy);
    FcChar8* name = nullptr;
    if (!pattern || FcPatternGetString(pattern.get(), FC_FAMILY, 0, &name) != FcResultMatch) return {};

    std::string family = reinterpret_cast<const char*>(name);
    if (adopted_.insert(family).second && pango_font_map_get_family(map_.get(), family.c_str()) == nullptr) {
        FcConfigAppFontAddFile(nullptr, file);
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map_.get()));
    }
    return family;
}

}  // namespace engine
