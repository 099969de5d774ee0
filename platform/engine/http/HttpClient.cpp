/*
 * Sends HTTP requests one at a time on a worker thread and hands each response back to the main
 * thread. A request goes into a job queue and its callback into a separate queue that only the
 * main thread uses. With one worker taking jobs in order, the oldest callback always fits the next
 * response. Destroying the client stops the running transfer and drops the waiting requests
 * without calling their callbacks.
 */
#include "engine/http/HttpClient.h"

#include "engine/core/Singletons.h"
#include "engine/scene/Director.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr std::size_t MaxResponseBytes = 256 * 1024 * 1024;
constexpr int PollMilliseconds = 1000;

// Carries its own copy of the timeouts, so the worker never reads the client. The time hold is let
// go with the job, which run() keeps until the response has been posted.
struct Job {
    HttpRequest request;
    float connectTimeout = 0;
    float readTimeout = 0;
    std::shared_ptr<void> timeHold;
};

// libcurl passes 1 as the second argument, so `count` is in bytes. Returning less than `count`
// makes it abort the transfer, which then ends as an error.
std::size_t collect(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    return body.append(bytes, count).size() <= MaxResponseBytes ? count : 0;
}

// An address that cannot be parsed leaves the host null and counts as not loopback. libcurl keeps
// the brackets around an IPv6 host.
bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed{curl_url(), curl_url_cleanup};
    char* host = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    const std::string name = host ? host : "";
    curl_free(host);
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

/// One request as libcurl holds it.
class Transfer {
public:
    // libcurl keeps pointers to the request body and to `body` here, so the job has to outlive the
    // transfer, and the transfer must not be copied.
    explicit Transfer(const Job& job) {
        const HttpRequest& request = job.request;
        for (const std::string& header : request.headers)
            headers = curl_slist_append(headers, header.c_str());
        // Waiting for "100 Continue" would cost a round trip.
        headers = curl_slist_append(headers, "Expect:");

        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        // Without this, libcurl may use signals for timeouts, which does not suit a process with
        // several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.connectTimeout * 1000));
        // Limits the whole transfer, not a single read: 2.5 becomes 2500 milliseconds, and 0 sets
        // no limit.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(job.readTimeout * 1000));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
        if (isLoopback(request.url))
            curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
        if (request.method == HttpRequest::Method::Post) {
            // The explicit size lets a body contain zero bytes.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        }
    }
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    // A status such as 404 still counts as received; `error` is set only when the transfer itself
    // failed. The body is moved out, so this works once.
    HttpResponse finish(CURLcode result) {
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return {.received = true, .statusCode = static_cast<int>(status), .body = std::move(body)};
    }

    CURL* const handle = curl_easy_init();

private:
    curl_slist* headers = nullptr;
    std::string body;
};

} // namespace

class HttpClient::Worker {
public:
    ~Worker() {
        {
            // Setting the flag under the lock keeps the worker from missing it between its test
            // and its sleep.
            const std::lock_guard lock{mutex};
            stopping = true;
        }
        wake.notify_one();
        // Ends a poll in progress, or the next one if none is running. The handle can be freed
        // only after the join, as the worker uses it until then.
        curl_multi_wakeup(transfers);
        thread.join();
        curl_multi_cleanup(transfers);
    }

    void add(Job job, Callback callback) {
        job.timeHold = mainThread.holdTime();
        // Queued before the job, so that a response always finds its callback.
        callbacks->push_back(std::move(callback));
        const std::lock_guard lock{mutex};
        jobs.push_back(std::move(job));
        wake.notify_one();
    }

private:
    using Callbacks = std::deque<Callback>;

    void run() {
        while (const std::optional<Job> job = nextJob()) {
            HttpResponse response = exchange(*job);
            mainThread.post([waiting = std::weak_ptr{callbacks}, response = std::move(response)] {
                // Once the client is gone the queue is too, and the response is dropped.
                if (const auto queue = waiting.lock()) {
                    const Callback callback = std::move(queue->front());
                    // Removed before the call, which may send another request or destroy the
                    // client.
                    queue->pop_front();
                    callback(response);
                }
            });
        }
    }

    std::optional<Job> nextJob() {
        std::unique_lock lock{mutex};
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping)
            return std::nullopt;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    HttpResponse exchange(const Job& job) {
        Transfer transfer{job};
        curl_multi_add_handle(transfers, transfer.handle);
        int running = 0;
        while (curl_multi_perform(transfers, &running) == CURLM_OK && running > 0 && !stopping)
            curl_multi_poll(transfers, nullptr, 0, PollMilliseconds, nullptr);
        int unread = 0;
        const CURLMsg* done = curl_multi_info_read(transfers, &unread);
        // No message means that the loop ended early, by a stop or a libcurl error. The result is
        // copied out because removing the handle invalidates the message.
        const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(transfers, transfer.handle);
        return transfer.finish(result);
    }

    Director& mainThread = director();
    /// Callbacks may own counted objects, so they wait on the main thread and the worker never touches them.
    const std::shared_ptr<Callbacks> callbacks = std::make_shared<Callbacks>();
    CURLM* const transfers = curl_multi_init();
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::atomic<bool> stopping = false;
    // Declared last, because run() starts at once and uses the members above.
    std::thread thread{&Worker::run, this};
};

// The worker asks for the director here, which makes that singleton the older one and lets it outlive this.
HttpClient::HttpClient() : worker{std::make_unique<Worker>()} {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    worker->add({std::move(request), connectTimeout, readTimeout}, std::move(callback));
}

HttpClient& httpClient() {
    return singleton<HttpClient>();
}

} // namespace engine
