#pragma once
#include <cstdint>

#include "engine/canvas/CanvasDrawList.h"
#include "engine/core/Math.h"

namespace engine::ui
{
class CanvasSystem;

// Draws the interface with OpenGL into the current context, over whatever is already in the
// frame (call it after the 3D pass). Keeps one shader, one vertex buffer and the atlas texture;
// re-uploads only the atlas rows that changed. Needs a current GL 3.3 context for Initialize,
// Render and Shutdown.
class CanvasRenderer
{
public:
    CanvasRenderer() = default;
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // False (with an error logged) when the shader does not build.
    bool Initialize();
    bool IsInitialized() const { return _program != 0; }
    // Lays out, builds and draws every canvas of `system` into a viewport of `viewportPixels`.
    void Render(CanvasSystem& system, IVec2 viewportPixels);
    // Draws an already built list.
    void Draw(const CanvasDrawList& list, CanvasSystem& system, IVec2 viewportPixels);
    void Shutdown();

    int LastDrawCalls() const { return _lastDrawCalls; }
    const CanvasDrawList& LastDrawList() const { return _list; }

private:
    void UploadAtlas(CanvasSystem& system);

    CanvasDrawList _list;
    unsigned _program = 0;
    unsigned _vao = 0;
    unsigned _vbo = 0;
    unsigned _ibo = 0;
    unsigned _texture = 0;
    int _screenLocation = -1;
    std::uint32_t _uploadedVersion = 0;
    const void* _uploadedAtlas = nullptr;
    std::size_t _vboBytes = 0;
    std::size_t _iboBytes = 0;
    int _lastDrawCalls = 0;
};
} // namespace engine::ui
