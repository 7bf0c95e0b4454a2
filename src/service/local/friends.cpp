// Friends exist only on a web service. Offline these operations check the login, and then succeed with nobody.
#include "service/local/local_game_service.h"

namespace quarn {

// Going through `Answer` gives these operations the same login check as the others. The player it
// finds is not used, and the answer is a default-built `Result`, which for the list types holds no
// entries.
template <class Result>
void LocalGameService::AnswerEmpty(const Credentials& login, const OnFinish<Result>& onFinish) {
    Answer(login, onFinish, [](Player&) { return Result{}; });
}

// The store is not asked for friends, so the list stays empty whatever requests were made before.
void LocalGameService::DoGetFriendList(const Credentials& login, OnFinish<FriendListResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

void LocalGameService::DoGetFriendRequestList(const Credentials& login, OnFinish<FriendListResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

// The search text is ignored, so a search succeeds without finding anyone, even for a name that
// exists in the save.
void LocalGameService::DoFindUser(const Credentials& login, const std::string&, OnFinish<FriendListResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

// Succeeds without recording anything, so a request does not show up in `DoGetFriendRequestList`
// later.
void LocalGameService::DoFriendRequest(const Credentials& login, const std::string&,
                                       OnFinish<GameServiceResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

void LocalGameService::DoFriendAccept(const Credentials& login, const std::string&,
                                      OnFinish<GameServiceResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

void LocalGameService::DoFriendDecline(const Credentials& login, const std::string&,
                                       OnFinish<GameServiceResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

void LocalGameService::DoFriendDelete(const Credentials& login, const std::string&,
                                      OnFinish<GameServiceResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

}  // namespace quarn
