#pragma once
// GLSL sources of the renderer's programs (GL 3.3 core; kept inside the GLSL ES 3.00 subset).
namespace engine::shaders
{
extern const char* const LIT_VERTEX;
extern const char* const LIT_FRAGMENT;
extern const char* const SHADOW_VERTEX;
extern const char* const SHADOW_FRAGMENT;
extern const char* const SKY_VERTEX;
extern const char* const SKY_FRAGMENT;
} // namespace engine::shaders
