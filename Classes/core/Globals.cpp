/*
 * Allocates the state that screens share and remembers how to restore it. Each global is a
 * reference bound to heap storage made by `global`, which also registers a closure holding that
 * storage and a copy of the initial value. `resetGlobals` runs the closures in the order of
 * definition. A global defined in the same way is therefore covered by the reset without further
 * code.
 */
#include "core/Globals.h"

#include <functional>
#include <vector>

namespace dandrelle {

namespace {

std::vector<std::function<void()>>& resetters() {
    // Built on the first call, so the list exists by the time the first global registers itself.
    static std::vector<std::function<void()>> all;
    return all;
}

/// Storage for one global, which `resetGlobals` cannot forget.
template <class T>
T& global(const T& initial = {}) {
    auto value = std::make_shared<T>(initial);
    // The captured pointer keeps the storage alive after this function returns; without it the
    // returned reference would dangle. The initial value is captured by copy, since the argument
    // may be a temporary.
    resetters().emplace_back([value, initial] { *value = initial; });
    return *value;
}

}  // namespace

void resetGlobals() {
    for (const auto& reset : resetters()) {
        // Assigns into the existing storage, so the references stay bound and other code sees the
        // initial values at once.
        reset();
    }
}

// An explicit argument is the value that a reset restores. Globals without one start from an empty
// `T`: 0, false or empty text.
int& LanguageID = global<int>(10);
PropertyList& towerPositions = global<PropertyList>();
int& music = global<int>(1);
int& effects = global<int>(1);

bool& isIphone5 = global<bool>();
bool& isIphone = global<bool>();
int& I5_Height = global<int>();
float& ScalePixels = global<float>(100);

bool& isMainScreen = global<bool>(true);
int& jelt_one = global<int>();
ScreenNumber& RunningPhase = global<ScreenNumber>();
RoomNumber& selected_icon = global<RoomNumber>(RoomNumber::LivingRoom);
int& MainTag = global<int>();
int& SubTag = global<int>();

bool& isMultiLanguagePopupOpen = global<bool>();
bool& Is_CharLayerOpen = global<bool>();
bool& is_levelupgrade = global<bool>();
bool& Is_boardpopup = global<bool>();
bool& isTryPopupOpen = global<bool>();
bool& ISCameraPopupOpen = global<bool>();
bool& IsFoodShopOPen = global<bool>();
PopupForm& viewstatus = global<PopupForm>();

int& Level_Number = global<int>();
Stage& WhichCharacter = global<Stage>(Stage::Newborn);
int& Can_GrowBaby = global<int>();
bool& Is_Sleep = global<bool>();
bool& Is_AutoWakeup = global<bool>();
RoomNumber& WhichLevelPopup = global<RoomNumber>();
RoomNumber& Prev_Popup = global<RoomNumber>();
// Five elements, so that index 4, `kBabyNameIndex`, is valid.
std::array<std::string, kBabyNameIndex + 1>& UserName = global<std::array<std::string, kBabyNameIndex + 1>>();

int& Heart_Count = global<int>();
std::array<Vec2, kMaxHearts + 1>& heart_pos = global<std::array<Vec2, kMaxHearts + 1>>();
// Held weakly: the global does not keep the sprite alive, so it must be locked and checked before
// use.
std::weak_ptr<Sprite>& Heart = global<std::weak_ptr<Sprite>>();

int& Set_Dress_Pacifire = global<int>();
int& Set_Dress_Diper = global<int>();
int& Set_Dress_Crown = global<int>();
int& Set_Dress_Dress = global<int>();
int& Set_Dress_Shoes = global<int>();
int& Set_Dress_Top = global<int>();
int& Set_Dress_Bottom = global<int>();
int& Set_Dress_Carpet = global<int>();
int& Set_Dress_Floor = global<int>();
int& Set_Dress_Shelf = global<int>();
int& Set_Dress_Wall = global<int>();

int& NoofFood = global<int>();
int& FoodCounter = global<int>();
std::array<int, kBasketEntries + 1>& FirstFoodValue = global<std::array<int, kBasketEntries + 1>>();
std::array<int, kBasketEntries + 1>& SecondFoodValue = global<std::array<int, kBasketEntries + 1>>();
std::array<bool, kBasketEntries + 1>& IsCart = global<std::array<bool, kBasketEntries + 1>>();
std::array<Vec2, kDishSlots + 1>& PlatePos = global<std::array<Vec2, kDishSlots + 1>>();

int& number_count = global<int>(1);
int& happyPhaseNO = global<int>(1);
int& MemoryLevel = global<int>();
std::array<int, kMemoryLevels + 1>& ChangeMemory = global<std::array<int, kMemoryLevels + 1>>();
int& WhichPlay = global<int>();
int& IsFirst = global<int>();
std::time_t& rawtime = global<std::time_t>();
std::tm& timeinfo = global<std::tm>();

}  // namespace dandrelle
