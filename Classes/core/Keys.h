/*
 * Names the entries of the saved game, grouped by the part of the game they belong to. There is no
 * logic here: a plain key is used as it stands, and a pattern must first be filled in to give the
 * name of one entry. The constants are inline, so all source files that include them share one
 * definition. Two keys with the same text would mean the same entry, so a new text must differ
 * from all the others.
 */
#pragma once

#include <string_view>

namespace dandrelle {

/// Every key of the saved game. Saves depend on the exact texts, capitals and spelling included.
/// A key with "%d" is a pattern for `getFormatedString`.
namespace keys {

using Key = std::string_view;

// Launch
inline constexpr Key kHasChosenLanguage = "IsLocalAppLanguage";
inline constexpr Key kChosenLanguage = "MyMultiLanguageID";
inline constexpr Key kOldDataBound = "SpineResetData";
// The whole name is the number: 7 gives "7".
inline constexpr Key kOldDataName = "%d";
// Takes a text instead of a number: "abc" gives "SpineDataFlag_abc".
inline constexpr Key kOldDataFlag = "SpineDataFlag_%s";
inline constexpr Key kOldDataIndex = "SpineIndex";
inline constexpr Key kOldDataFirstOpen = "IsAppOpenFirsTime_Spine";

// Banner and advertising
inline constexpr Key kStackScale = "AdScaleRatio";
// A separate entry from "AdScaleRatio", despite the similar text.
inline constexpr Key kReplacementScale = "Scale_Ratio";
inline constexpr Key kBannerAtBottom = "Ad_Gravity_Bottom";
inline constexpr Key kHasBanner = "AdView";
inline constexpr Key kBannerLoaded = "isAdLoaded";
inline constexpr Key kVideoAdAvailable = "isAdColonyAdAvailable";

// Dish store
inline constexpr Key kDishSeeded = "IsGameLaunchFirstTime";
inline constexpr Key kDishCount = "NoOfFruits";
// This pattern and the next two take one number each: 3 gives "FruitAt3", "DishX3" and "DishY3".
inline constexpr Key kDishFood = "FruitAt%d";
inline constexpr Key kDishX = "DishX%d";
inline constexpr Key kDishY = "DishY%d";

// Progress
inline constexpr Key kGameStarted = "GameLaunchFirstTime";
inline constexpr Key kTutorialStarted = "GameLaunchFirstTimehelp";
inline constexpr Key kTutorialSkipped = "phase1help";
inline constexpr Key kTutorialFinished = "GameLaunchFirstTimesleep";
inline constexpr Key kLevel = "Level_Number";
inline constexpr Key kNeedBar = "Levelprogress%d";
inline constexpr Key kHeartBar = "heart_progress";
inline constexpr Key kStage = "WhichCharacter";
inline constexpr Key kGrowthSteps = "Can_GrowBaby";
inline constexpr Key kUserName = "UserName[%d]";
// The same entry that `kUserName` gives for 4, which is `kBabyNameIndex`. The pattern, this text
// and that constant have to change together.
inline constexpr Key kBabyName = "UserName[4]";
inline constexpr Key kAsleep = "Is_Sleep";
// The brackets are part of the stored name: 2 gives "Plateposix[2]".
inline constexpr Key kPlateX = "Plateposix[%d]";
inline constexpr Key kPlateY = "Plateposiy[%d]";

// Living room
inline constexpr Key kLivingPet = "Set_Animal";
inline constexpr Key kLivingCarpet = "Set_Carpet";
inline constexpr Key kLivingLamp = "Set_Lamp";
inline constexpr Key kLivingSofa = "Set_Sofa";
inline constexpr Key kLivingFireplace = "Set_Chimney";
inline constexpr Key kLivingFeather = "Set_Feather";
// Differs from the bedroom's "Set_floor" only in a capital and from the bathroom's "SetFloor" only
// in the underscore. The wall keys follow the same pattern, and the lamp keys differ by a capital
// too. Evening out the spelling would make rooms share an entry.
inline constexpr Key kLivingFloor = "Set_Floor";
inline constexpr Key kLivingConsole = "Set_Game";
inline constexpr Key kLivingFrame = "Set_Mirror";
inline constexpr Key kLivingWall = "Set_Wall";
inline constexpr Key kLivingBasket = "Set_Wood";
inline constexpr Key kFeatherHintShown = "First_Feather";
inline constexpr Key kWoodHintShown = "First_Wood";

// Feeding room and shop
inline constexpr Key kFeedingChair = "Set_Eat_Chair";
// The "Set_Eat_" prefix keeps this apart from the living room's "Set_Chimney", which is stored
// under `kLivingFireplace`.
inline constexpr Key kFeedingChimney = "Set_Eat_Chimney";
inline constexpr Key kFeedingTableCloth = "Set_Eat_TableCloth";
inline constexpr Key kFeedingFloor = "Set_Eat_Floor";
inline constexpr Key kFeedingFrame = "Set_Eat_Mirror";
inline constexpr Key kFeedingWall = "Set_Eat_Wall";
inline constexpr Key kFoodCount = "NoofFood";
inline constexpr Key kBasketCounter = "FoodCounter";
// Filled with the number of a basket entry. Entry 2 is spread over "FirstFoodValue[2]",
// "SecondFoodValue[2]" and "IsCart[2]", so the three need the same number.
inline constexpr Key kBasketCategory = "FirstFoodValue[%d]";
inline constexpr Key kBasketItem = "SecondFoodValue[%d]";
inline constexpr Key kBasketFilled = "IsCart[%d]";

// Bathroom
inline constexpr Key kBathBrush = "SetBrush";
inline constexpr Key kBathShower = "SetShower";
inline constexpr Key kBathSoap = "SetSoap";
inline constexpr Key kBathTowel = "SetTowel";
inline constexpr Key kBathToy = "SetToy";
inline constexpr Key kBathWall = "SetWall";
inline constexpr Key kBathFloor = "SetFloor";
// The small letters here and in "First_shower", unlike the capitals in the two keys after them,
// belong to the stored names.
inline constexpr Key kSoapHintShown = "First_soap";
inline constexpr Key kShowerHintShown = "First_shower";
inline constexpr Key kTowelHintShown = "First_Towel";
inline constexpr Key kBrushHintShown = "First_Brush";

// Bedroom
inline constexpr Key kBedroomBed = "Set_bed";
inline constexpr Key kBedroomBlanket = "Set_blanket";
inline constexpr Key kBedroomCurtains = "Set_curtains";
inline constexpr Key kBedroomFloor = "Set_floor";
inline constexpr Key kBedroomFrame = "Set_frame";
inline constexpr Key kBedroomLamp = "Set_lamp";
inline constexpr Key kBedroomToys = "Set_toys";
inline constexpr Key kBedroomWall = "Set_wall";
inline constexpr Key kBedroomPillow = "Set_pillow";

// Outfit and dress-up room
inline constexpr Key kPacifier = "Set_Dress_Pacifire";
// The outfit texts repeat the names of the globals in `Globals.h`, unusual spellings included.
// Renaming a global must not change the text here.
inline constexpr Key kDiaper = "Set_Dress_Diper";
inline constexpr Key kCrown = "Set_Dress_Crown";
inline constexpr Key kDress = "Set_Dress_Dress";
inline constexpr Key kShoes = "Set_Dress_Shoes";
inline constexpr Key kTop = "Set_Dress_Top";
inline constexpr Key kBottom = "Set_Dress_Bottom";
inline constexpr Key kDressUpCarpet = "Set_Dress_Carpet";
inline constexpr Key kDressUpFloor = "Set_Dress_Floor";
inline constexpr Key kDressUpShelf = "Set_Dress_Shelf";
inline constexpr Key kDressUpWall = "Set_Dress_Wall";

// Mini-games
inline constexpr Key kHappyFaceRecord = "HappyFace_level";
inline constexpr Key kMemoryRecord = "MemoryLevel";
// The spelling is what saves contain. Another spelling would name a new entry, and the stored
// record would no longer be found.
inline constexpr Key kFruitRecord = "Fruitcursh_level";

}  // namespace keys

}  // namespace dandrelle
