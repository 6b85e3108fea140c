#pragma once
// Test helpers shared by every test program.
#include <string>
#include <vector>

namespace testsupport
{
// While alive, logged errors whose text contains one of `fragments` are expected: they do not
// fail the test. Count() tells how many were seen.
class ExpectLoggedErrors
{
public:
    explicit ExpectLoggedErrors(std::vector<std::string> fragments);
    ~ExpectLoggedErrors();
    ExpectLoggedErrors(const ExpectLoggedErrors&) = delete;
    ExpectLoggedErrors& operator=(const ExpectLoggedErrors&) = delete;

    int Count() const;
};

// A fresh empty folder under the system's temporary folder, removed with the object.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// Warnings logged since the test began (for tests that check a warning was given).
std::vector<std::string> LoggedWarnings();
} // namespace testsupport
