// Converts both ways through the installed library; exits 0 when the answers
// are right.
#include <numeral/tessel.h>

#include <cstring>
#include <iostream>
#include <sstream>

int main() {
  CTessel year("mcmxcix");
  year += 27;
  std::ostringstream text;
  text << year;
  std::cout << year.GetArabic() << ' ' << text.str() << '\n';
  return year == 2026 && std::strcmp(text.str().c_str(), "MMXXVI") == 0 ? 0 : 1;
}
