#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// One argument of formatText: a whole number, a fraction or a text.
struct FormatArgument {
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number) : value{static_cast<long long>(number)} {}
    FormatArgument(std::floating_point auto number) : value{static_cast<double>(number)} {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value{std::string_view{text}} {}

    std::variant<long long, double, std::string_view> value;
};

/// The work behind formatText.
std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills a printf-style format that is only known at run time, such as a row of a text table.
/// A conversion whose argument is missing or of the wrong kind is reported and stays in the text as it is.
/// Arguments left over are ignored, and a "%" that starts no conversion is an ordinary character.
template <class... Arguments>
std::string formatText(std::string_view format, const Arguments&... arguments) {
    return formatArguments(format, {FormatArgument{arguments}...});
}
