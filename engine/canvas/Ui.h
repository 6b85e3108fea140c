#pragma once
// The interface canvas: what game code includes to build and drive screens.
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasDrawList.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/HitArea.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/OnScreenJoystick.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/RectTransform.h"
