/*
 * Runs jobs on a limited number of threads and reports their end from a polling routine. A queued
 * job waits, gets a thread that executes `Run`, and is then picked up by `Poll`, whose `Update`
 * joins the thread and completes the job. Running in place and aborting end in the same
 * `ThreadComplete`, which takes effect once per job.
 */
#include "engine/foundation/threaded_job.h"

#include <algorithm>

#include "platform/world/application.h"
#include "platform/world/log.h"

namespace orvane::engine {

ThreadedJob::ThreadedJob() : id_(JobScheduler::Instance().nextId_++) {}

void ThreadedJob::QueueStartJob(bool doForceNonThreaded) {
    JobScheduler& scheduler = JobScheduler::Instance();
    // Empty when no `shared_ptr` owns the job; it then runs in place, because the scheduler needs
    // to share ownership.
    std::shared_ptr<ThreadedJob> shared = weak_from_this().lock();
    if (scheduler.DISABLE_THREADING || doForceNonThreaded || !shared)
        RunNonThreaded();
    else
        scheduler.Queue(std::move(shared));
}

void ThreadedJob::RunNonThreaded() {
    success_ = false;
    try {
        success_ = ThreadFunction();
    } catch (...) {
        // Listeners hear of the failure, with `success_` still false, before the caller gets the
        // exception.
        ThreadComplete();
        throw;
    }
    ThreadComplete();
}

void ThreadedJob::Run() {
    try {
        success_ = ThreadFunction();
    } catch (const std::exception& error) {
        // An exception leaving a thread's function would end the program, so its text is kept for
        // `Update` to log.
        failure_ = error.what();
    }
    done_ = true;
}

void ThreadedJob::Abort() {
    if (completed_) return;
    stopRequested_ = true;
    if (worker_.joinable()) worker_.join();
    // Set after the join, as `Run` may have stored true in the meantime.
    success_ = false;
    ThreadComplete();
}

void ThreadedJob::AbortAllThreads() {
    JobScheduler::Instance().AbortAll();
}

bool ThreadedJob::Update() {
    if (!done_) return false;
    if (worker_.joinable()) worker_.join();
    if (!failure_.empty()) LogError("{} failed: {}", ToString(), std::exchange(failure_, {}));
    ThreadComplete();
    return true;
}

void ThreadedJob::ThreadComplete() {
    if (std::exchange(completed_, true)) return;
    done_ = true;
    OnFinished();
    // The list is emptied before the first call, so a listener that adds another does not disturb
    // this loop.
    for (const ThreadedJobCompleteListener& listener : std::exchange(listeners_, {})) listener(*this);
}

std::string ThreadedJob::ToString() const {
    return fmt::format("[ThreadedJob: {}]", id_);
}

JobScheduler& JobScheduler::Instance() {
    return Service<JobScheduler>();
}

JobScheduler::~JobScheduler() {
    // The scene is gone by now, so nobody is told.
    for (const auto& job : active_) job->stopRequested_ = true;
    // Every job has been asked to stop before the first join, so they wind down side by side.
    for (const auto& job : active_)
        if (job->worker_.joinable()) job->worker_.join();
}

void JobScheduler::Queue(std::shared_ptr<ThreadedJob> job) {
    waiting_.push_back(std::move(job));
    StartWaitingJobs();
    if (!std::exchange(polling_, true)) StartRoutine(*this, Poll());
}

void JobScheduler::StartWaitingJobs() {
    while (threadsRunning() < MAX_THREADS && !waiting_.empty()) {
        std::shared_ptr<ThreadedJob> job = std::move(waiting_.front());
        waiting_.pop_front();
        // A job aborted while it waited is already complete and must not start.
        if (job->completed_) continue;
        // The thread holds a bare pointer; the entry in `active_` keeps the job alive.
        job->worker_ = std::thread(&ThreadedJob::Run, job.get());
        active_.push_back(std::move(job));
    }
}

void JobScheduler::AbortAll() {
    waiting_.clear();
    // Emptied before the aborts, so listeners called from them find no active jobs left over.
    const auto running = std::exchange(active_, {});
    for (const auto& job : running) job->stopRequested_ = true;
    for (const auto& job : running) {
        try {
            job->Abort();
        } catch (const std::exception& error) {
            ReportException(job->ToString(), error);
        }
    }
}

Routine JobScheduler::Poll() {
    while (!active_.empty()) {
        // A listener may queue or abort jobs.
        const auto running = active_;
        for (const auto& job : running) {
            try {
                job->Update();
            } catch (const std::exception& error) {
                // `completed_` is set before any listener runs, so a job whose listener throws is
                // still removed below.
                ReportException(job->ToString(), error);
            }
        }
        std::erase_if(active_, [](const auto& job) { return job->completed_; });
        StartWaitingJobs();
        co_await NextFrame();
    }
    // Lets the next `Queue` start a new polling routine.
    polling_ = false;
}

}  // namespace orvane::engine
