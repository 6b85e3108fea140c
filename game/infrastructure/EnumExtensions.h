#pragma once
#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "game/shared/EnumNames.h"

namespace game
{
class EnumExtensions
{
public:
    // The declared value after `src` in ascending numeric order, wrapping from the last to the
    // first; an undeclared value gives the first.
    template <class T> static T Next(T src)
    {
        if constexpr (!std::is_enum_v<T>)
        {
            throw std::invalid_argument("Argument " + std::string(typeid(T).name()) + " is not an Enum");
        }
        else
        {
            std::vector<T> values;
            for (const auto& [value, name] : EnumTraits<T>::VALUES)
                values.push_back(value);
            std::sort(values.begin(), values.end());
            auto it = std::find(values.begin(), values.end(), src);
            if (it == values.end() || std::next(it) == values.end())
                return values.front();
            return *std::next(it);
        }
    }
};
} // namespace game
