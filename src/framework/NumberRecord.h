#pragma once

#include "app/Engine.h"

/// A number as the record of a notification.
struct NumberRecord : Ref {
    explicit NumberRecord(int value) : value{value} {}

    int value;
};

inline void postNumber(std::string_view notification, int value) {
    notifications().post(notification, make<NumberRecord>(value));
}
