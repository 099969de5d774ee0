/*
 * Sends requests to a local web server and checks that the answers come back in the order of
 * sending, during a step and not before, with failures going to the same callback. The second test
 * destroys the engine while a request hangs, which must neither wait for the server nor call back.
 */
#include "engine/http/HttpClient.h"

#include "support/TestEngine.h"
#include "support/TestWebServer.h"

#include <gmock/gmock.h>

#include <latch>

using namespace engine;

TEST(HttpClient, AnswersInOrderAndOnlyOnALaterStep) {
    TestEngine engine;
    const TestWebServer web{[](const httplib::Request& request, httplib::Response& response) {
        response.status = request.path == "/missing" ? 404 : 200;
        response.body = request.method + request.body;
    }};
    std::vector<std::string> answers;
    const auto note = [&](const HttpResponse& response) {
        answers.push_back(response.received ? fmt::format("{} {}", response.statusCode, response.body) : "failed");
    };

    httpClient().send({.method = HttpRequest::Method::Post, .url = web.url(), .body = " x"}, note);
    httpClient().send({.url = ""}, note);
    // Neither this nor the empty address can be fetched, yet both failures must wait their turn
    // behind the first answer.
    httpClient().send({.url = "file:///etc/passwd"}, note);
    httpClient().send({.url = web.url("/missing")}, note);
    director().waitWhileTimeIsHeld();
    EXPECT_TRUE(answers.empty());
    engine.step();
    EXPECT_THAT(answers, testing::ElementsAre("200 POST x", "failed", "failed", "404 GET"));
}

TEST(HttpClient, ShutsDownWithoutWaitingForASilentServer) {
    std::latch asked{1}, shutDown{1};
    const TestWebServer web{[&](auto&, auto&) {
        asked.count_down();
        shutDown.wait();
    }};
    const auto start = std::chrono::steady_clock::now();
    {
        TestEngine engine;
        httpClient().send({.url = web.url()}, [](const HttpResponse&) { ADD_FAILURE(); });
        // Makes sure that the request has reached the server, so the shutdown really meets one
        // under way.
        asked.wait();
    }
    // Lets the handler return, but only after the engine is gone; earlier, the server would not
    // have been silent.
    shutDown.count_down();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{10});
}
