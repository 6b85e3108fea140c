/*
 * Adds or strips the backslashes around quotes: {\"a\":1} becomes {"a":1} and back.
 */
#include "game/progress/JsonHelper.h"

namespace game
{
std::string JsonHelper::RemoveBackslashes(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        if (c != '\\')
            out += c;
    }
    return out;
}

std::string JsonHelper::EscapeQuotes(const std::string& text)
{
    std::string out;
    // Reserves a quarter extra for the added backslashes; the string still grows if there are more
    // quotes.
    out.reserve(text.size() + text.size() / 4);
    for (char c : text)
    {
        if (c == '"')
            out += '\\';
        out += c;
    }
    return out;
}
} // namespace game
