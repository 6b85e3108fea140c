#pragma once
// The front door of 3D rendering for game code: meshes, materials, renderers, the camera.
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Ray.h"
