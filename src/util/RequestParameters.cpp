/*
 * Builds a request's text from the action under "f", the given pairs and the client's frame, in
 * that order. Without an action the pairs are dropped too, and only the frame remains.
 */
#include "util/GameDataUtils.h"

std::string GameDataUtils::serverParameterList(std::string_view action, const RequestPairs& pairs) {
    RequestPairs data;
    if (!action.empty()) {
        data.emplace_back("f", action);
        const auto end = std::ranges::find(pairs, "", &RequestPair::key);
        std::copy_if(pairs.begin(), end, std::back_inserter(data), [](auto& pair) { return !pair.value.empty(); });
    }
    std::ranges::copy(clientFrame(action), std::back_inserter(data));
    return requestText(data);
}
