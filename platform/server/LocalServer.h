#pragma once

#include "net/wire/Protocol.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server {

/// A request as the server decoded it.
struct SeenRequest {
    std::string action;
    /// The members of "data" in order, "f" and the client frame included.
    std::vector<std::pair<std::string, std::string>> pairs;
    wire::Key key = wire::Key::Session;

    /// The first value under the name.
    std::optional<std::string> find(std::string_view name) const;
};

/// An answer given in place of an action's own.
struct CannedReply {
    std::string body;
    /// False sends the body as it stands, as a broken server or a proxy would.
    bool scrambled = true;
    int httpStatus = 200;
};

/// The game's login and game server in one, on the loopback interface. It serves on a thread of its own from
/// construction to destruction.
class LocalServer {
public:
    struct Options {
        /// Holds the database; with none, everything is kept in memory.
        std::filesystem::path dataFolder;
        /// 0 takes a free port.
        int port = 0;
        std::string fixedKey = wire::DefaultFixedKey;
        /// Seconds since 1970, asked on the server's thread; the system's clock by default.
        std::function<std::int64_t()> clock;
        /// Makes what the actions roll repeatable. Tokens and keys are random regardless.
        std::optional<std::uint32_t> seed;
    };

    /// Throws std::runtime_error when the port is taken or the database cannot be opened.
    explicit LocalServer(Options options);
    ~LocalServer();

    /// The address to post to, "http://127.0.0.1:PORT/vu5api.php".
    std::string url() const;
    int port() const;

    /// Calls the observer, on the server's thread, with every readable request before it is answered.
    void setObserver(std::function<void(const SeenRequest&)> observer);
    /// Answers the action with this reply, changing nothing, until restoreReply().
    void replaceReply(const std::string& action, CannedReply reply);
    void restoreReply(const std::string& action);
    /// Lets the function change the text of every reply to a readable request, as a faulty server or proxy would,
    /// after the action has done its work. It is called on the server's thread with the action and the plain text.
    using ReplyEditor = std::function<void(const std::string& action, std::string& reply)>;
    void setReplyEditor(ReplyEditor editor);

    /// Runs the function in a transaction of its own, to look at or prepare the state from outside a request.
    void withWorld(const std::function<void(class World&)>& function);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace server
