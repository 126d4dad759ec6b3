// The in-text detector over any text: fed whole and fed in random pieces
// it writes the same, every byte outside a conversion comes out as it went
// in, each conversion is a numeral (or an integer) and its value, and the
// trace rules on each conversion where it happens, with the same
// replacement. The scan's three paths (the native twin's masks, the
// portable twin's and the table alone) write the same and trace the same,
// whole and in pieces. The first byte chooses the direction (bit 0),
// --words (bit 1) and the kinds (bits 2 to 7, one a kind; none: all), and
// seeds the pieces.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/in_text/numeral_word.h"
#include "cli/in_text/text_numerals.h"
#include "fuzz/fuzz_check.h"
#include "numeral/notation.h"

namespace {

// The text as it went in and as it came out, and each conversion: where
// it was in the text, and what replaced what. With rulings, the trace's
// converted words, where they were ruled on, and every ruling written out
// as one line of `trace`.
class CRecordingSink final : public cli::CTextSink {
 public:
  struct CConversion {
    std::size_t nAt = 0;
    std::string original;
    std::string replacement;
  };
  explicit CRecordingSink(bool bRulings) : bRulings_(bRulings) {}

  void Write(std::string_view bytes) override {
    restored.append(bytes);
    output.append(bytes);
  }
  void Converted(std::string_view original,
                 std::string_view replacement) override {
    conversions.push_back(
        {restored.size(), std::string(original), std::string(replacement)});
    restored.append(original);
    output.append(replacement);
  }
  [[nodiscard]] bool TakesRulings() const override { return bRulings_; }
  void Ruled(const cli::CTraced& traced) override {
    FuzzCheck(!traced.rule.name.empty(), "a ruling names its rule");
    trace += std::to_string(restored.size()) + " " + std::string(traced.word) +
             " " + std::string(traced.replacement) + " " +
             std::string(traced.rule.name) + " " +
             std::to_string(static_cast<int>(traced.eKind)) +
             (traced.bLeftOut ? " left out\n" : "\n");
    if (!traced.replacement.empty())
      ruled.push_back({restored.size(), std::string(traced.word),
                       std::string(traced.replacement)});
  }

  std::string restored;
  std::string output;
  std::vector<CConversion> conversions;
  std::vector<CConversion> ruled;
  std::string trace;

 private:
  bool bRulings_;
};

void CheckConversion(const CRecordingSink::CConversion& conversion,
                     cli::TextDirection eDirection, bool bWords) {
  if (bWords) {
    // Words: ASCII letters, single spaces and hyphens, as numeral words are.
    const std::string_view words = conversion.replacement;
    FuzzCheck(!words.empty() && words.front() != ' ' && words.back() != ' ' &&
                  words.find("  ") == std::string_view::npos &&
                  std::all_of(words.begin(), words.end(),
                              [](char c) {
                                return (c >= 'a' && c <= 'z') ||
                                       (c >= 'A' && c <= 'Z') || c == ' ' ||
                                       c == '-';
                              }),
              "a number becomes words");
  } else if (eDirection == cli::TextDirection::kToNumber) {
    cli::in_text::CNumeralWord numeral;
    FuzzCheck(
        cli::in_text::ReadNumeralWord(conversion.original, true, numeral) &&
            std::to_string(numeral.nValue) == conversion.replacement,
        "a numeral becomes its value");
  } else {
    const std::int32_t nValue =
        cli::in_text::RomanableInteger(conversion.original);
    const numeral::CReading reading =
        numeral::ReadNumeral(conversion.replacement);
    FuzzCheck(nValue != 0 && reading.Ok() && reading.nValue == nValue,
              "an integer becomes its numeral");
  }
}

// `text` through `converter`, whole or in pieces of 1 to 128 bytes from a
// generator that `nSeed` seeds.
void Feed(std::string_view text, cli::CTextNumerals& converter, bool bPieces,
          std::uint8_t nSeed, CRecordingSink& sink) {
  std::uint32_t nState = nSeed | 0x100u;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = text.size();
    if (bPieces) {
      nState = nState * 1664525u + 1013904223u;
      n = 1 + (nState >> 24) % 128;
    }
    converter.Feed(text.substr(i, n), sink);
    i += n;
  }
  converter.Finish(sink);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  const auto eDirection = (data[0] & 1) != 0 ? cli::TextDirection::kToRoman
                                             : cli::TextDirection::kToNumber;
  cli::CTextChoices choices;
  choices.bWords = (data[0] & 2) != 0;
  if ((data[0] >> 2) != 0) {
    choices.kinds = {};
    for (std::size_t i = 0; i < cli::in_text::kChoosableKinds.size(); ++i)
      if (((data[0] >> (2 + i)) & 1) != 0)
        choices.kinds.Add(cli::in_text::kChoosableKinds[i]);
  }
  const std::string_view text(reinterpret_cast<const char*>(data + 1),
                              size - 1);

  cli::CTextNumerals whole(eDirection, {}, choices);
  CRecordingSink wholeSink(false);
  Feed(text, whole, false, data[0], wholeSink);
  FuzzCheck(wholeSink.restored == text, "bytes outside conversions unchanged");
  for (const CRecordingSink::CConversion& conversion : wholeSink.conversions)
    CheckConversion(conversion, eDirection, choices.bWords);

  // In pieces, with the trace taken.
  cli::CTextNumerals pieces(eDirection, {}, choices);
  CRecordingSink piecesSink(true);
  Feed(text, pieces, true, data[0], piecesSink);
  FuzzCheck(piecesSink.output == wholeSink.output, "pieces write the same");
  FuzzCheck(piecesSink.ruled.size() == piecesSink.conversions.size(),
            "the trace names every conversion");
  for (std::size_t i = 0; i < piecesSink.ruled.size(); ++i) {
    const CRecordingSink::CConversion& ruled = piecesSink.ruled[i];
    const CRecordingSink::CConversion& done = piecesSink.conversions[i];
    FuzzCheck(
        ruled.nAt == done.nAt &&
            std::string_view(ruled.original).substr(0, done.original.size()) ==
                done.original &&
            ruled.replacement == done.replacement,
        "the trace agrees with the output");
  }

  // The other paths, whole and in the same pieces, with the trace taken.
  for (const cli::in_text::ScanPath ePath :
       {cli::in_text::ScanPath::kPortableMasks, cli::in_text::ScanPath::kTable})
    for (const bool bPieces : {false, true}) {
      cli::CTextNumerals other(eDirection, {}, choices, ePath);
      CRecordingSink otherSink(true);
      Feed(text, other, bPieces, data[0], otherSink);
      FuzzCheck(otherSink.output == wholeSink.output,
                "every scan path writes the same");
      FuzzCheck(otherSink.trace == piecesSink.trace,
                "every scan path traces the same");
    }
  return 0;
}
