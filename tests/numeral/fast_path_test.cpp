// The notation functions' fast paths for the standard numerals 1 to 3999
// in ASCII letters against the general ones and against CTessel: every
// value written in both cases, every text read in every case, and every
// near miss of a text read as the general rule reads it, so that the
// look-up never takes a text it does not know. The perfect hash on its
// own, whose misses the general reader would hide. And the quick room bound
// against the exact room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "numeral/notation.h"
#include "numeral/scratch_writer.h"
#include "numeral/src/standard_numerals.h"
#include "numeral/tessel.h"
#include "support/notations.h"
#include "support/plain_numerals.h"
#include "support/readings.h"

namespace {

using numeral::CNotation;
using numeral::LargeValues;
using numeral::LetterCase;
using numeral::Letters;

constexpr std::int32_t kLastStandard = 3999;

std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Written at a pointer, which copies whole table entries, the text is what
// the bounded writer, which walks the pieces, gives into exactly its size.
TEST(NotationFastPath, WritesEveryStandardValueAsTheGeneralWriter) {
  for (const LetterCase eCase : {LetterCase::kUpper, LetterCase::kLower}) {
    const CNotation notation{Letters::kAscii, eCase, LargeValues::kRepeatedM};
    for (std::int32_t n = 1; n <= kLastStandard; ++n) {
      std::string room(numeral::NumeralRoom(n, notation), '#');
      const char* const pEnd = numeral::WriteNumeral(n, notation, room.data());
      const std::string written =
          room.substr(0, static_cast<std::size_t>(pEnd - room.data()));
      const std::string text = numeral::NumeralText(n, notation);
      const std::string tessel = CTessel(n).GetRoman();
      ASSERT_EQ(written, text) << n;
      ASSERT_EQ(text, eCase == LetterCase::kUpper ? tessel : Lower(tessel))
          << n;
    }
  }
}

using readings::ClassReading;
using readings::NotationReading;

TEST(NotationFastPath, ReadsEveryStandardTextInEveryCase) {
  for (std::int32_t n = 1; n <= kLastStandard; ++n) {
    const std::string upper = CTessel(n).GetRoman();
    std::string mixed = upper;
    for (std::size_t i = 0; i < mixed.size(); i += 2)
      mixed[i] = Lower(mixed.substr(i, 1))[0];
    const CNotation unicode{Letters::kUnicode, LetterCase::kUpper,
                            LargeValues::kRepeatedM};
    for (const std::string& text :
         {upper, Lower(upper), mixed, numeral::NumeralText(n, unicode)}) {
      const numeral::CReading reading = numeral::ReadNumeral(text);
      ASSERT_TRUE(reading.Ok()) << text;
      ASSERT_EQ(reading.nValue, n) << text;
    }
  }
}

// Each standard text one step away: a character more before or after, one
// fewer, one changed, a sign, a NUL. The reader must give what the class
// gives (a NUL, which ends the class's C string, the refusal of a
// character outside the notation).
TEST(NotationFastPath, ReadsEveryNearMissByTheGeneralRule) {
  using namespace std::string_literals;
  for (std::int32_t n = 1; n <= kLastStandard; ++n) {
    const std::string text = CTessel(n).GetRoman();
    std::vector<std::string> misses = {text.substr(1),
                                       text.substr(0, text.size() - 1),
                                       "-" + text, "+" + text};
    for (const char c : "IVXLCDM15iA"s) {
      misses.push_back(c + text);
      misses.push_back(text + c);
      std::string changed = text;
      changed[changed.size() / 2] = c;
      misses.push_back(changed);
    }
    const auto disagreement =
        std::find_if(misses.begin(), misses.end(), [](const std::string& miss) {
          return NotationReading(miss) != ClassReading(miss);
        });
    if (disagreement != misses.end())
      FAIL() << *disagreement << ": " << NotationReading(*disagreement)
             << " against the class's " << ClassReading(*disagreement);
    for (const std::string& nul : {text + '\0', '\0' + text}) {
      const numeral::CReading reading = numeral::ReadNumeral(nul);
      ASSERT_EQ(reading.eError, numeral::ReadError::kNotNumeralCharacter)
          << text;
    }
  }
}

// A look-up that misses falls back to the general reader, which gives the
// same answer, so the hash is tested by itself: every standard text, in
// upper and lower case, finds its value, and each text one step away (a
// letter fewer, one more, one changed) finds its own value when it is a
// standard text too and nothing when it is not. The texts come from the
// tests' own writer.
TEST(StandardNumeralHash, FindsEveryStandardTextAndNoNearMiss) {
  std::unordered_map<std::string, std::int32_t> standard;
  for (std::int32_t n = 1; n <= kLastStandard; ++n)
    standard[plain::Write(n)] = n;
  const auto Expected = [&standard](const std::string& text) {
    const auto found = standard.find(text);
    return found == standard.end() ? 0 : found->second;
  };
  for (const auto& [text, n] : standard) {
    ASSERT_EQ(numeral_detail::ReadStandard(text), n) << text;
    ASSERT_EQ(numeral_detail::ReadStandard(Lower(text)), n) << text;
    std::vector<std::string> misses;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size())
        misses.push_back(text.substr(0, i) + text.substr(i + 1));
      for (const char c : std::string("IVXLCDM1A")) {
        misses.push_back(text.substr(0, i) + c + text.substr(i));
        if (i < text.size()) {
          std::string changed = text;
          changed[i] = c;
          misses.push_back(changed);
        }
      }
    }
    for (const std::string& miss : misses)
      ASSERT_EQ(numeral_detail::ReadStandard(miss), Expected(miss))
          << text << " to " << miss;
  }
}

// The quick bound is never below the exact room, in any notation, from the
// smallest values to the largest.
TEST(NotationFastPath, RoomBoundHoldsTheExactRoom) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  std::vector<std::int32_t> values = {
      0,    1,         3888,       -3888,      3999,
      4000, 3'888'888, -3'888'888, 99'999,     100'000,
      kMax, -kMax,     kMax - 1,   21'788'888, numeral::kNoNumeral};
  for (std::int32_t n = 1; n < kMax / 7; n = n * 7 + 3) values.push_back(n);
  for (const CNotation& notation : notations::All()) {
    SCOPED_TRACE(notations::Describe(notation));
    const auto pShort =
        std::find_if(values.begin(), values.end(), [&](std::int32_t n) {
          return numeral::NumeralRoomBound(n, notation) <
                 numeral::NumeralRoom(n, notation);
        });
    if (pShort != values.end()) FAIL() << *pShort;
  }
}

}  // namespace
