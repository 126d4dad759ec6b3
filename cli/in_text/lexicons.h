// The detector's lexicons, as data: the section words, the names and
// titles that take a regnal number, the function words, the counted words,
// the numbered books, the words of code, the joiners, and (generated from
// a word list, numeral_words.h) the numerals that are also words. Each list
// is checked where it is compiled: lower case and at most kWordPrefix
// bytes, as the memory of the text keeps the words it compares with them.
//
// The kinds of the rules are named here too, as a section word's entry
// carries the kind of the numeral after it.
#ifndef CLI_IN_TEXT_LEXICONS_H
#define CLI_IN_TEXT_LEXICONS_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/in_text/numeral_words.h"
#include "cli/in_text/word_set.h"

namespace cli::in_text {

// What a converted numeral is. A guard vetoes on behalf of every kind; a
// joined numeral, a range's or a list's later end, is of the kind of the
// numeral it is joined to.
enum class Kind : std::uint8_t {
  kGuard,
  kRegnal,   // Louis XIV, Elizabeth I of England
  kSection,  // Chapter XIV, Part II, a list
  kTitle,    // World War II, Fantasy VII, II Kings: an event's, a product's
             // or a work's number
  kYear,     // MCMXCIX, a date's month
  kPage,     // p. xiv, pp. xi-xiv, a heading, an outline's label
  kOrdinal,  // the XIVth century, XIV century
  kJoined,   // Chapters III-VI, Parts II and III: its partner's kind
};
// The name of `eKind` as the manual page, --explain and --kinds write it.
constexpr std::string_view KindName(Kind eKind) {
  constexpr std::array<std::string_view, 8> kKindNames = {
      "guard", "regnal", "section", "title",
      "year",  "page",   "ordinal", "joined"};
  return kKindNames[static_cast<std::size_t>(eKind)];
}

// The word lists, each a bit of a word's set of lists in the one table
// of them all (kWordLists, below).
enum WordList : std::uint32_t {
  kListSections = 1U << 0,
  kListNames = 1U << 1,
  kListTitles = 1U << 2,
  kListFunctionWords = 1U << 3,
  kListCounted = 1U << 4,
  kListDirectives = 1U << 5,
  kListTypeKeywords = 1U << 6,
  kListNumberOnly = 1U << 7,
  kListRoffDefining = 1U << 8,
  kListRoffHeading = 1U << 9,
  kListControlKeywords = 1U << 10,
  kListLegalIdioms = 1U << 11,
  kListPronounVerbs = 1U << 12,
  kListJoiners = 1U << 13,
  kListListedLower = 1U << 14,  // the word list's numerals in lower case
  kListListedUpper = 1U << 15,  // and in upper case, kept in lower case
};

// The lists that `word` is in, as it is written, with its place in
// kSections if it is a section word.
[[nodiscard]] constexpr CWordFacts WordFactsOf(std::string_view word);

// One list of the table, to ask of a word alone.
struct CWordList {
  [[nodiscard]] constexpr bool Has(std::string_view word) const {
    return (WordFactsOf(word).nLists & nList) != 0;
  }
  std::uint32_t nList = 0;
};

// Words after which a numeral is a section's, lower case, sorted. Those
// marked with a full stop are abbreviations and must have one.
struct CSection {
  enum class Form : std::uint8_t {
    kWord,          // blanks between it and the numeral
    kAbbreviation,  // a full stop and blanks: Vol. II, pp. xi
  };
  enum class ToRoman : std::uint8_t {
    kNo,
    kYes,  // --to-roman writes an integer after it as a numeral
  };
  // cppcheck-suppress unusedStructMember ; read through kSectionWords
  std::string_view word;
  Form eForm = Form::kWord;
  ToRoman eToRoman = ToRoman::kNo;
  Kind eKind = Kind::kSection;  // a page's (p.), a section's or a title's
};
inline constexpr auto kSections = std::to_array<CSection>({
    {"act", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"acts", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"amendment", CSection::Form::kWord, CSection::ToRoman::kYes,
     Kind::kSection},
    {"annex", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"apollo", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kTitle},
    {"app", CSection::Form::kAbbreviation, CSection::ToRoman::kNo,
     Kind::kSection},
    {"appendix", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"art", CSection::Form::kAbbreviation, CSection::ToRoman::kYes,
     Kind::kSection},
    {"article", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"articles", CSection::Form::kWord, CSection::ToRoman::kYes,
     Kind::kSection},
    {"bk", CSection::Form::kAbbreviation, CSection::ToRoman::kYes,
     Kind::kSection},
    {"book", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"books", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"bowl", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kTitle},
    {"canto", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"cantos", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"category", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"ch", CSection::Form::kAbbreviation, CSection::ToRoman::kYes,
     Kind::kSection},
    {"chap", CSection::Form::kAbbreviation, CSection::ToRoman::kYes,
     Kind::kSection},
    {"chapter", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"chapters", CSection::Form::kWord, CSection::ToRoman::kYes,
     Kind::kSection},
    {"class", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"clause", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"division", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"dynasty", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"ep", CSection::Form::kAbbreviation, CSection::ToRoman::kYes,
     Kind::kSection},
    {"episode", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"episodes", CSection::Form::kWord, CSection::ToRoman::kYes,
     Kind::kSection},
    {"epistle", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"essay", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"fig", CSection::Form::kAbbreviation, CSection::ToRoman::kNo,
     Kind::kSection},
    {"figure", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"figures", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"fol", CSection::Form::kAbbreviation, CSection::ToRoman::kNo, Kind::kPage},
    {"form", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"grade", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"group", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"hymn", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"lecture", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"lesson", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"letter", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"level", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"map", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"mark", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"meditation", CSection::Form::kWord, CSection::ToRoman::kNo,
     Kind::kSection},
    {"mk", CSection::Form::kAbbreviation, CSection::ToRoman::kNo,
     Kind::kSection},
    {"movement", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"no", CSection::Form::kAbbreviation, CSection::ToRoman::kNo,
     Kind::kSection},
    {"number", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"ode", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"olympiad", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kTitle},
    {"op", CSection::Form::kAbbreviation, CSection::ToRoman::kNo,
     Kind::kSection},
    {"opus", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"p", CSection::Form::kAbbreviation, CSection::ToRoman::kNo, Kind::kPage},
    {"page", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kPage},
    {"pages", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kPage},
    {"para", CSection::Form::kAbbreviation, CSection::ToRoman::kNo,
     Kind::kSection},
    {"paragraph", CSection::Form::kWord, CSection::ToRoman::kNo,
     Kind::kSection},
    {"part", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"parts", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"pg", CSection::Form::kAbbreviation, CSection::ToRoman::kNo, Kind::kPage},
    {"phase", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"plate", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"pp", CSection::Form::kAbbreviation, CSection::ToRoman::kNo, Kind::kPage},
    {"psalm", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"psalms", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"pt", CSection::Form::kAbbreviation, CSection::ToRoman::kYes,
     Kind::kSection},
    {"question", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"round", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"rule", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"saturn", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kTitle},
    {"sc", CSection::Form::kAbbreviation, CSection::ToRoman::kYes,
     Kind::kSection},
    {"scene", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"scenes", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"schedule", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"season", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"sec", CSection::Form::kAbbreviation, CSection::ToRoman::kNo,
     Kind::kSection},
    {"section", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"sections", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"series", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"sermon", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"sonnet", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"stage", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"stanza", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"symphony", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kTitle},
    {"tab", CSection::Form::kAbbreviation, CSection::ToRoman::kNo,
     Kind::kSection},
    {"table", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"tier", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"title", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"tome", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"type", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kSection},
    {"vatican", CSection::Form::kWord, CSection::ToRoman::kNo, Kind::kTitle},
    {"vol", CSection::Form::kAbbreviation, CSection::ToRoman::kYes,
     Kind::kSection},
    {"vols", CSection::Form::kAbbreviation, CSection::ToRoman::kYes,
     Kind::kSection},
    {"volume", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"volumes", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kSection},
    {"war", CSection::Form::kWord, CSection::ToRoman::kYes, Kind::kTitle},
    {"wrestlemania", CSection::Form::kWord, CSection::ToRoman::kYes,
     Kind::kTitle},
});

constexpr auto SectionWords() {
  constexpr std::size_t kCount = kSections.size();
  std::array<std::string_view, kCount> words{};
  for (std::size_t i = 0; i < kCount; ++i) words[i] = kSections[i].word;
  return words;
}
inline constexpr auto kSectionWords = SectionWords();
static_assert(WordsFit(kSectionWords, WordCase::kLower));

// The section word of `facts`, or none.
constexpr const CSection* SectionOf(const CWordFacts& facts) {
  return (facts.nLists & kListSections) != 0 ? &kSections[facts.nPlace]
                                             : nullptr;
}
constexpr const CSection* FindSection(std::string_view word) {
  return SectionOf(WordFactsOf(word));
}

// Royal, papal and first names that take a regnal number or a sequel's,
// lower case, sorted.
inline constexpr auto kNamesList = std::to_array<std::string_view>({
    "adrian",     "afonso",     "agrippa",        "albert",      "alexander",
    "alexios",    "alfonso",    "alfred",         "amenemhat",   "amenhotep",
    "andrew",     "anne",       "antiochus",      "artaxerxes",  "baudouin",
    "bayezid",    "bela",       "benedict",       "berenice",    "boleslaw",
    "boniface",   "callixtus",  "canute",         "carl",        "carlos",
    "casimir",    "catherine",  "celestine",      "charles",     "christian",
    "christina",  "clement",    "cleopatra",      "cnut",        "constantine",
    "cyrus",      "darius",     "david",          "demetrius",   "duncan",
    "edmund",     "edward",     "elizabeth",      "emmanuel",    "eric",
    "erik",       "ethelred",   "eugene",         "eugenius",    "felipe",
    "felix",      "ferdinand",  "fernando",       "francis",     "franz",
    "frederick",  "frederik",   "friedrich",      "gelasius",    "george",
    "gregory",    "gustaf",     "gustav",         "gustavus",    "haakon",
    "hadrian",    "harald",     "harold",         "heinrich",    "henry",
    "herod",      "honorius",   "innocent",       "isabella",    "ivan",
    "james",      "joanna",     "john",           "joseph",      "juan",
    "julius",     "justinian",  "kamehameha",     "karl",        "kenneth",
    "ladislaus",  "leo",        "leopold",        "louis",       "ludwig",
    "magnus",     "mahmud",     "malcolm",        "manuel",      "margaret",
    "margrethe",  "maria",      "martin",         "mary",        "maximilian",
    "mehmed",     "mentuhotep", "michael",        "mieszko",     "mithridates",
    "murad",      "napoleon",   "nebuchadnezzar", "nicholas",    "olaf",
    "olav",       "osman",      "otto",           "paul",        "pedro",
    "peter",      "philip",     "pius",           "ptolemy",     "rama",
    "rameses",    "ramesses",   "ramses",         "richard",     "robert",
    "rocky",      "rudolf",     "sancho",         "sebastian",   "selim",
    "senusret",   "sergius",    "seti",           "shalmaneser", "shapur",
    "sigismund",  "sixtus",     "stephen",        "suleiman",    "sylvester",
    "theodosius", "thutmose",   "tiglath",        "umberto",     "urban",
    "valdemar",   "victor",     "vladislav",      "waldemar",    "wenceslaus",
    "wilhelm",    "william",    "xerxes",         "yaroslav",    "zog",
});
static_assert(WordsFit(kNamesList, WordCase::kLower));
inline constexpr CWordList kNames{kListNames};

// Titles before a royal name, which make a lone I after it a number.
inline constexpr auto kTitlesList = std::to_array<std::string_view>({
    "archduke", "caliph", "count",    "countess",  "czar",     "czarina",
    "duchess",  "duke",   "elector",  "emir",      "emperor",  "empress",
    "kaiser",   "khan",   "king",     "landgrave", "margrave", "pharaoh",
    "pope",     "prince", "princess", "queen",     "regent",   "saint",
    "shah",     "st",     "sultan",   "tsar",      "tsarina",  "tsaritsa",
});
static_assert(WordsFit(kTitlesList, WordCase::kLower));
inline constexpr CWordList kTitles{kListTitles};

// Capitalised words that tell nothing of what follows them: a sentence
// may start with any of them.
inline constexpr auto kFunctionWordsList = std::to_array<std::string_view>({
    "a",      "about", "after", "all",   "also",  "an",     "and",     "any",
    "are",    "as",    "at",    "be",    "been",  "before", "between", "both",
    "but",    "by",    "can",   "could", "did",   "do",     "does",    "dr",
    "during", "each",  "every", "for",   "from",  "get",    "had",     "has",
    "have",   "he",    "her",   "his",   "how",   "if",     "in",      "into",
    "is",     "it",    "its",   "let",   "may",   "might",  "mr",      "mrs",
    "ms",     "must",  "my",    "no",    "not",   "of",     "on",      "one",
    "or",     "our",   "over",  "per",   "see",   "shall",  "she",     "should",
    "so",     "such",  "than",  "that",  "the",   "their",  "then",    "these",
    "they",   "this",  "those", "to",    "under", "upon",   "use",     "was",
    "we",     "were",  "what",  "when",  "where", "which",  "who",
});
static_assert(WordsFit(kFunctionWordsList, WordCase::kLower));
inline constexpr CWordList kFunctionWords{kListFunctionWords};

// Words after a numeral that make it one.
inline constexpr auto kCountedList = std::to_array<std::string_view>({
    "centuries",
    "century",
    "corps",
    "dynasty",
    "legion",
    "legions",
    "millennium",
    "olympiad",
});
static_assert(WordsFit(kCountedList, WordCase::kLower));
inline constexpr CWordList kCounted{kListCounted};

// The books of the Bible that are numbered, title case: I Kings, II
// Corinthians. A numeral of 1 to 4 before one is the book's number; a lone
// I only before those that are no first name ("I John Smith, being...").
struct CBook {
  enum class Name : std::uint8_t {
    kBookOnly,
    kFirstName,  // also a first name: "I John Smith, being..."
  };
  std::string_view word;
  Name eName = Name::kBookOnly;
};
inline constexpr auto kNumberedBooks = std::to_array<CBook>({
    {"Chronicles"},
    {"Corinthians"},
    {"Esdras"},
    {"John", CBook::Name::kFirstName},
    {"Kings"},
    {"Maccabees"},
    {"Peter", CBook::Name::kFirstName},
    {"Samuel", CBook::Name::kFirstName},
    {"Thessalonians"},
    {"Timothy", CBook::Name::kFirstName},
});
static_assert([] {
  for (const CBook& book : kNumberedBooks)
    if (!WordsFit(std::array{book.word}, WordCase::kTitle, 16)) return false;
  return true;
}());

inline const CBook* FindBook(std::string_view word) {
  const auto it =
      std::find_if(kNumberedBooks.begin(), kNumberedBooks.end(),
                   [word](const CBook& book) { return book.word == word; });
  return it != kNumberedBooks.end() ? &*it : nullptr;
}

// Words of C after which a word is a name of code: the directives that
// take one (after a #) and the type keywords and qualifiers.
inline constexpr auto kDirectivesList = std::to_array<std::string_view>(
    {"define", "elif", "ifdef", "ifndef", "undef"});
static_assert(WordsFit(kDirectivesList, WordCase::kLower));
inline constexpr CWordList kDirectives{kListDirectives};
inline constexpr auto kTypeKeywordsList = std::to_array<std::string_view>({
    "bool",
    "char",
    "const",
    "constexpr",
    "double",
    "enum",
    "float",
    "int",
    "long",
    "short",
    "signed",
    "static",
    "struct",
    "unsigned",
    "void",
});
static_assert(WordsFit(kTypeKeywordsList, WordCase::kLower));
inline constexpr CWordList kTypeKeywords{kListTypeKeywords};

// Section words whose number is never a letter, so that a lone L or C
// after them is chapter 50 or 100 (Appendix C, Part L are letters).
inline constexpr auto kNumberOnlyList = std::to_array<std::string_view>({
    "canto",
    "cantos",
    "ch",
    "chap",
    "chapter",
    "chapters",
    "psalm",
    "psalms",
    "sonnet",
});
static_assert(WordsFit(kNumberOnlyList, WordCase::kLower));
inline constexpr CWordList kNumberOnly{kListNumberOnly};

// The roff requests whose argument names a macro, a string or a register
// (.de IX, .ds V, .nr L): a name, not a number.
inline constexpr auto kRoffDefiningList = std::to_array<std::string_view>({
    "als",
    "am",
    "as",
    "da",
    "de",
    "di",
    "ds",
    "ig",
    "nr",
    "rm",
    "rn",
});
static_assert(WordsFit(kRoffDefiningList, WordCase::kLower));
inline constexpr CWordList kRoffDefining{kListRoffDefining};

// The roff requests and macros whose argument is a heading: .SH, .SS.
inline constexpr auto kRoffHeadingList =
    std::to_array<std::string_view>({"sh", "ss"});
static_assert(WordsFit(kRoffHeadingList, WordCase::kLower));
inline constexpr CWordList kRoffHeading{kListRoffHeading};

// The C keywords before a bracketed condition or operand: while (i).
inline constexpr auto kControlKeywordsList = std::to_array<std::string_view>(
    {"case", "if", "return", "sizeof", "switch", "while"});
static_assert(WordsFit(kControlKeywordsList, WordCase::kLower));
inline constexpr CWordList kControlKeywords{kListControlKeywords};

// The words after "Chapter N" that make it the bankruptcy code's chapter,
// a legal idiom written in digits: Chapter 11 bankruptcy.
inline constexpr auto kLegalIdiomsList = std::to_array<std::string_view>({
    "bankruptcy",
    "case",
    "debtor",
    "filing",
    "liquidation",
    "petition",
    "proceeding",
    "protection",
    "reorganization",
    "trustee",
});
static_assert(WordsFit(kLegalIdiomsList, WordCase::kLower));
inline constexpr CWordList kLegalIdioms{kListLegalIdioms};

// Verbs after a lone I that make it the pronoun, not a name's number met
// again: the modals, and the forms that a king in the third person would
// not take ("told Elizabeth I would come", "Elizabeth I have seen").
inline constexpr auto kPronounVerbsList = std::to_array<std::string_view>({
    "am",
    "can",
    "could",
    "do",
    "have",
    "may",
    "might",
    "must",
    "shall",
    "should",
    "think",
    "will",
    "would",
});
static_assert(WordsFit(kPronounVerbsList, WordCase::kLower));
inline constexpr CWordList kPronounVerbs{kListPronounVerbs};

// Words that join a numeral to the one converted before it.
inline constexpr auto kJoinersList =
    std::to_array<std::string_view>({"and", "or", "through", "to", "und"});
static_assert(WordsFit(kJoinersList, WordCase::kLower));
inline constexpr CWordList kJoiners{kListJoiners};

// The word list's numerals, in its cases (numeral_words.h).
static_assert(WordsFit(text_words::kLower, WordCase::kLower));
static_assert(WordsFit(text_words::kUpper, WordCase::kUpper));
// Every list above in one table, a word's entry the set of the lists it is
// in (bench/README.md, "In-text candidates", "one table of every list"):
// the section words with their places, and each list of words with its
// bit, its words in lower case when `bLower`.
template <std::size_t N>
struct CListOf {
  const std::array<std::string_view, N>& words;
  std::uint32_t nList = 0;
  bool bLower = false;
};
template <std::size_t N>
constexpr CListOf<N> ListOf(const std::array<std::string_view, N>& words,
                            std::uint32_t nList, bool bLower = false) {
  return {words, nList, bLower};
}
template <std::size_t... N>
constexpr auto WordTableOf(const CListOf<N>&... lists) {
  CWordTable<kSections.size() + (N + ...)> table;
  for (std::size_t i = 0; i < kSections.size(); ++i)
    table.Add(kSections[i].word, kListSections, static_cast<std::uint16_t>(i));
  const auto add = [&table](const auto& list) {
    for (const std::string_view word : list.words)
      table.Add(word, list.nList, 0xFFFF, list.bLower);
  };
  (add(lists), ...);
  return table;
}
inline constexpr auto kWordLists = WordTableOf(
    ListOf(kNamesList, kListNames), ListOf(kTitlesList, kListTitles),
    ListOf(kFunctionWordsList, kListFunctionWords),
    ListOf(kCountedList, kListCounted),
    ListOf(kDirectivesList, kListDirectives),
    ListOf(kTypeKeywordsList, kListTypeKeywords),
    ListOf(kNumberOnlyList, kListNumberOnly),
    ListOf(kRoffDefiningList, kListRoffDefining),
    ListOf(kRoffHeadingList, kListRoffHeading),
    ListOf(kControlKeywordsList, kListControlKeywords),
    ListOf(kLegalIdiomsList, kListLegalIdioms),
    ListOf(kPronounVerbsList, kListPronounVerbs),
    ListOf(kJoinersList, kListJoiners),
    ListOf(text_words::kLower, kListListedLower),
    ListOf(text_words::kUpper, kListListedUpper, true));

constexpr CWordFacts WordFactsOf(std::string_view word) {
  return kWordLists.Find(CWordKey::Of(word));
}

// The longest entry of either, in bytes.
inline constexpr std::size_t kLongestListed = [] {
  std::size_t nLongest = 0;
  for (const std::string_view word : text_words::kLower)
    nLongest = std::max(nLongest, word.size());
  for (const std::string_view word : text_words::kUpper)
    nLongest = std::max(nLongest, word.size());
  return nLongest;
}();

}  // namespace cli::in_text

#endif  // CLI_IN_TEXT_LEXICONS_H
