/*
 * Runs an HTTP server on the loopback interface and passes the form text of each request to the
 * dispatcher, whose answer goes back as plain text. Construction configures the server, binds the
 * port, tells the dispatcher its address and only then listens, since the address contains a port
 * that may be known only after binding. Requests are handled by two pool workers while a separate
 * thread accepts connections. Destruction stops the server and waits for that thread.
 */
#include "server/LocalServer.h"

#include "server/Dispatcher.h"
#include "server/Features.h"

#include <httplib.h>

#include <atomic>
#include <thread>

namespace server {
namespace {

constexpr char Loopback[] = "127.0.0.1";
constexpr std::size_t MaxBodyBytes = 1024 * 1024;
constexpr int Workers = 2;
constexpr int PayloadTooLarge = 413;
constexpr int BadRequest = 400;

/// Lets a restarted server take its port again at once, but never lets two servers share one.
void reuseAddress(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

// An empty value is returned as it stands, whereas Params::text() treats it as missing.
std::optional<std::string> SeenRequest::find(std::string_view name) const {
    const auto found = std::ranges::find(pairs, name, &Params::Pairs::value_type::first);
    return found == pairs.end() ? std::nullopt : std::optional{found->second};
}

struct LocalServer::Parts {
    explicit Parts(const Options& options) : dispatcher{options, allActions()} {}

    void respond(std::string_view formText, httplib::Response& response) {
        const CannedReply reply = dispatcher.answer(formText);
        response.status = reply.httpStatus;
        response.set_content(reply.body, "text/plain");
    }

    // Collects the body piece by piece; collect returns false once the body passes the limit,
    // which ends the read. A body of exactly 1,048,576 bytes still passes.
    void servePost(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        std::string body;
        const auto collect = [&](const char* bytes, std::size_t size) {
            return body.append(bytes, size).size() <= MaxBodyBytes;
        };
        // The library may already have set 413 from the declared length, and that status is kept.
        // Otherwise the collected size tells a body that grew too large from a multipart or broken
        // one, which gets 400.
        if (!request.is_multipart_form_data() && read(collect))
            respond(body, response);
        else if (response.status != PayloadTooLarge)
            response.status = body.size() > MaxBodyBytes ? PayloadTooLarge : BadRequest;
    }

    // Passes on the raw query, so "/path?a=1" yields "a=1". Without a question mark, npos + 1
    // wraps to 0 and the whole target is passed.
    void serveGet(const httplib::Request& request, httplib::Response& response) {
        respond(std::string_view{request.target}.substr(request.target.find('?') + 1), response);
    }

    void configure() {
        // The library takes ownership of the pool and deletes it.
        http.new_task_queue = [] { return new httplib::ThreadPool{Workers}; };
        http.set_socket_options(reuseAddress);
        http.set_tcp_nodelay(true);
        http.set_payload_max_length(MaxBodyBytes);
        // An idle connection would hold a worker, and with it the shutdown.
        http.set_keep_alive_max_count(1);
        http.set_keep_alive_timeout(1);
        // This handler type makes the library hand over the body unread, so that servePost() can
        // limit it while it arrives.
        const httplib::Server::HandlerWithContentReader post = std::bind_front(&Parts::servePost, this);
        http.Post(wire::ApiPath, post);
        http.Post(wire::PaymentNoticePath, post);
        http.Get(wire::ApiPath, std::bind_front(&Parts::serveGet, this));
    }

    // A failed bind leaves port at 0 or makes it negative, so one check covers both ways of
    // binding.
    void bind(int wantedPort) {
        if (wantedPort == 0)
            port = http.bind_to_any_port(Loopback);
        else if (http.bind_to_port(Loopback, wantedPort))
            port = wantedPort;
        if (port <= 0)
            throw std::runtime_error{fmt::format("cannot listen on {}:{}", Loopback, wantedPort)};
    }

    /// Returns once the server runs, because it could not be stopped before.
    void listen() {
        thread = std::thread{[this] {
            http.listen_after_bind();
            finished = true;
        }};
        // The flag ends the wait if listening fails at once; is_running() alone would then never
        // become true.
        while (!http.is_running() && !finished)
            std::this_thread::sleep_for(std::chrono::microseconds{100});
    }

    Dispatcher dispatcher;
    httplib::Server http;
    int port = 0;
    std::atomic<bool> finished = false;
    std::thread thread;
};

// If bind() throws, no thread has been started yet, so the parts can be destroyed without a join.
LocalServer::LocalServer(Options options) : parts{std::make_unique<Parts>(options)} {
    parts->configure();
    parts->bind(options.port);
    parts->dispatcher.setUrl(url());
    parts->listen();
}

LocalServer::~LocalServer() {
    // The stop must come first: the thread ends only when listen_after_bind() returns, and join()
    // would wait for it forever.
    parts->http.stop();
    parts->thread.join();
}

std::string LocalServer::url() const {
    return fmt::format("http://{}:{}{}", Loopback, port(), wire::ApiPath);
}

int LocalServer::port() const {
    return parts->port;
}

void LocalServer::setObserver(std::function<void(const SeenRequest&)> observer) {
    parts->dispatcher.setObserver(std::move(observer));
}

void LocalServer::replaceReply(const std::string& action, CannedReply reply) {
    parts->dispatcher.setReplacement(action, std::move(reply));
}

void LocalServer::restoreReply(const std::string& action) {
    parts->dispatcher.setReplacement(action, std::nullopt);
}

void LocalServer::setReplyEditor(ReplyEditor editor) {
    parts->dispatcher.setReplyEditor(std::move(editor));
}

void LocalServer::withWorld(const std::function<void(World&)>& function) {
    parts->dispatcher.withWorld(function);
}

} // namespace server
