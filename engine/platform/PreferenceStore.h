#pragma once
// [SECTION] PreferenceStore: text and integer values under text keys, kept across runs.
//
// Reads and writes go to memory on the caller's thread. A writer thread inside the store replaces
// `<dataDir>/preferences.json` atomically (temporary file, fsync, rename) a short while after a
// change (at most once per write interval), at once on Save(), and synchronously on Flush() and
// in the destructor. A kill at any moment leaves the previous complete file. A damaged file is
// kept aside as preferences.json.damaged-<n> and the store starts empty with a warning.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <variant>

namespace engine
{
class PreferenceStore
{
public:
    static constexpr const char* FILE_NAME = "preferences.json";
    static constexpr double WRITE_INTERVAL = 1.0; // seconds between background writes

    // Loads the file in `dataDir` (created when missing) and starts the writer thread. An empty
    // `dataDir` keeps the values in memory only (headless test runs).
    explicit PreferenceStore(std::string dataDir, double writeInterval = WRITE_INTERVAL);
    ~PreferenceStore(); // writes what changed, then stops the writer
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The user's data folder from the platform (SDL's preference path); "." when it has none.
    static std::string DefaultDataDir();

    // A key holding the other kind of value reads as the default.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Asks the writer to write soon, without waiting for the interval; never blocks.
    void Save();
    // Writes now if anything changed and returns once the file is on disk (background, exit).
    void Flush();

    const std::string& FilePath() const { return _filePath; } // empty when kept in memory only
    int WriteCount() const; // completed file writes, for tests and diagnostics

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void SetAside(const char* reason);
    void WriterLoop();
    // Serialises `values` and replaces the file; false (with an error logged) on failure.
    bool WriteFile(const std::map<std::string, Value>& values);

    std::string _dataDir;
    std::string _filePath;
    double _writeInterval;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::map<std::string, Value> _values;
    std::uint64_t _version = 0;        // bumped by every change
    std::uint64_t _writtenVersion = 0; // the version the file holds
    bool _saveRequested = false;
    bool _stopping = false;
    bool _lastWriteFailed = false; // only the first of a run of failed writes is logged
    int _writeCount = 0;
    std::mutex _fileMutex; // one writer of the file at a time (thread or Flush)
    std::thread _writer;
};
} // namespace engine
