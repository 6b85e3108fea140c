#pragma once
#include <cstddef>

namespace bench
{
// Counts heap allocations made through the global operator new, so a benchmark can report the
// allocations of a steady-state frame.
class AllocationCounter
{
public:
    static std::size_t Count();
};
} // namespace bench
