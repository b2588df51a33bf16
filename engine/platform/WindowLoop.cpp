#include "engine/platform/WindowLoop.h"

#include <SDL.h>

#include <chrono>
#include <glm/common.hpp>
#include <thread>
#include <utility>

#include "engine/graphics/Surface.h"
#include "engine/input/Dispatcher.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/StepClock.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using Kind = InputEvent::Kind;

/// The left button, or the first finger, seen through the picture. A press on a bar is no touch, and neither are its
/// moves and its end. A touch begun on the picture follows the pointer along the picture's edge when it wanders onto a
/// bar, and ends there, so that what it holds is let go where it can still be seen.
class Finger {
public:
    void post(Kind kind, int x, int y) {
        const Rect picture = surface().picture();
        const Vec2 share{(static_cast<float>(x) - picture.x) / picture.width,
                         (static_cast<float>(y) - picture.y) / picture.height};
        if (kind == Kind::Press) isDown_ = share.x >= 0 && share.x < 1 && share.y >= 0 && share.y < 1;
        if (!isDown_) return;
        if (kind == Kind::Release) isDown_ = false;
        const Vec2 onPicture = glm::clamp(share, Vec2{0, 0}, Vec2{1, 1});
        const Size design = director().windowSize();
        dispatcher().post({kind, Vec2{onPicture.x, 1 - onPicture.y} * Vec2{design.width, design.height}});
    }

private:
    bool isDown_ = false;
};

void handleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (key.state == SDL_RELEASED) {
        if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) dispatcher().post({Kind::Back});
    } else if (code == SDLK_BACKSPACE) {
        dispatcher().post({Kind::Backspace});
    } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
        dispatcher().post({Kind::Enter});
    }
}

void followWindowState(Engine& engine) {
    const bool outOfSight = (SDL_GetWindowFlags(surface().window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    outOfSight ? engine.enterBackground() : engine.enterForeground();
}

/// SDL reports the first finger on a touch screen as the left mouse button.
void handle(const SDL_Event& event, Engine& engine, Finger& finger) {
    switch (event.type) {
        case SDL_QUIT:
            return director().end();
        case SDL_WINDOWEVENT:
            return followWindowState(engine);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return finger.post(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release, event.button.x,
                               event.button.y);
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) finger.post(Kind::Move, event.motion.x, event.motion.y);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return handleKey(event.key);
        case SDL_TEXTINPUT:
            return dispatcher().post({.kind = Kind::Text, .text = event.text.text});
        default:
            return;
    }
}

/// Brings up the input method, or an on-screen keyboard, only while there is something to type into.
void followEditing() {
    const bool editing = dispatcher().editedBox() != nullptr;
    if (editing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    editing ? SDL_StartTextInput() : SDL_StopTextInput();
}

/// Draws as often as the director's frame interval allows, and counts the frames.
class FramePacer {
public:
    void show(Engine& engine, int newSteps) {
        stepsUndrawn_ += newSteps;
        if (stepsUndrawn_ < std::lround(director().frameInterval() * kStepsPerSecond)) return;
        stepsUndrawn_ = 0;
        engine.draw();
        ++frames_;
        if (Clock::now() - countedSince_ < Seconds(1)) return;
        if (director().showsStatistics()) logDebug(std::to_string(frames_) + " frames a second");
        frames_ = 0;
        countedSince_ = Clock::now();
    }

private:
    int stepsUndrawn_ = 0;
    int frames_ = 0;
    Clock::time_point countedSince_ = Clock::now();
};

}  // namespace

void runWindowLoop(Engine& engine) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    StepClock clock;
    FramePacer pacer;
    Finger finger;
    auto lastFrame = Clock::now();
    while (!director().hasEnded()) {
        SDL_Event event;
        if (engine.isInBackground()) {
            if (SDL_WaitEvent(&event)) handle(event, engine, finger);
            lastFrame = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) {
            handle(event, engine, finger);
        }

        const auto thisFrame = Clock::now();
        const int steps = clock.stepsAfter(Seconds(thisFrame - std::exchange(lastFrame, thisFrame)).count());
        if (steps == 0) {
            std::this_thread::sleep_for(Seconds(clock.secondsUntilNextStep()));
            continue;
        }
        for (int step = 0; step < steps && !director().hasEnded(); ++step) {
            engine.step();
        }
        followEditing();
        if (!engine.isInBackground()) pacer.show(engine, steps);
    }
}

}  // namespace engine
