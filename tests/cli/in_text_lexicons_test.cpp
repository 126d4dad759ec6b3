// The one table of the detector's word lists (cli/in_text/lexicons.h)
// against each list read alone: a word of two lists keeps both, a word of
// none is in none, the word list's numerals answer in each case as the
// lists of each case would, and a section word finds its own record. And
// the memory's summary of a word (cli/in_text/context.h), which the table
// is probed with, against a plain pass over its bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/in_text/characters.h"
#include "cli/in_text/context.h"
#include "cli/in_text/lexicons.h"
#include "cli/in_text/numeral_word.h"
#include "cli/in_text/numeral_words.h"

namespace {

using cli::in_text::CWordList;

struct CListCase {
  const char* szName;
  std::span<const std::string_view> words;
  std::uint32_t nList;
};

bool Contains(std::span<const std::string_view> words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

std::string Mapped(std::string_view word, char (*pMap)(char)) {
  std::string out(word);
  std::transform(out.begin(), out.end(), out.begin(), pMap);
  return out;
}
char ToUpper(char c) {
  return cli::in_text::IsAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// Every word of every list, and what a text may make of one: other cases,
// a letter more or less, a byte beyond ASCII, a word too long to be kept.
std::vector<std::string> Probes(std::span<const CListCase> lists) {
  std::vector<std::string> probes = {"",
                                     "x",
                                     "and.",
                                     "\xC3\xA9t\xC3\xA9",
                                     "chapterchapterx",
                                     "chapterchapterxy"};
  const auto add = [&probes](std::string_view word) {
    const std::string upper = Mapped(word, ToUpper);
    std::string title(word);
    title[0] = ToUpper(title[0]);
    probes.insert(
        probes.end(),
        {std::string(word), upper, title, std::string(word) + "s",
         std::string(word.substr(0, word.size() - 1)),
         Mapped(word, cli::in_text::ToLower), "\xC3\xA9" + std::string(word)});
  };
  for (const CListCase& list : lists)
    for (const std::string_view word : list.words) add(word);
  for (const std::string_view word : cli::text_words::kLower) add(word);
  for (const std::string_view word : cli::text_words::kUpper) add(word);
  return probes;
}

TEST(InTextLexicons, TheOneTableAnswersAsEachListAlone) {
  namespace it = cli::in_text;
  const auto sections = it::kSectionWords;
  const CListCase lists[] = {
      {"sections", sections, it::kListSections},
      {"names", it::kNamesList, it::kListNames},
      {"titles", it::kTitlesList, it::kListTitles},
      {"function words", it::kFunctionWordsList, it::kListFunctionWords},
      {"counted", it::kCountedList, it::kListCounted},
      {"directives", it::kDirectivesList, it::kListDirectives},
      {"type keywords", it::kTypeKeywordsList, it::kListTypeKeywords},
      {"number only", it::kNumberOnlyList, it::kListNumberOnly},
      {"roff defining", it::kRoffDefiningList, it::kListRoffDefining},
      {"roff heading", it::kRoffHeadingList, it::kListRoffHeading},
      {"control keywords", it::kControlKeywordsList, it::kListControlKeywords},
      {"legal idioms", it::kLegalIdiomsList, it::kListLegalIdioms},
      {"pronoun verbs", it::kPronounVerbsList, it::kListPronounVerbs},
      {"joiners", it::kJoinersList, it::kListJoiners},
      {"listed lower", cli::text_words::kLower, it::kListListedLower},
  };
  for (const std::string& probe : Probes(lists)) {
    SCOPED_TRACE(probe);
    for (const CListCase& list : lists) {
      SCOPED_TRACE(list.szName);
      EXPECT_EQ(CWordList{list.nList}.Has(probe), Contains(list.words, probe));
    }
    // The upper-case list is kept in lower case: its entries are found as
    // they are written, not in lower case.
    EXPECT_EQ(CWordList{it::kListListedUpper}.Has(probe),
              Contains(cli::text_words::kUpper, Mapped(probe, ToUpper)) &&
                  probe == Mapped(probe, it::ToLower) && !probe.empty());
    const it::CSection* pSection = it::FindSection(probe);
    EXPECT_EQ(pSection != nullptr, Contains(sections, probe));
    if (pSection != nullptr) {
      EXPECT_EQ(pSection->word, probe);
    }
    // The word list's numerals: in the word's case, in a line in capitals
    // in either.
    const bool bLower =
        Contains(cli::text_words::kLower, Mapped(probe, it::ToLower));
    const bool bUpper =
        Contains(cli::text_words::kUpper, Mapped(probe, ToUpper));
    const bool bShapeLower =
        !probe.empty() && it::ShapeOf(probe) == it::kShapeLower;
    EXPECT_EQ(it::IsListedWord(probe, true), bLower || bUpper);
    if (!probe.empty()) {
      EXPECT_EQ(it::IsListedWord(probe, false), bShapeLower ? bLower : bUpper);
    }
  }
}

}  // namespace

// A word as the memory keeps it, eight bytes at a time, against a pass
// byte by byte: every size from none to past the longest candidate (the
// look-ahead's next word may be empty), every kind of
// byte (capitals, small letters, digits, other ASCII, bytes from 0x80).
TEST(InTextMemory, KeepsAWordAsAPassByteByByteWould) {
  namespace it = cli::in_text;
  std::mt19937 random(20261217);
  const std::string bytes = "AZazMmIi09_-.'\x7F\x80\xC3\xA9\xFF@[`{/:";
  for (int nRound = 0; nRound < 20000; ++nRound) {
    std::string word(random() % (it::kMaxWord + 5), ' ');
    // Most words of one class, so that the all-digit and one-case answers
    // come up as often as the mixed ones.
    const std::size_t nClass = random() % 4;
    for (char& c : word) {
      const std::size_t k = random() % bytes.size();
      c = nClass == 0   ? static_cast<char>('0' + random() % 10)
          : nClass == 1 ? static_cast<char>('a' + random() % 26)
                        : bytes[k];
    }
    SCOPED_TRACE(word);
    const it::CWord kept = it::CWord::Of(word, nRound % 2 == 0);
    const std::string_view cut = std::string_view(word).substr(0, it::kMaxWord);
    std::string lower;
    bool bUpper = false;
    bool bLower = false;
    bool bDigits = true;
    for (const char c : cut) {
      bUpper |= it::IsAsciiUpper(c);
      bLower |= it::IsAsciiLower(c);
      bDigits &= it::IsAsciiDigit(c);
      if (lower.size() < it::kWordPrefix) lower += it::ToLower(c);
    }
    EXPECT_EQ(kept.Lower(), lower);
    EXPECT_EQ(kept.bCut, cut.size() > it::kWordPrefix);
    EXPECT_EQ(kept.bDigits, bDigits);
    EXPECT_EQ(
        kept.eShape,
        it::Shape(bUpper, bLower, !word.empty() && it::IsAsciiUpper(word[0])));
    EXPECT_EQ(kept.bConverted, nRound % 2 == 0);
    // Zero beyond the kept bytes, as the word lists' key reads them.
    for (std::size_t i = kept.nSize; i < it::kWordPrefix; ++i) {
      EXPECT_EQ(kept.cLower[i], '\0');
    }
  }
}
