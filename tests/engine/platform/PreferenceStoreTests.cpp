/*
 * Checks that a PreferenceStore keeps its values across restarts, damaged files, unwritable
 * folders and sudden death of the process. Most tests build a store on a scratch folder, change
 * values, then read preferences.json directly or through a second store. Writes can happen on a
 * writer thread, so tests call Flush, destroy the store or wait before they trust the file. Where
 * that thread's timing is open, write counts are checked as upper bounds.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/PreferenceStore.h"
#include "tests/TestSupport.h"

using namespace engine;
namespace fs = std::filesystem;

namespace
{
// Binary mode keeps the bytes as they are, so damaged files can be compared exactly. A file that
// cannot be opened reads as empty text.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void WriteText(const std::string& path, const std::string& text)
{
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // a store opens it. Earlier content is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

bool WarnedAbout(const std::string& fragment)
{
    for (const std::string& warning : testsupport::LoggedWarnings())
    {
        if (warning.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

// A state whose every byte depends on `counter`, so a half-written file can never pass for it.
std::string Payload(int counter)
{
    std::string text = std::to_string(counter) + "|";
    // Neighbouring counters shift the letters by seven places: 1 starts with hij and 2 with opq. A
    // file mixing two states therefore shows a break in the run of letters.
    for (int i = 0; i < 20000; ++i)
        text += static_cast<char>('a' + (counter * 7 + i) % 26);
    return text;
}
} // namespace

// [Usage] values set in one run are there in the next.
TEST(PreferenceStore, ValuesSurviveARestart)
{
    testsupport::ScratchFolder folder;
    {
        // Neither Save nor Flush is called here, so the values reach the file only if closing the
        // store writes what is still waiting.
        PreferenceStore store(folder.Path());
        store.SetInt("IsMusicEnabled", 0);
        store.SetString("Project.Meta.UserStorageData", "{\n  \"LevelIndex\": 3\n}");
        store.SetString("Gone", "soon");
        store.SetInt("Counter", 1);
        store.SetInt("Counter", 2); // replaced
        store.DeleteKey("Gone");
    }
    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetInt("IsMusicEnabled", 1), 0);
    EXPECT_EQ(store.GetString("Project.Meta.UserStorageData"), "{\n  \"LevelIndex\": 3\n}");
    EXPECT_EQ(store.GetInt("Counter"), 2);
    EXPECT_FALSE(store.HasKey("Gone"));
    EXPECT_EQ(store.FilePath(), (fs::path(folder.Path()) / "preferences.json").string());
}

TEST(PreferenceStore, WithoutAFolderValuesStayInMemory)
{
    PreferenceStore store("");
    store.SetInt("IsHapticEnabled", 0);
    store.Save();
    store.Flush();
    EXPECT_EQ(store.GetInt("IsHapticEnabled", 1), 0);
    EXPECT_TRUE(store.FilePath().empty());
    EXPECT_EQ(store.WriteCount(), 0);
}

TEST(PreferenceStore, ReadsOfMissingOrOtherKindsGiveTheDefault)
{
    testsupport::ScratchFolder folder;
    PreferenceStore store(folder.Path());
    store.SetString("Text", "7");
    store.SetInt("Number", 7);
    struct Case
    {
        const char* key;
        int intValue;
        std::string stringValue;
    };
    // The kinds are not converted into each other: the text "7" read as a number gives the
    // default, and so does the number 7 read as text.
    const Case cases[] = {
        {"Text", -1, "7"},
        {"Number", 7, "fallback"},
        {"Missing", -1, "fallback"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.intValue);
        EXPECT_EQ(store.GetString(c.key, "fallback"), c.stringValue);
    }
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Text"));
    EXPECT_FALSE(store.HasKey("Number"));
}

TEST(PreferenceStore, DamagedFilesAreSetAsideAndTheStoreStartsEmpty)
{
    struct Case
    {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "this is not json"},
        {"cut short", "{\"IsMusicEnabled\": 1, \"Project.Meta.UserStorageData\": \"{"},
        {"an array", "[1, 2, 3]"},
        {"empty", ""},
        {"a bare number", "42"},
    };
    testsupport::ScratchFolder folder;
    const std::string file = (fs::path(folder.Path()) / "preferences.json").string();
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteText(file, c.text);
        PreferenceStore store(folder.Path());
        ++n;
        // The folder is shared by the five cases, so the suffix has to climb from 1 to 5 and
        // earlier copies must not be overwritten. Valid JSON that is not an object, such as 42,
        // counts as damage too.
        const std::string aside = file + ".damaged-" + std::to_string(n);
        EXPECT_TRUE(WarnedAbout("kept as " + aside));
        EXPECT_EQ(ReadText(aside), c.text); // kept as it was, for a look later
        EXPECT_FALSE(store.HasKey("IsMusicEnabled"));
        store.SetInt("IsMusicEnabled", 0);
        store.Flush();
        EXPECT_EQ(nlohmann::json::parse(ReadText(file))["IsMusicEnabled"], 0);
    }
}

TEST(PreferenceStore, OddEntriesAndLeftoversAreDropped)
{
    testsupport::ScratchFolder folder;
    const std::string file = (fs::path(folder.Path()) / "preferences.json").string();
    // Huge is a whole number but lies beyond the 32-bit limit of 2147483647. Bad entries cost only
    // themselves: the good ones load and the file is not set aside.
    WriteText(file, R"({"Good": 5, "Text": "x", "Real": 1.5, "List": [1], "Huge": 99999999999})");
    WriteText(file + ".tmp", "{\"half\": ");
    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetInt("Good"), 5);
    EXPECT_EQ(store.GetString("Text"), "x");
    for (const char* dropped : {"Real", "List", "Huge"})
    {
        EXPECT_FALSE(store.HasKey(dropped)) << dropped;
        EXPECT_TRUE(WarnedAbout(std::string("\"") + dropped + "\"")) << dropped;
    }
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    EXPECT_FALSE(fs::exists(file + ".damaged-1"));
}

TEST(PreferenceStore, ChangesAreGatheredIntoFewWrites)
{
    testsupport::ScratchFolder folder;
    PreferenceStore store(folder.Path(), 1000.0);
    for (int i = 0; i < 2000; ++i)
        store.SetInt("Coins", i);
    // The first change may be written at once; the rest wait for the interval.
    EXPECT_LE(store.WriteCount(), 1);
    store.Flush();
    EXPECT_LE(store.WriteCount(), 2);
    EXPECT_EQ(nlohmann::json::parse(ReadText(store.FilePath()))["Coins"], 1999);
    store.Flush(); // nothing new: no write
    EXPECT_LE(store.WriteCount(), 2);
}

TEST(PreferenceStore, SaveWritesSoonOnTheWriterThread)
{
    testsupport::ScratchFolder folder;
    PreferenceStore store(folder.Path(), 1000.0);
    store.SetInt("A", 1);
    store.Flush();
    store.SetInt("A", 2);
    store.Save();
    // A thread test: wait (briefly, at most two seconds) for the writer.
    for (int i = 0; i < 200 && store.WriteCount() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Exactly two writes are due whether the first value went out at once or in Flush, since a
    // Flush with nothing new writes nothing. The long interval leaves Save as the cause of the
    // second. The count must rise only after the new file is in place, because the file is read
    // next.
    EXPECT_EQ(store.WriteCount(), 2);
    EXPECT_EQ(nlohmann::json::parse(ReadText(store.FilePath()))["A"], 2);
}

TEST(PreferenceStore, AnUnwritableFolderKeepsValuesInMemory)
{
    testsupport::ExpectLoggedErrors guard({"Cannot create the data folder", "Cannot write the preferences"});
    testsupport::ScratchFolder folder;
    // A plain file in the path makes creating the folder fail even for a root user, whom folder
    // permissions would not stop.
    const std::string blocker = (fs::path(folder.Path()) / "file").string();
    WriteText(blocker, "a file where the folder should be");
    {
        PreferenceStore store(blocker + "/data");
        store.SetInt("Coins", 5);
        store.Flush();
        EXPECT_EQ(store.GetInt("Coins"), 5);
    }
    // Read after the store is gone, so errors logged while it closes are counted as well.
    EXPECT_GE(guard.Count(), 2);
}

// A child process writes the store in a loop and is killed at a random moment, many times; the
// file must read back, each time, as one complete state no older than the one before.
TEST(PreferenceStore, KilledWhileWritingAlwaysLeavesACompleteEarlierFile)
{
    testsupport::ScratchFolder folder;
    const std::string file = (fs::path(folder.Path()) / "preferences.json").string();
    std::mt19937 random(20270101);
    int lastCounter = 0;
    for (int round = 0; round < 50; ++round)
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // The store is built after the fork because only the forking thread lives on in the
            // child; a writer thread started earlier would be missing. The child carries on from
            // the counter in the file, so states keep growing from round to round.
            PreferenceStore store(folder.Path(), 0.0);
            const std::string state = store.GetString("State", "0|");
            int counter = std::stoi(state.substr(0, state.find('|')));
            for (;;)
            {
                ++counter;
                store.SetString("State", Payload(counter));
                store.SetInt("IsSoundEnabled", counter % 2);
                // Flushing on every third step lets the kill land in forced writes as well as in
                // those of the writer thread.
                if (counter % 3 == 0)
                    store.Flush();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 25));
        ::kill(child, SIGKILL);
        // Waiting for the child to end makes sure nothing still writes to the file when it is read
        // below.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        if (!fs::exists(file))
        {
            // A missing file is fine only until a first state has been seen; after that, replacing
            // the file must not leave a gap.
            ASSERT_EQ(lastCounter, 0) << "the file vanished in round " << round;
            continue;
        }
        const nlohmann::json document = nlohmann::json::parse(ReadText(file), nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << "unreadable file after round " << round;
        const std::string state = document.value("State", "");
        const int counter = std::stoi(state.substr(0, state.find('|')));
        // The number before the bar says which state this claims to be; building that state again
        // and comparing it whole exposes a cut or mixed file.
        ASSERT_EQ(state, Payload(counter)) << "round " << round;
        ASSERT_TRUE(document["IsSoundEnabled"].is_number_integer());
        // Equal is allowed, since a child may be killed before it finishes a write.
        EXPECT_GE(counter, lastCounter);
        lastCounter = counter;
    }
    // Without this, a run in which no child ever wrote a file would pass through the skip above.
    EXPECT_GT(lastCounter, 0);
    // Each later child opened what the kill before it left behind, so a file set aside as damaged
    // would mean that a store had found a broken one.
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
}
