#pragma once

#include <httplib.h>

#include <thread>

/// A web server on a free loopback port that answers every GET and POST as the test says, on a thread of its own.
class TestWebServer {
public:
    explicit TestWebServer(const httplib::Server::Handler& handler) {
        http.set_keep_alive_max_count(1).Get(".*", handler).Post(".*", handler);
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread{[this] { http.listen_after_bind(); }};
        while (!http.is_running())
            std::this_thread::yield();
    }

    ~TestWebServer() {
        http.stop();
        thread.join();
    }

    std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    httplib::Server http;
    int port = 0;
    std::thread thread;
};
