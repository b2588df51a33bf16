#include "SceneFactory.h"

#include "front_end/SplashActivity.h"

namespace dandrelle {

Ptr<Scene> createSceneOf(ScreenId screen) {
    switch (screen) {
        case ScreenId::Splash:
            return SplashActivity::createScene();
        default:
            break;
    }
    return make<Scene>();
}

}  // namespace dandrelle
