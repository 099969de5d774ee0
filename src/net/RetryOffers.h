#pragma once

#include "engine/core/Ref.h"

#include <deque>
#include <functional>
#include <string>

class AlertView;

/// The requests whose connection has failed. Each is offered for another try in an alert of its own, one at a time and
/// in the order they failed, so that none is lost behind another's alert or with a screen that goes.
class RetryOffers : public engine::Ref {
public:
    struct Offer {
        /// With the tag, names the request.
        engine::Weak<engine::Ref> network;
        std::string tag;
        /// Gets the pressed button.
        std::function<void(int)> onAnswer;
    };

    static RetryOffers* getInstance();

    void add(Offer offer);
    /// Forgets the offer of a request that has been sent anew, unless it is on screen.
    void withdraw(const engine::Ref* network, const std::string& tag);

private:
    void showNext();
    void onAlertClosed(int button);
    void dismissAlert();

    std::deque<Offer> offers;
    /// Shows the first offer.
    engine::Weak<AlertView> alert;
    /// The sign-in under which the offers were made; they mean nothing to another.
    std::string token;
};
