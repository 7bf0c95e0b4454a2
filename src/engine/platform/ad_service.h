// The advertising service.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace quarn {

enum class AdResult { Failed, Skipped, Finished };

/// The first scene brings one, and it lasts for the run.
class AdService : public Component {
public:
    using OnEnd = std::function<void(AdResult)>;

    /// A placement names the place in the game that an ad is meant for.
    static constexpr std::string_view defaultPlacement = "default";

    /// Null when no scene has brought one.
    static AdService* Current();

    void OnCreate() override;

    virtual bool IsReady(std::string_view placement) const = 0;
    /// `onEnd` may be empty. It is called once, and at once with `Failed` when no ad is ready.
    virtual void Show(std::string_view placement, OnEnd onEnd) = 0;
};

}  // namespace quarn
