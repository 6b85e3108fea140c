/*
 * Forwards messages and exception texts to the engine log, or does nothing when NDEBUG is defined.
 * Both sets of methods keep the same signatures, so callers compile unchanged in either build.
 */
#pragma once
// Diagnostics that only development builds keep: release builds compile these calls away.
#include <exception>
#include <source_location>
#include <string_view>

#include "engine/core/Log.h"

namespace game
{
class DebugSafe
{
public:
#ifdef NDEBUG
    // The body is empty, but the language still evaluates the arguments at the call, so an
    // argument with a side effect keeps it in both builds.
    static void Log(std::string_view, std::source_location = std::source_location::current()) {}
    static void LogWarning(std::string_view, std::source_location = std::source_location::current()) {}
    static void LogError(std::string_view, std::source_location = std::source_location::current()) {}
    static void LogException(const std::exception&, std::source_location = std::source_location::current()) {}
#else
    // The default argument is evaluated where the call is written, so it holds the caller's
    // position; it must be passed on for the log to receive that position.
    static void Log(std::string_view message, std::source_location where = std::source_location::current())
    {
        engine::Log::Info(message, where);
    }
    static void LogWarning(std::string_view message,
                           std::source_location where = std::source_location::current())
    {
        engine::Log::Warning(message, where);
    }
    static void LogError(std::string_view message,
                         std::source_location where = std::source_location::current())
    {
        engine::Log::Error(message, where);
    }
    static void LogException(const std::exception& error,
                             std::source_location where = std::source_location::current())
    {
        engine::Log::Error(error.what(), where);
    }
#endif
};
} // namespace game
