#pragma once
// Sorting for lists that are mostly in order already: the broadphase's pairs are last step's
// sorted list with a few moved by removals and this step's new finds appended, and sorting all
// of them from scratch every step was a tenth of a quarry day's time.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::detail
{
// Sorts [first, first + count) by `before` (a strict weak order). Ordered runs of at least
// MIN_RUN items are kept as they are; the short stretches between them are sorted on their own;
// then all pieces are merged. The result is what std::sort gives (equal items may come in any
// order). `scratch` and `bounds` are kept by the caller so that steady use allocates nothing.
template <class T, class Before>
void SortNearlySorted(T* first, std::size_t count, Before before, std::vector<T>& scratch,
                      std::vector<std::size_t>& bounds)
{
    constexpr std::size_t MIN_RUN = 16;
    if (count < 2)
        return;
    bounds.clear();
    bounds.push_back(0);
    std::size_t pending = 0; // start of the short stretch not yet sorted
    std::size_t runStart = 0;
    for (std::size_t i = 1; i <= count; ++i)
    {
        if (i < count && !before(first[i], first[i - 1]))
            continue;
        // [runStart, i) is an ordered run.
        if (i - runStart >= MIN_RUN)
        {
            if (pending < runStart)
            {
                std::sort(first + pending, first + runStart, before);
                bounds.push_back(runStart);
            }
            bounds.push_back(i);
            pending = i;
        }
        runStart = i;
    }
    if (pending < count)
    {
        std::sort(first + pending, first + count, before);
        bounds.push_back(count);
    }
    if (bounds.size() <= 2)
        return;
    if (scratch.size() < count)
        scratch.resize(count);
    // Merge neighbouring pieces pairwise until one is left.
    while (bounds.size() > 2)
    {
        std::size_t kept = 1;
        for (std::size_t k = 0; k + 2 < bounds.size(); k += 2)
        {
            T* a = first + bounds[k];
            T* b = first + bounds[k + 1];
            T* c = first + bounds[k + 2];
            T* out = scratch.data() + bounds[k];
            std::merge(a, b, b, c, out, before);
            std::copy(out, out + (c - a), a);
            bounds[kept++] = bounds[k + 2];
        }
        if (bounds.size() % 2 == 0) // an odd piece out waits for the next round
            bounds[kept++] = bounds.back();
        bounds.resize(kept);
    }
}
} // namespace engine::detail
