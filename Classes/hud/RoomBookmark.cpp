/*
 * Copies a fixed list of globals and writes the copies back on restore, using closures so that
 * values of different types fit one vector.
 */
#include "hud/RoomBookmark.h"

#include "core/Globals.h"

namespace dandrelle {

// Each closure holds a reference to the global and its own copy.
template <class... T>
void RoomBookmark::note(T&... globals) {
    (restorers_.emplace_back([&global = globals, value = globals] { global = value; }), ...);
}

RoomBookmark::RoomBookmark() {
    note(RunningPhase, Is_Sleep, Is_AutoWakeup, WhichCharacter, Can_GrowBaby, WhichLevelPopup, Heart);
    note(Set_Dress_Pacifire, Set_Dress_Diper, Set_Dress_Crown, Set_Dress_Dress, Set_Dress_Shoes, Set_Dress_Top,
         Set_Dress_Bottom);
}

void RoomBookmark::restore() const {
    for (const auto& restorer : restorers_) {
        restorer();
    }
}

}  // namespace dandrelle
