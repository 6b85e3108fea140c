#pragma once
#include <functional>

namespace game
{
// A unit of work that reports its completion and result.
class ICommand
{
public:
    using CompletedHandler = std::function<void(ICommand& command, bool result)>;

    virtual ~ICommand() = default;

    // Adds a handler of Completed; the id removes it again.
    virtual int AddCompleted(CompletedHandler handler) = 0;
    virtual void RemoveCompleted(int id) = 0;
    virtual void Execute() = 0;
};
} // namespace game
