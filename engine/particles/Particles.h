#pragma once
// The front door of particle effects for game code.
#include "engine/particles/ParticleSystem.h"
