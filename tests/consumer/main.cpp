// Converts both ways through the installed library, with the value class and
// with the notation functions; exits 0 when the answers are right.
#include <numeral/notation.h>
#include <numeral/tessel.h>

#include <cstring>
#include <iostream>
#include <sstream>

int main() {
  CTessel year("mcmxcix");
  year += 27;
  std::ostringstream text;
  text << year;
  const numeral::CNotation vinculum{numeral::Letters::kAscii,
                                    numeral::LetterCase::kUpper,
                                    numeral::LargeValues::kVinculum};
  const std::string barred = numeral::NumeralText(4000, vinculum);
  const numeral::CReading reading = numeral::ReadNumeral("\u216B");  // Ⅻ
  std::cout << year.GetArabic() << ' ' << text.str() << ' ' << barred << ' '
            << reading.nValue << '\n';
  return year == 2026 && std::strcmp(text.str().c_str(), "MMXXVI") == 0 &&
                 barred == "I\u0305V\u0305" && reading.Ok() &&
                 reading.nValue == 12
             ? 0
             : 1;
}
