#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/world/routine.h"

namespace orvane::engine {

/// A unit of work whose listeners always run on the main thread. It is queued once.
/// Threading is off by default, and every job then runs inside the call that queues it.
class ThreadedJob : public std::enable_shared_from_this<ThreadedJob> {
public:
    using ThreadedJobCompleteListener = std::function<void(ThreadedJob&)>;

    ThreadedJob();
    ThreadedJob(const ThreadedJob&) = delete;
    ThreadedJob& operator=(const ThreadedJob&) = delete;
    virtual ~ThreadedJob() = default;

    void AddListener(ThreadedJobCompleteListener listener) { listeners_.push_back(std::move(listener)); }

    /// Only a job that a `std::shared_ptr` owns can go to a worker: the scheduler must keep it alive.
    void QueueStartJob(bool doForceNonThreaded = false);
    /// An exception from the work comes out after the listeners have run.
    void RunNonThreaded();

    /// Asks the work to stop, waits for it, and completes the job as failed.
    virtual void Abort();
    /// Drops the waiting jobs and aborts the running ones.
    static void AbortAllThreads();

    /// Completes the job and gives true once its worker has ended.
    virtual bool Update();

    bool IsDone() const { return done_; }
    bool success() const { return success_; }
    int threadId() const { return id_; }
    bool operator==(const ThreadedJob& other) const { return id_ == other.id_; }
    std::string ToString() const;

protected:
    /// The work. On a worker it must keep to plain data, and should look at `StopRequested` now and then.
    virtual bool ThreadFunction() { return true; }
    /// On the main thread, before the listeners.
    virtual void OnFinished() {}

    bool StopRequested() const { return stopRequested_; }

private:
    friend class JobScheduler;

    void Run();
    void ThreadComplete();

    int id_;
    std::vector<ThreadedJobCompleteListener> listeners_;
    std::thread worker_;
    std::string failure_;  ///< What the worker threw, for the main thread to log.
    std::atomic<bool> done_ = false;
    std::atomic<bool> success_ = false;
    std::atomic<bool> stopRequested_ = false;
    bool completed_ = false;
};

/// Hands jobs to workers, first in first out, and collects them once a frame.
class JobScheduler : public Tracked {
public:
    static JobScheduler& Instance();
    ~JobScheduler();

    int threadsRunning() const { return static_cast<int>(active_.size()); }

    int MAX_THREADS = 1;
    bool DISABLE_THREADING = true;

private:
    friend class ThreadedJob;

    void Queue(std::shared_ptr<ThreadedJob> job);
    void StartWaitingJobs();
    void AbortAll();
    Routine Poll();

    int nextId_ = 0;
    std::deque<std::shared_ptr<ThreadedJob>> waiting_;
    std::vector<std::shared_ptr<ThreadedJob>> active_;
    bool polling_ = false;
};

}  // namespace orvane::engine
