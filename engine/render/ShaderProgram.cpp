/*
 * Turns a vertex and a fragment source into one linked GL program and remembers uniform locations
 * by name. Build sends both sources through Compile, links the results and keeps just the program
 * id, which stays 0 after a failed first build. A GL context must be current for building, for
 * lookups and when a built program is destroyed.
 */
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine
{
namespace
{
GLuint Compile(std::string_view name, GLenum stage, std::string_view source)
{
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a zero byte, so GL is told the length.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        GLint logLength = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
        // At least one zeroed byte, so the log still reads as an empty string when the driver
        // reports length 0.
        std::vector<char> log(static_cast<std::size_t>(std::max(logLength, 1)));
        glGetShaderInfoLog(shader, logLength, nullptr, log.data());
        Log::Error("Shader '" + std::string(name) + "' does not compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

ShaderProgram::~ShaderProgram()
{
    if (_program)
        glDeleteProgram(_program);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexSource,
                          std::string_view fragmentSource)
{
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs)
    {
        // GL ignores id 0, so this frees whichever stage did compile. Both were tried first, so
        // one run logs the errors of both.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // The shaders are still attached, so GL only marks them here and frees them along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char log[1024] = {};
        glGetProgramInfoLog(_program, sizeof(log), nullptr, log);
        Log::Error("Shader '" + std::string(name) + "' does not link: " + log);
        glDeleteProgram(_program);
        _program = 0;
        return false;
    }
    return true;
}

void ShaderProgram::Use() const
{
    glUseProgram(_program);
}

int ShaderProgram::Uniform(const char* name)
{
    auto it = _uniforms.find(name);
    if (it != _uniforms.end())
        return it->second;
    const int location = glGetUniformLocation(_program, name);
    // A location of -1 is cached too, so an absent uniform costs one driver query, not one per
    // call.
    _uniforms.emplace(name, location);
    return location;
}
} // namespace engine
