#pragma once

#include <pango/pango.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

/// The fonts that text is set in. There is one set for the whole program, as there is one fontconfig.
class Fonts {
public:
    /// All text is laid out at this size and then scaled, so that each font is looked up and loaded only once.
    static constexpr float kLayoutSize = 64;

    static Fonts& shared();

    /// An empty layout in the font file of this name among the assets. Any other name, and any letter that the font
    /// lacks, gets the stock fonts, so that text measures the same whatever else a machine has installed. Cyrillic and
    /// Hangul get stock fonts of their own even where the font has letters for them.
    GObjectPtr<PangoLayout> newLayout(const std::string& font);

private:
    Fonts();

    const std::string& familiesFor(const std::string& font);
    /// Makes the file's family known and returns its name; empty for a file that is no font.
    std::string adopt(const std::string& path);

    GObjectPtr<PangoFontMap> map_;
    GObjectPtr<PangoContext> context_;
    std::map<std::string, std::string> families_;
    std::set<std::string> adopted_;
};

}  // namespace engine
