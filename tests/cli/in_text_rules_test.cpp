// Each rule of the in-text detector alone, through its trace: a line, the
// candidate in it, and the rule that must decide it, converted or kept.
// Beside them the tables themselves: every rule named once, listed in the
// manual page in table order, and the word list that the generator wrote,
// checked against the library's numerals.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/in_text/lexicons.h"
#include "cli/in_text/numeral_words.h"
#include "cli/in_text/rules.h"
#include "cli/in_text/text_numerals.h"
#include "numeral/notation.h"

namespace {

// What the detector ruled on each candidate, as the trace has it.
class CRulingSink final : public cli::CTextSink {
 public:
  // One ruling, kept as owned strings so that it can still be compared after Feed and Finish have
  // returned.
  struct CRuled {
    std::string word;
    // cppcheck-suppress unusedStructMember ; compared in ExpectRulings
    std::string replacement;
    // cppcheck-suppress unusedStructMember ; compared in ExpectRulings
    std::string rule;
  };
  // Output bytes are dropped, because these tests look only at the rulings.
  void Write(std::string_view /*bytes*/) override {}
  [[nodiscard]] bool TakesRulings() const override { return true; }
  void Ruled(const cli::CTraced& traced) override {
    rulings.push_back({std::string(traced.word),
                       std::string(traced.replacement),
                       std::string(traced.rule.name)});
  }
  // Rulings in the order Ruled was called. A line may give several, and the same word may come
  // twice, as "I" does in the named-again rows.
  std::vector<CRuled> rulings;
};

struct CRuleCase {
  const char* szLine;
  // Must match the traced word byte for byte, ordinal ending or multi-byte character included, as
  // with "XIVth" or U+216B.
  const char* szWord;         // the candidate the row is about, its last
  const char* szRule;         // the rule that must decide it
  const char* szReplacement;  // what it becomes, "" when kept
};

// Each row gets a new converter, so nothing carries over from one row to the next. Names met
// earlier count only within the row's own line. The line is fed in one piece, and Finish closes it
// before the rulings are read.
void ExpectRulings(cli::TextDirection eDirection,
                   std::initializer_list<CRuleCase> cases) {
  for (const CRuleCase& row : cases) {
    SCOPED_TRACE(row.szLine);
    cli::CTextNumerals numerals(eDirection);
    CRulingSink sink;
    numerals.Feed(row.szLine, sink);
    numerals.Finish(sink);
    const auto it = std::find_if(
        sink.rulings.rbegin(), sink.rulings.rend(),
        [&row](const CRulingSink::CRuled& r) { return r.word == row.szWord; });
    // On failure ASSERT_NE returns from ExpectRulings and skips the remaining rows, so the lines
    // below never dereference rend().
    ASSERT_NE(it, sink.rulings.rend()) << row.szWord << " is no candidate";
    EXPECT_EQ(it->rule, row.szRule);
    EXPECT_EQ(it->replacement, row.szReplacement);
  }
}

TEST(InTextRules, EachRuleDecidesItsLineToNumbers) {
  ExpectRulings(
      cli::TextDirection::kToNumber,
      {
          {"on 12.IV.1999 it rained", "IV", "date-month", "4"},
          {"I'm here", "I", "glued-apostrophe", ""},
          {"X.Org runs", "X", "glued-after", ""},
          {"CD-ROM drive", "CD", "hyphen-compound", ""},
          {"into {dBASE II}.", "II", "braced-name", "2"},
          {"the [Fortran IV] book", "IV", "braced-name", "4"},
          {"${FOO} {X}", "X", "code-after", ""},
          {"opening the Prolog-III universe", "III", "product-hyphen", "3"},
          {"Compare {Meta-II}.", "II", "product-hyphen", "2"},
          {"the PCI-X bus", "X", "hyphen-range", ""},
          {"a non-IV case", "IV", "hyphen-range", ""},
          {"vi(1) opens", "vi", "code-after", ""},
          {"I'm here", "m", "after-apostrophe", ""},
          {"pages XIV-XV", "XV", "hyphen-range", "15"},
          {"T-X unit", "X", "hyphen-range", ""},
          {"foo.IV bar", "IV", "glued-before", ""},
          {"see -I now", "I", "code-before", ""},
          {"x = $IV", "IV", "code-before", ""},
          {"int MMXX ok", "MMXX", "code-name", ""},
          {"MMXX = 5", "MMXX", "code-name", ""},
          {"x = 'TYPE I'", "I", "quoted-in-code", ""},
          {"Type I error", "I", "section-word", "1"},
          {".IX Item \"-a64\"", "IX", "roff-request", ""},
          {"text\n.de IX\n", "IX", "roff-request", ""},

          {".SH VI. Modifying", "VI", "roff-heading", "6"},
          {".SH CV", "CV", "no-rule", ""},
          {"class CV:", "CV", "code-class", ""},
          {"template <class V, class T>", "V", "code-class", ""},
          {"the class II, class III devices", "III", "section-word", "3"},
          {"GREEK CAPITAL LETTER XI", "XI", "character-name", ""},
          {"Letter XI of the collection", "XI", "section-word", "11"},
          {"the \u216B hours", "\u216B", "number-forms", "12"},
          {"cd", "cd", "alone-word", ""},
          {"XIV", "XIV", "line-alone", "14"},
          {"MXI", "MXI", "no-rule", ""},
          {"XXX", "XXX", "no-rule", ""},
          {"'dvi'", "dvi", "no-rule", ""},
          {"XLI.\nXLII", "XLII", "line-alone", "42"},
          {" -->\n     v", "v", "no-rule", ""},
          {"iv. one\nv", "v", "line-alone", "5"},
          {"iv. the fourth", "iv", "line-label", "4"},
          {"XXX: provide it", "XXX", "no-rule", ""},
          {"I: Yes.", "I", "no-rule", ""},
          {"V. Coen wrote it", "V", "no-rule", ""},
          {"(X. Li and Y. Wang)", "X", "no-rule", ""},
          {"Roe\nv. Wade", "v", "no-rule", ""},
          {"IV. Methods\nV. Results and discussion", "V", "line-label", "5"},
          {"I. Introduction", "I", "line-label", "1"},
          {"see (iv) here", "iv", "enumerator", "4"},
          {"the format \"((ii)(ii))\" here", "ii", "code-brackets", ""},
          {"$(CC) -c", "CC", "code-brackets", ""},
          {"while (i) n--;", "i", "code-brackets", ""},
          {"if (i) the tenant fails", "i", "enumerator", "1"},
          {"curriculum vitae (CV)", "CV", "bracketed-acronym", ""},
          {"Carbon (C) and vanadium (V)", "V", "bracketed-acronym", ""},
          {"the (II) server log", "II", "bracketed-acronym", ""},
          {"see (I) and (II)", "II", "enumerator", "2"},
          {"(CLI) means this", "CLI", "line-label", "151"},
          {"Chapter XIV", "XIV", "section-word", "14"},
          {"Chapter L", "L", "section-word", "50"},
          {"Appendix C", "C", "no-rule", ""},
          {"For any real number x", "x", "no-rule", ""},
          {"see pp. xiv", "xiv", "page-word", "14"},
          {"World War II ended", "II", "title-word", "2"},
          {"--Rom. xiii.", "xiii", "citation", "13"},
          {"--Ps. li. 10", "li", "citation", "51"},
          {"--1 Kings xi.", "xi", "citation", "11"},
          {"   --John iii. 8.", "iii", "citation", "3"},
          {"      li. 11.", "li", "citation", "51"},
          {"sold by Acme Co. mix.", "mix", "no-rule", ""},
          {"Louis XIV ruled", "XIV", "regnal-name", "14"},
          {"Elizabeth I\u00A0of England", "I", "regnal-name", "1"},
          {"Charles I's head", "I", "regnal-name", "1"},
          {"Charles I was executed.", "I", "regnal-name", "1"},
          {"Peter I founded it", "I", "regnal-name", "1"},
          {"and Peter I founded it", "I", "no-rule", ""},
          {"because of John I missed it", "I", "no-rule", ""},
          {"Edward I., Edward III.", "I", "regnal-name", "1"},
          {"when Mary I would", "I", "no-rule", ""},
          {"Queen Elizabeth I ruled.\nThen Elizabeth I spoke", "I",
           "named-again", "1"},
          {"Queen Elizabeth I ruled.\nI told Elizabeth I would", "I", "no-rule",
           ""},
          {"Fantasy VII game", "VII", "capitalised-word", "7"},
          {"Parts II and III", "III", "joined", "3"},
          {"I, II, III", "I", "list-start", "1"},
          {"the XIVth century", "XIVth", "ordinal-ending", "14"},
          {"in MCMXCIX ok", "MCMXCIX", "year-letters", "1999"},
          {"see XLII ok", "XLII", "upper-letters", "42"},
          {"in I Kings", "I", "numbered-book", "1"},
          {"the IV Corps", "IV", "counted-word", "4"},
          {"just mix it", "mix", "no-rule", ""},
          {"King Henry V ruled. Later Mary I would", "I", "no-rule", ""},
          {"told Mary I would", "I", "no-rule", ""},
          {"Louis X. Smith", "X", "no-rule", ""},
      });
}

// Candidates here are runs of digits, and a converted one becomes a numeral in capitals. The same
// rule can keep a number, as joined keeps 500 in "Chapter 14 and 500" while it converts 15 in
// "Chapters 14-15".
TEST(InTextRules, EachRuleDecidesItsLineToRoman) {
  ExpectRulings(cli::TextDirection::kToRoman,
                {
                    {"14 here", "14", "no-word-before", ""},
                    {"Louis 14'd", "14", "glued-apostrophe", ""},
                    {"Chapter 14\u2019ll", "14", "glued-apostrophe", ""},
                    {"John 3:16 says", "3", "verse-or-subsection", ""},
                    {"Book 555-1234", "555", "verse-or-subsection", ""},
                    {"Chapters 14-15", "15", "joined", "XV"},
                    {"Chapter 14 and 500", "500", "joined", ""},
                    {"Chapter 14", "14", "section-word", "XIV"},
                    {"World War 2 ended", "2", "title-word", "II"},
                    {"Louis 14, king", "14", "regnal-name", "XIV"},
                    {"King Louis 14 ruled", "14", "regnal-name", "XIV"},
                    {"Charles 1's head", "1", "regnal-name", "I"},
                    {"Louis 14 ruled France", "14", "regnal-name", "XIV"},
                    {"told Louis 14 people", "14", "no-rule", ""},
                    {"Chapter 11 bankruptcy", "11", "legal-chapter", ""},
                    {"Chapter 7 liquidation", "7", "legal-chapter", ""},
                    {"Chapter 3, 12 people", "12", "no-rule", ""},
                });
}

// The manual page's list of the rules: each table's names, in its order.
std::vector<std::string> ManualRuleNames(std::string_view section) {
  // The whole manual page is read into one string, so a section can be searched for across its
  // lines.
  std::ifstream page(ROMAN_MANUAL_PAGE);
  std::stringstream text;
  text << page.rdbuf();
  const std::string all = text.str();
  // `section` is a roff comment line. The names run from it up to the next ".\" end of rules"
  // marker, so each table needs its own marker after it.
  const std::size_t nStart = all.find(section);
  const std::size_t nEnd = all.find(".\\\" end of rules", nStart);
  std::vector<std::string> names;
  std::istringstream lines(all.substr(nStart, nEnd - nStart));
  for (std::string line; std::getline(lines, line);) {
    // .TP then ".B name" then the kind and what it does.
    if (line.rfind(".B ", 0) != 0) continue;
    std::string name = line.substr(3);
    // Roff writes a hyphen as "\-". Erasing the backslash turns "date\-month" into "date-month",
    // and the search resumes at the '-' it left behind.
    for (std::size_t i = name.find("\\-"); i != std::string::npos;
         i = name.find("\\-", i))
      name.erase(i, 1);
    names.push_back(name);
  }
  return names;
}

// The expected list is the table's names in table order, each required to be unique, then the
// fallback name of kNoRule last. The whole vector is compared with the manual's, so a rule that is
// missing, extra or out of place fails.
void ExpectListed(std::span<const cli::in_text::CRule> rules,
                  std::string_view section) {
  std::vector<std::string> names;
  std::set<std::string_view> unique;
  for (const cli::in_text::CRule& rule : rules) {
    names.emplace_back(rule.name);
    EXPECT_TRUE(unique.insert(rule.name).second) << rule.name;
  }
  names.emplace_back(cli::in_text::kNoRule.name);
  EXPECT_EQ(ManualRuleNames(section), names);
}

// Each direction's table is held to its own section of the page, found by its roff comment marker.
TEST(InTextRules, TheManualPageListsEachTableInOrder) {
  ExpectListed(cli::in_text::ToNumberRules(), ".\\\" rules to numbers");
  ExpectListed(cli::in_text::ToRomanRules(), ".\\\" rules to roman");
}

// Every word of the generated list is a standard numeral as the library
// writes it, or one with an ordinal ending that fits its value: the
// generator's own numerals agree with the library's.
TEST(InTextRules, TheWordListHoldsOnlyTheLibrarysNumerals) {
  // A word passes when some leading letters read as a numeral that the library writes back exactly
  // in this notation (ASCII, this case, repeated M, subtractive), and what follows is empty or an
  // ending.
  const auto check = [](std::string_view word, numeral::LetterCase eCase) {
    SCOPED_TRACE(word);
    const numeral::CNotation notation{numeral::Letters::kAscii, eCase,
                                      numeral::LargeValues::kRepeatedM,
                                      numeral::Form::kSubtractive};
    bool bFound = false;
    // Prefixes are tried from longest to shortest, stopping at the first that passes. For "xivth"
    // the prefix "xiv" reads as 14 and writes back as "xiv", and "th" then has to fit 14.
    for (std::size_t n = word.size(); n > 0 && !bFound; --n) {
      const std::string_view letters = word.substr(0, n);
      const numeral::CReading reading = numeral::ReadNumeral(letters);
      if (!reading.Ok()) continue;
      // written.ptr marks where WriteNumeral stopped, so the written numeral is compared as a view
      // from cText to there.
      char cText[64];
      const auto written = numeral::WriteNumeral(
          std::begin(cText), std::end(cText), reading.nValue, notation);
      // The ending is lowered so that a word in capitals, such as "XIVTH", is judged on "th".
      std::string ending(word.substr(n));
      std::transform(ending.begin(), ending.end(), ending.begin(),
                     cli::in_text::ToLower);
      // The letters must equal the library's own writing of their value, so a reading that the
      // library would write another way is not accepted.
      bFound =
          std::string_view(cText, written.ptr) == letters &&
          (ending.empty() || cli::in_text::EndingFits(ending, reading.nValue) ||
           cli::in_text::IsEnding(ending));
    }
    EXPECT_TRUE(bFound);
  };
  // The lower-case list is held to the lower-case writing and the upper-case list to capitals, so
  // a word filed in the wrong list fails.
  for (const std::string_view word : cli::text_words::kLower)
    check(word, numeral::LetterCase::kLower);
  for (const std::string_view word : cli::text_words::kUpper)
    check(word, numeral::LetterCase::kUpper);
}

}  // namespace
