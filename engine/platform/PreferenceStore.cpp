/*
 * Holds preferences in a map guarded by _mutex and copies them to a JSON file from a writer thread
 * or a direct Flush. Two counters drive the writing: a change raises _version, and a finished
 * write sets _writtenVersion to the version it saved, so the file is out of date while they
 * differ. Both paths to the disk go through Flush, which takes _fileMutex first and _mutex only
 * for short moments; keep that order when adding code. With an empty folder name there is no file
 * path and no thread.
 */
#include "engine/platform/PreferenceStore.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine
{
namespace
{
namespace fs = std::filesystem;

// Writes all of `text` to `path` and forces it to the disk.
bool WriteAndSync(const std::string& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    // write may take fewer bytes than asked, so the rest is sent again from where it stopped.
    while (done < text.size())
    {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0)
        {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even when fsync
    // failed; either failure makes the result false.
    return ::close(fd) == 0 && synced;
}

void SyncFolder(const std::string& folder)
{
    // The rename is an entry in the folder, and only syncing the folder makes that entry last
    // through a power cut. Failure here is ignored, as the file's own content is already on the
    // disk.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

PreferenceStore::PreferenceStore(std::string dataDir, double writeInterval)
    : _dataDir(std::move(dataDir)), _writeInterval(writeInterval < 0.0 ? 0.0 : writeInterval)
{
    if (_dataDir.empty())
        return; // kept in memory only: no file, no writer
    std::error_code ec;
    fs::create_directories(_dataDir, ec);
    if (ec)
        Log::Error("Cannot create the data folder " + _dataDir + ": " + ec.message());
    // A folder that could not be created does not stop the store: values still work in memory and
    // the writes report their own failure.
    _filePath = (fs::path(_dataDir) / FILE_NAME).string();
    // Load fills _values without the lock, so it has to finish before the writer thread starts.
    Load();
    _writer = std::thread([this] { WriterLoop(); });
}

PreferenceStore::~PreferenceStore()
{
    Flush();
    {
        // The flag changes under the lock; otherwise the writer could test it, miss the change and
        // then sleep through the wake-up, and join would never return.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_writer.joinable())
        _writer.join();
}

std::string PreferenceStore::DefaultDataDir()
{
    char* path = SDL_GetPrefPath("Quarry Day", "QuarryDay");
    if (!path)
    {
        Log::Warning(std::string("No user data folder from the platform (") + SDL_GetError() +
                     "); using the current folder");
        return ".";
    }
    // SDL owns the allocation, so the text is copied before SDL_free.
    std::string result(path);
    SDL_free(path);
    return result;
}

// [SECTION] values

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end())
        return defaultValue;
    // get_if gives null when the key holds an integer, which leads to the default.
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : defaultValue;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const
{
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end())
        return defaultValue;
    const auto* number = std::get_if<int>(&it->second);
    return number ? *number : defaultValue;
}

void PreferenceStore::SetString(const std::string& key, std::string value)
{
    {
        std::lock_guard lock(_mutex);
        _values[key] = std::move(value);
        // Storing the same value again still counts as a change and leads to a write.
        ++_version;
    }
    _wake.notify_one();
}

void PreferenceStore::SetInt(const std::string& key, int value)
{
    {
        std::lock_guard lock(_mutex);
        _values[key] = value;
        ++_version;
    }
    _wake.notify_one();
}

bool PreferenceStore::HasKey(const std::string& key) const
{
    std::lock_guard lock(_mutex);
    return _values.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key)
{
    {
        std::lock_guard lock(_mutex);
        // A key that was not there changes nothing, so no write is started.
        if (_values.erase(key) == 0)
            return;
        ++_version;
    }
    _wake.notify_one();
}

void PreferenceStore::DeleteAll()
{
    {
        std::lock_guard lock(_mutex);
        _values.clear();
        ++_version;
    }
    _wake.notify_one();
}

int PreferenceStore::WriteCount() const
{
    std::lock_guard lock(_mutex);
    return _writeCount;
}

// [SECTION] writing

void PreferenceStore::Save()
{
    {
        std::lock_guard lock(_mutex);
        // Only a flag is set here. If nothing has changed, it stays set and the next change is
        // written without waiting for the interval.
        _saveRequested = true;
    }
    _wake.notify_one();
}

void PreferenceStore::Flush()
{
    if (_filePath.empty())
        return;
    std::lock_guard fileLock(_fileMutex);
    std::map<std::string, Value> snapshot;
    std::uint64_t version = 0;
    {
        std::lock_guard lock(_mutex);
        // Checked with _fileMutex held: a caller that waited behind another write may find its
        // changes already saved.
        if (_writtenVersion == _version)
            return;
        // Working on a copy lets getters and setters go on during the slow disk write. _mutex must
        // also be free before WriteFile, which locks it again.
        snapshot = _values;
        version = _version;
    }
    if (WriteFile(snapshot))
    {
        std::lock_guard lock(_mutex);
        // The saved version is the snapshot's, not the current one. If the snapshot was 7 and a
        // setter made it 8 meanwhile, 7 is recorded and the difference causes another write.
        _writtenVersion = std::max(_writtenVersion, version);
        ++_writeCount;
    }
}

void PreferenceStore::WriterLoop()
{
    using Clock = std::chrono::steady_clock;
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_writeInterval));
    // One interval in the past, so that the first change does not have to wait.
    Clock::time_point lastWrite = Clock::now() - interval;

    std::unique_lock lock(_mutex);
    while (!_stopping)
    {
        _wake.wait(lock, [this] { return _stopping || _version != _writtenVersion; });
        if (_stopping)
            break;
        // Changes are gathered for up to the write interval; Save() cuts the wait short.
        const auto due = lastWrite + interval;
        // With an interval of 1 s and the last write at 10.0, changes at 10.2 and 10.7 share one
        // write at 11.0, while a first change at 15.0 is already due and goes at once.
        _wake.wait_until(lock, due, [this] { return _stopping || _saveRequested; });
        if (_stopping)
            break;
        // Cleared before the write, so a Save() that arrives during it is kept for the next round.
        _saveRequested = false;
        // A Flush on another thread may have written everything during the wait.
        if (_version == _writtenVersion)
            continue;
        // Flush locks _mutex itself, so holding it here would deadlock.
        lock.unlock();
        Flush();
        // Set after a failed write too, so a retry waits a full interval unless Save() asks for it
        // sooner.
        lastWrite = Clock::now();
        lock.lock();
    }
}

bool PreferenceStore::WriteFile(const std::map<std::string, Value>& values)
{
    // An explicit object makes an empty store write {}; a default json value would write null,
    // which Load sets aside as damaged.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values)
    {
        if (const auto* number = std::get_if<int>(&value))
            document[key] = *number;
        else
            document[key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a stored text is replaced rather than failing the whole write.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // The temporary file lies beside the real one so that the rename stays within one file system.
    // Its name is fixed, so callers must hold _fileMutex.
    const std::string temporary = _filePath + ".tmp";
    const bool written =
        WriteAndSync(temporary, text) && std::rename(temporary.c_str(), _filePath.c_str()) == 0;
    bool report = false;
    {
        std::lock_guard lock(_mutex);
        // For the results fail, fail, success, fail, the first and the last failure are reported.
        report = !written && !_lastWriteFailed;
        _lastWriteFailed = !written;
    }
    if (report)
        Log::Error("Cannot write the preferences to " + _filePath + "; they stay in memory and are retried");
    if (written)
        SyncFolder(_dataDir);
    return written;
}

// [SECTION] loading

void PreferenceStore::Load()
{
    std::error_code ec;
    fs::remove(_filePath + ".tmp", ec); // an unfinished write of an earlier run
    if (!fs::exists(_filePath, ec))
        return;
    std::ifstream in(_filePath, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions off, a parse error gives a discarded value; an empty file ends up there as
    // well.
    nlohmann::json document = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (document.is_discarded())
    {
        SetAside("it is not valid JSON");
        return;
    }
    if (!document.is_object())
    {
        SetAside("it is not a JSON object");
        return;
    }
    // Loading leaves _version alone, so a fresh start writes nothing, and dropped entries stay in
    // the file until the next write.
    for (const auto& [key, value] : document.items())
    {
        // The range is tested before the conversion: 3000000000 is dropped with a warning rather
        // than wrapped into an int.
        if (value.is_number_integer() && value >= INT32_MIN && value <= INT32_MAX)
            _values[key] = value.get<int>();
        else if (value.is_string())
            _values[key] = value.get<std::string>();
        else
            Log::Warning("Preference \"" + key + "\" in " + _filePath +
                         " is neither a text nor an integer; dropped");
    }
}

void PreferenceStore::SetAside(const char* reason)
{
    std::error_code ec;
    for (int n = 1; n < 10000; ++n)
    {
        // The first free number is taken, so earlier damaged copies are not overwritten.
        const std::string aside = _filePath + ".damaged-" + std::to_string(n);
        if (fs::exists(aside, ec))
            continue;
        fs::rename(_filePath, aside, ec);
        if (ec)
            Log::Warning("The preferences file " + _filePath + " is damaged (" + reason +
                         ") and could not be set aside: " + ec.message() + "; starting from defaults");
        else
            Log::Warning("The preferences file " + _filePath + " is damaged (" + reason + "); kept as " +
                         aside + ", starting from defaults");
        return;
    }
}
} // namespace engine
