#pragma once

#include <memory>

#include "core/Common.h"

namespace dandrelle {

/// The game's name, spoken.
inline constexpr const char* kTitleVoice = "Dandrelle.mp3";

/// The game's name on the title screen: three words over a plate in English, one picture in other languages.
class GameTitle {
public:
    virtual ~GameTitle() = default;

    /// Adds the current language's title, which makes its entrance by itself. Null for a language that has none.
    static std::unique_ptr<GameTitle> addTo(Node& screen);

    virtual void startIdling() = 0;
    /// Answers a touch that is on the title. Some answers keep the screen's busy timer running.
    virtual void offer(const Touch& touch, Node& busyTimer) = 0;
};

}  // namespace dandrelle
