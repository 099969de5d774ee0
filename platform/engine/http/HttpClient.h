#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Whole lines, as "Content-Type: text/plain".
    std::vector<std::string> headers;
    std::string body;
};

struct HttpResponse {
    /// False when no whole response arrived. A response with any status code counts as received.
    bool received = false;
    int statusCode = 0;
    std::string body;
    std::string error;
};

/// Exchanges requests with web servers on a worker thread, one after the other.
///
/// A response is handed over on the main thread, on a later step, in the order of sending. Destroying the client
/// abandons what is under way without calling anybody.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    void send(HttpRequest request, Callback callback);

    // Both apply to the requests sent from now on.
    void setTimeoutForConnect(float seconds) { connectTimeout = seconds; }
    /// The time that the whole exchange may take.
    void setTimeoutForRead(float seconds) { readTimeout = seconds; }

private:
    class Worker;

    float connectTimeout = 30;
    float readTimeout = 60;
    std::unique_ptr<Worker> worker;
};

HttpClient& httpClient();

} // namespace engine
