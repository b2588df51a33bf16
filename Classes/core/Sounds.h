#pragma once

#include "core/Common.h"

namespace dandrelle {

/// Plays an effect once. The effects volume decides whether it is heard.
SoundId playSound(std::string_view file);
/// "tap button.mp3"
void TapButtonSound();
/// "other button.mp3"
void TapSound();

/// Sets the music's volume by its one rule: heard while its switch is on, except while a dark room is in the running
/// scene, where the lullaby plays instead. The game applies it whenever the running scene changes and on its return
/// from the background.
void applyMusicVolume();
/// Flips the music switch, with a click. The music plays on unheard while it is off, or while it is hushed.
void toggleMusic();
/// Silences the music, and has it hushed while the node is in the running scene and not on its way out: the dark
/// bedroom.
void hushMusic(const Ptr<const Node>& node);
/// Ends that node's hush, and applies the music's rule.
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

// No screen asks this; the tests do.

/// How many nodes hush the music, in the running scene or not. One that is gone is forgotten with the next rule.
int musicHushCount();

}  // namespace dandrelle
