/*
 * Ties engine logging to the running test: warnings are collected, expected errors are counted and
 * other errors become test failures. One state behind a mutex links the log sink,
 * ExpectLoggedErrors and LoggedWarnings, and nothing reaches it until InstallLogCheck has set the
 * sink. Separately, ScratchFolder creates and removes temporary folders.
 */
#include "tests/TestSupport.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace testsupport
{
namespace
{
struct State
{
    std::mutex mutex;
    std::vector<std::string> expected;
    std::vector<std::string> warnings;
    int expectedSeen = 0;
};

State& Shared()
{
    // Built on first use, and only once even if two threads arrive together.
    static State state;
    return state;
}

class LogListener : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        std::lock_guard lock(Shared().mutex);
        // Only warnings are reset per test; the expected fragments follow the lifetime of
        // ExpectLoggedErrors.
        Shared().warnings.clear();
    }
};
} // namespace

// Call once, since each call appends another listener. The test framework takes ownership of the
// listener.
void InstallLogCheck()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new LogListener);
    engine::Log::SetSink([](engine::LogLevel level, std::string_view message) {
        auto& s = Shared();
        std::string text(message);
        {
            std::lock_guard lock(s.mutex);
            if (level == engine::LogLevel::Warning)
                s.warnings.push_back(text);
            if (level != engine::LogLevel::Error)
                return;
            // The first match ends the search, so a message that fits two fragments counts once.
            for (auto& fragment : s.expected)
            {
                if (text.find(fragment) != std::string::npos)
                {
                    ++s.expectedSeen;
                    return;
                }
            }
        }
        // Reported after the lock is released, so failure handling that logs again does not block
        // on the same mutex.
        ADD_FAILURE() << "unexpected logged error: " << text;
    });
}

ExpectLoggedErrors::ExpectLoggedErrors(std::vector<std::string> fragments)
{
    std::lock_guard lock(Shared().mutex);
    // Replaces the list rather than adding to it, and the destructor empties it, so use one object
    // at a time.
    Shared().expected = std::move(fragments);
    Shared().expectedSeen = 0;
}

ExpectLoggedErrors::~ExpectLoggedErrors()
{
    std::lock_guard lock(Shared().mutex);
    Shared().expected.clear();
}

int ExpectLoggedErrors::Count() const
{
    std::lock_guard lock(Shared().mutex);
    return Shared().expectedSeen;
}

std::vector<std::string> LoggedWarnings()
{
    std::lock_guard lock(Shared().mutex);
    return Shared().warnings;
}

ScratchFolder::ScratchFolder()
{
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    // The random number separates processes and the counter separates folders within one process.
    _path = (base / ("quarryday-test-" + std::to_string(rd()) + "-" + std::to_string(counter++))).string();
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ec;
    // The error code form reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(_path, ec);
}
} // namespace testsupport
