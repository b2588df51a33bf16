#pragma once

#include <arpa/inet.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/storage/TemporaryFolder.h"

namespace dandrelle {

/// Polls for up to a minute, and returns whether it came to be so.
inline bool eventually(const std::function<bool()>& isSo) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!isSo()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

/// An X server of its own, as this process's display, with xdotool for its mouse and keys, and its screen in a file.
class VirtualDisplay {
public:
    VirtualDisplay() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
        std::string command = "exec Xvfb -screen 0 800x564x24 -noreset -fbdir '" + screenFolder_.path().string() +
                              "' -displayfd " + std::to_string(ends[1]);
        std::string shell = "sh";
        std::string option = "-c";
        const std::array<char*, 4> arguments{shell.data(), option.data(), command.data(), nullptr};
        posix_spawnp(&server_, "sh", nullptr, nullptr, arguments.data(), environ);
        close(ends[1]);

        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            name += digit;
        }
        close(ends[0]);
        if (name == ":") throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~VirtualDisplay() {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Runs xdotool's commands with the game's window as `%1`. False when there is no such window.
    static bool xdotool(const std::string& commands) {
        return std::system(("xdotool search --name '^Dandrelle$' " + commands + " >/dev/null 2>&1").c_str()) == 0;
    }

    /// What the screen shows now. The server keeps it as an X window dump: a header of big-endian numbers, a colour
    /// table, and rows of 32 bits a pixel in this machine's order.
    engine::Bitmap screenshot() const {
        std::ifstream file(screenFolder_.path() / "Xvfb_screen0", std::ios::binary);
        const std::vector<char> dump{std::istreambuf_iterator<char>(file), {}};
        enum Field { kHeaderSize = 0, kWidth = 4, kHeight = 5, kBytesPerRow = 12, kColours = 19, kFieldCount = 25 };
        if (dump.size() < 4 * kFieldCount) throw std::runtime_error("the screen has not been written");
        const auto field = [&](Field index) {
            std::uint32_t value = 0;
            std::memcpy(&value, dump.data() + 4 * index, sizeof value);
            return static_cast<std::size_t>(ntohl(value));
        };
        constexpr int kColourSize = 12;
        const std::size_t start = field(kHeaderSize) + field(kColours) * kColourSize;
        const std::size_t bytesPerRow = field(kBytesPerRow);
        engine::Bitmap screen(static_cast<int>(field(kWidth)), static_cast<int>(field(kHeight)));
        if (dump.size() < start + field(kHeight) * bytesPerRow) {
            throw std::runtime_error("the screen is cut short");
        }
        for (int y = 0; y < screen.height; ++y) {
            std::memcpy(&screen.pixels[static_cast<std::size_t>(y) * screen.width],
                        dump.data() + start + y * bytesPerRow, 4 * static_cast<std::size_t>(screen.width));
        }
        for (std::uint32_t& pixel : screen.pixels) {
            pixel |= 0xff000000;
        }
        return screen;
    }

private:
    engine::TemporaryFolder screenFolder_;
    pid_t server_ = 0;
};

}  // namespace dandrelle
