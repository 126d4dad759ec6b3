// Writing in the notations, and the strict check that compares a text with
// what is written. Every text is assembled from pieces looked up in tables
// made at compile time: one table per decimal digit position, per letter set
// and per number of bars, so a value costs a handful of copies and nothing
// is allocated.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "letters.h"
#include "number_forms.h"
#include "numeral/notation.h"

namespace numeral {
namespace {

using numeral_detail::CUtf8;
using numeral_detail::EncodeUtf8;

// The text of one decimal digit: up to four characters of three bytes, each
// followed by up to two bars of two bytes. It is copied whole.
constexpr std::size_t kPieceRoom = 32;
struct CPiece {
  std::array<char, 31> bytes{};
  std::uint8_t nSize = 0;

  constexpr void Append(const CUtf8& character, int nBars) {
    for (std::size_t i = 0; i < character.nSize; ++i)
      bytes[nSize++] = character.bytes[i];
    const CUtf8 bar = EncodeUtf8(numeral_detail::kCombiningOverline);
    for (int n = 0; n < nBars; ++n) {
      bytes[nSize++] = bar.bytes[0];
      bytes[nSize++] = bar.bytes[1];
    }
  }
};
using CDigitTable = std::array<CPiece, 10>;

// The standard forms of the digits 0 to 9 from the characters for one,
// five and ten of the position: "", I, II, III, IV, V, VI, VII, VIII, IX.
constexpr CDigitTable MakeDigits(const CUtf8& one, const CUtf8& five,
                                 const CUtf8& ten, int nBars) {
  CDigitTable digits{};
  for (int d = 1; d <= 9; ++d) {
    CPiece& piece = digits[static_cast<std::size_t>(d)];
    if (d == 4 || d == 9) piece.Append(one, nBars);  // the subtracted one
    if (d >= 4 && d <= 8) piece.Append(five, nBars);
    const int nOnes = d <= 3 ? d : d >= 6 && d <= 8 ? d - 5 : 0;
    for (int n = 0; n < nOnes; ++n) piece.Append(one, nBars);
    if (d == 9) piece.Append(ten, nBars);
  }
  return digits;
}

// The letter of one of the seven values in a letter set.
constexpr CUtf8 Letter(std::int32_t nValue, Letters eLetters,
                       LetterCase eCase) {
  const char cUpper = numeral_detail::UpperLetter(nValue);
  if (eLetters == Letters::kAscii)
    return EncodeUtf8(eCase == LetterCase::kUpper
                          ? char32_t(cUpper)
                          : char32_t(cUpper - 'A' + 'a'));
  const auto* const pValue =
      std::find(numeral_detail::kLetterValues.begin(),
                numeral_detail::kLetterValues.end(), nValue);
  const char32_t cCodePoint =
      numeral_detail::kUnicodeLetters[static_cast<std::size_t>(
          pValue - numeral_detail::kLetterValues.begin())];
  return EncodeUtf8(eCase == LetterCase::kUpper
                        ? cCodePoint
                        : cCodePoint + numeral_detail::kLowerCaseOffset);
}

constexpr int kMostBars = 2;  // the millions of the vinculum

// Everything one letter set needs.
struct CLetterTables {
  // [bars][position]: units, tens, hundreds, thousands. The thousands hold
  // only 0 to 3, the most a value below 4000 has; the rest stay empty.
  std::array<std::array<CDigitTable, 4>, kMostBars + 1> positions{};
  CUtf8 thousand;  // M, repeated for the thousands
  // The apostrophus thousands digit: M ↁ ↂ for one, five and ten.
  CDigitTable apostrophusThousands{};
};

constexpr CLetterTables MakeLetterTables(Letters eLetters, LetterCase eCase) {
  CLetterTables tables;
  for (int nBars = 0; nBars <= kMostBars; ++nBars) {
    auto& positions = tables.positions[static_cast<std::size_t>(nBars)];
    std::int32_t nUnit = 1;
    for (std::size_t i = 0; i < 3; ++i, nUnit *= 10)
      positions[i] = MakeDigits(Letter(nUnit, eLetters, eCase),
                                Letter(5 * nUnit, eLetters, eCase),
                                Letter(10 * nUnit, eLetters, eCase), nBars);
    // Only 0 to 3 thousands, so only the one is needed.
    const CDigitTable thousands =
        MakeDigits(Letter(1000, eLetters, eCase), CUtf8{}, CUtf8{}, nBars);
    std::copy_n(thousands.begin(), 4, positions[3].begin());
  }
  tables.thousand = Letter(1000, eLetters, eCase);
  tables.apostrophusThousands = MakeDigits(
      tables.thousand, EncodeUtf8(numeral_detail::kFiveThousandForm.cCodePoint),
      EncodeUtf8(numeral_detail::kTenThousandForm.cCodePoint), 0);
  return tables;
}

// Indexed by LetterSet().
constexpr std::array<CLetterTables, 4> kTables = {
    MakeLetterTables(Letters::kAscii, LetterCase::kUpper),
    MakeLetterTables(Letters::kAscii, LetterCase::kLower),
    MakeLetterTables(Letters::kUnicode, LetterCase::kUpper),
    MakeLetterTables(Letters::kUnicode, LetterCase::kLower),
};
constexpr std::size_t LetterSet(const CNotation& notation) {
  return (notation.eLetters == Letters::kUnicode ? 2U : 0U) +
         (notation.eCase == LetterCase::kLower ? 1U : 0U);
}

// The apostrophus ten-thousands digit, ↂ ↇ ↈ, the same in every letter set.
constexpr CDigitTable kApostrophusTenThousands =
    MakeDigits(EncodeUtf8(numeral_detail::kTenThousandForm.cCodePoint),
               EncodeUtf8(numeral_detail::kFiftyThousandForm.cCodePoint),
               EncodeUtf8(numeral_detail::kHundredThousandForm.cCodePoint), 0);
constexpr CUtf8 kHundredThousand =
    EncodeUtf8(numeral_detail::kHundredThousandForm.cCodePoint);

constexpr CPiece kMinus = [] {
  CPiece piece;
  piece.Append(EncodeUtf8('-'), 0);
  return piece;
}();

// Walks the pieces of a numeral, handing each to a sink: Put() for a piece,
// Repeat() for a character written many times. One walk serves the room,
// the size and the text, so they cannot disagree.
template <class Sink>
Sink WalkNumeral(std::int32_t nValue, const CNotation& notation, Sink sink) {
  if (nValue == kNoNumeral) return sink;
  if (nValue < 0) {
    sink.Put(kMinus);
    nValue = -nValue;
  }
  const CLetterTables& tables = kTables[LetterSet(notation)];
  const auto Digit = [](std::int32_t d) { return static_cast<std::size_t>(d); };
  // A value below 4000, each character followed by nBars bars.
  const auto Below = [&](std::int32_t n, std::size_t nBars) {
    const auto& positions = tables.positions[nBars];
    sink.Put(positions[3][Digit(n / 1000)]);
    sink.Put(positions[2][Digit(n / 100 % 10)]);
    sink.Put(positions[1][Digit(n / 10 % 10)]);
    sink.Put(positions[0][Digit(n % 10)]);
  };
  const std::int32_t n = nValue;
  if (n < 4000) {
    Below(n, 0);
    return sink;
  }
  switch (notation.eLarge) {
    case LargeValues::kRepeatedM:
      sink.Repeat(tables.thousand, Digit(n / 1000));
      break;
    case LargeValues::kVinculum:
      if (n < 4'000'000) {
        Below(n / 1000, 1);
      } else {
        Below(n / 1'000'000, 2);
        Below(n / 1000 % 1000, 1);
      }
      break;
    case LargeValues::kApostrophus:
      sink.Repeat(kHundredThousand, Digit(n / 100'000));
      sink.Put(kApostrophusTenThousands[Digit(n / 10'000 % 10)]);
      sink.Put(tables.apostrophusThousands[Digit(n / 1000 % 10)]);
      break;
  }
  Below(n % 1000, 0);
  return sink;
}

struct CSizeSink {
  std::size_t nSize = 0;
  void Put(const CPiece& piece) { nSize += piece.nSize; }
  void Repeat(const CUtf8& character, std::size_t nTimes) {
    nSize += character.nSize * nTimes;
  }
};

// Writes `nTimes` copies of `character` at `p`, exactly; returns the end.
// The copies double until they fill the run, so two million M take a few
// dozen calls of memcpy: BM_WriteLargest_RepeatedM took 116 us with them
// and 12,319 us with one copy a character (medians of three runs, one
// session).
char* RepeatAt(char* p, const CUtf8& character, std::size_t nTimes) {
  if (nTimes == 0) return p;
  const std::size_t nTotal = character.nSize * nTimes;
  std::memcpy(p, character.bytes.data(), character.nSize);
  for (std::size_t nDone = character.nSize; nDone < nTotal;) {
    const std::size_t nCopy = std::min(nDone, nTotal - nDone);
    std::memcpy(p + nDone, p, nCopy);
    nDone += nCopy;
  }
  return p + nTotal;
}

// Writes into a room of NumeralRoom() bytes. Each piece is copied whole,
// 32 bytes, as two fixed moves rather than a memcpy call of its own size:
// numeral took 0.64 times as long on the million integers of
// BM_Filter_Numeral_ToRoman, and 0.50 times with --vinculum on those of
// BM_Filter_Numeral_ToVinculum (medians of 21 paired runs of the whole
// program, one session). A piece starts at most at the text's end, so the
// copies reach at most kPieceRoom bytes beyond it.
static_assert(kPieceRoom == kNumeralScratch);
struct CWriteSink {
  char* p;
  void Put(const CPiece& piece) {
    static_assert(sizeof(CPiece) == kPieceRoom);
    std::memcpy(p, &piece, kPieceRoom);
    p += piece.nSize;
  }
  void Repeat(const CUtf8& character, std::size_t nTimes) {
    p = RepeatAt(p, character, nTimes);
  }
};

// Writes into [p, pLast) and never beyond: whole pieces while the range
// has room for them, as CWriteSink does, and exact copies near its end.
// Once a piece does not fit, nothing more is written. An empty piece is
// not copied at all: the range may be empty with null ends, as an empty
// std::vector<char> gives it, and memcpy takes no null pointer even for
// no bytes.
struct CBoundedSink {
  char* p;
  char* pLast;
  bool bFits = true;

  [[nodiscard]] std::size_t Left() const {
    return static_cast<std::size_t>(pLast - p);
  }
  void Put(const CPiece& piece) {
    if (Left() >= kPieceRoom) {
      CWriteSink whole{p};
      whole.Put(piece);
      p = whole.p;
    } else if (piece.nSize != 0 && Fits(piece.nSize)) {
      std::memcpy(p, piece.bytes.data(), piece.nSize);
      p += piece.nSize;
    }
  }
  void Repeat(const CUtf8& character, std::size_t nTimes) {
    if (Fits(character.nSize * nTimes)) p = RepeatAt(p, character, nTimes);
  }
  // False, and no room from now on, when `nSize` bytes do not fit.
  bool Fits(std::size_t nSize) {
    if (bFits && nSize <= Left()) return true;
    bFits = false;
    pLast = p;
    return false;
  }
};

// Compares a text with the pieces, as far as they agree.
struct CCompareSink {
  std::string_view rest;  // what the pieces so far have not matched
  bool bSame = true;

  void Put(const CPiece& piece) {
    Match(std::string_view(piece.bytes.data(), piece.nSize));
  }
  void Repeat(const CUtf8& character, std::size_t nTimes) {
    const std::string_view one(character.bytes.data(), character.nSize);
    for (std::size_t i = 0; i < nTimes && bSame; ++i) Match(one);
  }
  void Match(std::string_view piece) {
    bSame = bSame && rest.starts_with(piece);
    if (bSame) rest.remove_prefix(piece.size());
  }
};

// Every notation that IsStandardNumeral() accepts.
constexpr auto kAllNotations = [] {
  std::array<CNotation, 12> notations{};
  std::size_t i = 0;
  for (const Letters eLetters : {Letters::kAscii, Letters::kUnicode})
    for (const LetterCase eCase : {LetterCase::kUpper, LetterCase::kLower})
      for (const LargeValues eLarge :
           {LargeValues::kRepeatedM, LargeValues::kVinculum,
            LargeValues::kApostrophus})
        notations[i++] = {eLetters, eCase, eLarge};
  return notations;
}();

}  // namespace

std::to_chars_result WriteNumeral(char* pFirst, char* pLast,
                                  std::int32_t nValue,
                                  const CNotation& notation) noexcept {
  if (nValue == kNoNumeral) return {pFirst, std::errc::invalid_argument};
  const CBoundedSink sink =
      WalkNumeral(nValue, notation, CBoundedSink{pFirst, pLast});
  if (!sink.bFits) return {pLast, std::errc::value_too_large};
  return {sink.p, std::errc{}};
}

std::size_t NumeralSize(std::int32_t nValue,
                        const CNotation& notation) noexcept {
  return WalkNumeral(nValue, notation, CSizeSink{}).nSize;
}

std::size_t NumeralRoom(std::int32_t nValue,
                        const CNotation& notation) noexcept {
  return NumeralSize(nValue, notation) + kNumeralScratch;
}

char* WriteNumeral(std::int32_t nValue, const CNotation& notation,
                   char* pOut) noexcept {
  return WalkNumeral(nValue, notation, CWriteSink{pOut}).p;
}

std::string NumeralText(std::int32_t nValue, const CNotation& notation) {
  std::string text(NumeralSize(nValue, notation), '\0');
  // The size was just worked out, so the text fits and the result holds
  // nothing more to check.
  static_cast<void>(
      WriteNumeral(text.data(), text.data() + text.size(), nValue, notation));
  return text;
}

bool IsStandardNumeral(std::string_view text, std::int32_t nValue) noexcept {
  if (nValue == kNoNumeral) return false;
  return std::any_of(kAllNotations.begin(), kAllNotations.end(),
                     [&](const CNotation& notation) {
                       const CCompareSink compared =
                           WalkNumeral(nValue, notation, CCompareSink{text});
                       return compared.bSame && compared.rest.empty();
                     });
}

}  // namespace numeral
