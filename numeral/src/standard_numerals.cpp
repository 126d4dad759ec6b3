// The tables of standard_numerals.h, made at compile time: the texts from
// the letters of letters.h by the subtractive form's digit patterns
// (notation_table.h), and
// a perfect hash of them by hash and displacement. Texts are put into
// buckets by one part of their hash; the fullest buckets first, each bucket
// gets the smallest number that, XORed into the other part of each of its
// texts' hashes, moves every one of them to a free slot.
#include "numeral/src/standard_numerals.h"

#include <algorithm>
#include <stdexcept>

#include "numeral/src/letters.h"
#include "numeral/src/notation_table.h"

namespace numeral_detail {
namespace {

constexpr std::size_t kBuckets = std::size_t{1} << kBucketBits;
constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

// A text being made: its bytes and its size.
struct CText {
  CStandardText bytes{};
  constexpr void Put(char c) {
    bytes[bytes[15]++] = static_cast<unsigned char>(c);
  }
};

// Appends digit `d` of a place whose one, five and ten are `cOne`,
// `cFive` and `cTen`, as the subtractive form writes it.
constexpr void AppendDigit(CText& text, int d, char cOne, char cFive,
                           char cTen) {
  const std::array<char, 3> characters = {cOne, cFive, cTen};
  for (const char c : FormRule(numeral::Form::kSubtractive)
                          .digits[static_cast<std::size_t>(d)])
    text.Put(characters[PlaceCharacter(c)]);
}

// The texts below 1000 first, then each thousand's M before them: made
// this way the tables take fewer steps than a compiler allows a constant
// expression (clang's default is a million).
constexpr std::array<CStandardText, kStandardEnd> MakeTexts() {
  std::array<CText, 1000> below{};
  for (int n = 1; n < 1000; ++n) {
    CText& text = below[static_cast<std::size_t>(n)];
    AppendDigit(text, n / 100, UpperLetter(100), UpperLetter(500),
                UpperLetter(1000));
    AppendDigit(text, n / 10 % 10, UpperLetter(10), UpperLetter(50),
                UpperLetter(100));
    AppendDigit(text, n % 10, UpperLetter(1), UpperLetter(5), UpperLetter(10));
  }
  std::array<CStandardText, kStandardEnd> texts{};
  for (std::int32_t n = 1; n < kStandardEnd; ++n) {
    CText text;
    for (int i = 0; i < n / 1000; ++i) text.Put(UpperLetter(1000));
    const CStandardText& rest = below[static_cast<std::size_t>(n % 1000)].bytes;
    for (std::size_t i = 0; i < rest[15]; ++i)
      text.Put(static_cast<char>(rest[i]));
    texts[static_cast<std::size_t>(n)] = text.bytes;
  }
  return texts;
}

// The texts gathered by bucket, fullest bucket first, each text with the
// slot that its hash gives before the bucket's shift.
struct CBuckets {
  std::array<std::uint16_t, kStandardEnd> values{};  // bucket by bucket
  std::array<std::uint16_t, kStandardEnd> slots{};   // of each value
  std::array<std::uint16_t, kBuckets + 1> starts{};  // in `values`
  std::array<std::uint16_t, kBuckets> order{};       // fullest first
};

// Sorted by counting, twice: the texts by bucket, the buckets by size.
constexpr CBuckets MakeBuckets(
    const std::array<CStandardText, kStandardEnd>& texts) {
  CBuckets buckets;
  std::array<std::uint16_t, kStandardEnd> bucketOf{};
  for (std::size_t n = 1; n < kStandardEnd; ++n) {
    const std::uint64_t nHash = HashOf(KeyOf(texts[n]));
    bucketOf[n] = static_cast<std::uint16_t>(BucketOf(nHash));
    buckets.slots[n] = static_cast<std::uint16_t>(SlotOf(nHash));
    ++buckets.starts[bucketOf[n] + 1u];
  }
  for (std::size_t b = 0; b < kBuckets; ++b)
    buckets.starts[b + 1] += buckets.starts[b];
  std::array<std::uint16_t, kBuckets> filled{};
  for (std::size_t n = 1; n < kStandardEnd; ++n) {
    const std::size_t b = bucketOf[n];
    buckets.values[buckets.starts[b] + filled[b]++] =
        static_cast<std::uint16_t>(n);
  }
  constexpr std::size_t kSizes = 32;  // a bucket holds fewer texts
  std::array<std::uint16_t, kSizes> firstOfSize{};  // in `order`
  for (const std::uint16_t nFilled : filled) {
    if (nFilled >= kSizes) throw std::logic_error("a bucket too full");
    ++firstOfSize[nFilled];
  }
  std::uint16_t nBefore = 0;  // the buckets of the larger sizes
  for (std::size_t i = kSizes; i-- > 0;) {
    const std::uint16_t nOfSize = firstOfSize[i];
    firstOfSize[i] = nBefore;
    nBefore = static_cast<std::uint16_t>(nBefore + nOfSize);
  }
  for (std::size_t b = 0; b < kBuckets; ++b)
    buckets.order[firstOfSize[filled[b]]++] = static_cast<std::uint16_t>(b);
  return buckets;
}

struct CPerfectHash {
  std::array<std::uint16_t, kBuckets> shifts{};
  std::array<std::uint16_t, kSlots> slots{};
};

constexpr CPerfectHash MakeHash(const CBuckets& buckets) {
  CPerfectHash hash;
  for (const std::uint16_t b : buckets.order) {
    const std::size_t nFirst = buckets.starts[b];
    const std::size_t nEnd = buckets.starts[b + 1u];
    const auto Fits = [&](std::size_t nShift) {
      for (std::size_t i = nFirst; i < nEnd; ++i)
        if (hash.slots[buckets.slots[buckets.values[i]] ^ nShift] != 0)
          return false;
      return true;
    };
    std::size_t nShift = 0;
    while (!Fits(nShift))
      if (++nShift == kSlots) throw std::logic_error("no room for a bucket");
    hash.shifts[b] = static_cast<std::uint16_t>(nShift);
    for (std::size_t i = nFirst; i < nEnd; ++i) {
      std::uint16_t& nSlot =
          hash.slots[buckets.slots[buckets.values[i]] ^ nShift];
      if (nSlot != 0)
        throw std::logic_error("two texts of a bucket share a slot");
      nSlot = buckets.values[i];
    }
  }
  return hash;
}

constexpr std::array<CStandardText, kStandardEnd> kTexts = MakeTexts();
constexpr CPerfectHash kHash = MakeHash(MakeBuckets(kTexts));

}  // namespace

constinit const std::array<CStandardText, kStandardEnd> kStandardTexts = kTexts;
constinit const std::array<std::uint16_t, kBuckets> kStandardShifts =
    kHash.shifts;
constinit const std::array<std::uint16_t, kSlots> kStandardSlots = kHash.slots;

}  // namespace numeral_detail
