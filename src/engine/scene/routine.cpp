/*
 * Runs routines, which are coroutines that spread over frames. `Start` lists a routine as a task
 * and runs its first step at once; a wait inside it then records in `executing` what the task
 * waits for and which coroutine to go on with. `RunFrame` resumes tasks whose frame or time wait
 * is over, then those whose awaited task has ended. `RunFrameEnd` resumes the end-of-frame waits
 * and drops ended tasks; they leave the list nowhere else, so passes can go by index.
 */
#include "engine/scene/routine.h"

#include <optional>

#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace quarn {

struct RoutineTask {
    Ref<Component> owner;
    std::optional<Routine> routine;
    /// The innermost of the routines that await each other.
    std::coroutine_handle<> waiter;
    Wait wait;
    FrameTime waitingSince;
    bool isExecuting = false;
    bool hasEnded = false;

    void End() {
        hasEnded = true;
        // A routine that is stopped from inside its own step is freed when that step is over.
        if (!isExecuting)
            routine.reset();
    }
};

namespace {

RoutineTask* executing = nullptr;

bool AwaitedTaskHasEnded(const RoutineTask& task) {
    return task.wait.kind == Wait::Kind::Task && task.wait.await_ready();
}

bool IsDueThisFrame(const RoutineTask& task) {
    // Summed frame lengths fall short of a round number of seconds by a rounding error.
    constexpr double slack = 1e-5;
    const FrameTime& time = Time();
    if (time.frame == task.waitingSince.frame)
        return false;
    switch (task.wait.kind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::Seconds:
            return time.now - task.waitingSince.now + slack >= task.wait.seconds;
        case Wait::Kind::RealSeconds:
            return time.realNow - task.waitingSince.realNow + slack >= task.wait.seconds;
        default:
            return false;
    }
}

}  // namespace

bool Wait::await_ready() const {
    return kind == Kind::Task && !RoutineHandle(task).IsRunning();
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    // A wait begins during a step, so `executing` is set. The handle is the innermost coroutine,
    // not the task's body.
    executing->waiter = waiter;
    executing->wait = *this;
    executing->waitingSince = Time();
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait EndOfFrame() {
    return {Wait::Kind::FrameEnd};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

bool RoutineHandle::IsRunning() const {
    const auto alive = task.lock();
    return alive && !alive->hasEnded;
}

void RoutineHandle::Stop() const {
    if (const auto alive = task.lock())
        alive->End();
}

Wait RoutineHandle::operator co_await() const {
    return {Wait::Kind::Task, 0, task};
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>();
    task->owner = &owner;
    task->waiter = routine.body;
    task->routine.emplace(std::move(routine));
    tasks.push_back(task);
    Resume(task);
    return RoutineHandle(task);
}

void RoutineRunner::StopOwnedBy(const std::function<bool(const Component&)>& matches) {
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (!tasks[i]->hasEnded && (!tasks[i]->owner || matches(*tasks[i]->owner)))
            tasks[i]->End();
}

void RoutineRunner::RunFrame() {
    ResumeAll(IsDueThisFrame);
    // If A awaits B and B awaits C, the end of C can let both go on in this frame.
    while (ResumeAll(AwaitedTaskHasEnded)) {
    }
}

void RoutineRunner::RunFrameEnd() {
    ResumeAll([](const RoutineTask& task) { return task.wait.kind == Wait::Kind::FrameEnd; });
    std::erase_if(tasks, [](const auto& task) { return task->hasEnded; });
}

bool RoutineRunner::ResumeAll(bool (*isDue)(const RoutineTask&)) {
    bool any = false;
    // Routines started during the pass are left for a later one.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (!tasks[i]->owner)
            tasks[i]->End();
        if (tasks[i]->hasEnded || !isDue(*tasks[i]))
            continue;
        Resume(tasks[i]);
        any = true;
    }
    return any;
}

// `task` is held by value because the step may grow `tasks` and move its entries.
void RoutineRunner::Resume(std::shared_ptr<RoutineTask> task) {
    // A step may start another routine, whose first step runs inside this one. The outer task must
    // then be back in `executing` for its own next wait.
    RoutineTask* const outer = std::exchange(executing, task.get());
    task->isExecuting = true;
    task->waiter.resume();
    task->isExecuting = false;
    executing = outer;

    // `body` is the outermost routine; its end, not that of the coroutine resumed, ends the task.
    const bool isDone = task->routine->body.done();
    // Rethrows what the routine threw, so this must come before `End` frees the promise.
    if (isDone)
        Guarded("a routine", [&] { task->routine->await_resume(); });
    if (isDone || task->hasEnded)
        task->End();
}

}  // namespace quarn
