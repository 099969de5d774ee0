/*
 * Runs two waits, one before an order is reported again and one before old orders are asked for
 * again. Each counts short ticks, then unschedules itself and sends its request, and the handler
 * of the reply decides whether to start it anew.
 */
#include "util/VU5TimeManager.h"

#include "app/VU5Global.h"
#include "model/player/VU5PlayerInfo.h"

namespace {

constexpr float TickSeconds = 0.1f;
// At 0.1 seconds a tick, 100 ticks wait about 10 seconds and 200 about 20.
constexpr int TicksBeforeRetry = 100;
constexpr int TicksBeforePoll = 200;

} // namespace

void VU5TimeManager::startPayThread() {
    scheduler().schedule(this, &VU5TimeManager::payThread, TickSeconds);
}

void VU5TimeManager::endPayThread() {
    scheduler().unschedule(this, &VU5TimeManager::payThread);
}

void VU5TimeManager::payThread() {
    if (++payTicks < TicksBeforeRetry)
        return;
    payTicks = 0;
    ++payRetryCount;
    endPayThread();
    playerInfo().HTTP_SEND_ANYYap();
}

void VU5TimeManager::startPollingThread() {
    scheduler().schedule(this, &VU5TimeManager::pollingThread, TickSeconds);
}

void VU5TimeManager::endPollingThread() {
    scheduler().unschedule(this, &VU5TimeManager::pollingThread);
}

void VU5TimeManager::pollingThread() {
    if (++pollTicks < TicksBeforePoll)
        return;
    pollTicks = 0;
    ++pollRoundCount;
    endPollingThread();
    playerInfo().HTTP_SEND_ANYCheckOrder();
}
