// --in-text --words and --kinds: each kind of numeral said as a reader
// says it, the case of the words taken from the text, and each kind
// chosen alone converting its own numerals and no others.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/in_text/kinds.h"
#include "cli/in_text/text_numerals.h"

namespace {

using cli::in_text::Kind;

struct CCase {
  const char* szIn;
  const char* szOut;
};

cli::CTextChoices Words(
    cli::in_text::CKindSet kinds = cli::in_text::CKindSet::All()) {
  return {kinds, true};
}

void ExpectSaid(cli::TextDirection eDirection,
                std::initializer_list<CCase> cases) {
  for (const CCase& row : cases) {
    SCOPED_TRACE(row.szIn);
    EXPECT_EQ(
        cli::CTextNumerals::ConvertText(row.szIn, eDirection, {}, Words()),
        row.szOut);
  }
}

TEST(InTextWords, SaysEachKindAsAReaderDoes) {
  ExpectSaid(
      cli::TextDirection::kToNumber,
      {
          // regnal: "the" and the ordinal, a possessive kept.
          {"Henry VIII's wives", "Henry the Eighth's wives"},
          {"Louis XIV's court", "Louis the Fourteenth's court"},
          {"John Paul II spoke", "John Paul the Second spoke"},
          {"Elizabeth I of England", "Elizabeth the First of England"},
          {"Henry the VIII reigned", "Henry the Eighth reigned"},
          // ordinal: in the case of the word it counts.
          {"the XIVth century", "the fourteenth century"},
          {"a XIXth-century house", "a nineteenth-century house"},
          {"the XXXIII Olympiad", "the Thirty-third Olympiad"},
          {"the IV Corps", "the Fourth Corps"},
          {"in Gaul. XIV century art", "in Gaul. Fourteenth century art"},
          {"XIV century art", "Fourteenth century art"},
          // year, and a date's month.
          {"Copyright MCMXCIX", "Copyright Nineteen Ninety-nine"},
          {"in MLXVI and MCMV", "in Ten Sixty-six and Nineteen Oh Five"},
          {"on 3 XII 2001", "on 3 December 2001"},
          // title, section and page: the cardinal; a book's number the
          // ordinal.
          {"World War II ended", "World War Two ended"},
          {"Fantasy VII game", "Fantasy Seven game"},
          {"in II Kings", "in Second Kings"},
          {"Chapter XIV", "Chapter Fourteen"},
          {"see p. xii and (iv)", "see p. twelve and (four)"},
          {"see p. xii. iv is", "see p. twelve. iv is"},
          {"iv. the fourth", "four. the fourth"},
          {"XIV. The Return", "Fourteen. The Return"},
          {"the \u216B hours", "the Twelve hours"},
          // A later end is said as its partner, in its own case.
          {"Chapters III\u2013VI", "Chapters Three\u2013Six"},
          {"pp. xi-xiv", "pp. eleven-fourteen"},
          {"Popes Pius XI and XII", "Popes Pius the Eleventh and the Twelfth"},
          {"in MCMXIV\u2013MCMXVIII",
           "in Nineteen Fourteen\u2013Nineteen Eighteen"},
          // A line in capitals stays in capitals.
          {"CHAPTER XIV: HENRY VIII", "CHAPTER FOURTEEN: HENRY THE EIGHTH"},
      });
}

TEST(InTextWords, SaysIntegersInTheCaseOfTheWordBefore) {
  ExpectSaid(cli::TextDirection::kToRoman,
             {
                 {"Louis 14", "Louis the Fourteenth"},
                 {"Charles 1's head", "Charles the First's head"},
                 {"Chapter 14", "Chapter Fourteen"},
                 {"chapter 14", "chapter fourteen"},
                 {"CHAPTER 14", "CHAPTER FOURTEEN"},
                 {"Chapters 3 and 5", "Chapters Three and Five"},
                 {"World War 2", "World War Two"},
                 {"page 14", "page 14"},
             });
}

// One numeral of each kind in a line, and each kind alone: only its own
// are converted, in either form, and the rest stay as they came; a later
// end goes with the kind of its partner.
TEST(InTextWords, EachKindAloneConvertsOnlyItsOwn) {
  constexpr std::string_view kLine =
      "Louis XIV read Chapters III-VI in MCMXCIX, p. xii, of the XIVth "
      "century and World War II";
  struct CRow {
    Kind eKind;
    const char* szNumbers;
    const char* szWords;
  };
  const std::vector<CRow> rows = {
      {Kind::kRegnal,
       "Louis 14 read Chapters III-VI in MCMXCIX, p. xii, of the XIVth "
       "century and World War II",
       "Louis the Fourteenth read Chapters III-VI in MCMXCIX, p. xii, of the "
       "XIVth century and World War II"},
      {Kind::kSection,
       "Louis XIV read Chapters 3-6 in MCMXCIX, p. xii, of the XIVth "
       "century and World War II",
       "Louis XIV read Chapters Three-Six in MCMXCIX, p. xii, of the XIVth "
       "century and World War II"},
      {Kind::kYear,
       "Louis XIV read Chapters III-VI in 1999, p. xii, of the XIVth "
       "century and World War II",
       "Louis XIV read Chapters III-VI in Nineteen Ninety-nine, p. xii, of the "
       "XIVth century and World War II"},
      {Kind::kPage,
       "Louis XIV read Chapters III-VI in MCMXCIX, p. 12, of the XIVth "
       "century and World War II",
       "Louis XIV read Chapters III-VI in MCMXCIX, p. twelve, of the XIVth "
       "century and World War II"},
      {Kind::kOrdinal,
       "Louis XIV read Chapters III-VI in MCMXCIX, p. xii, of the 14th "
       "century and World War II",
       "Louis XIV read Chapters III-VI in MCMXCIX, p. xii, of the fourteenth "
       "century and World War II"},
      {Kind::kTitle,
       "Louis XIV read Chapters III-VI in MCMXCIX, p. xii, of the XIVth "
       "century and World War 2",
       "Louis XIV read Chapters III-VI in MCMXCIX, p. xii, of the XIVth "
       "century and World War Two"},
  };
  for (const CRow& row : rows) {
    SCOPED_TRACE(cli::in_text::KindName(row.eKind));
    cli::in_text::CKindSet kinds;
    kinds.Add(row.eKind);
    EXPECT_EQ(cli::CTextNumerals::ConvertText(
                  kLine, cli::TextDirection::kToNumber, {}, {kinds, false}),
              row.szNumbers);
    EXPECT_EQ(cli::CTextNumerals::ConvertText(
                  kLine, cli::TextDirection::kToNumber, {}, Words(kinds)),
              row.szWords);
  }
}

TEST(InTextWords, EachKindAloneConvertsOnlyItsOwnIntegers) {
  constexpr std::string_view kLine =
      "King Louis 14 read Chapters 3-6 in World War 2";
  const std::vector<std::pair<Kind, const char*>> rows = {
      {Kind::kRegnal, "King Louis XIV read Chapters 3-6 in World War 2"},
      {Kind::kSection, "King Louis 14 read Chapters III-VI in World War 2"},
      {Kind::kTitle, "King Louis 14 read Chapters 3-6 in World War II"},
      {Kind::kYear, "King Louis 14 read Chapters 3-6 in World War 2"},
  };
  for (const auto& [eKind, szOut] : rows) {
    SCOPED_TRACE(cli::in_text::KindName(eKind));
    cli::in_text::CKindSet kinds;
    kinds.Add(eKind);
    EXPECT_EQ(cli::CTextNumerals::ConvertText(
                  kLine, cli::TextDirection::kToRoman, {}, {kinds, false}),
              szOut);
  }
}

}  // namespace
