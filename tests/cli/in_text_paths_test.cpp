// The in-text detector's three ways to find its stops (in_text/scan.h:
// the native twin's masks, the portable twin's, and the table alone) held
// to one another: the same bytes out and the same trace, in both
// directions, with digits and with words, on the labelled corpus and on
// random mixtures of what the masks single out, fed whole and in random
// pieces. The table alone is the reference. A mismatch names the seed
// and the first offset that differs, not the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/in_text/text_numerals.h"
#include "numeral/notation.h"

namespace {

using cli::in_text::ScanPath;

// What a text came out as: the bytes written, and each ruling with where
// in the output it came.
struct CRun {
  struct CRuling {
    std::size_t nAt = 0;
    std::string word;
    std::string replacement;
    std::string_view rule;
    cli::in_text::Kind eKind = cli::in_text::Kind::kGuard;
    bool bLeftOut = false;
    bool operator==(const CRuling&) const = default;
  };
  std::string output;
  std::vector<CRuling> rulings;
};

class CTracingSink final : public cli::CTextSink {
 public:
  explicit CTracingSink(CRun& run) : run_(run) {}
  void Write(std::string_view bytes) override { run_.output.append(bytes); }
  [[nodiscard]] bool TakesRulings() const override { return true; }
  void Ruled(const cli::CTraced& traced) override {
    run_.rulings.push_back({run_.output.size(), std::string(traced.word),
                            std::string(traced.replacement), traced.rule.name,
                            traced.eKind, traced.bLeftOut});
  }

 private:
  CRun& run_;
};

// A way to run the detector: the direction and the choices.
struct CSetting {
  const char* szName;
  cli::TextDirection eDirection;
  cli::CTextChoices choices;
};

cli::CTextChoices WithWords() {
  cli::CTextChoices choices;
  choices.bWords = true;
  return choices;
}
// Some kinds left out, so that the trace's left-out flag is set.
cli::CTextChoices SomeKinds() {
  cli::CTextChoices choices;
  choices.kinds = {};
  choices.kinds.Add(cli::in_text::Kind::kSection);
  choices.kinds.Add(cli::in_text::Kind::kYear);
  return choices;
}

const CSetting kSettings[] = {
    {"to numbers", cli::TextDirection::kToNumber, {}},
    {"to numbers, words", cli::TextDirection::kToNumber, WithWords()},
    {"to numbers, some kinds", cli::TextDirection::kToNumber, SomeKinds()},
    {"to numerals", cli::TextDirection::kToRoman, {}},
    {"to numerals, words", cli::TextDirection::kToRoman, WithWords()},
};

constexpr ScanPath kPaths[] = {ScanPath::kMasks, ScanPath::kPortableMasks,
                               ScanPath::kTable};
constexpr const char* kPathNames[] = {"masks", "portable masks", "table"};

// `text` through `ePath`, in pieces of the sizes in `pieces` (the rest in
// one piece), then finished.
CRun Run(std::string_view text, const CSetting& setting, ScanPath ePath,
         const std::vector<std::size_t>& pieces) {
  CRun run;
  CTracingSink sink(run);
  cli::CTextNumerals converter(setting.eDirection, {}, setting.choices, ePath);
  std::size_t i = 0;
  for (const std::size_t n : pieces) {
    if (i >= text.size()) break;
    converter.Feed(text.substr(i, n), sink);
    i += n;
  }
  if (i < text.size()) converter.Feed(text.substr(i), sink);
  converter.Finish(sink);
  return run;
}

// Sizes of pieces: mostly 1 to 300 bytes, some of one byte, of exactly one
// block of masks (64), and beyond a piece the detector keeps (kPiece).
std::vector<std::size_t> RandomPieces(std::size_t nText, std::uint32_t nSeed) {
  std::mt19937 random(nSeed);
  std::vector<std::size_t> pieces;
  for (std::size_t nSum = 0; nSum < nText;) {
    std::size_t n = 0;
    switch (random() % 10) {
      case 0: n = 1; break;
      case 1: n = 64; break;
      case 2: n = cli::CTextNumerals::kPiece + random() % 130; break;
      default: n = 1 + random() % 300; break;
    }
    pieces.push_back(n);
    nSum += n;
  }
  return pieces;
}

// Where two runs first part: the first byte of output that differs, or
// the first ruling.
std::string FirstDifference(const CRun& run, const CRun& reference) {
  std::ostringstream out;
  const auto [itRun, itReference] =
      std::mismatch(run.output.begin(), run.output.end(),
                    reference.output.begin(), reference.output.end());
  if (itRun != run.output.end() || itReference != reference.output.end()) {
    out << "output differs at byte " << (itRun - run.output.begin()) << " of "
        << run.output.size() << " (reference " << reference.output.size()
        << ")";
    return out.str();
  }
  const auto [itRuling, itReferenceRuling] =
      std::mismatch(run.rulings.begin(), run.rulings.end(),
                    reference.rulings.begin(), reference.rulings.end());
  const auto Describe = [&out](const auto& it, const auto& end) {
    if (it == end) {
      out << "none";
    } else {
      out << "\"" << it->word << "\" at " << it->nAt << " by " << it->rule
          << (it->replacement.empty() ? " kept" : " converted");
    }
  };
  out << "ruling " << (itRuling - run.rulings.begin()) << " differs: ";
  Describe(itRuling, run.rulings.end());
  out << ", reference ";
  Describe(itReferenceRuling, reference.rulings.end());
  return out.str();
}

// Every path, whole and in the pieces of `nSeed`, against the table's
// whole run; returns the rulings that converted, to show the text held
// some.
std::size_t CheckPaths(std::string_view text, const CSetting& setting,
                       std::uint32_t nSeed) {
  const CRun reference = Run(text, setting, ScanPath::kTable, {});
  const std::vector<std::size_t> pieces = RandomPieces(text.size(), nSeed);
  for (std::size_t nPath = 0; nPath < std::size(kPaths); ++nPath)
    for (const bool bPieces : {false, true}) {
      if (kPaths[nPath] == ScanPath::kTable && !bPieces) continue;
      const CRun run = Run(text, setting, kPaths[nPath],
                           bPieces ? pieces : std::vector<std::size_t>{});
      EXPECT_TRUE(run.output == reference.output &&
                  run.rulings == reference.rulings)
          << setting.szName << ", " << kPathNames[nPath]
          << (bPieces ? ", in pieces" : ", whole") << ", seed " << nSeed << ": "
          << FirstDifference(run, reference);
    }
  return static_cast<std::size_t>(std::count_if(
      reference.rulings.begin(), reference.rulings.end(),
      [](const CRun::CRuling& ruling) { return !ruling.replacement.empty(); }));
}

// The corpus files' lines as plain text, the kind before the tab taken
// out, and each numeral marked [[ ]] as it is or, with `bValues`, as its
// value (for the integers of kToRoman).
std::vector<std::string> CorpusTexts(bool bValues) {
  std::vector<std::string> texts;
  for (const auto& entry :
       std::filesystem::directory_iterator(IN_TEXT_CORPUS_DIR)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::string text;
    std::string line;
    while (std::getline(file, line)) {
      const std::size_t nTab = line.find('\t');
      for (std::size_t i = nTab == std::string::npos ? 0 : nTab + 1;
           i < line.size();) {
        const std::size_t nOpen = line.find("[[", i);
        const std::size_t nClose =
            nOpen == std::string::npos ? nOpen : line.find("]]", nOpen);
        if (nClose == std::string::npos) {
          text.append(line, i);
          break;
        }
        text.append(line, i, nOpen - i);
        const std::string marked = line.substr(nOpen + 2, nClose - nOpen - 2);
        text += bValues ? std::to_string(numeral::ReadNumeral(marked).nValue)
                        : marked;
        i = nClose + 2;
      }
      text += '\n';
    }
    texts.push_back(std::move(text));
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST(InTextPaths, CorpusComesOutAlikeOnEveryPath) {
  std::uint32_t nSeed = 3400;
  for (const CSetting& setting : kSettings) {
    const std::vector<std::string> texts =
        CorpusTexts(setting.eDirection == cli::TextDirection::kToRoman);
    ASSERT_GT(texts.size(), 10u);
    const std::size_t nConverted =
        std::accumulate(texts.begin(), texts.end(), std::size_t{0},
                        [&](std::size_t n, const std::string& text) {
                          return n + CheckPaths(text, setting, nSeed++);
                        });
    EXPECT_GT(nConverted, 100u) << setting.szName;
  }
}

// The words of the corpus, to mix with the rest.
std::vector<std::string> CorpusWords(const std::vector<std::string>& texts) {
  std::vector<std::string> words;
  for (const std::string& text : texts) {
    std::istringstream in(text);
    std::string word;
    while (in >> word) words.push_back(word);
  }
  return words;
}

std::string Numeral(std::mt19937& random) {
  std::string numeral =
      numeral::NumeralText(static_cast<std::int32_t>(1 + random() % 3999), {});
  if (random() % 3 == 0)
    std::transform(numeral.begin(), numeral.end(), numeral.begin(),
                   [](char c) { return static_cast<char>(c - 'A' + 'a'); });
  if (random() % 4 == 0) {
    static constexpr const char* kEndings[] = {"th", "TH", "st", "nd",
                                               "rd", "'s", ".",  "-"};
    numeral += kEndings[random() % std::size(kEndings)];
  }
  return numeral;
}

// A random text of `nSize` bytes or a little more, of the corpus's words
// and of what the masks single out: numerals, digits, the bytes a line
// notes, NULs, bytes beyond ASCII whole and cut, long words and long lines
// in capitals, and words that cross a block of 64 bytes.
std::string Mixture(const std::vector<std::string>& words, std::size_t nSize,
                    std::mt19937& random) {
  static constexpr const char* kPunctuation[] = {
      ".", ",", ";", ":",  "!",   "?",   "(",    ")",    "{",     "}",
      "[", "]", "=", "$",  "\\",  "`",   "'",    "\"",   "-",     "/",
      "#", "&", "*", "H.", "(a)", "(h)", "(iv)", "f(x)", "x = 1;"};
  static constexpr const char* kBeyondAscii[] = {
      "\xC2\xA0",      // no-break space
      "\xE2\x80\xAF",  // narrow no-break space
      "\xC3\xA9",
      "\xC3\x9F",
      "\xD0\x96",
      "\xCE\xBB",
      "\xE4\xB8\xAD",
      "\xE2\x85\xA0",      // U+2160, ROMAN NUMERAL ONE
      "\xE2\x85\xAB",      // U+216B, ROMAN NUMERAL TWELVE
      "\xE2\x85\xB4",      // U+2174, SMALL ROMAN NUMERAL FIVE
      "\xE2\x86\x80",      // U+2180
      "\xE2\x80\x94",      // em dash
      "\xF0\x9F\x98\x80",  // outside the BMP
      "\xC3",
      "\xE2\x85",
      "\xF0\x9F\x98",
      "\x80",
      "\xBF\xBF",
      "\xFF"};
  std::string text;
  while (text.size() < nSize) {
    switch (random() % 17) {
      case 0:
      case 1:
      case 2:
      case 3: text += words[random() % words.size()]; break;
      case 4:
      case 5: text += Numeral(random); break;
      case 6: text += std::to_string(random() % 5000); break;
      case 7: text += kPunctuation[random() % std::size(kPunctuation)]; break;
      case 8: text += random() % 4 == 0 ? std::string(1, '\0') : "\n"; break;
      case 9: text += kBeyondAscii[random() % std::size(kBeyondAscii)]; break;
      case 10: text.append(1 + random() % 3, random() % 2 ? ' ' : '\t'); break;
      case 11: {
        // A word over a block of masks, or over kMaxWord, of numeral
        // letters or of any letters.
        const std::size_t n = cli::CTextNumerals::kMaxWord - 2 + random() % 90;
        for (std::size_t i = 0; i < n; ++i)
          text += random() % 2 ? "IVXLCDM"[random() % 7]
                               : static_cast<char>('a' + random() % 26);
        break;
      }
      case 12: {
        // A line in capitals beyond the prefix that judges them.
        text += '\n';
        const std::size_t nStart = text.size();
        while (text.size() - nStart < 300)
          text += random() % 5 == 0 ? Numeral(random) + " " : "CAPITALS ";
        text += '\n';
        break;
      }
      case 13: {
        // A numeral or an integer that starts just before a block of 64
        // ends, so that it crosses into the next.
        const std::size_t nTo = (text.size() / 64 + 2) * 64 - 1 - random() % 4;
        text.append(nTo - text.size(), ' ');
        text += random() % 2 ? Numeral(random) : std::to_string(random());
        break;
      }
      case 14: {
        // A word that makes the next a numeral: a section's, a name's.
        static constexpr const char* kLeads[] = {
            "Chapter ",   "Part ",    "Louis ", "Henry ", "World War ",
            "p. ",        "Section ", "Book ",  "Act ",   "CHAPTER ",
            "Elizabeth ", "pp. ",     "Vol. ",  "Psalm "};
        text += kLeads[random() % std::size(kLeads)];
        text += random() % 2 ? Numeral(random)
                             : std::to_string(1 + random() % 4000);
        break;
      }
      default: text += ' '; break;
    }
    if (random() % 3 != 0) text += ' ';
  }
  return text;
}

TEST(InTextPaths, RandomMixturesComeOutAlikeOnEveryPath) {
  const std::vector<std::string> words = CorpusWords(CorpusTexts(false));
  ASSERT_FALSE(words.empty());
  for (const CSetting& setting : kSettings) {
    std::size_t nConverted = 0;
    for (std::uint32_t nSeed = 1; nSeed <= 100; ++nSeed) {
      std::mt19937 random(nSeed);
      // Mostly short texts, where the text's end and start are near, and
      // some beyond a piece the detector keeps.
      const std::size_t nSize =
          nSeed % 10 == 0 ? 40000 + random() % 9000 : 100 + random() % 4000;
      nConverted += CheckPaths(Mixture(words, nSize, random), setting, nSeed);
    }
    EXPECT_GT(nConverted, 100u) << setting.szName;
  }
}

}  // namespace
