/*
 * Keeps the completion handlers and leaves Execute to derived classes, which report through
 * OnCompleted. A handler added afterwards is not called for that earlier completion.
 */
#pragma once
#include <utility>
#include <vector>

#include "game/progress/ICommand.h"

namespace game
{
class AbstractCommand : public ICommand
{
public:
    int AddCompleted(CompletedHandler handler) override;
    void RemoveCompleted(int id) override;
    bool IsCompleted() const { return _isCompleted; }

protected:
    void OnCompleted(bool result);

private:
    std::vector<std::pair<int, CompletedHandler>> _completed;
    int _nextHandlerId = 1;
    bool _isCompleted = false;
};
} // namespace game
