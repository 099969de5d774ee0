/*
 * Takes an encrypted form through to an encrypted reply. answer() finds the session and key,
 * decrypts and parses; answerReadable() shows the request to the observer, serves a replacement if
 * one is set and otherwise settles who the sender is; perform() runs the action in a transaction
 * and turns exceptions into failure replies. One mutex guards all state, and it is recursive
 * because answer() still holds it when perform() reaches withWorld().
 */
#include "server/Dispatcher.h"

#include "engine/core/Log.h"
#include "net/wire/HMDataSecurity.h"
#include "server/accounts/Sessions.h"

#include <ctime>

namespace server {
namespace {

// A request with 256 pairs is still read; one with 257 is rejected as a whole.
constexpr int MaxPairs = 256;

Json failure(const Refusal& refusal) {
    Json reply = {{"status", 0}};
    if (!refusal.errorNumber.empty())
        reply["errno"] = refusal.errorNumber;
    if (!refusal.explanation.empty())
        reply["errstr"] = refusal.explanation;
    return reply;
}

/// Nothing unless the text is {"data":{...}} with an action, and with texts for values.
std::optional<SeenRequest> readRequest(const std::string& text, wire::Key key) {
    rapidjson::Document document;
    // The iterative parser keeps its state off the call stack, so deeply nested input cannot
    // exhaust it.
    if (document.Parse<rapidjson::kParseIterativeFlag>(text).HasParseError() || !document.IsObject())
        return std::nullopt;
    const auto data = document.FindMember("data");
    if (data == document.MemberEnd() || !data->value.IsObject() || data->value.MemberCount() > MaxPairs)
        return std::nullopt;

    SeenRequest request{.key = key};
    for (const auto& member : data->value.GetObject()) {
        if (!member.value.IsString())
            return std::nullopt;
        request.pairs.emplace_back(member.name.GetString(), member.value.GetString());
    }
    request.action = request.find("f").value_or("");
    return request.action.empty() ? std::nullopt : std::optional{request};
}

} // namespace

// Members are initialised in the order the class declares them, so database, actions and random
// must stay ahead of setting, which is built from them. Without a seed or clock in the options,
// the random device and the system time are used.
Dispatcher::Dispatcher(const LocalServer::Options& options, ActionTable table)
    : database{options.dataFolder}, actions{std::move(table)}, random{options.seed.value_or(std::random_device{}())},
      clock{options.clock ? options.clock : [] { return std::int64_t{std::time(nullptr)}; }}, setting{
                                                                                                  database, actions,
                                                                                                  random, "",
                                                                                                  options.fixedKey} {}

void Dispatcher::setUrl(std::string url) {
    const std::lock_guard lock{mutex};
    setting.url = std::move(url);
}

CannedReply Dispatcher::answer(std::string_view formText) {
    const std::lock_guard lock{mutex};
    const auto form = wire::Form::parse(formText);
    const auto session = findSession(database, form.token);
    const std::string key = form.key == wire::Key::Fixed ? setting.fixedKey : session ? session->key : "";

    CannedReply reply;
    // When this yields nothing, the reply is WrongToken if a token came that matches no session,
    // and BadRequest otherwise. The reply editor is skipped in that case.
    if (auto request = readRequest(HMDataSecurity::decrypt(form.payload, key), form.key)) {
        // Copied because the request is moved away before the editor needs the name.
        const std::string action = request->action;
        reply = answerReadable(form, std::move(*request), session);
        if (replyEditor)
            replyEditor(action, reply.body);
    } else
        reply.body = failure({session || form.token.empty() ? error::BadRequest : error::WrongToken}).dump();

    // Comes last, so that the editor works on plain text and its changes are encrypted too.
    if (reply.scrambled)
        reply.body = HMDataSecurity::encrypt(reply.body, key);
    return reply;
}

CannedReply Dispatcher::answerReadable(const wire::Form& form, SeenRequest request, std::optional<Session> session) {
    if (observer)
        observer(request);
    // A replacement ends the matter here: no session check, no transaction and no change to the
    // world.
    if (const auto replaced = replacements.find(request.action); replaced != replacements.end())
        return replaced->second;

    // A query has no fields for the sender, who is then named by the frame of the parameters alone.
    const Params params{std::move(request.pairs)};
    const std::string playerId = params.text("_i", form.token.empty() ? params.text("id", "") : form.playerId);
    if (form.token.empty())
        session = findSession(database, params.text("_t", params.text("token", "")));
    // The token alone is not enough: for account 42 the player id must be exactly "42". On a
    // mismatch the action still runs, but with no session, so Call::session() refuses while open
    // actions can go on.
    const bool recognised = session && playerId == std::to_string(session->account);
    return {perform(params, recognised ? &*session : nullptr).dump()};
}

Json Dispatcher::perform(const Params& params, const Session* session) {
    // The try surrounds withWorld(), so a refusal or fault has already rolled the transaction back
    // when it is caught, and a success is returned after the commit.
    try {
        Json reply = {{"status", 1}};
        withWorld([&](World& world) {
            Call call{params, world, session};
            Json data = actions.perform(call);
            // A null member would be left out of the written reply, so an action without data
            // answers with an empty object.
            reply["data"] = data.isNull() ? Json::object() : std::move(data);
            // Merged last, so an envelope member named "status" or "data" replaces the one set
            // above.
            reply.merge(call.envelope);
        });
        return reply;
    } catch (const Refusal& refusal) {
        // The name comes from the request, so the log takes at most 32 characters of it.
        engine::logDebug("server: refused {:.32} with {}", params.text("f"), refusal.errorNumber);
        return failure(refusal);
    } catch (const std::exception& fault) {
        engine::logError("server: {:.32} failed: {}", params.text("f"), fault.what());
        return failure({error::ServerFault});
    }
}

void Dispatcher::withWorld(const std::function<void(World&)>& function) {
    const std::lock_guard lock{mutex};
    database.transact([&] {
        // Each call gets a new World with one reading of the clock. If the function throws, save()
        // is skipped.
        World world{setting, clock()};
        function(world);
        world.save();
    });
}

void Dispatcher::setObserver(std::function<void(const SeenRequest&)> function) {
    const std::lock_guard lock{mutex};
    observer = std::move(function);
}

void Dispatcher::setReplyEditor(LocalServer::ReplyEditor editor) {
    const std::lock_guard lock{mutex};
    replyEditor = std::move(editor);
}

void Dispatcher::setReplacement(const std::string& action, std::optional<CannedReply> reply) {
    const std::lock_guard lock{mutex};
    if (reply)
        replacements[action] = std::move(*reply);
    else
        replacements.erase(action);
}

} // namespace server
