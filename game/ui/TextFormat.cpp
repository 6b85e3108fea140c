/*
 * Copies a text while replacing each {n} with the value at index n; inserted values are not
 * scanned for places again.
 */
#include "game/ui/TextFormat.h"

namespace game
{
std::string TextFormat::Format(const std::string& format, const std::vector<std::string>& values)
{
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] == '{')
        {
            // "{0}%" with the value "50" gives "50%". Empty braces, a missing '}', non-digits or
            // an index past the values leave the text as written.
            const std::size_t close = format.find('}', i);
            if (close != std::string::npos && close > i + 1)
            {
                const std::string number = format.substr(i + 1, close - i - 1);
                if (number.find_first_not_of("0123456789") == std::string::npos)
                {
                    const std::size_t index = std::stoul(number);
                    if (index < values.size())
                    {
                        out += values[index];
                        // Continues from the '}', which the loop's increment then steps over.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += format[i];
    }
    return out;
}
} // namespace game
