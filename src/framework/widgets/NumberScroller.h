#pragma once

#include "app/Engine.h"

/// One wheel of a NumberScroller: a strip of digits that moves up, by at most one digit in a frame.
class NumberColumn : public Node {
public:
    /// The digit size is both the font size and the distance between two digits.
    explicit NumberColumn(int digitSize);

    /// How long a roll takes. Without a time the column turns one digit in every frame.
    void setTime(float seconds) { duration = seconds; }
    /// Rolls until the counter has reached the number.
    void setNumber(int number);
    /// The counter, of which the last digit is shown.
    int getNumber() const { return current; }

    void update(float seconds) override;

private:
    int stride() const;

    Strong<Node> strip;
    int digitSize;
    int target = 0;
    int current = 0;
    float duration = 0;
    /// Units per second, and units since the last digit.
    float speed = 0;
    float rolled = 0;
};

/// A whole number that rolls up like an odometer. All columns take the same time, so the last spins fastest.
class NumberScroller : public Node {
public:
    NumberScroller(int columnCount, int digitSize, float duration);

    /// A number that is not larger than the last is ignored.
    void setNumber(int number);
    /// The number rolled up so far.
    int getNumber() const { return columns.empty() ? 0 : columns.back()->getNumber(); }
    /// Leftmost first.
    const std::vector<Strong<NumberColumn>>& getColumns() const { return columns; }

private:
    std::vector<Strong<NumberColumn>> columns;
    int shownNumber = 0;
};
