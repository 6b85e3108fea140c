/*
 * Passes log messages to an optional sink and prints them to stderr, with one mutex guarding the
 * sink, the minimum level and the output. The level functions all go through Write, handing on the
 * caller's source location so the printed line names the call site.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine
{
namespace
{
struct LogState
{
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
};

// A function-local static is built on first use, so logging already works during static
// initialisation elsewhere.
LogState& State()
{
    static LogState state;
    return state;
}

std::string_view FileName(const char* path)
{
    std::string_view p(path);
    auto slash = p.find_last_of('/');
    return slash == std::string_view::npos ? p : p.substr(slash + 1);
}
} // namespace

void Log::Write(LogLevel level, std::string_view message, std::source_location where)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // The sink sees messages of every level, as the minimum applies only to printing. It runs with
    // the mutex held, so it must not call Log itself.
    if (state.sink)
    {
        state.sink(level, message);
    }
    if (level < state.minimum)
        return;
    auto file = FileName(where.file_name());
    // A string_view need not end in a null character, so the lengths are passed explicitly.
    std::fprintf(stderr, "[%s] %.*s (%.*s:%u)\n", LevelName(level), static_cast<int>(message.size()),
                 message.data(), static_cast<int>(file.size()), file.data(), where.line());
}

void Log::Debug(std::string_view message, std::source_location where)
{
    Write(LogLevel::Debug, message, where);
}

void Log::Info(std::string_view message, std::source_location where)
{
    Write(LogLevel::Info, message, where);
}

void Log::Warning(std::string_view message, std::source_location where)
{
    Write(LogLevel::Warning, message, where);
}

void Log::Error(std::string_view message, std::source_location where)
{
    Write(LogLevel::Error, message, where);
}

Log::Sink Log::SetSink(Sink sink)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // After the swap the parameter holds the previous sink, which a caller can keep and reinstall
    // later.
    std::swap(state.sink, sink);
    return sink;
}

void Log::SetMinimumLevel(LogLevel level)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

const char* Log::LevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

// Writes directly to stderr without the log's mutex, so it cannot block on it before aborting.
void AssertFailed(const char* condition, std::string_view message, std::source_location where)
{
    std::fprintf(stderr, "assertion failed: %s: %.*s (%s:%u)\n", condition, static_cast<int>(message.size()),
                 message.data(), where.file_name(), where.line());
    std::abort();
}
} // namespace engine
