#pragma once

// What nearly every screen of a game needs of the engine.
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Gauge.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Dispatcher.h"
#include "engine/platform/Chance.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
