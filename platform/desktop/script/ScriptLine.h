#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>

namespace desktop {

/// Why a script cannot go on.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one command, taken one by one. Double quotes keep a text together, and "#" begins a comment.
/// Taking what is not there throws a ScriptError.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view line);

    bool atEnd() const { return words.empty(); }
    bool nextIsQuoted() const { return !atEnd() && words.front().quoted; }
    bool nextIsNumber() const { return peekNumber().has_value(); }

    std::string takeWord(std::string_view expected);
    double takeNumber(std::string_view expected);
    void expectEnd() const;

private:
    struct Word {
        std::string text;
        bool quoted;
    };

    std::optional<double> peekNumber() const;

    std::deque<Word> words;
};

} // namespace desktop
