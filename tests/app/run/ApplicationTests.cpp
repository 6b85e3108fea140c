/*
 * Runs Application from start to finish, headless and against a scripted window host, and checks
 * its exit status, its report and what the game saw. A test installs its game through SetBoot,
 * which places a FrameProbe or uses the world's services, then calls Run() and reads the results
 * afterwards. Headless runs advance on fixed time; the windowed run takes its time from FakeHost,
 * whose clock moves only when a frame ends or a wait is asked for, so pacing can be checked
 * without real delays. Boot, hooks and the host factory must be set before Run().
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/run/Application.h"
#include "engine/core/Log.h"
#include "tests/TestSupport.h"

using namespace app;

namespace
{
// Records the frame deltas it sees and can ask the application to quit at a given frame.
class FrameProbe : public engine::Component
{
public:
    // `deltas` is held by reference, so the vector must live as long as the component ticks.
    // Without a `quitter`, `quitAt` is never looked at.
    FrameProbe(std::vector<float>& deltas, Application* quitter = nullptr, std::uint64_t quitAt = 0)
        : _deltas(deltas), _quitter(quitter), _quitAt(quitAt)
    {
        SetTicking(engine::Tick::Frame | engine::Tick::Step);
    }
    int steps = 0;

protected:
    void Update() override
    {
        // The delta is recorded before the quit check, so the frame that asks to quit is in the
        // list too.
        _deltas.push_back(GetWorld().GetTime().UnscaledDeltaTime());
        if (_quitter && GetWorld().GetTime().FrameCount() == _quitAt)
            _quitter->RequestQuit();
    }
    void FixedUpdate() override { ++steps; }

private:
    std::vector<float>& _deltas;
    Application* _quitter;
    std::uint64_t _quitAt;
};

AppOptions Headless(int frames)
{
    AppOptions options;
    options.headless = true;
    options.frames = frames;
    return options;
}

// A window stand-in on a scripted clock: waiting moves the clock, drawing costs `drawTime`.
class FakeHost : public IFrameHost
{
public:
    explicit FakeHost(std::vector<std::string>& log) : _log(log) {}
    std::vector<double> drawTimes; // per frame, seconds; 0.005 when not given
    int quitAtFrame = 1000;
    // Polls are counted from 1, so -1 matches no poll and leaves the event out of the script.
    int backgroundAtFrame = -1;
    int foregroundAtFrame = -1;

    FrameEvents BeginFrame(engine::World&) override
    {
        // Counted before the comparisons, which makes the scripted numbers 1-based polls, not
        // drawn frames: a poll spent in the background uses up a number as well.
        ++_frame;
        _log.push_back("begin");
        return {.quit = _frame == quitAtFrame,
                .enteredBackground = _frame == backgroundAtFrame,
                .paused = _frame == backgroundAtFrame,
                .resumed = _frame == foregroundAtFrame};
    }
    void EndFrame(engine::World&) override
    {
        _log.push_back("end");
        // Draw times are looked up by poll: poll 3 reads drawTimes[2], whatever happened on poll
        // 2. Past the end of the list the cost is 0.005 s.
        const std::size_t i = static_cast<std::size_t>(_frame - 1);
        _now += i < drawTimes.size() ? drawTimes[i] : 0.005;
    }
    double Now() const override { return _now; }
    void WaitUntil(double time) override
    {
        // The clock never runs backwards; a deadline already passed, as after a stalled frame,
        // returns at once with the time unchanged.
        if (time > _now)
            _now = time;
    }

private:
    std::vector<std::string>& _log;
    double _now = 100.0;
    int _frame = 0;
};
} // namespace

// [Usage] a headless run boots the game, runs N fixed frames and reports them.
TEST(Application, HeadlessRunsTheAskedFramesOnFixedTime)
{
    Application application(Headless(60));
    std::vector<float> deltas;
    FrameProbe* probe = nullptr;
    application.SetBoot(
        [&](engine::World& world, const AppOptions& options)
        {
            EXPECT_TRUE(options.headless);
            // The world owns the probe. The pointer is read after Run(), which works because the
            // run leaves the objects alive until they are destroyed separately or with the
            // application.
            probe = &world.CreateObject("Probe").AddComponent<FrameProbe>(deltas);
        });
    EXPECT_EQ(application.Run(), 0);

    const RunReport& report = application.Report();
    EXPECT_EQ(report.frames, 60u);
    EXPECT_NEAR(report.gameSeconds, 1.0, 1e-4);
    EXPECT_EQ(report.errors, 0);
    ASSERT_EQ(deltas.size(), 60u);
    for (float d : deltas)
        EXPECT_FLOAT_EQ(d, 1.0f / 60.0f);
    ASSERT_NE(probe, nullptr);
    // 1 s / 0.02 s gives 50 steps; one step of slack covers sixty rounded additions of 1/60
    // landing just short of a step boundary.
    EXPECT_NEAR(probe->steps, 50, 1); // one second of 0.02 s physics steps
}

TEST(Application, HeadlessStopsWhenAskedToQuit)
{
    Application application(Headless(0)); // no frame limit
    std::vector<float> deltas;
    application.SetBoot([&](engine::World& world, const AppOptions&)
                        { world.CreateObject("Probe").AddComponent<FrameProbe>(deltas, &application, 10); });
    EXPECT_EQ(application.Run(), 0);
    // RequestQuit() comes from inside frame 10's Update, and that frame still completes and
    // counts, so the report says 10 and not 9.
    EXPECT_EQ(application.Report().frames, 10u);
}

TEST(Application, AnyLoggedErrorFailsTheRun)
{
    struct Case
    {
        const char* name;
        std::function<void(engine::World&, const AppOptions&)> boot;
        const char* fragment;
    };
    const Case cases[] = {
        {"an error logged by the game",
         [](engine::World&, const AppOptions&) { engine::Log::Error("wall table missing"); },
         "wall table missing"},
        {"an exception out of the boot",
         [](engine::World&, const AppOptions&) { throw std::runtime_error("settings unreadable"); },
         "settings unreadable"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The guard is declared before the application, so it is still listening for errors while
        // the application is destroyed.
        testsupport::ExpectLoggedErrors guard({c.fragment});
        Application application(Headless(3));
        application.SetBoot(c.boot);
        // An exception from the boot must not escape Run(): it becomes one logged error and status
        // 1, just like an error the game logs itself.
        EXPECT_EQ(application.Run(), 1);
        EXPECT_EQ(application.Report().errors, 1);
        EXPECT_EQ(guard.Count(), 1);
    }
}

TEST(Application, ExitHooksRunOnceInReverseOrder)
{
    Application application(Headless(2));
    std::vector<std::string> calls;
    // Added first, so called last: what is set up early stays available to the hooks added after
    // it.
    application.AddExitHook([&] { calls.push_back("close services"); });
    application.AddExitHook([&] { calls.push_back("save progress"); });
    EXPECT_EQ(application.Run(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"save progress", "close services"}));
}

// Traces six polls. Poll 1 draws a normal frame, poll 2 is away, polls 3 to 5 draw, poll 6 quits
// before a frame runs. The 0.5 s stall belongs to poll 3's drawing, so it shows up in the delta of
// poll 4, the third recorded frame, cut down to LONGEST_FRAME. Time spent away must not leak into
// poll 3's delta, which stays 1/60.
TEST(Application, WindowedRunDrivesTheHostAndPacesFrames)
{
    testsupport::ScratchFolder folder;
    AppOptions options;
    options.dataDir = folder.Path();
    Application application(options);
    std::vector<std::string> log;
    std::vector<float> deltas;
    int backgrounds = 0;
    application.AddBackgroundHook([&] { ++backgrounds; });
    application.SetBoot([&](engine::World& world, const AppOptions&)
                        { world.CreateObject("Probe").AddComponent<FrameProbe>(deltas); });
    application.SetHostFactory(
        [&](engine::World&, const AppOptions&)
        {
            auto host = std::make_unique<FakeHost>(log);
            host->drawTimes = {0.005, 0.005, 0.5, 0.005}; // the third poll's frame stalls
            host->backgroundAtFrame = 2; // away for one poll: nothing runs, however long it lasts
            host->foregroundAtFrame = 3;
            host->quitAtFrame = 6;
            return host;
        });
    EXPECT_EQ(application.Run(), 0);

    EXPECT_EQ(application.Report().frames, 4u); // the second poll was away, the sixth asked to quit
    EXPECT_EQ(backgrounds, 1);
    // Has to stop the test on a mismatch, since the loop below indexes the four entries of
    // `expected` by the size of `deltas`.
    ASSERT_EQ(deltas.size(), 4u);
    const float expected[] = {1.0f / 60.0f, 1.0f / 60.0f, Application::LONGEST_FRAME, 1.0f / 60.0f};
    for (std::size_t i = 0; i < deltas.size(); ++i)
        EXPECT_NEAR(deltas[i], expected[i], 1e-5f) << "frame " << i + 1;
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "begin");
    EXPECT_EQ(log[1], "end");
}

TEST(Application, NoWindowEndsTheRunWithAnError)
{
    testsupport::ExpectLoggedErrors guard({"No window to play in"});
    testsupport::ScratchFolder folder;
    AppOptions options;
    options.dataDir = folder.Path();
    Application application(options);
    // An empty pointer from the factory means no window: the run ends with status 1 and one logged
    // error.
    application.SetHostFactory([](engine::World&, const AppOptions&)
                               { return std::unique_ptr<IFrameHost>(); });
    EXPECT_EQ(application.Run(), 1);
    EXPECT_EQ(guard.Count(), 1);
}

TEST(Application, ProvidesTweensAndPreferencesToTheGame)
{
    struct Case
    {
        const char* name;
        bool withFolder;
    };
    for (const Case& c :
         {Case{"in the data folder", true}, Case{"headless without a folder: memory only", false}})
    {
        SCOPED_TRACE(c.name);
        testsupport::ScratchFolder folder;
        AppOptions options = Headless(30);
        if (c.withFolder)
            options.dataDir = folder.Path();
        Application application(options);
        std::string file;
        float volume = 0.0f;
        application.SetBoot(
            [&](engine::World& world, const AppOptions&)
            {
                auto* store = world.Service<engine::PreferenceStore>();
                // Inside a lambda ASSERT leaves only the lambda, so the run goes on; the tween is
                // then never started and the volume check fails as well.
                ASSERT_NE(store, nullptr);
                store->SetInt("IsMusicEnabled", 0);
                // Copied out during the run because Preferences() is null once Run() has returned.
                file = store->FilePath();
                auto* tweens = world.Service<engine::TweenManager>();
                ASSERT_EQ(tweens, &application.Tweens());
                // The tween takes 0.25 s and 30 frames last 0.5 s, so it has finished before the
                // run ends.
                tweens->To([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 0.25f);
            });
        EXPECT_EQ(application.Run(), 0);
        EXPECT_FLOAT_EQ(volume, 1.0f);
        EXPECT_EQ(application.Preferences(), nullptr);
        if (c.withFolder)
        {
            engine::PreferenceStore reread(folder.Path());
            // The fallback is 1, so reading 0 proves the value came from the folder and not from a
            // missing key.
            EXPECT_EQ(reread.GetInt("IsMusicEnabled", 1), 0);
        }
        else
        {
            EXPECT_TRUE(file.empty());
        }
    }
}

// Only a count of exactly 1 is singular; 0 takes the plural. 1/60 s is 0.0167 and rounds to 0.02.
TEST(Application, ReportReadsLikeASentence)
{
    EXPECT_EQ(Application::FormatReport({.frames = 600, .gameSeconds = 10.0, .errors = 0, .warnings = 1}),
              "600 frames, 10.00 game seconds, 0 errors, 1 warning");
    EXPECT_EQ(Application::FormatReport({.frames = 1, .gameSeconds = 1.0 / 60.0, .errors = 2, .warnings = 0}),
              "1 frame, 0.02 game seconds, 2 errors, 0 warnings");
}
