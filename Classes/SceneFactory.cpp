#include "SceneFactory.h"

#include "front_end/LevelScreen.h"
#include "front_end/MainScreen.h"
#include "front_end/SplashActivity.h"
#include "living_room/Phase_1.h"
#include "living_room/Phase_1_Tutorial.h"

namespace dandrelle {

Ptr<Scene> createSceneOf(ScreenId screen) {
    switch (screen) {
        case ScreenId::Splash:
            return SplashActivity::createScene();
        case ScreenId::Title:
            return MainScreen::createScene();
        case ScreenId::Map:
            return LevelScreen::createScene();
        case ScreenId::LivingRoom:
            return Phase_1::createScene();
        case ScreenId::LivingRoomTutorial:
            return Phase_1_Tutorial::createScene();
        default:
            break;
    }
    return make<Scene>();
}

}  // namespace dandrelle
