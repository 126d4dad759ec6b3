// The tables of standard_numerals.h, made at compile time: the texts from
// the letters of letters.h by the standard rule of each decimal digit, and
// a perfect hash of them by hash and displacement. Texts are put into
// buckets by one part of their hash; the fullest buckets first, each bucket
// gets the smallest number that, XORed into the other part of each of its
// texts' hashes, moves every one of them to a free slot.
#include "standard_numerals.h"

#include <algorithm>
#include <stdexcept>

#include "letters.h"

namespace numeral_detail {
namespace {

constexpr std::size_t kBuckets = std::size_t{1} << kBucketBits;
constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

// Appends digit `d` of a position whose one, five and ten are `cOne`,
// `cFive` and `cTen`: "", I, II, III, IV, V, VI, VII, VIII, IX.
constexpr void AppendDigit(CStandardText& text, int d, char cOne, char cFive,
                           char cTen) {
  const auto Put = [&text](char c) {
    text[text[15]++] = static_cast<unsigned char>(c);
  };
  if (d == 4 || d == 9) Put(cOne);
  if (d >= 4 && d <= 8) Put(cFive);
  const int nOnes = d <= 3 ? d : d >= 6 && d <= 8 ? d - 5 : 0;
  for (int i = 0; i < nOnes; ++i) Put(cOne);
  if (d == 9) Put(cTen);
}

constexpr std::array<CStandardText, kStandardEnd> MakeTexts() {
  std::array<CStandardText, kStandardEnd> texts{};
  for (std::int32_t n = 1; n < kStandardEnd; ++n) {
    CStandardText& text = texts[static_cast<std::size_t>(n)];
    std::int32_t nUnit = 1000;
    for (std::int32_t nRest = n; nUnit > 0; nRest %= nUnit, nUnit /= 10)
      AppendDigit(text, nRest / nUnit, UpperLetter(nUnit),
                  UpperLetter(5 * nUnit), UpperLetter(10 * nUnit));
  }
  return texts;
}

struct CPerfectHash {
  std::array<std::uint16_t, kBuckets> shifts{};
  std::array<std::uint16_t, kSlots> slots{};
};

constexpr CPerfectHash MakeHash(
    const std::array<CStandardText, kStandardEnd>& texts) {
  // The values of each bucket, gathered by counting.
  std::array<std::uint64_t, kStandardEnd> hashes{};
  std::array<std::uint16_t, kBuckets + 1> starts{};
  for (std::int32_t n = 1; n < kStandardEnd; ++n) {
    const auto i = static_cast<std::size_t>(n);
    hashes[i] = HashOf(KeyOf(texts[i]));
    ++starts[BucketOf(hashes[i]) + 1];
  }
  for (std::size_t b = 0; b < kBuckets; ++b) starts[b + 1] += starts[b];
  std::array<std::uint16_t, kStandardEnd> values{};
  std::array<std::uint16_t, kBuckets> filled{};
  for (std::int32_t n = 1; n < kStandardEnd; ++n) {
    const std::size_t b = BucketOf(hashes[static_cast<std::size_t>(n)]);
    values[starts[b] + filled[b]++] = static_cast<std::uint16_t>(n);
  }

  std::array<std::uint16_t, kBuckets> order{};
  for (std::size_t b = 0; b < kBuckets; ++b)
    order[b] = static_cast<std::uint16_t>(b);
  std::sort(order.begin(), order.end(), [&](std::uint16_t a, std::uint16_t b) {
    return filled[a] > filled[b];
  });

  CPerfectHash hash;
  for (const std::uint16_t b : order) {
    if (filled[b] == 0) break;
    const auto Slot = [&](std::size_t i, std::size_t nShift) {
      return SlotOf(hashes[values[i]]) ^ nShift;
    };
    std::size_t nShift = 0;
    const auto Fits = [&] {
      for (std::size_t i = starts[b]; i < starts[b + 1u]; ++i) {
        if (hash.slots[Slot(i, nShift)] != 0) return false;
        for (std::size_t j = starts[b]; j < i; ++j)
          if (Slot(j, nShift) == Slot(i, nShift))
            throw std::logic_error("two texts share a bucket and a slot");
      }
      return true;
    };
    while (!Fits())
      if (++nShift == kSlots) throw std::logic_error("no room for a bucket");
    hash.shifts[b] = static_cast<std::uint16_t>(nShift);
    for (std::size_t i = starts[b]; i < starts[b + 1u]; ++i)
      hash.slots[Slot(i, nShift)] = values[i];
  }
  return hash;
}

constexpr std::array<CStandardText, kStandardEnd> kTexts = MakeTexts();
constexpr CPerfectHash kHash = MakeHash(kTexts);

}  // namespace

constinit const std::array<CStandardText, kStandardEnd> kStandardTexts = kTexts;
constinit const std::array<std::uint16_t, kBuckets> kStandardShifts =
    kHash.shifts;
constinit const std::array<std::uint16_t, kSlots> kStandardSlots = kHash.slots;

}  // namespace numeral_detail
