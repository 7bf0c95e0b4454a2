// The fields of each result by name, which are the keys of the web service's answers.
#pragma once

namespace quarn {

/// Calls `visit(name, value)` for each field but `error`. These are the keys of all answers; a result has some of them.
template <class Result, class Visit>
void ForEachResultField([[maybe_unused]] Result& result, [[maybe_unused]] Visit visit) {
#define KEY(name)                            \
    if constexpr (requires { result.name; }) \
    visit(#name, result.name)

    KEY(list);
    KEY(serviceTime);
    KEY(player);
    KEY(stamina);
    KEY(session);
    KEY(opponentCharacters);
    KEY(clearStage);
    KEY(rating);
    KEY(updateScore);
    KEY(rewardPlayerExp);
    KEY(rewardCharacterExp);
    KEY(rewardSoftCurrency);
    KEY(rewardHardCurrency);
    KEY(rewardItems);
    KEY(updateCurrencies);
    KEY(createItems);
    KEY(updateItems);
    KEY(deleteItemIds);
    KEY(isResearch);
    KEY(isStamina);
    KEY(isMassage);
#undef KEY
}

}  // namespace quarn
