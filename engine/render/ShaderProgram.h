#pragma once
// A linked GL program with its uniform locations looked up once.
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine
{
class ShaderProgram
{
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; logs the driver's message and returns false on failure.
    bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    void Use() const;
    // -1 when the program has no such uniform (the driver may drop unused ones).
    int Uniform(const char* name);
    unsigned Id() const { return _program; }

private:
    unsigned _program = 0;
    std::unordered_map<std::string, int> _uniforms;
};
} // namespace engine
