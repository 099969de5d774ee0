/*
 * Fills printf-style formats whose text is known only at run time. The main loop walks through the
 * format, copies ordinary characters and hands each "%" to a reader that recognises a limited set
 * of conversions. Each conversion takes the next argument, whose kind is checked before fmt sees
 * it, so a mismatch in a text table ends in a report and not in a failed format call.
 */
#include "util/TextFormat.h"

#include "engine/core/Log.h"

#include <fmt/printf.h>

#include <optional>

namespace {

/// A conversion such as "%02lld", taken apart.
struct Conversion {
    // Both views point into the format text, which must outlive them.
    std::string_view whole;
    std::string_view layout; ///< "%02"
    char kind;               ///< 'd'
};

/// The conversion that `text`, which begins with "%", starts with.
std::optional<Conversion> readConversion(std::string_view text) {
    size_t end = 1;
    // Moves `end` over at most `most` of the given characters. The order of the calls below is the
    // grammar: flags, width, point, precision, length, kind. The limits keep the width to 999 and
    // the precision to 99.
    const auto skip = [&](std::string_view characters, size_t most) {
        for (; most > 0 && end < text.size() && characters.find(text[end]) != characters.npos; --most)
            ++end;
    };
    constexpr std::string_view Digits = "0123456789";
    skip("-+0", 3);
    skip(Digits, 3);
    skip(".", 1);
    skip(Digits, 2);
    const std::string_view layout = text.substr(0, end);
    // The length letters stay out of `layout`, because whole numbers arrive as `long long`
    // whatever the format says. "%02lld" is thus converted as "%02d".
    skip("l", 2);
    const size_t kindAt = end;
    skip("diuxXfgs", 1);
    // A missing kind or a point without digits makes it no conversion, so the "%" in "50% done" is
    // ordinary text.
    if (end == kindAt || layout.ends_with('.'))
        return std::nullopt;
    return Conversion{text.substr(0, end), layout, text[kindAt]};
}

std::optional<std::string> convert(const Conversion& conversion, const FormatArgument& argument) {
    const std::string format = std::string{conversion.layout} + conversion.kind;
    const bool wantsText = conversion.kind == 's';
    const bool wantsFraction = conversion.kind == 'f' || conversion.kind == 'g';
    if (const auto* text = std::get_if<std::string_view>(&argument.value); text && wantsText)
        return fmt::sprintf(format, std::string{*text});
    if (const auto* fraction = std::get_if<double>(&argument.value); fraction && wantsFraction)
        return fmt::sprintf(format, *fraction);
    // A whole number may fill a fraction, so 3 under "%.1f" gives "3.0". The reverse does not
    // hold: a fraction under "%d" is refused, as is a number under "%s".
    if (const auto* whole = std::get_if<long long>(&argument.value); whole && !wantsText)
        return wantsFraction ? fmt::sprintf(format, static_cast<double>(*whole)) : fmt::sprintf(format, *whole);
    return std::nullopt;
}

} // namespace

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    const FormatArgument* next = arguments.begin();
    for (std::string_view rest = format; !rest.empty();) {
        const auto conversion = rest.front() == '%' ? readConversion(rest) : std::nullopt;
        if (!conversion) {
            result += rest.front();
            // "%%" is passed over as a pair but written once.
            rest.remove_prefix(rest.starts_with("%%") ? 2 : 1);
            continue;
        }
        // The argument is used up even when it does not fit, which keeps the later ones in step:
        // "%d/%d" with "x" and 5 gives "%d/5".
        const auto converted = next != arguments.end() ? convert(*conversion, *next++) : std::nullopt;
        if (!converted)
            engine::reportDefect("no fitting argument for {} in the format \"{}\"", conversion->whole, format);
        result += converted.value_or(std::string{conversion->whole});
        rest.remove_prefix(conversion->whole.size());
    }
    return result;
}
