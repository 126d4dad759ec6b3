// Converts both ways through the installed library, with the value class,
// with the notation functions and with the scratch writer, and writes a
// number's words; exits 0 when the answers are right.
#include <numeral/notation.h>
#include <numeral/number_words.h>
#include <numeral/scratch_writer.h>
#include <numeral/tessel.h>

#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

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
  std::vector<char> room(numeral::NumeralRoomBound(1999, vinculum));
  const std::string scratch(room.data(),
                            numeral::WriteNumeral(1999, vinculum, room.data()));
  char cWords[numeral::kNumberWordsMax];
  const std::string words(
      cWords, numeral::WriteNumberWords(cWords, cWords + sizeof cWords, 1999,
                                        {numeral::WordStyle::kYear})
                  .ptr);
  std::cout << year.GetArabic() << ' ' << text.str() << ' ' << barred << ' '
            << reading.nValue << ' ' << scratch << ' ' << words << '\n';
  return year == 2026 && std::strcmp(text.str().c_str(), "MMXXVI") == 0 &&
                 barred == "I\u0305V\u0305" && reading.Ok() &&
                 reading.nValue == 12 && scratch == "MCMXCIX" &&
                 words == "nineteen ninety-nine"
             ? 0
             : 1;
}
