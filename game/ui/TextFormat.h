#pragma once
// Fills the numbered places of a screen text ("第 {0} 天", "{0}%", "+{0}") with values.
#include <string>
#include <vector>

namespace game
{
class TextFormat
{
public:
    static std::string Format(const std::string& format, const std::vector<std::string>& values);
    static std::string Format(const std::string& format, const std::string& value)
    {
        return Format(format, std::vector<std::string>{value});
    }
    static std::string Format(const std::string& format, int value)
    {
        return Format(format, std::to_string(value));
    }
};
} // namespace game
