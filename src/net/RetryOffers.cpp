/*
 * Queues failed requests and shows one alert at a time for the first of them. An offer leaves the
 * queue when its alert is answered, when it is withdrawn, or when the sign-in changes. While
 * offers remain, showNext runs on a timer and puts the alert up again if its screen has gone.
 */
#include "net/RetryOffers.h"

#include "app/VU5Global.h"
#include "framework/BaseScene.h"
#include "framework/GameAlertManager.h"
#include "model/player/VU5PlayerInfo.h"
#include "util/CsvTools.h"

namespace {

constexpr int ConnectionFailedText = 631;
constexpr float WatchInterval = 0.5f;

} // namespace

RetryOffers* RetryOffers::getInstance() {
    return &singleton<RetryOffers>();
}

void RetryOffers::add(Offer offer) {
    // Stores the current token and compares the previous one with it; offers from another sign-in
    // are dropped.
    if (std::exchange(token, playerInfo().token) != playerInfo().token) {
        dismissAlert();
        offers.clear();
    }
    const auto isSameRequest = [&](const Offer& held) {
        return held.network.get() == offer.network.get() && held.tag == offer.tag;
    };
    // A request that is already queued keeps its place and its first callback.
    if (std::ranges::none_of(offers, isSameRequest))
        offers.push_back(std::move(offer));
    scheduler().schedule(this, &RetryOffers::showNext, WatchInterval);
    showNext();
}

void RetryOffers::withdraw(const Ref* network, const std::string& tag) {
    // While an alert is up, the first offer belongs to it and must stay, because onAlertClosed
    // takes the front of the queue.
    const auto waiting = offers.begin() + (alert ? 1 : 0);
    const auto isRequest = [&](const Offer& offer) { return offer.network.get() == network && offer.tag == tag; };
    offers.erase(std::remove_if(waiting, offers.end(), isRequest), offers.end());
}

void RetryOffers::showNext() {
    if (isOnCurrentScreen(alert))
        return;
    dismissAlert();
    if (token != playerInfo().token)
        offers.clear();
    if (offers.empty())
        return scheduler().unschedule(this, &RetryOffers::showNext);

    alert = showAlert({.type = AlertPanelType::Network,
                       .text = allText(ConnectionFailedText),
                       .fontSize = GameConfig::FONT_SIZE_XL,
                       .onClose = std::bind_front(&RetryOffers::onAlertClosed, this)});
    GameAlertManager::getInstance()->setTransportAlert(alert);
}

void RetryOffers::onAlertClosed(int button) {
    alert = nullptr;
    // Removed before the callback runs, so the callback can add or withdraw offers without
    // touching this one.
    const Offer answered = std::move(offers.front());
    offers.pop_front();
    if (answered.network)
        answered.onAnswer(button);
    showNext();
}

void RetryOffers::dismissAlert() {
    if (alert)
        alert->removeFromParent();
    alert = nullptr;
}
