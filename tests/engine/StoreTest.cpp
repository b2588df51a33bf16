/*
 * Checks what is left of a game's save after a kill, damage, a second copy or a failed write.
 * Tests write through one Store and mostly judge by a fresh one on the same file, since a store's
 * own answers include values not yet written. Trouble that would harm the test process goes into a
 * forked child, whose exit code brings the verdict back.
 */
#include "engine/storage/Store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "engine/platform/Engine.h"
#include "engine/storage/TemporaryFolder.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StoreTest : public testing::Test {
protected:
    /// What a game that started now would find under the key.
    int saved(const char* key) const {
        const LogCapture ignored;
        return Store(file_).getInt(key);
    }

    /// Runs the body in a process of its own, which exits with 0 when the body returns true.
    static pid_t inChild(const std::function<bool()>& body) {
        const pid_t child = fork();
        // _exit skips the destructors of the fixture that the child inherited, so the folder it
        // shares with the parent is left alone.
        if (child == 0) _exit(body() ? 0 : 1);
        return child;
    }

    static bool succeeds(pid_t child) {
        // A child killed by a signal gives a nonzero status, and the -1 stays if waitpid fails, so
        // neither passes for success.
        int status = -1;
        waitpid(child, &status, 0);
        return status == 0;
    }

    TemporaryFolder folder_;
    fs::path file_ = folder_.path() / Engine::kSaveFileName;
    LogCapture log_;
};

TEST_F(StoreTest, ValuesComeBackWithTheirTypeAndReadAsTheDefaultUnderAnother) {
    const Store::Values written{{"bool", true}, {"int", -2147483647}, {"float", 0.1f}, {"it's [4]", "Мия '; 7"}};
    {
        // No commit here: leaving the scope must write the values.
        Store store(file_);
        for (const auto& [key, value] : written) {
            store.set(key, value);
        }
    }
    const Store store(file_);
    EXPECT_EQ(store.values(), written);
    EXPECT_EQ(store.getInt("bool"), 0);
    EXPECT_EQ(store.getFloat("int"), 0);
    EXPECT_EQ(store.getString("float"), "");
    EXPECT_FALSE(store.getBool("absent"));
    EXPECT_THAT(log_.warnings, IsEmpty());
}

TEST_F(StoreTest, SavesAtTheEndOfAStepThatFlushedWithinASecondOtherwiseAndInTheBackground) {
    Engine engine({.dataDirectory = folder_.path()});
    store().setInt("before", 1);
    store().flush();
    store().setInt("after", 1);
    // flush() has asked for a save, but the file gets it at the end of the step, and then with
    // "after" in it, though that was set after the call.
    EXPECT_EQ(saved("before"), 0);
    engine.step();
    EXPECT_EQ(saved("before") + saved("after"), 2);

    for (int step = 1; step <= 60; ++step) {
        store().setInt("bar", step);
        engine.step();
    }
    EXPECT_GT(saved("bar"), 0);

    store().setInt("last", 1);
    engine.enterBackground();
    EXPECT_EQ(saved("last"), 1);
}

TEST_F(StoreTest, AKillLeavesWholeStepsOnly) {
    constexpr int kKeys = 40;
    std::mt19937 random(7);
    int reached = 0;
    // Goes on past 40 rounds until a save has been found, since equal zeros would prove nothing.
    for (int round = 0; round < 40 || reached == 0; ++round) {
        const pid_t child = inChild([this] {
            Store store(file_);
            for (int step = store.getInt("0") + 1;; ++step) {
                for (int key = 0; key < kKeys; ++key) {
                    store.setInt(std::to_string(key), step);
                    store.setString("text " + std::to_string(key), std::string(300, 'x') + std::to_string(step));
                    // Step 5 flushes after key 5, with 34 keys still to be set; step 45 matches no
                    // key and does not flush. Either way a save must hold 40 equal numbers.
                    if (key == step % (2 * kKeys)) store.flush();
                }
                store.endStep();
            }
            return false;
        });
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        kill(child, SIGKILL);
        // Reaps the child, so it is surely gone before its file is opened here.
        waitpid(child, nullptr, 0);

        const Store store(file_);
        ASSERT_GE(store.getInt("0"), reached);
        reached = store.getInt("0");
        for (int key = 0; key < kKeys; ++key) {
            ASSERT_EQ(store.getInt(std::to_string(key)), reached);
        }
        ASSERT_THAT(log_.warnings, IsEmpty());
    }
}

TEST_F(StoreTest, EveryDamagedFileIsKeptAndTheGameStartsAfresh) {
    std::ofstream(file_) << std::string(5000, 'x');
    // The temporary Store sets the garbage aside and writes a good file on its way out, which is
    // then cut to less than the long value alone needs.
    Store(file_).setString("long", std::string(50000, 'x'));
    fs::resize_file(file_, 10000);
    {
        Store store(file_);
        EXPECT_THAT(store.values(), IsEmpty());
        store.setInt("level", 3);
    }
    // The space after each name tells "damaged" from "damaged-2": the second find must not
    // overwrite the first.
    EXPECT_THAT(log_.warnings, ElementsAre(HasSubstr("save.sqlite.damaged "), HasSubstr("save.sqlite.damaged-2 ")));
    EXPECT_EQ(fs::file_size(file_.string() + ".damaged"), 5000u);
    EXPECT_EQ(fs::file_size(file_.string() + ".damaged-2"), 10000u);
    EXPECT_EQ(saved("level"), 3);
}

TEST_F(StoreTest, ASecondCopyPlaysOnFromTheSaveWithoutWriting) {
    {
        Store first(file_);
        first.setInt("level", 3);
        first.commit();
        Store second(file_);
        second.setInt("level", second.getInt("level") + 1);
        second.commit();
        EXPECT_EQ(second.getInt("level"), 4);
    }
    EXPECT_THAT(log_.warnings, ElementsAre(HasSubstr("another copy")));
    EXPECT_EQ(saved("level"), 3);
}

TEST_F(StoreTest, AReadOnlyFolderGivesOneWarningAndThePlayGoesOnFromTheSave) {
    Store(file_).setInt("level", 3);
    fs::permissions(folder_.path(), fs::perms(0555));
    EXPECT_TRUE(succeeds(inChild([this] {
        constexpr uid_t kNobody = 65534;
        // Permissions do not bind root, so a child run by root gives up its rights. It could not
        // take them back, hence the process of its own.
        if (getuid() == 0 && setuid(kNobody) != 0) return false;
        Store store(file_);
        store.setInt("level", store.getInt("level") + 1);
        store.commit();
        return store.getInt("level") == 4 && log_.warnings.size() == 1;
    })));
    fs::permissions(folder_.path(), fs::perms::owner_all);
    EXPECT_EQ(saved("level"), 3);
}

TEST_F(StoreTest, AFullDiskGivesOneWarningAndLosesNothingOnceThereIsRoom) {
    EXPECT_TRUE(succeeds(inChild([this] {
        const auto limitFilesTo = [](rlim_t bytes) {
            // Lowers the soft limit and leaves the hard one unlimited, so that the limit can be
            // raised again.
            const rlimit limit{bytes, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
        };
        // Without this, writing past the limit would kill the child instead of returning an error.
        std::signal(SIGXFSZ, SIG_IGN);
        Store store(file_);
        limitFilesTo(1);
        for (const char* key : {"a", "b"}) {
            store.setInt(key, 1);
            store.commit();
        }
        limitFilesTo(RLIM_INFINITY);
        // Nothing new has been set: this commit must write the "a" and "b" that failed before.
        store.commit();
        return log_.warnings.size() == 1;
    })));
    EXPECT_EQ(saved("a") + saved("b"), 2);
}

}  // namespace
}  // namespace engine
