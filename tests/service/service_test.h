// A fixture with a small game of its own and one back-end, which tests call through the contract.
#pragma once

#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "service/base_game_service.h"
#include "support/engine_test.h"

namespace quarn {

using Code = GameServiceErrorCode;
using Service = BaseGameService;

template <class Result>
Result ResultOf(const BaseGameService::OnSuccess<Result>&);

class ServiceTest : public EngineTest {
protected:
    /// Loads the definitions, and a scene with this back-end element.
    void StartService(const std::string& element);
    /// Runs frames in real time until `done` holds; fails the test if it never does.
    void RunUntil(const std::function<bool()>& done);

    /// Makes the call and waits for its one callback. An error comes back in the result's `error`.
    template <class... Parameters, class... Arguments>
    auto Ask(void (BaseGameService::*call)(Parameters...), const Arguments&... arguments) {
        using OnSuccess = std::tuple_element_t<sizeof...(Arguments), std::tuple<Parameters...>>;
        using Result = decltype(ResultOf(OnSuccess{}));
        const auto answers = std::make_shared<std::vector<Result>>();
        (service->*call)(
            arguments..., [answers](const Result& result) { answers->push_back(result); },
            [answers](const std::string& code) { answers->push_back(Failure<Result>(code)); });
        RunUntil([&] { return !answers->empty(); });
        EXPECT_EQ(answers->size(), 1u);
        return answers->at(0);
    }

    /// For the rule tests to change.
    GameDatabase& Rules() { return *engine->content.Find<GameDatabase>("game"); }

    BaseGameService* service = nullptr;
};

}  // namespace quarn
