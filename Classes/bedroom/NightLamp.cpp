/*
 * Scales the dark and the glow to 0 or back instead of adding and removing them, and ties the hush
 * on the music to the dark sprite. putToSleep and wake wrap darken and brighten with the switch
 * sound, the two globals and the baby's moods.
 */
#include "bedroom/NightLamp.h"

#include "core/Drawing.h"
#include "core/Globals.h"

namespace dandrelle {

namespace {

constexpr Vec2 kOnTheWall{166, 881};

}  // namespace

NightLamp::NightLamp(Scenery& scenery, int z, float darkScale)
    : darkness_(scenery.add({.picture = "Sleep_Light-OFF.png", .z = z, .scale = {0, 0}})),
      glow_(scenery.add({.picture = "Sleep_Lamp Light.png", .at = kOnTheWall, .z = z})),
      lamp_(scenery.add({.picture = "Sleepview_useitem6_%d.png", .key = keys::kBedroomLamp, .at = kOnTheWall, .z = z})),
      darkScale_(darkScale) {
    // A round takes 6.6 seconds: 6 of rest, 0.3 to fade out and 0.3 to fade in.
    lamp_->runAction(blinkEvery(6));
}

void NightLamp::putToSleep(Baby& baby, MoodMachine& moods) {
    playSound("Switch on.mp3");
    Is_Sleep = true;
    // Sleepview::stirWhenRested does nothing while this is true, so each new sleep has to clear
    // it.
    Is_AutoWakeup = false;
    moods.voice().stop();
    baby.play(baby.stage() == Stage::Newborn ? "2_Phase_Sleeping_2" : "2_Phase_Sleeping_Step_1");
    moods.setMoods({kSleeping});
    darken();
}

void NightLamp::wake(Baby& baby, MoodMachine& moods) {
    playSound("Switch off.mp3");
    Is_Sleep = false;
    Is_AutoWakeup = true;
    brighten();
    baby.play(kContent);
    moods.Start_Animation();
}

void NightLamp::darken() {
    lullaby_.say("sleep_music.mp3");
    hushMusic(darkness_);
    darkness_->setScale(darkScale_);
    glow_->setScale(0);
}

void NightLamp::brighten() {
    lullaby_.stop();
    liftMusicHush(darkness_);
    darkness_->setScale(0);
    glow_->setScale(1);
}

}  // namespace dandrelle
