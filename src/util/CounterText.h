#pragma once

#include <string>

/// A named counter such as gold or a level, whose text form is "250,gold". It reads and assigns like an int.
class CounterText {
public:
    /// `name` must be a literal.
    constexpr explicit CounterText(const char* name, int value = 0) : name{name}, number{value} {}

    constexpr int get() const { return number; }
    constexpr void set(int value) { number = value; }
    std::string text() const { return std::to_string(number) + ',' + name; }

    constexpr operator int() const { return number; }
    constexpr CounterText& operator=(int value) {
        number = value;
        return *this;
    }
    constexpr CounterText& operator+=(int amount) { return *this = number + amount; }
    constexpr CounterText& operator-=(int amount) { return *this = number - amount; }

private:
    const char* name;
    int number;
};
