/*
 * Draws a finished quad list with one shader program, one vertex array and one atlas texture.
 * Render builds the list from the canvas system and passes it to Draw, which initializes on first
 * use, brings the atlas texture up to date, streams the vertices and indices into buffers and
 * issues one call per batch. A non-zero _program is the mark of an initialized renderer, tested by
 * Initialize, Draw, Shutdown and the destructor. Shutdown has to run while the GL context is still
 * current.
 */
#include "engine/canvas/CanvasRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <string>

#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Log.h"

namespace engine::ui
{
namespace
{
// Maps pixels with a bottom-left origin to clip space: on a screen 1080 wide, x = 270 becomes
// -0.5. Shape, params and fill are flat because AddQuad writes the same values to all four
// corners. The locations must match the attribute calls in Initialize.
const char* const VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec2 aLocal;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec4 aParams;
layout(location = 7) in vec4 aFill;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec2 vLocal;
flat out vec4 vShape;
flat out vec4 vParams;
flat out vec4 vFill;
void main()
{
    vUv = aUv;
    vColor = aColor;
    vOutline = aOutline;
    vLocal = aLocal;
    vShape = aShape;
    vParams = aParams;
    vFill = aFill;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The mode numbers follow QuadMode. RoundBox returns the distance to the shape's edge, negative
// inside, so a crisp edge has cover 1 at d = -0.5, 0.5 on the edge and 0 at d = 0.5. With an
// outline of 3, d = -1 gives inner 0, the outline colour, and d = -4 gives 1, the fill. For text,
// fwidth keeps the smoothing band about a pixel wide at any glyph size. The radial fill measures
// the turn from the start angle: start 0, direction -1 and amount 0.25 keep the quarter running
// clockwise from the right.
const char* const FRAGMENT_SHADER = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in vec2 vLocal;
flat in vec4 vShape;
flat in vec4 vParams;
flat in vec4 vFill;
uniform sampler2D uAtlas;
out vec4 fragColor;

float RoundBox(vec2 p, vec2 halfSize, float r)
{
    vec2 q = abs(p) - halfSize + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main()
{
    int mode = int(vParams.x + 0.5);
    vec4 texel = texture(uAtlas, vUv);
    vec4 color;
    if (mode == 2)
    {
        // Distance-field glyph: 0.5 is the outline, bold moves the edge outwards.
        float d = texel.a;
        float w = max(fwidth(d) * 0.7, 0.001);
        float edge = 0.5 - vParams.z;
        float fill = smoothstep(edge - w, edge + w, d);
        float outline = vShape.w;
        if (outline > 0.0)
        {
            float outer = smoothstep(edge - outline - w, edge - outline + w, d);
            vec3 rgb = mix(vOutline.rgb, vColor.rgb, fill);
            float a = mix(vOutline.a * outer, vColor.a, fill);
            color = vec4(rgb, a);
        }
        else
        {
            color = vec4(vColor.rgb, vColor.a * fill);
        }
    }
    else
    {
        color = texel * vColor;
        if (mode == 1)
        {
            float d = RoundBox(vLocal, vShape.xy, vShape.z);
            float soft = vParams.y;
            float cover = soft > 0.0 ? 1.0 - smoothstep(-soft, soft, d) : clamp(0.5 - d, 0.0, 1.0);
            if (vShape.w > 0.0)
            {
                float inner = clamp(0.5 - (d + vShape.w), 0.0, 1.0);
                color = mix(vec4(vOutline.rgb, vOutline.a), color, inner);
            }
            color.a *= cover;
        }
    }
    if (vFill.w > 0.5)
    {
        float angle = atan(vLocal.y, vLocal.x);
        float rel = mod((angle - vFill.y) * vFill.z, 6.28318530718);
        if (rel > vFill.x * 6.28318530718)
            discard;
    }
    if (color.a <= 0.002)
        discard;
    fragColor = color;
}
)";

// Returns 0 on failure, which is not a valid shader name, after logging the driver's message and
// deleting the shader.
unsigned Compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log::Error(std::string("Interface shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

CanvasRenderer::~CanvasRenderer()
{
    // Only warns and makes no GL calls, since a context may no longer be current here.
    if (_program != 0)
        Log::Warning("CanvasRenderer destroyed without Shutdown; its GL objects leak with the context.");
}

bool CanvasRenderer::Initialize()
{
    if (_program != 0)
        return true;
    const unsigned vs = Compile(GL_VERTEX_SHADER, VERTEX_SHADER);
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    if (vs == 0 || fs == 0)
        return false;
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // Attached shaders are only flagged for deletion and live on until the program itself is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        Log::Error("Interface shader does not link.");
        glDeleteProgram(_program);
        _program = 0;
        return false;
    }
    _screenLocation = glGetUniformLocation(_program, "uScreen");
    glUseProgram(_program);
    // Sampler unit 0 matches the GL_TEXTURE0 that Draw activates before binding the atlas.
    glUniform1i(glGetUniformLocation(_program, "uAtlas"), 0);

    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // The vertex array records this index buffer binding, so binding _vao in Draw restores it. The
    // GL_ARRAY_BUFFER binding is not recorded, which is why Draw binds _vbo again before writing
    // to it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    const GLsizei stride = sizeof(CanvasVertex);
    auto attribute =
        [stride](GLuint index, GLint count, GLenum type, GLboolean normalised, std::size_t offset)
    {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, normalised, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(CanvasVertex, position));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(CanvasVertex, uv));
    // GL_TRUE scales the packed bytes from 0..255 to 0..1, so the shader sees ordinary colour
    // values.
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(CanvasVertex, color));
    attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(CanvasVertex, outline));
    attribute(4, 2, GL_FLOAT, GL_FALSE, offsetof(CanvasVertex, local));
    attribute(5, 4, GL_FLOAT, GL_FALSE, offsetof(CanvasVertex, shape));
    attribute(6, 4, GL_FLOAT, GL_FALSE, offsetof(CanvasVertex, params));
    attribute(7, 4, GL_FLOAT, GL_FALSE, offsetof(CanvasVertex, fill));
    glBindVertexArray(0);

    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, CanvasAtlas::SIZE, CanvasAtlas::SIZE, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // The texture has storage but no contents yet. A null atlas pointer makes the next UploadAtlas
    // send every row, whatever the dirty range says.
    _uploadedVersion = 0;
    _uploadedAtlas = nullptr;
    return true;
}

void CanvasRenderer::UploadAtlas(CanvasSystem& system)
{
    CanvasAtlas& atlas = system.Atlas();
    // Binding comes before the early return because the draw needs the texture bound even when
    // nothing has changed.
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (_uploadedAtlas == &atlas && _uploadedVersion == atlas.Version())
        return;
    int first = atlas.DirtyFirstRow();
    int end = atlas.DirtyEndRow();
    if (_uploadedAtlas != &atlas)
    {
        // A new atlas (another system): everything goes up.
        first = 0;
        end = CanvasAtlas::SIZE;
    }
    if (end > first)
    {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Whole rows are sent, so the source offset is just the first row times the row size: row
        // 10 starts at 10 * 2048 * 4 = 81920 bytes.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, CanvasAtlas::SIZE, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        atlas.Pixels().data() + static_cast<std::size_t>(first) * CanvasAtlas::SIZE * 4);
    }
    atlas.ClearDirty();
    _uploadedAtlas = &atlas;
    _uploadedVersion = atlas.Version();
}

void CanvasRenderer::Render(CanvasSystem& system, IVec2 viewportPixels)
{
    system.BuildDrawList(_list);
    Draw(_list, system, viewportPixels);
}

void CanvasRenderer::Draw(const CanvasDrawList& list, CanvasSystem& system, IVec2 viewportPixels)
{
    // Reset before the early return, so a frame with nothing to draw reports 0 calls.
    _lastDrawCalls = 0;
    if ((_program == 0 && !Initialize()) || list.Batches().empty())
        return;
    // Glyphs rasterise while the list is built, so the atlas goes up after building.
    glActiveTexture(GL_TEXTURE0);
    UploadAtlas(system);

    // These three switches are put back at the end. The blend function, viewport, program and
    // texture binding are left as set here, so later passes must set their own.
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean cull = glIsEnabled(GL_CULL_FACE);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of ONE so that an opaque target stays opaque: drawing 0.5
    // over 1 gives 0.5 + 0.5 = 1, where SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, viewportPixels.x, viewportPixels.y);

    glUseProgram(_program);
    glUniform2f(_screenLocation, static_cast<float>(viewportPixels.x), static_cast<float>(viewportPixels.y));
    glBindVertexArray(_vao);
    const std::size_t vbytes = list.Vertices().size() * sizeof(CanvasVertex);
    const std::size_t ibytes = list.Indices().size() * sizeof(std::uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // Allocating twice the need avoids a reallocation for each small growth: 10000 bytes reserve
    // 20000, which then serves every later list up to that size.
    if (vbytes > _vboBytes)
    {
        _vboBytes = vbytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vboBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), list.Vertices().data());
    if (ibytes > _iboBytes)
    {
        _iboBytes = ibytes * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_iboBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), list.Indices().data());
    for (const CanvasBatch& batch : list.Batches())
    {
        // With an index buffer bound, the last argument is a byte offset, hence 4 bytes per index.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(batch.firstIndex) * 4));
        ++_lastDrawCalls;
    }
    glBindVertexArray(0);
    if (depth)
        glEnable(GL_DEPTH_TEST);
    if (cull)
        glEnable(GL_CULL_FACE);
    if (!blend)
        glDisable(GL_BLEND);
}

void CanvasRenderer::Shutdown()
{
    if (_program == 0)
        return;
    glDeleteTextures(1, &_texture);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
    glDeleteVertexArrays(1, &_vao);
    glDeleteProgram(_program);
    // Zeroing the names makes a second Shutdown do nothing and lets Initialize build everything
    // again. The byte sizes must go to 0 too, or Draw would write into new buffers that have no
    // storage.
    _program = _vao = _vbo = _ibo = _texture = 0;
    _vboBytes = _iboBytes = 0;
}
} // namespace engine::ui
