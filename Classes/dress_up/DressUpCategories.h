#pragma once

#include "room/DecorationCategory.h"

namespace dandrelle {

/// What the dress-up room offers at a stage: her clothes, then the crown, then the room's four pictures.
const DecorationCategories& dressUpCategories(Stage stage);

}  // namespace dandrelle
