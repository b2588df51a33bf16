/*
 * Plays good and damaged files through Audio, mostly on SDL drivers chosen by environment
 * variable. Whether something sounds is read off SDL's disk driver, which writes its samples into
 * a file: silence is zeros there, so a nonzero byte means sound. Those tests wait in real time, as
 * decoding goes on beside them.
 */
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>

#include "TestPaths.h"
#include "engine/audio/Decoding.h"
#include "tests/engine/AssetTest.h"

namespace engine {
namespace {

class Sound : public AssetTest {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(kAssetDirectory) / "Tap2.mp3", pathOf("tap.mp3"));
        writeFile("noise.mp3", "This is no sound.");
        writeFile("silence.mp3", "");
    }
    // The environment belongs to the process and would reach the next test.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    void startOnDevice(const char* driver) {
        // SDL reads the variable when the audio opens, so it must be set before start().
        setenv("SDL_AUDIODRIVER", driver, 1);
        start(Audio::Output::Speakers);
    }

    /// Into the file "heard", on a device that writes there.
    void startOnDisk() {
        setenv("SDL_DISKAUDIOFILE", pathOf("heard").c_str(), 1);
        startOnDevice("disk");
    }

    /// Steps the audio until something has been heard.
    bool isHeardWithin(int tenthsOfASecond) {
        for (int tenth = 0; tenth < tenthsOfASecond; ++tenth) {
            audio().endStep();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::ifstream heard(pathOf("heard"));
            if (std::any_of(std::istreambuf_iterator(heard), {}, [](char byte) { return byte != 0; })) return true;
        }
        return false;
    }
};

TEST_F(Sound, ARecordNotesTheEffectsThatStarted) {
    start();
    const SoundId first = audio().playEffect("tap.mp3");
    EXPECT_EQ(audio().playEffect(""), 0U);
    EXPECT_EQ(audio().playEffect("absent.mp3"), 0U);
    EXPECT_THAT(audio().playEffect("tap.mp3"), testing::AllOf(testing::Ne(0U), testing::Ne(first)));
    EXPECT_THAT(audio().takeStartedEffects(), testing::ElementsAre("tap.mp3", "tap.mp3"));
    EXPECT_THAT(audio().takeStartedEffects(), testing::IsEmpty());
    expectOneWarningEach({"absent.mp3"});
}

TEST_F(Sound, OnADeviceGoodFilesPlayAndDamagedOnesWarnOnce) {
    startOnDevice("dummy");
    // The second round asks for the damaged files again: they must fail as before, with no further
    // warning. A failed playMusic() also leaves musicFile() empty, not at the tune before.
    for (int round = 0; round < 2; ++round) {
        EXPECT_NE(audio().playEffect("tap.mp3", true), 0U);
        EXPECT_EQ(audio().playEffect("noise.mp3"), 0U);
        audio().playMusic("tap.mp3", true);
        EXPECT_EQ(audio().musicFile(), "tap.mp3");
        audio().playMusic("silence.mp3", true);
        EXPECT_EQ(audio().musicFile(), "");
    }
    expectOneWarningEach({"noise.mp3", "silence.mp3"});
}

TEST_F(Sound, ALongEffectStartsOnceItIsDecodedUnlessItWasStoppedMeanwhile) {
    for (const char* name : {"long.mp3", "stopped.mp3"}) {
        std::filesystem::copy_file(std::filesystem::path(kAssetDirectory) / "sleep_music.mp3", pathOf(name));
    }
    writeFile("long noise.mp3", std::string(200000, 'x'));
    startOnDisk();

    // Stopped straight after it was asked for; had the stop been lost, sound could turn up once
    // the decoding ended.
    audio().stopEffect(audio().playEffect("stopped.mp3"));
    EXPECT_FALSE(isHeardWithin(8));
    audio().playEffect("long noise.mp3");
    audio().playEffect("long.mp3");
    // With "stopped.mp3" stopped and the noise impossible to decode, what is heard must be
    // "long.mp3".
    EXPECT_TRUE(isHeardWithin(600));
    expectOneWarningEach({"long noise.mp3"});
}

TEST_F(Sound, MusicOpensWhenNoOtherFileIsBeingDecodedAndHoldsUpNoFrame) {
    startOnDisk();
    // A decoding on the side, which lets go when told to, or after a while.
    std::promise<void> letGo;
    std::promise<void> holding;
    std::atomic<bool> letGoByItself = false;
    std::thread decoding([&] {
        const std::lock_guard lock(soundFileLock());
        holding.set_value();
        // Gives up after ten seconds, so that a playMusic() that waits for the lock fails the test
        // instead of hanging it.
        letGoByItself = letGo.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::timeout;
    });
    // Without this wait playMusic() could come before the thread has the lock, and the test would
    // prove nothing.
    holding.get_future().wait();

    audio().playMusic("tap.mp3", true);
    EXPECT_FALSE(letGoByItself) << "the frame waited for the decoding";
    EXPECT_EQ(audio().musicFile(), "tap.mp3");
    EXPECT_FALSE(isHeardWithin(5)) << "the music was opened during the decoding";
    letGo.set_value();
    decoding.join();
    EXPECT_TRUE(isHeardWithin(100));
    EXPECT_EQ(audio().musicFile(), "tap.mp3");
}

TEST_F(Sound, WithoutADeviceTheGameIsMuteAndKeepsItsState) {
    // No SDL driver has this name, so no device opens. What the game sets must still read back the
    // same.
    startOnDevice("none at all");
    audio().setMusicVolume(0.25f);
    audio().playMusic("tap.mp3", true);
    audio().pauseMusic();
    audio().stopEffect(audio().playEffect("tap.mp3"));
    EXPECT_EQ(audio().musicFile(), "tap.mp3");
    EXPECT_EQ(audio().musicVolume(), 0.25f);
    EXPECT_TRUE(audio().isMusicPaused());
    expectOneWarningEach({"mute"});
}

}  // namespace
}  // namespace engine
