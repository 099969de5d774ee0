#pragma once

/// Whether an id equals any of the candidates.
template <typename Id, typename... Candidates>
constexpr bool isOneOf(Id id, Candidates... candidates) {
    return ((id == candidates) || ...);
}

/// Whether an id lies in a run of ids, both ends included.
constexpr bool isBetween(int id, int first, int last) {
    return id >= first && id <= last;
}
