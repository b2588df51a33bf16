#pragma once

// The state that screens share. It lives in memory; a screen loads what it needs from the store at set-up.
#include <array>
#include <ctime>

#include "core/Common.h"
#include "engine/storage/PropertyList.h"

namespace dandrelle {

inline constexpr int kBabyNameIndex = 4;
inline constexpr int kMaxHearts = 499;
inline constexpr int kBasketEntries = 10;
inline constexpr int kDishSlots = 50;
inline constexpr int kMemoryLevels = 100;

/// Gives every global its initial value again, as a new process would.
void resetGlobals();

// Language and sound
extern int& LanguageID;               ///< A position in `Language_Codes`.
extern PropertyList& towerPositions;  ///< The dictionary of texts.
extern int& music;                    ///< The music switch, 1 for on. Not saved.
extern int& effects;                  ///< The switch of voices and effects, 1 for on. Not saved.

// Display
extern bool& isIphone5;  ///< The tall-screen flag; true after launch.
extern bool& isIphone;
extern int& I5_Height;      ///< The tall-screen offset.
extern float& ScalePixels;  ///< The percentage of the display's height that the banner leaves.

// Where the player is
extern bool& isMainScreen;
extern int& jelt_one;  ///< 1 once the title screen has done its work of once per run.
extern ScreenNumber& RunningPhase;
extern RoomNumber& selected_icon;  ///< The drawer button that glows.
extern int& MainTag;               ///< The decoration category last chosen in the living room or the bedroom.
extern int& SubTag;                ///< The item last tapped there.

// Open popups. Each is kept by a `ModalFlag` of its popup.
extern bool& isMultiLanguagePopupOpen;
extern bool& Is_CharLayerOpen;
extern bool& is_levelupgrade;
extern bool& Is_boardpopup;
extern bool& isTryPopupOpen;
extern bool& ISCameraPopupOpen;
extern bool& IsFoodShopOPen;
extern PopupForm& viewstatus;  ///< The form of the next try-again popup.

// The baby
extern int& Level_Number;
extern Stage& WhichCharacter;
extern int& Can_GrowBaby;  ///< Growth steps done: 0, 1 or 2.
extern bool& Is_Sleep;
extern bool& Is_AutoWakeup;                                    ///< She has woken since she was last put to sleep.
extern RoomNumber& WhichLevelPopup;                            ///< Her wish.
extern RoomNumber& Prev_Popup;                                 ///< The wish that a room showed last.
extern std::array<std::string, kBabyNameIndex + 1>& UserName;  ///< 1 to 3: the names on the score board. 4: hers.

// Hearts dropped since the last level rise, numbered from 1
extern int& Heart_Count;
extern std::array<Vec2, kMaxHearts + 1>& heart_pos;  ///< `kParked` marks a collected heart.
extern std::weak_ptr<Sprite>& Heart;                 ///< The newest one.

// Her outfit and the dress-up room: an item number each, 0 for the default look
extern int& Set_Dress_Pacifire;
extern int& Set_Dress_Diper;
extern int& Set_Dress_Crown;
extern int& Set_Dress_Dress;
extern int& Set_Dress_Shoes;
extern int& Set_Dress_Top;
extern int& Set_Dress_Bottom;
extern int& Set_Dress_Carpet;
extern int& Set_Dress_Floor;
extern int& Set_Dress_Shelf;
extern int& Set_Dress_Wall;

// Food, counted from 1
extern int& NoofFood;
extern int& FoodCounter;                                      ///< The shop's last basket entry.
extern std::array<int, kBasketEntries + 1>& FirstFoodValue;   ///< Each basket entry's category.
extern std::array<int, kBasketEntries + 1>& SecondFoodValue;  ///< Each basket entry's item.
extern std::array<bool, kBasketEntries + 1>& IsCart;
extern std::array<Vec2, kDishSlots + 1>& PlatePos;

// Mini-games
extern int& number_count;  ///< The fruit game's level.
extern int& happyPhaseNO;  ///< The happy-face game's level.
extern int& MemoryLevel;
extern std::array<int, kMemoryLevels + 1>& ChangeMemory;  ///< Pairs of cards by memory level.
extern int& WhichPlay;                                    ///< The game last entered.
extern int& IsFirst;                                      ///< 0 until a game has shown its instructions.
extern std::time_t& rawtime;                              ///< The time of launch.
extern std::tm& timeinfo;                                 ///< The same in the local calendar.

}  // namespace dandrelle
