#pragma once
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace engine
{
enum class LogLevel
{
    Debug,
    Info,
    Warning,
    Error
};

// The process-wide log. Messages carry the file and line they come from; a sink can be installed
// (tests fail on unexpected errors through it). Thread-safe.
class Log
{
public:
    using Sink = std::function<void(LogLevel, std::string_view message)>;

    static void Write(LogLevel level, std::string_view message,
                      std::source_location where = std::source_location::current());
    static void Debug(std::string_view message, std::source_location where = std::source_location::current());
    static void Info(std::string_view message, std::source_location where = std::source_location::current());
    static void Warning(std::string_view message, std::source_location where = std::source_location::current());
    static void Error(std::string_view message, std::source_location where = std::source_location::current());

    // Replaces the sink; returns the previous one. An empty sink restores printing to stderr.
    static Sink SetSink(Sink sink);
    static void SetMinimumLevel(LogLevel level);
    static const char* LevelName(LogLevel level);
};

// Asserts a programmer's expectation with a message; active unless NDEBUG.
[[noreturn]] void AssertFailed(const char* condition, std::string_view message, std::source_location where);
} // namespace engine

#ifdef NDEBUG
#define QD_ASSERT(cond, msg) ((void)0)
#else
#define QD_ASSERT(cond, msg)                                                                               \
    ((cond) ? (void)0 : ::engine::AssertFailed(#cond, (msg), std::source_location::current()))
#endif
