#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

// A number on a tool's command line: the whole text is plain decimal digits (a minus sign
// first where the type takes one), nothing before or after, and the value lies in
// [low, high]. Anything else, a value too large for the type included, is no number.
template <class T>
std::optional<T> parseNumber(std::string_view text, T low, T high) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}
