// Writing in the notations, and the strict check that compares a text with
// what is written. Every text is assembled from the pieces of the tables of
// writing_tables.h; one walk over them serves the size, the text, the
// check and the explanation.
#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>

#include "numeral/notation.h"
#include "numeral/scratch_writer.h"
#include "numeral/src/notation_table.h"
#include "numeral/src/standard_numerals.h"
#include "numeral/src/writing_tables.h"

namespace numeral {
namespace {

using numeral_detail::CLetterTables;
using numeral_detail::CPiece;
using numeral_detail::CUtf8;

// Where the walk is: the place a piece writes, the bars after each of its
// characters and its digit, or for a repeated character the count; for a
// pair of the spreadsheet forms, the steps of its smaller letter; and
// whether every piece of the place's table is short (kShortPiece).
struct CPlace {
  Place ePlace = Place::kSign;
  int nBars = 0;
  std::int32_t nDigit = 0;
  int nSteps = 0;
  bool bShort = false;
};

// The tables of one place of a group in the spreadsheet forms: its digits,
// its pairs (none for the thousands, which are never a pair), and the
// place it is.
template <std::size_t kRoom>
struct CConciseTables {
  const numeral_detail::CDigitTable<kRoom>* pDigits;
  const numeral_detail::CPairTable* pPairs;
  Place ePlace;
};

// A group of `nGroup` in the spreadsheet form of `nSteps` steps, its
// places' tables `places` indexed by power: each place's piece, from the
// left, is a pair where its smaller letter took a step and else the
// place's digit.
template <std::size_t kRoom, std::size_t kPowers, class Sink>
void PutConcise(std::int32_t nGroup, int nSteps,
                const std::array<CConciseTables<kRoom>, kPowers>& places,
                int nBars, Sink& sink) {
  const numeral_detail::CConciseGroup group =
      numeral_detail::ConcisePlaces(nGroup, nSteps);
  for (std::size_t i = kPowers; i-- > 0;) {
    const numeral_detail::CConcisePlace& place = group[i];
    const CPlace at{places[i].ePlace, nBars, place.nDigit, place.nSteps};
    if (place.nSteps == 0)
      sink.Put((*places[i].pDigits)[static_cast<std::size_t>(place.nDigit)],
               at);
    else
      sink.Put((*places[i].pPairs)[place.nDigit == 9 ? 1 : 0]
                                  [static_cast<std::size_t>(place.nSteps - 1)],
               at);
  }
}

// Walks the pieces of a numeral in one letter set and form, handing each
// to a sink: Put() for a piece, Repeat() for a character written many
// times, each with its place. One walk serves the room, the size, the text
// and the explanation, so they cannot disagree. For the spreadsheet forms,
// `pPairs` are the letter set's pairs and `nSteps` the form's number; each
// group below 4000 then takes the rule of concise_form.h. kConcise is
// whether they are given, a constant: the place-by-place forms then walk
// without the test, and their walk is small enough to be inlined into
// WriteNumeral() (bench/README.md, "The walk without the concise forms").
template <bool kConcise = false, std::size_t kRoom, class Sink>
Sink WalkPlaces(const CLetterTables<kRoom>& tables, std::int32_t n,
                LargeValues eLarge, Sink sink,
                const numeral_detail::CPairTables* pPairs = nullptr,
                int nSteps = 0) {
  const auto Digit = [](std::int32_t d) { return static_cast<std::size_t>(d); };
  // A value below 4000, each character followed by nBars bars. A group
  // below 1000 (bThousands false) has no thousands, whose empty piece is
  // then not copied at all (bench/README.md, "Short pieces in one move").
  const auto Below = [&](std::int32_t nBelow, int nBars,
                         bool bThousands = true) {
    const auto& places = tables.places[static_cast<std::size_t>(nBars)];
    if constexpr (kConcise) {
      const auto& pairs = pPairs->places[static_cast<std::size_t>(nBars)];
      PutConcise(nBelow, nSteps,
                 std::array<CConciseTables<kRoom>, 4>{
                     {{&places[0], &pairs[0], Place::kOnes},
                      {&places[1], &pairs[1], Place::kTens},
                      {&places[2], &pairs[2], Place::kHundreds},
                      {&places[3], nullptr, Place::kThousands}}},
                 nBars, sink);
      return;
    }
    const std::int32_t nThousands = nBelow / 1000;
    const std::int32_t nHundreds = nBelow / 100 % 10;
    const std::int32_t nTens = nBelow / 10 % 10;
    const std::int32_t nOnes = nBelow % 10;
    // Without bars a constant, so that the copies of the usual places
    // test nothing.
    const bool bShort =
        nBars == 0 || tables.shortPlaces[static_cast<std::size_t>(nBars)];
    if (bThousands)
      sink.Put(places[3][Digit(nThousands)],
               CPlace{Place::kThousands, nBars, nThousands, 0, bShort});
    sink.Put(places[2][Digit(nHundreds)],
             CPlace{Place::kHundreds, nBars, nHundreds, 0, bShort});
    sink.Put(places[1][Digit(nTens)],
             CPlace{Place::kTens, nBars, nTens, 0, bShort});
    sink.Put(places[0][Digit(nOnes)],
             CPlace{Place::kOnes, nBars, nOnes, 0, bShort});
  };
  if (n < 4000) {
    Below(n, 0);
    return sink;
  }
  switch (eLarge) {
    case LargeValues::kRepeatedM:
      sink.Repeat(tables.thousand, Digit(n / 1000),
                  CPlace{Place::kThousands, 0, n / 1000});
      break;
    case LargeValues::kVinculum:
      if (n < 4'000'000) {
        Below(n / 1000, 1);
      } else {
        Below(n / 1'000'000, 2);
        Below(n / 1000 % 1000, 1, false);
      }
      break;
    case LargeValues::kApostrophus: {
      const std::int32_t nTenThousands = n / 10'000 % 10;
      const std::int32_t nThousands = n / 1000 % 10;
      sink.Repeat(numeral_detail::kHundredThousand, Digit(n / 100'000),
                  CPlace{Place::kHundredThousands, 0, n / 100'000});
      if constexpr (kConcise) {
        PutConcise(n / 1000 % 100, nSteps,
                   std::array<CConciseTables<kRoom>, 2>{
                       {{&tables.apostrophusThousands, &pPairs->apostrophus[0],
                         Place::kThousands},
                        {&tables.apostrophusTenThousands,
                         &pPairs->apostrophus[1], Place::kTenThousands}}},
                   0, sink);
        break;
      }
      sink.Put(tables.apostrophusTenThousands[Digit(nTenThousands)],
               CPlace{Place::kTenThousands, 0, nTenThousands});
      sink.Put(tables.apostrophusThousands[Digit(nThousands)],
               CPlace{Place::kThousands, 0, nThousands});
      break;
    }
  }
  Below(n % 1000, 0, false);
  return sink;
}

// The walk of a positive value in the tables of the notation's form, the
// form found by its entry in the table of forms, the i-th and after.
template <std::size_t i = 0, class Sink>
Sink WalkInForm(std::int32_t n, const CNotation& notation, Sink sink) {
  constexpr numeral_detail::CFormRule kForm = numeral_detail::kForms[i];
  if constexpr (i + 1 < numeral_detail::kForms.size()) {
    if (notation.eForm != kForm.eForm)
      return WalkInForm<i + 1>(n, notation, sink);
  }
  const std::size_t nSet = numeral_detail::LetterSetIndex(notation);
  const auto& tables =
      numeral_detail::kTables<numeral_detail::TablesOf(kForm.eForm)>[nSet];
  if constexpr (kForm.nConciseSteps != 0)
    return WalkPlaces<true>(tables, n, notation.eLarge, sink,
                            &numeral_detail::kPairTables[nSet],
                            kForm.nConciseSteps);
  return WalkPlaces(tables, n, notation.eLarge, sink);
}

// The walk in the notation's letter set and form, after the sign.
template <class Sink>
Sink WalkNumeral(std::int32_t nValue, const CNotation& notation, Sink sink) {
  if (nValue == kNoNumeral) return sink;
  if (nValue < 0) {
    sink.Put(numeral_detail::kMinus, CPlace{});
    nValue = -nValue;
  }
  return WalkInForm(nValue, notation, sink);
}

struct CSizeSink {
  std::size_t nSize = 0;
  template <std::size_t kRoom>
  void Put(const CPiece<kRoom>& piece, const CPlace& /*place*/) {
    nSize += piece.nSize;
  }
  void Repeat(const CUtf8& character, std::size_t nTimes,
              const CPlace& /*place*/) {
    nSize += character.nSize * nTimes;
  }
};

// Writes `nTimes` copies of `character` at `p`, exactly; returns the end.
// The copies double until they fill the run, each copying all that is
// written so far, so two million M take a few dozen calls of memcpy rather
// than two million (bench/README.md, "Repeated characters by doubling").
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

// The largest room of a piece in any form.
constexpr std::size_t kLargestRoom = [] {
  std::size_t nLargest = 0;
  for (const numeral_detail::CFormRule& form : numeral_detail::kForms)
    nLargest = std::max(nLargest, numeral_detail::RoomOf(form.eForm));
  return nLargest;
}();

// NumeralRoomBound() holds for every walk: it puts at most a minus and
// three values below 4000 of four pieces each, copies the scratch beyond
// the last, and repeats a character of at most three bytes at most once a
// thousand (M) or a hundred thousand (the apostrophus).
static_assert(13 * kLargestRoom + kNumeralScratch <= kNumeralRoomBoundBase);

// Writes into a room of NumeralRoom() bytes. Each piece is copied whole,
// its table entry of a fixed size (32 bytes for the subtractive form), as
// a few fixed moves rather than a memcpy call of the piece's own size,
// which would branch on the size (bench/README.md, "Whole table pieces").
// A piece of a place whose pieces are all short is copied as its first
// kShortPiece bytes, one move rather than two (bench/README.md, "Short
// pieces in one move"). A piece starts at most at the text's end, so the
// copies reach at most kNumeralScratch bytes beyond it.
static_assert(kLargestRoom <= kNumeralScratch &&
              numeral_detail::kShortWithoutBars);
struct CWriteSink {
  char* p;
  template <std::size_t kRoom>
  void Put(const CPiece<kRoom>& piece, const CPlace& place) {
    static_assert(sizeof(CPiece<kRoom>) == kRoom &&
                  numeral_detail::kShortPiece <= kRoom);
    if (place.bShort)
      std::memcpy(p, &piece, numeral_detail::kShortPiece);
    else
      std::memcpy(p, &piece, kRoom);
    p += piece.nSize;
  }
  void Repeat(const CUtf8& character, std::size_t nTimes,
              const CPlace& /*place*/) {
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
  template <std::size_t kRoom>
  void Put(const CPiece<kRoom>& piece, const CPlace& place) {
    if (Left() >= kRoom) {
      CWriteSink whole{p};
      whole.Put(piece, place);
      p = whole.p;
    } else if (piece.nSize != 0 && Fits(piece.nSize)) {
      std::memcpy(p, piece.bytes.data(), piece.nSize);
      p += piece.nSize;
    }
  }
  void Repeat(const CUtf8& character, std::size_t nTimes,
              const CPlace& /*place*/) {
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

  template <std::size_t kRoom>
  void Put(const CPiece<kRoom>& piece, const CPlace& /*place*/) {
    Match(std::string_view(piece.bytes.data(), piece.nSize));
  }
  void Repeat(const CUtf8& character, std::size_t nTimes,
              const CPlace& /*place*/) {
    const std::string_view one(character.bytes.data(), character.nSize);
    for (std::size_t i = 0; i < nTimes && bSame; ++i) Match(one);
  }
  void Match(std::string_view piece) {
    bSame = bSame && rest.starts_with(piece);
    if (bSame) rest.remove_prefix(piece.size());
  }
};

// Hands each piece that is written to a visitor, with its place and value.
class CExplainSink {
 public:
  CExplainSink(Form eForm, CVisitor<CWritingStep> visitor)
      : eForm_(eForm), visitor_(visitor) {}

  template <std::size_t kRoom>
  void Put(const CPiece<kRoom>& piece, const CPlace& place) {
    if (piece.nSize == 0) return;
    Hand(std::string_view(piece.bytes.data(), piece.nSize), 1, place,
         numeral_detail::IsSubtractivePair(place.nDigit, eForm_));
  }
  void Repeat(const CUtf8& character, std::size_t nTimes, const CPlace& place) {
    if (nTimes == 0) return;
    Hand(std::string_view(character.bytes.data(), character.nSize), nTimes,
         place, false);
  }

 private:
  void Hand(std::string_view text, std::size_t nTimes, const CPlace& place,
            bool bPair) const {
    CWritingStep step;
    step.ePlace = place.ePlace;
    step.nBars = place.nBars;
    step.text = text;
    step.nTimes = nTimes;
    step.nValue =
        place.nSteps == 0 ? place.nDigit * UnitOf(place) : PairValue(place);
    step.bSubtractivePair = place.ePlace != Place::kSign && bPair;
    visitor_(step);
  }
  // What a pair of the spreadsheet forms is worth: the rule's value at the
  // place's power in its group, the tens or the hundreds (the apostrophus's
  // ten thousands are its thousands' tens), times the group's unit.
  static std::int32_t PairValue(const CPlace& place) {
    const std::size_t nPower = place.ePlace == Place::kHundreds ? 2 : 1;
    return numeral_detail::PlaceValue({place.nDigit, place.nSteps}, nPower) *
           (UnitOf(place) / numeral_detail::PlaceUnit(nPower));
  }
  // What one of the place's units is worth, bars included.
  static std::int32_t UnitOf(const CPlace& place) {
    std::int32_t nUnit = 0;
    switch (place.ePlace) {
      case Place::kSign: return 0;
      case Place::kOnes: nUnit = 1; break;
      case Place::kTens: nUnit = 10; break;
      case Place::kHundreds: nUnit = 100; break;
      case Place::kThousands: nUnit = 1000; break;
      case Place::kTenThousands: nUnit = 10'000; break;
      case Place::kHundredThousands: nUnit = 100'000; break;
    }
    for (int n = 0; n < place.nBars; ++n) nUnit *= 1000;
    return nUnit;
  }

  Form eForm_;
  CVisitor<CWritingStep> visitor_;
};

}  // namespace

std::span<const CNotation> Notations() noexcept {
  return numeral_detail::kNotations;
}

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
  // The standard numerals 1 to 3999 in ASCII letters, whole from a table
  // with one copy, rather than four pieces of the walk (bench/README.md,
  // "The standard numerals' table"); every other value and notation takes
  // the walk.
  if (numeral_detail::InStandardTable(nValue, notation))
    return numeral_detail::WriteStandard(
        nValue, notation.eCase == LetterCase::kLower, pOut);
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

bool IsStandardNumeral(std::string_view text, std::int32_t nValue,
                       Form eForm) noexcept {
  if (nValue == kNoNumeral) return false;
  return std::any_of(numeral_detail::kNotations.begin(),
                     numeral_detail::kNotations.end(),
                     [&](const CNotation& notation) {
                       if (notation.eForm != eForm) return false;
                       const CCompareSink compared =
                           WalkNumeral(nValue, notation, CCompareSink{text});
                       return compared.bSame && compared.rest.empty();
                     });
}

void ExplainWriting(std::int32_t nValue, const CNotation& notation,
                    CVisitor<CWritingStep> visitor) {
  WalkNumeral(nValue, notation, CExplainSink(notation.eForm, visitor));
}

}  // namespace numeral
