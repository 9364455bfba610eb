#include <gmock/gmock.h>

#include "engine/foundation/stats/benchmarker.h"
#include "engine/foundation/threaded_job.h"
#include "tests/support/world_test.h"

namespace orvane::engine {
namespace {

/// Works until it is released or asked to stop.
class GatedJob final : public ThreadedJob {
public:
    std::atomic<bool> started = false;
    std::atomic<bool> released = false;
    bool throws = false;

private:
    bool ThreadFunction() override {
        started = true;
        while (!released && !StopRequested()) std::this_thread::yield();
        if (throws) throw std::runtime_error("no luck");
        return true;
    }
};

class JobTest : public test::WorldTest {
protected:
    std::shared_ptr<GatedJob> NewJob() {
        auto job = std::make_shared<GatedJob>();
        job->AddListener([this, mainThread = std::this_thread::get_id()](ThreadedJob& done) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            completions.emplace_back(done.threadId(), done.success());
        });
        return job;
    }

    bool AwaitCompletions(std::size_t count) {
        const LoadingScope byTheWallClock;
        return StepUntil([&] { return completions.size() == count; });
    }

    std::vector<std::pair<int, bool>> completions;
};

TEST_F(JobTest, ByDefaultAJobRunsAtOnceAndItsListenersHearOfAFailureFirst) {
    const auto job = NewJob();
    job->released = job->throws = true;
    EXPECT_THROW(job->QueueStartJob(), std::runtime_error);
    EXPECT_THAT(completions, testing::ElementsAre(std::pair(0, false)));
}

TEST_F(JobTest, WorkersTakeJobsInTurn) {
    JobScheduler::Instance().DISABLE_THREADING = false;
    const auto first = NewJob();
    const auto second = NewJob();
    second->released = second->throws = true;
    first->QueueStartJob();
    second->QueueStartJob();
    StepFrames(5);
    EXPECT_FALSE(second->started);

    first->released = true;
    ASSERT_TRUE(AwaitCompletions(2));
    EXPECT_THAT(completions, testing::ElementsAre(std::pair(0, true), std::pair(1, false)));
    EXPECT_EQ(Logged("no luck"), 1);
}

TEST_F(JobTest, AbortingJoinsTheWorkerAndLeavesTheSchedulerFit) {
    JobScheduler::Instance().DISABLE_THREADING = false;
    NewJob()->QueueStartJob();
    const auto dropped = NewJob();
    dropped->QueueStartJob();
    ThreadedJob::AbortAllThreads();
    EXPECT_EQ(JobScheduler::Instance().threadsRunning(), 0);

    const auto next = NewJob();
    next->released = true;
    next->QueueStartJob();
    ASSERT_TRUE(AwaitCompletions(2));
    EXPECT_THAT(completions, testing::ElementsAre(std::pair(0, false), std::pair(2, true)));
    EXPECT_FALSE(dropped->started);
}

using StatsTest = test::WorldTest;

TEST_F(StatsTest, TheReportListsVisibleStatsWhereTheyWereFirstRegistered) {
    OrvaneBenchmarker& registry = OrvaneBenchmarker::Instance();
    const auto untimed = [&](const char* name, int counter, Fictionality section) {
        const auto stat = std::make_shared<StatInfo>(name, StatOptions{.fictionality = section});
        stat->counter = counter;
        registry.RegisterStat(stat);
    };
    untimed("Roads", 1, Fictionality::NON_FICTIONAL);
    untimed("Trees", -1, Fictionality::FICTIONAL);
    TimedPass("Walls").Stat().counter = 4;
    untimed("Roads", 2, Fictionality::NON_FICTIONAL);
    const TimedPass hidden("All", {.fictionality = Fictionality::BOTH, .hide = true, .accumulate = true});

    EXPECT_THAT(registry.GetStats({"R", "T", "G"}),
                testing::MatchesRegex("\\*\\* Performance Report \\*\\*\n"
                                      "UTC Time : ... [0-9]{2} ..., [0-9]{4}, ..:..:..\n"
                                      "Renderer : R\nTheme : 'T'\nGeofence  : G\n-{19}\n"
                                      " Total non-fictional render time: 0.0000 seconds.\n"
                                      "   Roads: 2.\n   Walls: 4 in [-.E0-9]+ seconds.\n"
                                      " Total fictional render time: 0.0000 seconds.\n   Trees: \n"
                                      "Grand total generation time: [-.E0-9]{2,} seconds.\n_{19}\n"));
}

}  // namespace
}  // namespace orvane::engine
