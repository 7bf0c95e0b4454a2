// Keeps the world's started routines and resumes each when what it waits for has come.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace quarn {

class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopOwnedBy(const std::function<bool(const Component&)>& matches);

    void RunFrame();
    void RunFrameEnd();

private:
    /// Answers whether any routine was resumed.
    bool ResumeAll(bool (*isDue)(const RoutineTask&));
    static void Resume(std::shared_ptr<RoutineTask> task);

    std::vector<std::shared_ptr<RoutineTask>> tasks;
};

}  // namespace quarn
