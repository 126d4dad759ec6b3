// The dialogue's own words, in one place. The console tests take the
// prompts from here, since they test flushing and the terminal, not the
// wording; the golden files in tests/dialogue/ are the independent check
// of every byte.
#ifndef CONSOLE_TEXTS_H
#define CONSOLE_TEXTS_H

#include <string_view>

namespace texts {

inline constexpr std::string_view kNumeralPrompt =
    "Please type in a roman number, eg CXXIII (i = quit, any case): ";
inline constexpr std::string_view kNumeralAnswer =
    "The number in arabic notation is ";
inline constexpr std::string_view kNumeralError =
    "You made an error, this is not roman notation!";
inline constexpr std::string_view kIntegerPrompt =
    "Please type in an arabic number, eg 123 (1 = quit): ";
inline constexpr std::string_view kIntegerAnswer =
    "The number in roman notation is ";
inline constexpr std::string_view kFarewell = "Thank you, please come again!";

}  // namespace texts

#endif  // CONSOLE_TEXTS_H
