#include "engine/platform/WindowLoop.h"

#include <SDL.h>

#include <chrono>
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

void postTouch(Kind kind, int x, int y) {
    const Size window = surface().size();
    const Size design = director().windowSize();
    const Vec2 share{static_cast<float>(x) / window.width, 1 - static_cast<float>(y) / window.height};
    dispatcher().post({kind, share * Vec2{design.width, design.height}});
}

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
void handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT:
            return director().end();
        case SDL_WINDOWEVENT:
            return followWindowState(engine);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return postTouch(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release, event.button.x,
                             event.button.y);
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) postTouch(Kind::Move, event.motion.x, event.motion.y);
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
    auto lastFrame = Clock::now();
    while (!director().hasEnded()) {
        SDL_Event event;
        if (engine.isInBackground()) {
            if (SDL_WaitEvent(&event)) handle(event, engine);
            lastFrame = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) {
            handle(event, engine);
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
