#pragma once

#include "server/ActionTable.h"
#include "server/Database.h"
#include "server/LocalServer.h"
#include "server/accounts/Sessions.h"

#include <mutex>

namespace server {

/// The server without its socket: turns the text of a form into the text of its answer, one request at a time.
class Dispatcher {
public:
    Dispatcher(const LocalServer::Options& options, ActionTable actions);

    /// The address that the server list names.
    void setUrl(std::string url);
    CannedReply answer(std::string_view formText);

    void setObserver(std::function<void(const SeenRequest&)> function);
    void setReplacement(const std::string& action, std::optional<CannedReply> reply);
    void setReplyEditor(LocalServer::ReplyEditor editor);
    void withWorld(const std::function<void(World&)>& function);

private:
    CannedReply answerReadable(const wire::Form& form, SeenRequest request, std::optional<Session> session);
    Json perform(const Params& params, const Session* session);

    std::recursive_mutex mutex;
    Database database;
    const ActionTable actions;
    std::mt19937 random;
    std::function<std::int64_t()> clock;
    World::Setting setting;
    std::function<void(const SeenRequest&)> observer;
    std::map<std::string, CannedReply> replacements;
    LocalServer::ReplyEditor replyEditor;
};

} // namespace server
