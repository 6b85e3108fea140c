#pragma once
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"

namespace game
{
class SequenceExtensions
{
public:
    // Calls `action` on each element in order; a missing sequence does nothing.
    template <class Sequence, class Action> static void Do(const Sequence* sequence, Action&& action)
    {
        if (!sequence)
            return;
        for (const auto& element : *sequence)
            action(element);
    }

    // An element at a uniform random index; an empty list is an index error.
    template <class T> static const T& RandomElement(const std::vector<T>& list, engine::Random& random)
    {
        if (list.empty())
            throw std::out_of_range("RandomElement of an empty list");
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    }

    template <class Sequence> static auto ToList(const Sequence& sequence)
    {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        return std::vector<T>(std::begin(sequence), std::end(sequence));
    }

    // The element with the greatest key; null elements are skipped, the first of equal keys wins,
    // none for a missing or empty sequence.
    template <class Sequence, class Selector> static auto Max(const Sequence* sequence, Selector&& selector)
    {
        using T = std::decay_t<decltype(*std::begin(*sequence))>;
        std::optional<T> best;
        if (!sequence)
            return best;
        for (const auto& element : *sequence)
        {
            if constexpr (std::is_pointer_v<T>)
            {
                if (!element)
                    continue;
            }
            if (!best || selector(*best) < selector(element))
                best = element;
        }
        return best;
    }
};
} // namespace game
