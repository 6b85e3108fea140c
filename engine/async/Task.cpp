#include "engine/async/Task.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::detail
{
namespace
{
bool IsCancellation(const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const OperationCanceled&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}
} // namespace

bool TaskPromiseBase::Canceled() const
{
    return _error && IsCancellation(_error);
}

void ReportUnobservedTaskError(std::exception_ptr error)
{
    // A cancellation is the normal way for a task to stop early: it ends silently.
    try
    {
        std::rethrow_exception(error);
    }
    catch (const OperationCanceled&)
    {
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("unobserved task error: ") + e.what());
    }
    catch (...)
    {
        Log::Error("unobserved task error: unknown exception");
    }
}
} // namespace engine::detail
