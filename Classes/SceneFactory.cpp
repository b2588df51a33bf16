/*
 * Turns a screen's id into a newly made scene by calling the static createScene of the matching
 * class. Code that changes screens needs only the id and gets the scene back as its base type, so
 * it does not have to include the header of the screen it leads to. GameApplication registers the
 * function as the screen factory and calls it directly for the splash.
 */
#include "SceneFactory.h"

#include "bathroom/Bath_View.h"
#include "bathroom/Bath_View_Tutorial.h"
#include "bedroom/Sleepview.h"
#include "bedroom/Sleepview_Tutorial.h"
#include "dress_up/DressupView.h"
#include "feeding_room/Eating_View.h"
#include "feeding_room/Eating_View_Tutorial.h"
#include "front_end/LevelScreen.h"
#include "front_end/MainScreen.h"
#include "front_end/SplashActivity.h"
#include "living_room/Phase_1.h"
#include "living_room/Phase_1_Tutorial.h"
#include "mini_games/Fruit_Crush_Game.h"
#include "mini_games/HappyFaceFound.h"
#include "mini_games/Memory_Card_View.h"
#include "mini_games/Minigame_mainview.h"

namespace dandrelle {

Ptr<Scene> createSceneOf(ScreenId screen) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out an id that was added without a case.
    switch (screen) {
        case ScreenId::Splash:
            return SplashActivity::createScene();
        case ScreenId::Title:
            return MainScreen::createScene();
        case ScreenId::Map:
            return LevelScreen::createScene();
        case ScreenId::LivingRoom:
            return Phase_1::createScene();
        case ScreenId::FeedingRoom:
            return Eating_View::createScene();
        case ScreenId::Bathroom:
            return Bath_View::createScene();
        case ScreenId::Bedroom:
            return Sleepview::createScene();
        case ScreenId::DressUp:
            return DressupView::createScene();
        case ScreenId::LivingRoomTutorial:
            return Phase_1_Tutorial::createScene();
        case ScreenId::FeedingTutorial:
            return Eating_View_Tutorial::createScene();
        case ScreenId::BathTutorial:
            return Bath_View_Tutorial::createScene();
        case ScreenId::BedroomTutorial:
            return Sleepview_Tutorial::createScene();
        case ScreenId::MiniGameHub:
            return Minigame_mainview::createScene();
        case ScreenId::HappyFaceGame:
            return HappyFaceFound::createScene();
        case ScreenId::MemoryGame:
            return Memory_Card_View::createScene();
        case ScreenId::FruitGame:
            return Fruit_Crush_Game::createScene();
    }
    // Reached only by a value that matches no case, such as a number cast to the enum. The caller
    // then gets a null pointer, not a scene.
    return nullptr;
}

}  // namespace dandrelle
