#pragma once

#include "core/Common.h"

namespace dandrelle {

/// Plays an effect once. The effects volume decides whether it is heard.
SoundId playSound(std::string_view file);
/// "tap button.mp3"
void TapButtonSound();
/// "other button.mp3"
void TapSound();

/// Sets the music's volume as the music switch says.
void applyMusicSwitch();
/// Flips the music switch, with a click. The music plays on unheard while it is off, or while it is hushed.
void toggleMusic();
/// Silences the music, and keeps the music switch from bringing it back while the node is in the running scene: the
/// dark bedroom, where the lullaby plays instead.
void hushMusic(const Ptr<const Node>& node);
/// Ends that node's hush, and sets the music's volume as its switch and any other hush in the running scene say.
void liftMusicHush(const Ptr<const Node>& node);

/// A speaker who remembers her last line, so that it can be cut short.
class Voice {
public:
    /// Cuts the last line and says this one.
    void say(std::string_view file);
    /// Says a line over the last one.
    void sayOver(std::string_view file);
    void stop() const;

private:
    SoundId last_ = 0;
};

}  // namespace dandrelle
