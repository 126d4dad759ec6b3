// The rules that tell a numeral of running text from a word, and the
// streaming around them.
//
// A candidate is a word (a run of letters, digits, underscores and
// characters beyond ASCII that are not punctuation) that is a standard
// numeral in one case, ASCII I V X L C D M or the Number Forms letters
// U+2160 to U+217F (a ligature as the letters it joins: Ⅻ, ⅩⅡ and ⅩⅠⅠ are
// XII), perhaps with an ordinal ending (th, st, nd, rd, d) that fits its
// value; N is never one. Nothing glues it to other text: not a
// hyphen, slash or full stop to a letter or digit (CD-ROM, I/O, M.D.,
// X.Org), not an apostrophe but for a possessive 's (I'm, d'Arc), not a
// character of code next to it ($IV, -I, vi(1), X=). Nor is a name of
// code: a word after a directive (#define) or a C type keyword (int,
// const), or before an assignment (MMXX = 5).
//
// A candidate in the Number Forms letters is a numeral: no word is written
// with them. An ASCII one is a numeral when one of these says so:
//   * a section word before it: Chapter, Part, Book, Act, Scene, Vol.,
//     p., pp., Psalm, Article, War, Bowl, Episode... (kSections). Not for a
//     lone C, D, L or M, which after Appendix, Part or Type are letters;
//     the pronoun I only after a section word in capitals and War only
//     after World ("the book I read", "the war I fought");
//   * a royal, papal or first name before it (kNames), in upper case and
//     worth 1 to 49: Louis XIV, John Paul II. A lone I only after a title
//     (King, Pope) or before punctuation or "of" (Elizabeth I of England,
//     not "told Mary I would"); a lone V or X not as an initial (John V.
//     Smith) and X not after Malcolm;
//   * any other capitalised word before it, not a function word, when it
//     is in upper case, of two letters or more and worth 2 to 49, but XL,
//     XX and XXX (the shirt, the chromosomes, the placeholder): Meese III,
//     Fantasy VII, Pentium IV;
//   * an ordinal ending on an upper-case numeral: the XIVth century;
//   * a word after it that counts: XIV century, IV Corps (kCounted);
//   * the start of a line, with a full stop, a closing bracket or (in upper
//     case) a colon after it: a heading or a list label, "XIV. The Return",
//     "(iv) the fourth"; and "(iv)" anywhere, as an enumerator, unless it
//     follows "(h)" as the letter i does (and "I." after a line's label
//     "H.", "H)", "H:");
//   * the whole line: the numeral alone on it, a heading, but for the
//     pronoun I and a word of the word list in any case (cd, MIX);
//   * a date with a numeral month: 12.IV.1999, 3 XII 2001;
//   * a year: four letters or more in upper case and worth 1000 or more
//     (MCMXCIX), which no word is;
//   * a numeral converted just before it, joined by a dash or hyphen
//     (kGapJoins), a comma, "&" or "and", "or", "to": XIV–XV, pp. xi-xiv,
//     Parts II and III; a word of the list only as a later end worth more,
//     up to 49, whatever joins it: Chapters III–VI, pp. i–v, not Pentium
//     II - MMX;
//   * a list of successive numerals up to 49, each joined so to the next
//     one, worth one more: I, II, III; IV, V and VI. The next one is the
//     evidence for the first, even the pronoun or a word of the list (not
//     a lone v or x in lower case, the letters of algebra); the pronoun
//     only before a comma or a dash, not "and" or "or" (You and I and II).
// Where a label, an enumerator or a heading decides, a numeral that is also
// a word or an abbreviation of the word list (mix, did, DC, MI, mm; see
// text_numeral_words.h) stays, and so does a lone C, D, L or M. In a line in
// capitals case tells nothing: a word there is one in whatever case the list
// writes it, and the capitalised word before a numeral cannot be told.
//
// Integers, the other way (kToRoman): 1 to 3999 without leading zeros after
// a section word for which a numeral is usual (not a page, figure or
// number), or 1 to 49 after a royal name with a title or punctuation, as
// for the lone I; not as a verse or subsection (John 3:16, Chapter 3.2,
// Chapter 3-2). A larger integer joined to a converted one as a range or a
// list is converted too, joined by the same marks as the other way, when
// it is larger by at most 99: Chapters 14–15, 14-15, 14 to 15, 3, 4 and 5,
// 13, 14 & 15, but not Book 555-1234.
#include "cli/text_numerals.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <iterator>

#include "cli/text_numeral_words.h"

namespace cli {
namespace {

// The gap's flags: what lies between two words.
enum : std::uint32_t {
  kGapBlank = 1u << 0,
  kGapNewline = 1u << 1,
  kGapPeriod = 1u << 2,
  kGapComma = 1u << 3,
  kGapColon = 1u << 4,
  kGapSemicolon = 1u << 5,
  kGapOpen = 1u << 6,    // ( [
  kGapClose = 1u << 7,   // ) ]
  kGapHyphen = 1u << 8,  // - and the hyphens U+2010, U+2011
  kGapDash = 1u << 9,    // the dashes beyond ASCII, the minus sign
  kGapQuote = 1u << 10,
  kGapCode = 1u << 11,  // $ % \ @ # = < > ^ ~ ` | + { } * /
  kGapAmpersand = 1u << 12,
  kGapOther = 1u << 13,
};
constexpr std::uint32_t kGapBlanks = kGapBlank | kGapNewline;
// The marks that join a numeral to the one before it in a range or a list,
// in either direction: XIV–XV, 14−15, iv, v, 13, 14 & 15.
constexpr std::uint32_t kGapJoins =
    kGapComma | kGapHyphen | kGapDash | kGapAmpersand;

enum : std::uint8_t { kShapeOther, kShapeLower, kShapeUpper, kShapeTitle };

// The bytes of ASCII, by role.
enum : std::uint8_t {
  kByteGap,
  kByteBlank,
  kByteNewline,
  kByteWord,
  kByteHigh
};
constexpr std::array<std::uint8_t, 256> kByteClass = [] {
  std::array<std::uint8_t, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    std::uint8_t e = kByteGap;
    if (c >= 0x80)
      e = kByteHigh;
    else if (c == '\n')
      e = kByteNewline;
    else if (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f')
      e = kByteBlank;
    else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
             (c >= '0' && c <= '9') || c == '_')
      e = kByteWord;
    classes[static_cast<std::size_t>(c)] = e;
  }
  return classes;
}();

std::uint8_t ByteClass(char c) {
  return kByteClass[static_cast<unsigned char>(c)];
}

// The scan's table: what a byte asks of it. A byte of none of these is a
// gap byte that needs nothing (a blank, most punctuation).
enum : std::uint8_t {
  kFastWord = 1u << 0,          // an ASCII word byte
  kFastUpperNumeral = 1u << 1,  // I V X L C D M
  kFastLowerNumeral = 1u << 2,  // i v x l c d m
  kFastDigitStart = 1u << 3,    // 1 to 9, which may start an integer
  kFastNote = 1u << 4,          // \n = { } $ \ ` ( ): the line and enumerators
  kFastHigh = 1u << 5,          // beyond ASCII
};
constexpr std::array<std::uint8_t, 256> kFast = [] {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < 256; ++c) {
    std::uint8_t n = 0;
    const std::uint8_t eClass = kByteClass[static_cast<std::size_t>(c)];
    if (eClass == kByteWord) n |= kFastWord;
    if (eClass == kByteHigh) n |= kFastHigh;
    for (const char cLetter : std::string_view("IVXLCDM"))
      if (c == cLetter) n |= kFastUpperNumeral;
    for (const char cLetter : std::string_view("ivxlcdm"))
      if (c == cLetter) n |= kFastLowerNumeral;
    if (c >= '1' && c <= '9') n |= kFastDigitStart;
    for (const char cNote : std::string_view("\n={}$\\`()"))
      if (c == cNote) n |= kFastNote;
    table[static_cast<std::size_t>(c)] = n;
  }
  return table;
}();

std::uint8_t Fast(char c) { return kFast[static_cast<unsigned char>(c)]; }

constexpr bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char ToLower(char c) {
  return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// `word` in lower case is `lower`.
bool EqualIgnoringCase(std::string_view word, std::string_view lower) {
  return word.size() == lower.size() &&
         std::equal(word.begin(), word.end(), lower.begin(),
                    [](char a, char b) { return ToLower(a) == b; });
}

// A character beyond ASCII that separates words, as punctuation and
// symbols do; every other one (a letter, a mark, a numeral letter) is part
// of a word.
bool IsSeparator(char32_t c) {
  return (c >= 0xA0 && c <= 0xBF) || c == 0xD7 || c == 0xF7 ||
         (c >= 0x2000 && c <= 0x206F) || (c >= 0x20A0 && c <= 0x20CF) ||
         (c >= 0x2100 && c <= 0x214F) || (c >= 0x2190 && c <= 0x2BFF) ||
         (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE10 && c <= 0xFE6F) ||
         (c >= 0xFF01 && c <= 0xFF0F) || c == 0xFEFF;
}

bool IsNumberFormsLetter(char32_t c) { return c >= 0x2160 && c <= 0x217F; }

// The character at `i` of `text`, which may be cut short: size 0 when its
// bytes are not all there.
struct CChar {
  char32_t cCode = 0;
  std::size_t nSize = 0;
  bool bWord = false;
};
CChar CharAt(std::string_view text, std::size_t i) {
  const char c = text[i];
  const std::uint8_t e = ByteClass(c);
  if (e != kByteHigh) return {static_cast<unsigned char>(c), 1, e == kByteWord};
  const auto b = static_cast<unsigned char>(c);
  const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  if (n > text.size() - i) {
    // The rest of a sequence may still come; a lone byte is a word byte.
    return {0, 0, false};
  }
  const numeral::CCharacter character =
      numeral::FirstCharacter(text.substr(i, n));
  if (!character.bValid) return {b, 1, true};
  return {character.cCodePoint, character.nSize,
          !IsSeparator(character.cCodePoint)};
}

// A fixed list of words, looked up in a table of at least four slots a
// word by a hash of the word's size and its first two and last two bytes,
// with open addressing: a look-up most often compares one word, where a
// binary search of the sorted list took up to eight steps
// (bench/README.md, "In-text scan").
template <std::size_t N>
class CWordSet {
 public:
  constexpr explicit CWordSet(const std::array<std::string_view, N>& words)
      : words_(words) {
    for (std::size_t i = 0; i < N; ++i) {
      std::size_t nSlot = Slot(words[i]);
      while (slots_[nSlot] != 0) nSlot = (nSlot + 1) & kMask;
      slots_[nSlot] = static_cast<std::uint16_t>(i + 1);
    }
  }

  // The place of `word` in the list, or N.
  [[nodiscard]] constexpr std::size_t Find(std::string_view word) const {
    for (std::size_t nSlot = Slot(word); slots_[nSlot] != 0;
         nSlot = (nSlot + 1) & kMask) {
      const std::size_t i = slots_[nSlot] - 1u;
      if (Equal(words_[i], word)) return i;
    }
    return N;
  }
  [[nodiscard]] constexpr bool Has(std::string_view word) const {
    return Find(word) != N;
  }

 private:
  static constexpr std::size_t kSlots = std::bit_ceil(4 * N);
  static constexpr std::size_t kMask = kSlots - 1;
  static_assert(N < 0xFFFF);

  static constexpr std::size_t Slot(std::string_view word) {
    if (word.empty()) return 0;
    const std::size_t n = word.size();
    const auto at = [word](std::size_t i) {
      return static_cast<std::uint64_t>(static_cast<unsigned char>(word[i]));
    };
    const std::uint64_t nKey = n | at(0) << 8 | at(n > 1 ? 1 : 0) << 16 |
                               at(n - 1) << 24 | at(n > 1 ? n - 2 : 0) << 32;
    // The high bits of a multiplication by 2^64 over the golden ratio.
    return static_cast<std::size_t>((nKey * 0x9E3779B97F4A7C15u) >> 32) & kMask;
  }
  // Compared in line: the words are short, and a call to memcmp cost
  // more than the comparing.
  static constexpr bool Equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return false;
    return true;
  }

  std::array<std::string_view, N> words_;
  std::array<std::uint16_t, kSlots> slots_{};
};

// Words after which a numeral is a section's, lower case, sorted. Those
// marked with a full stop are abbreviations and must have one.
struct CSection {
  // cppcheck-suppress unusedStructMember ; read through kSectionWords
  std::string_view word;
  bool bAbbreviation = false;
  bool bToRoman = false;  // an integer after it is written as a numeral
};
constexpr auto kSections = std::to_array<CSection>({
    {"act", false, true},         {"acts", false, true},
    {"amendment", false, true},   {"annex", false, false},
    {"apollo", false, false},     {"app", true, false},
    {"appendix", false, false},   {"art", true, true},
    {"article", false, true},     {"articles", false, true},
    {"bk", true, true},           {"book", false, true},
    {"books", false, true},       {"bowl", false, true},
    {"canto", false, true},       {"cantos", false, true},
    {"category", false, false},   {"ch", true, true},
    {"chap", true, true},         {"chapter", false, true},
    {"chapters", false, true},    {"class", false, false},
    {"clause", false, false},     {"division", false, false},
    {"dynasty", false, true},     {"ep", true, true},
    {"episode", false, true},     {"episodes", false, true},
    {"epistle", false, true},     {"essay", false, false},
    {"fig", true, false},         {"figure", false, false},
    {"figures", false, false},    {"fol", true, false},
    {"form", false, false},       {"grade", false, false},
    {"group", false, false},      {"hymn", false, false},
    {"lecture", false, false},    {"lesson", false, false},
    {"letter", false, false},     {"level", false, false},
    {"map", false, false},        {"mark", false, false},
    {"meditation", false, false}, {"mk", true, false},
    {"movement", false, false},   {"no", true, false},
    {"number", false, false},     {"ode", false, false},
    {"olympiad", false, true},    {"op", true, false},
    {"opus", false, false},       {"p", true, false},
    {"page", false, false},       {"pages", false, false},
    {"para", true, false},        {"paragraph", false, false},
    {"part", false, true},        {"parts", false, true},
    {"pg", true, false},          {"phase", false, false},
    {"plate", false, false},      {"pp", true, false},
    {"psalm", false, true},       {"psalms", false, true},
    {"pt", true, true},           {"question", false, false},
    {"round", false, false},      {"rule", false, false},
    {"saturn", false, false},     {"sc", true, true},
    {"scene", false, true},       {"scenes", false, true},
    {"schedule", false, false},   {"season", false, false},
    {"sec", true, false},         {"section", false, false},
    {"sections", false, false},   {"series", false, false},
    {"sermon", false, false},     {"sonnet", false, true},
    {"stage", false, false},      {"stanza", false, false},
    {"symphony", false, false},   {"tab", true, false},
    {"table", false, false},      {"tier", false, false},
    {"title", false, true},       {"tome", false, true},
    {"type", false, false},       {"vatican", false, false},
    {"vol", true, true},          {"vols", true, true},
    {"volume", false, true},      {"volumes", false, true},
    {"war", false, true},         {"wrestlemania", false, true},
});

constexpr auto SectionWords() {
  constexpr std::size_t kCount = kSections.size();
  std::array<std::string_view, kCount> words{};
  for (std::size_t i = 0; i < kCount; ++i) words[i] = kSections[i].word;
  return words;
}
constexpr auto kSectionWords = SectionWords();
constexpr CWordSet kSectionSet(kSectionWords);

const CSection* FindSection(std::string_view word) {
  const std::size_t i = kSectionSet.Find(word);
  return i < kSections.size() ? &kSections[i] : nullptr;
}

// Royal, papal and first names that take a regnal number or a sequel's,
// lower case, sorted.
constexpr CWordSet kNames(std::to_array<std::string_view>({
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
}));

// Titles before a royal name, which make a lone I after it a number.
constexpr CWordSet kTitles(std::to_array<std::string_view>({
    "archduke", "caliph", "count",    "countess",  "czar",     "czarina",
    "duchess",  "duke",   "elector",  "emir",      "emperor",  "empress",
    "kaiser",   "khan",   "king",     "landgrave", "margrave", "pharaoh",
    "pope",     "prince", "princess", "queen",     "regent",   "saint",
    "shah",     "st",     "sultan",   "tsar",      "tsarina",  "tsaritsa",
}));

// Capitalised words that tell nothing of what follows them: a sentence
// may start with any of them.
constexpr CWordSet kFunctionWords(std::to_array<std::string_view>({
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
}));

// Words after a numeral that make it one.
constexpr CWordSet kCounted(std::to_array<std::string_view>({
    "centuries",
    "century",
    "corps",
    "dynasty",
    "legion",
    "legions",
    "millennium",
    "olympiad",
}));

// The books of the Bible that are numbered, title case: I Kings, II
// Corinthians. A numeral of 1 to 4 before one is the book's number; a lone
// I only before those that are no first name ("I John Smith, being...").
struct CBook {
  std::string_view word;
  bool bFirstName = false;
};
constexpr auto kNumberedBooks = std::to_array<CBook>({
    {"Chronicles"},
    {"Corinthians"},
    {"Esdras"},
    {"John", true},
    {"Kings"},
    {"Maccabees"},
    {"Peter", true},
    {"Samuel", true},
    {"Thessalonians"},
    {"Timothy", true},
});

const CBook* FindBook(std::string_view word) {
  const auto it =
      std::find_if(kNumberedBooks.begin(), kNumberedBooks.end(),
                   [word](const CBook& book) { return book.word == word; });
  return it != kNumberedBooks.end() ? &*it : nullptr;
}

// Words of C after which a word is a name of code: the directives that
// take one (after a #) and the type keywords and qualifiers.
constexpr CWordSet kDirectives(std::to_array<std::string_view>(
    {"define", "elif", "ifdef", "ifndef", "undef"}));
constexpr CWordSet kTypeKeywords(std::to_array<std::string_view>({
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
}));

// Words that join a numeral to the one converted before it.
constexpr CWordSet kJoiners(
    std::to_array<std::string_view>({"and", "or", "through", "to", "und"}));

// The shape of a word that has upper-case letters (`bUpper`), lower-case
// ones (`bLower`) and starts with an upper-case one (`bFirstUpper`).
std::uint8_t Shape(bool bUpper, bool bLower, bool bFirstUpper) {
  if (bUpper && !bLower) return kShapeUpper;
  if (bLower && !bUpper) return kShapeLower;
  if (bUpper && bFirstUpper) return kShapeTitle;
  return kShapeOther;
}

std::uint8_t ShapeOf(std::string_view word) {
  bool bUpper = false;
  bool bLower = false;
  for (const char c : word) {
    bUpper |= IsAsciiUpper(c);
    bLower |= IsAsciiLower(c);
  }
  return Shape(bUpper, bLower, IsAsciiUpper(word[0]));
}

// A word as a numeral: the letters' value and case, and the ordinal ending
// after them.
struct CNumeralWord {
  std::int32_t nValue = 0;
  bool bUpper = false;
  bool bNumberForms = false;
  std::size_t nLetters = 0;
  std::string_view letters;
  std::string_view ending;
};

bool EndingFits(std::string_view ending, std::int32_t nValue) {
  const std::int32_t nLast = nValue % 10;
  const bool bTeen = nValue % 100 >= 11 && nValue % 100 <= 13;
  if (ending == "th") return bTeen || nLast == 0 || nLast >= 4;
  if (ending == "st") return nLast == 1 && !bTeen;
  if (ending == "nd") return nLast == 2 && !bTeen;
  if (ending == "rd") return nLast == 3 && !bTeen;
  if (ending == "d") return (nLast == 2 || nLast == 3) && !bTeen;
  return false;
}

// The notation of the ASCII letters in one case, as CTessel writes them.
constexpr numeral::CNotation AsciiNotation(bool bUpper) {
  return {numeral::Letters::kAscii,
          bUpper ? numeral::LetterCase::kUpper : numeral::LetterCase::kLower,
          numeral::LargeValues::kRepeatedM, numeral::Form::kSubtractive};
}

// One place of a standard numeral from `i` on, in upper case: IX, IV or
// V and up to three I, say, for the ones; nothing when none of its
// letters comes.
std::int32_t ReadPlace(std::string_view letters, std::size_t& i, char cOne,
                       char cFive, char cTen, std::int32_t nUnit) {
  const auto at = [letters](std::size_t j) {
    return j < letters.size() ? static_cast<char>(letters[j] & ~0x20) : '\0';
  };
  std::int32_t nDigit = 0;
  if (at(i) == cOne && (at(i + 1) == cTen || at(i + 1) == cFive)) {
    nDigit = at(i + 1) == cTen ? 9 : 4;
    i += 2;
    return nDigit * nUnit;
  }
  if (at(i) == cFive) {
    nDigit = 5;
    ++i;
  }
  for (int nOnes = 0; nOnes < 3 && at(i) == cOne; ++nOnes, ++i) ++nDigit;
  return nDigit * nUnit;
}

// The value of `letters`, ASCII numeral letters of one case, when they are
// the standard form that the ASCII notation writes (any number of M, then
// the hundreds, tens and ones each as the subtractive form writes a
// digit), else 0. One pass over the letters reads and checks them, where
// the library's reading and a writing to compare took ten times the
// instructions (bench/README.md, "In-text scan"). Every text of this
// shape is the one the notation writes for its value, and no other is.
std::int32_t StandardAsciiValue(std::string_view letters) {
  std::size_t i = 0;
  std::int32_t nValue = 0;
  for (; i < letters.size() && (letters[i] & ~0x20) == 'M'; ++i) nValue += 1000;
  nValue += ReadPlace(letters, i, 'C', 'D', 'M', 100);
  nValue += ReadPlace(letters, i, 'X', 'L', 'C', 10);
  nValue += ReadPlace(letters, i, 'I', 'V', 'X', 1);
  return i == letters.size() ? nValue : 0;
}

// The ASCII letters that `letters`, Number Forms letters of one case,
// spell, each ligature as the letters it joins: Ⅻ and ⅩⅡ both spell XII,
// as text in the character sets of East Asia writes 12 and 13 (ⅩⅢ) with
// the ligatures those sets have. Written to `cRoom`; false when it is
// longer than a word may be.
bool SpellNumberForms(std::string_view letters, bool bUpper,
                      char (&cRoom)[CTextNumerals::kMaxWord],
                      std::string_view& spelling) {
  char* pEnd = std::begin(cRoom);
  for (std::size_t i = 0; i < letters.size();) {
    const std::size_t nSize = CharAt(letters, i).nSize;
    const std::to_chars_result written = numeral::WriteNumeral(
        pEnd, std::end(cRoom),
        numeral::ReadNumeral(letters.substr(i, nSize)).nValue,
        AsciiNotation(bUpper));
    if (written.ec != std::errc{}) return false;
    pEnd = written.ptr;
    i += nSize;
  }
  spelling = {std::begin(cRoom), static_cast<std::size_t>(pEnd - cRoom)};
  return true;
}

bool ReadNumeralWord(std::string_view word, bool bCaps, CNumeralWord& out) {
  std::size_t nLetters = 0;
  std::size_t i = 0;
  bool bNumberForms = false;
  bool bUpper = false;
  if ((Fast(word[0]) & kFastUpperNumeral) != 0) {
    bUpper = true;
    while (i < word.size() && (Fast(word[i]) & kFastUpperNumeral) != 0) ++i;
    nLetters = i;
  } else if ((Fast(word[0]) & kFastLowerNumeral) != 0) {
    while (i < word.size() && (Fast(word[i]) & kFastLowerNumeral) != 0) ++i;
    nLetters = i;
  } else {
    // The Number Forms letters, all of one case.
    bool bSeenUpper = false;
    bool bSeenLower = false;
    while (i < word.size()) {
      const CChar c = CharAt(word, i);
      if (c.nSize == 0 || !IsNumberFormsLetter(c.cCode)) break;
      (c.cCode < 0x2170 ? bSeenUpper : bSeenLower) = true;
      i += c.nSize;
      ++nLetters;
    }
    if (nLetters == 0 || (bSeenUpper && bSeenLower)) return false;
    bNumberForms = true;
    bUpper = bSeenUpper;
  }
  std::string_view letters = word.substr(0, i);
  std::string_view ending = word.substr(i);
  // Number Forms letters are judged by the ASCII letters they spell.
  char cSpelling[CTextNumerals::kMaxWord];
  std::string_view spelling = letters;
  if (bNumberForms && !SpellNumberForms(letters, bUpper, cSpelling, spelling))
    return false;
  const std::int32_t nValue = StandardAsciiValue(spelling);
  if (nValue <= 0) return false;
  if (!ending.empty()) {
    // An ending in lower case, or in a line in capitals in upper case; only
    // after an upper-case numeral.
    if (!bUpper || ending.size() > 2) return false;
    char cEnding[2] = {ToLower(ending[0]),
                       ending.size() > 1 ? ToLower(ending[1]) : '\0'};
    const std::string_view lowered(cEnding, ending.size());
    const bool bEndingCase = ShapeOf(ending) == kShapeLower ||
                             (bCaps && ShapeOf(ending) == kShapeUpper);
    if (!bEndingCase || !EndingFits(lowered, nValue)) return false;
  }
  out = {nValue, bUpper, bNumberForms, nLetters, letters, ending};
  return true;
}

// The word list's numerals, in its cases.
constexpr CWordSet kListedLower(text_words::kLower);
constexpr CWordSet kListedUpper(text_words::kUpper);

// A numeral that the word list has as a word, in the numeral's case or, in
// a line in capitals, in any.
bool IsListedWord(std::string_view word, bool bCaps) {
  char cLower[CTextNumerals::kMaxWord];
  char cUpper[CTextNumerals::kMaxWord];
  const std::size_t n = std::min(word.size(), sizeof cLower);
  for (std::size_t i = 0; i < n; ++i) {
    cLower[i] = ToLower(word[i]);
    cUpper[i] = IsAsciiLower(word[i]) ? static_cast<char>(word[i] - 'a' + 'A')
                                      : word[i];
  }
  const std::string_view lower(cLower, n);
  const std::string_view upper(cUpper, n);
  const std::uint8_t eShape = ShapeOf(word);
  if (bCaps) return kListedLower.Has(lower) || kListedUpper.Has(upper);
  if (eShape == kShapeLower) return kListedLower.Has(lower);
  return kListedUpper.Has(upper);
}

// The numerals that a label, an enumerator or a heading takes although the
// word list has them: the ones a list starts with.
bool IsListNumeral(std::string_view letters) {
  return letters == "I" || letters == "V" || letters == "X" ||
         letters == "IV" || letters == "VI" || letters == "i" ||
         letters == "v" || letters == "x";
}

// The letter of a label "H. ", "H) " or "H: " that starts `line`, after
// blanks, or alone on it ("H."), or 0.
char LineLabel(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i + 2 > line.size() || !(IsAsciiUpper(line[i]) || IsAsciiLower(line[i])))
    return '\0';
  const char cMark = line[i + 1];
  const char cAfter = i + 2 < line.size() ? line[i + 2] : '\n';
  const bool bLabel =
      (cMark == '.' || cMark == ')' || cMark == ':') &&
      (cAfter == ' ' || cAfter == '\t' || cAfter == '\r' || cAfter == '\n');
  return bLabel ? ToLower(line[i]) : '\0';
}

bool IsLoneHundredLetter(const CNumeralWord& numeral) {
  return numeral.nLetters == 1 && !numeral.bNumberForms && numeral.nValue >= 50;
}

constexpr bool IsCodeCharacter(char32_t c) {
  return c == '$' || c == '%' || c == '\\' || c == '@' || c == '#' ||
         c == '&' || c == '=' || c == '<' || c == '>' || c == '^' || c == '~' ||
         c == '`' || c == '|' || c == '+' || c == '{' || c == '}' || c == '*' ||
         c == '/';
}

// The flag of a character of a gap.
constexpr std::uint32_t GapFlag(char32_t c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\r':
    case '\v':
    case '\f':
    case 0xA0: return kGapBlank;
    case '\n': return kGapNewline;
    case '.': return kGapPeriod;
    case ',': return kGapComma;
    case ':': return kGapColon;
    case ';': return kGapSemicolon;
    case '(':
    case '[': return kGapOpen;
    case ')':
    case ']': return kGapClose;
    case '-':
    case 0x2010:  // hyphen
    case 0x2011:  // non-breaking hyphen
      return kGapHyphen;
    case 0x2012:  // figure dash
    case 0x2013:  // en dash
    case 0x2014:  // em dash
    case 0x2015:  // horizontal bar
    case 0x2212:  // minus sign
      return kGapDash;
    case '&': return kGapAmpersand;
    case '\'':
    case '"':
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
    case 0xAB:
    case 0xBB: return kGapQuote;
    default: return IsCodeCharacter(c) ? kGapCode : kGapOther;
  }
}

// The flags of the ASCII characters, looked up rather than switched on
// (bench/README.md, "In-text scan").
constexpr std::array<std::uint8_t, 128> AsciiGapFlags() {
  std::array<std::uint8_t, 128> flags{};
  for (char32_t c = 0; c < 128; ++c)
    flags[c] = static_cast<std::uint8_t>(std::bit_width(GapFlag(c)) - 1);
  return flags;
}
constexpr std::array<std::uint8_t, 128> kAsciiGapFlags = AsciiGapFlags();

// The characters that may come before a line's first word and leave it a
// label's place: "  (iv)", "— XIV".
constexpr std::uint32_t kGapLabel = kGapBlank | kGapOpen | kGapQuote | kGapDash;

// What a stretch of gap characters adds to the summary.
struct CGapScan {
  std::uint32_t nFlags = 0;
  std::size_t nCount = 0;
  char32_t cLast = 0;
  bool bNewline = false;
  bool bLabel = true;  // only kGapLabel characters since the last newline
};

// The gap characters from `nFrom` to `nTo`, which are whole characters.
CGapScan ScanGap(std::string_view text, std::size_t nFrom, std::size_t nTo) {
  CGapScan gap;
  for (std::size_t i = nFrom; i < nTo;) {
    const auto nByte = static_cast<unsigned char>(text[i]);
    CChar c{nByte, 1, false};
    std::uint32_t nFlag = 0;
    if (nByte < 0x80) {
      nFlag = std::uint32_t{1} << kAsciiGapFlags[nByte];
    } else {
      c = CharAt(text, i);
      nFlag = GapFlag(c.cCode);
    }
    gap.nFlags |= nFlag;
    ++gap.nCount;
    gap.cLast = c.cCode;
    if (c.cCode == '\n') {
      gap.bNewline = true;
      gap.bLabel = true;
    } else if ((nFlag & kGapLabel) == 0)
      gap.bLabel = false;
    i += c.nSize;
  }
  return gap;
}

// The run of gap characters that ends at `nPos`, not before `nFloor`, and
// what it holds, in one walk back over its bytes, where finding its start
// and then scanning it took two (bench/README.md, "In-text scan"). False,
// and nothing found, when the walk meets a byte beyond ASCII, whose
// characters are known only when read forwards.
bool AsciiGapBefore(std::string_view text, std::size_t nFloor, std::size_t nPos,
                    std::size_t& nStart, CGapScan& gap) {
  CGapScan found;
  bool bNewlineMet = false;
  std::size_t i = nPos;
  for (; i > nFloor; --i) {
    const auto nByte = static_cast<unsigned char>(text[i - 1]);
    const std::uint8_t nFast = kFast[nByte];
    if ((nFast & kFastHigh) != 0) return false;
    if ((nFast & kFastWord) != 0) break;
    const std::uint32_t nFlag = std::uint32_t{1} << kAsciiGapFlags[nByte];
    if (found.nCount == 0) found.cLast = nByte;
    found.nFlags |= nFlag;
    ++found.nCount;
    if (nByte == '\n') {
      bNewlineMet = true;
    } else if (!bNewlineMet && (nFlag & kGapLabel) == 0) {
      found.bLabel = false;
    }
  }
  found.bNewline = bNewlineMet;
  nStart = i;
  gap = found;
  return true;
}

// The scan's states and its steps, a table for each direction: a look-up
// a byte tells whether the word so far may still be a candidate (for
// kToNumber, what ReadNumeralWord could read: numeral letters of one case,
// or upper-case ones and an ordinal ending; for kToRoman, digits), and an
// event stops the run where the scan has something to do: a candidate
// ends, a byte beyond ASCII comes, a byte to note (kFastNote) or a NUL,
// which also follows the last byte at hand.
enum : std::uint8_t {
  kStateGap,
  kStateWord,   // a word that is no candidate
  kStateUpper,  // XIV
  kStateLower,  // xiv
  kStateUpperT,
  kStateUpperTh,  // XIVth
  kStateUpperS,
  kStateUpperSt,  // XXIst
  kStateUpperN,
  kStateUpperNd,  // IInd
  kStateUpperR,
  kStateUpperRd,  // IIIrd
  kStateUpperD,   // IId
  kStateDigits,   // 14
  kStates,
  kEventHigh = kStates,
  kEventNote,
  kEventNul,
  kEventEnd,  // a candidate ends before this byte
};

constexpr bool IsCandidateState(std::uint8_t eState) {
  return eState >= kStateUpper && eState != kStateUpperT &&
         eState != kStateUpperS && eState != kStateUpperN &&
         eState != kStateUpperR;
}

// The steps, one row of 256 a state, each the next state's or event's
// number times 256: the row of the next look-up, so that the look-up's
// address is the step before it plus the byte, one addition where the
// state's number took a shift and an addition (bench/README.md, "In-text
// scan").
using CSteps = std::array<std::uint16_t, std::size_t{kStates} * 256>;
constexpr std::uint16_t Row(std::uint8_t eState) {
  return static_cast<std::uint16_t>(eState << 8);
}

// The state after word byte `c` in state `eState`.
constexpr std::uint8_t WordStep(std::uint8_t eState, char c, bool bToNumber) {
  const char cLower = ToLower(c);
  const std::uint8_t nFast = kFast[static_cast<unsigned char>(c)];
  if (!bToNumber) {
    if (eState == kStateGap && (nFast & kFastDigitStart) != 0)
      return kStateDigits;
    return eState == kStateDigits && IsAsciiDigit(c) ? kStateDigits
                                                     : kStateWord;
  }
  switch (eState) {
    case kStateGap:
      return (nFast & kFastUpperNumeral) != 0   ? kStateUpper
             : (nFast & kFastLowerNumeral) != 0 ? kStateLower
                                                : kStateWord;
    case kStateUpper:
      if ((nFast & kFastUpperNumeral) != 0) return kStateUpper;
      return c == 'd'        ? kStateUpperD
             : cLower == 't' ? kStateUpperT
             : cLower == 's' ? kStateUpperS
             : cLower == 'n' ? kStateUpperN
             : cLower == 'r' ? kStateUpperR
                             : kStateWord;
    case kStateLower:
      return (nFast & kFastLowerNumeral) != 0 ? kStateLower : kStateWord;
    case kStateUpperT: return cLower == 'h' ? kStateUpperTh : kStateWord;
    case kStateUpperS: return cLower == 't' ? kStateUpperSt : kStateWord;
    case kStateUpperN: return cLower == 'd' ? kStateUpperNd : kStateWord;
    case kStateUpperR: return cLower == 'd' ? kStateUpperRd : kStateWord;
    default: return kStateWord;
  }
}

constexpr CSteps MakeSteps(bool bToNumber) {
  CSteps steps{};
  for (std::uint8_t eState = 0; eState < kStates; ++eState) {
    for (int n = 0; n < 256; ++n) {
      const auto c = static_cast<char>(n);
      const std::uint8_t nFast = kFast[static_cast<std::size_t>(n)];
      std::uint8_t eNext = kStateGap;
      if ((nFast & kFastHigh) != 0)
        eNext = kEventHigh;
      else if ((nFast & kFastWord) != 0)
        eNext = WordStep(eState, c, bToNumber);
      else if (IsCandidateState(eState))
        eNext = kEventEnd;
      else if (n == 0)
        eNext = kEventNul;
      else if ((nFast & kFastNote) != 0)
        eNext = kEventNote;
      steps[Row(eState) + static_cast<std::size_t>(n)] = Row(eNext);
    }
  }
  return steps;
}

constexpr CSteps kToNumberSteps = MakeSteps(true);
constexpr CSteps kToRomanSteps = MakeSteps(false);

// What SkipPlain asks of a byte: a word byte; one that the scan stops at
// (beyond ASCII, a byte to note, NUL); for kToNumber an upper-case numeral
// letter, a lower-case one, and a byte that keeps a word that started
// with an upper-case one a candidate (those letters, d, or an ordinal
// ending's first letter: t s n r in either case); for kToRoman a digit
// that may start an integer and any digit.
enum : std::uint8_t {
  kSkipWord = 1u << 0,
  kSkipStop = 1u << 1,
  kSkipUpper = 1u << 2,
  kSkipLower = 1u << 3,
  kSkipAfterUpper = 1u << 4,
  kSkipDigitStart = 1u << 5,
  kSkipDigit = 1u << 6,
};
constexpr std::array<std::uint8_t, 256> SkipClasses() {
  std::array<std::uint8_t, 256> classes{};
  for (std::size_t n = 0; n < 256; ++n) {
    const std::uint8_t nFast = kFast[n];
    const char cLower = ToLower(static_cast<char>(n));
    std::uint8_t e = 0;
    if ((nFast & kFastWord) != 0) e |= kSkipWord;
    if ((nFast & (kFastHigh | kFastNote)) != 0 || n == 0) e |= kSkipStop;
    if ((nFast & kFastUpperNumeral) != 0) e |= kSkipUpper | kSkipAfterUpper;
    if ((nFast & kFastLowerNumeral) != 0) e |= kSkipLower;
    if (n == 'd' || cLower == 't' || cLower == 's' || cLower == 'n' ||
        cLower == 'r')
      e |= kSkipAfterUpper;
    if ((nFast & kFastDigitStart) != 0) e |= kSkipDigitStart;
    if (IsAsciiDigit(static_cast<char>(n))) e |= kSkipDigit;
    classes[n] = e;
  }
  return classes;
}
constexpr std::array<std::uint8_t, 256> kSkipClasses = SkipClasses();

// The bit of each byte's class in `nClasses` that `nBit` names, at the
// lowest place of its byte.
constexpr std::uint64_t ClassBits(std::uint64_t nClasses, std::uint8_t nBit) {
  return (nClasses >> std::countr_zero(nBit)) & 0x0101010101010101u;
}

// From `i`, where the scan is in a gap, the first place where its table has
// something to do: the start of a word whose first two bytes keep it a
// candidate, or the start of the word run (or the place) of a byte the scan
// stops at; the last bytes, fewer than eight, are left to the table.
// Between those places the table would only pass from gap to word and
// back. Eight bytes at a time: their classes put together in a 64-bit
// number, the first byte in the lowest place whatever the machine's byte
// order, and the words' starts and their next bytes found by shifts, so
// that no byte waits for the one before it as the table's steps do
// (bench/README.md, "In-text scan").
std::size_t SkipPlain(const unsigned char* pByte, std::size_t i,
                      std::size_t nSize, bool bToNumber) {
  const std::size_t nFrom = i;
  std::uint64_t nPrevWord = 0;  // the scan is in a gap before `i`
  while (nSize - i >= 8) {
    std::uint64_t nClasses = 0;
    for (std::size_t k = 0; k < 8; ++k)
      nClasses |= std::uint64_t{kSkipClasses[pByte[i + k]]} << (8 * k);
    // The next byte's class at each byte; past the eighth, one that keeps
    // every word a candidate.
    const std::uint64_t nNext = nClasses >> 8 | std::uint64_t{0xFF} << 56;
    const std::uint64_t nWord = ClassBits(nClasses, kSkipWord);
    const std::uint64_t nStarts = nWord & ~((nWord << 8) | nPrevWord);
    const std::uint64_t nEnds = ClassBits(~nNext, kSkipWord);
    const std::uint64_t nBegins =
        bToNumber ? (ClassBits(nClasses, kSkipUpper) &
                     (nEnds | ClassBits(nNext, kSkipAfterUpper))) |
                        (ClassBits(nClasses, kSkipLower) &
                         (nEnds | ClassBits(nNext, kSkipLower)))
                  : ClassBits(nClasses, kSkipDigitStart) &
                        (nEnds | ClassBits(nNext, kSkipDigit));
    const std::uint64_t nEvents =
        (nStarts & nBegins) | ClassBits(nClasses, kSkipStop);
    if (nEvents != 0) {
      i += static_cast<std::size_t>(std::countr_zero(nEvents)) / 8;
      break;
    }
    nPrevWord = nWord >> 56;
    i += 8;
  }
  while (i > nFrom && (kSkipClasses[pByte[i - 1]] & kSkipWord) != 0) --i;
  return i;
}

// The end of the run of word characters from `i`. `bOpen` tells that the
// run may go on in bytes still to come.
std::size_t WordRunEnd(std::string_view text, std::size_t i, bool bFinal,
                       bool& bOpen) {
  for (;;) {
    while (i < text.size() && (Fast(text[i]) & kFastWord) != 0) ++i;
    bOpen = i == text.size() && !bFinal;
    if (i == text.size() || (Fast(text[i]) & kFastHigh) == 0) return i;
    const CChar c = CharAt(text, i);
    if (c.nSize == 0) {
      // A sequence cut short: a word byte at the text's end, else wait.
      bOpen = !bFinal;
      if (bOpen) return i;
      ++i;
      continue;
    }
    if (!c.bWord) return i;
    i += c.nSize;
  }
}

}  // namespace

// What the rules decided for a word: its part that is replaced, and by
// what.
struct CTextNumerals::CDecision {
  std::size_t nReplaced = 0;  // bytes from the word's start
  // A numeral of 1 to 3999 in the Number Forms letters, 3 bytes each.
  char cText[64] = {};
  std::size_t nText = 0;
};

CTextNumerals::CTextNumerals(TextDirection eDirection,
                             const numeral::CNotation& notation)
    : eDirection_(eDirection), notation_(notation) {}

std::string CTextNumerals::ConvertText(std::string_view text,
                                       TextDirection eDirection,
                                       const numeral::CNotation& notation) {
  CTextNumerals converter(eDirection, notation);
  CStringSink sink;
  converter.Feed(text, sink);
  converter.Finish(sink);
  return std::move(sink.text);
}

void CTextNumerals::Feed(std::string_view bytes, CTextSink& sink) {
  while (!bytes.empty()) {
    const std::string_view piece = bytes.substr(0, kPiece);
    bytes.remove_prefix(piece.size());
    buf_.append(piece);
    Process(sink);
  }
}

void CTextNumerals::Finish(CTextSink& sink) {
  bFinal_ = true;
  Process(sink);
  EmitUpTo(buf_.size(), sink);
  Reset();
}

void CTextNumerals::Reset() { *this = CTextNumerals(eDirection_, notation_); }

void CTextNumerals::EmitUpTo(std::size_t nPos, CTextSink& sink) {
  if (nPos > nEmit_)
    sink.Write(std::string_view(buf_).substr(nEmit_, nPos - nEmit_));
  nEmit_ = std::max(nEmit_, nPos);
}

bool CTextNumerals::DecideCaps() {
  const std::string_view prefix =
      std::string_view(buf_).substr(nLineStart_, kCapsPrefix);
  // Read up to the first lower-case letter, which settles it and comes
  // within a line's first word most often, rather than counting the whole
  // prefix (bench/README.md, "In-text scan").
  std::size_t nUpper = 0;
  std::size_t i = 0;
  for (; i < prefix.size() && prefix[i] != '\n' && !IsAsciiLower(prefix[i]);
       ++i)
    nUpper += static_cast<std::size_t>(IsAsciiUpper(prefix[i]));
  const bool bLower = i < prefix.size() && prefix[i] != '\n';
  // Judged once the line ends within the prefix, the prefix is whole or the
  // text has ended.
  const bool bLineEnds =
      i < prefix.size() &&
      (!bLower || prefix.find('\n', i) != std::string_view::npos);
  if (!bLineEnds && prefix.size() < kCapsPrefix && !bFinal_) return false;
  bCaps_ = nUpper >= 4 && !bLower;
  bCapsKnown_ = true;
  cLineLabel_ = LineLabel(prefix);
  return true;
}

std::size_t CTextNumerals::RunStart(std::size_t nPos, bool bWord) const {
  const std::string_view text(buf_);
  while (nPos > nCheck_) {
    const char cLast = text[nPos - 1];
    if ((Fast(cLast) & kFastHigh) == 0) {
      if (((Fast(cLast) & kFastWord) != 0) != bWord) return nPos;
      --nPos;
      continue;
    }
    // Bytes beyond ASCII: their characters are known only when read from
    // the start of the run, which an ASCII byte or the checkpoint begins.
    std::size_t nRun = nPos - 1;
    while (nRun > nCheck_ && (Fast(text[nRun - 1]) & kFastHigh) != 0) --nRun;
    std::size_t nStart = nRun;
    for (std::size_t i = nRun; i < nPos;) {
      CChar c = CharAt(text, i);
      if (c.nSize == 0) c = {0, 1, true};  // the text's cut last bytes
      i += c.nSize;
      if (c.bWord != bWord) nStart = i;
    }
    if (nStart > nRun) return nStart;
    nPos = nRun;
  }
  return nPos;
}

bool CTextNumerals::WordBefore(std::size_t nPos) const {
  if (nPos == nCheck_) return nGapCount_ == 0 && bLineHasWord_;
  return RunStart(nPos, true) < nPos;
}

void CTextNumerals::CatchUp(std::size_t nPos) {
  const std::string_view text(buf_);
  // The gap that ends at `nEnd`: its start and what it holds.
  const auto gapBefore = [this, text](std::size_t nEnd, std::size_t& nStart) {
    CGapScan found;
    if (!AsciiGapBefore(text, nCheck_, nEnd, nStart, found)) {
      nStart = RunStart(nEnd, false);
      found = ScanGap(text, nStart, nEnd);
    }
    return found;
  };
  std::size_t nGapStart = 0;
  const CGapScan gap = gapBefore(nPos, nGapStart);
  if (nGapStart == nCheck_) {
    // No word since the checkpoint: its gap goes on.
    nGap_ |= gap.nFlags;
    nGapCount_ = std::min<std::size_t>(nGapCount_ + gap.nCount, 8);
    if (gap.nCount > 0) cGapLast_ = gap.cLast;
    bLabelStart_ = gap.bLabel && (gap.bNewline || bLabelStart_);
    bLineHasWord_ = bLineHasWord_ && !gap.bNewline;
  } else {
    // The last word, the gap before it, and the word before that, which
    // is the checkpoint's last when no word lies between.
    const std::size_t nWordStart = RunStart(nGapStart, true);
    std::size_t nBeforeStart = 0;
    nPrevGap_ = gapBefore(nWordStart, nBeforeStart).nFlags;
    if (nBeforeStart == nCheck_) {
      nPrevGap_ |= nGap_;
      history_[1] = history_[0];
    } else {
      const std::size_t nStart2 = RunStart(nBeforeStart, true);
      history_[1] =
          Summary(text.substr(nStart2, nBeforeStart - nStart2), false);
    }
    history_[0] =
        Summary(text.substr(nWordStart, nGapStart - nWordStart), false);
    nGap_ = gap.nFlags;
    nGapCount_ = std::min<std::size_t>(gap.nCount, 8);
    cGapLast_ = gap.cLast;
    bLabelStart_ = gap.bNewline && gap.bLabel;
    bLineHasWord_ = !gap.bNewline;
  }
  nCheck_ = nPos;
}

void CTextNumerals::NoteGapStop(std::size_t nPos) {
  switch (buf_[nPos]) {
    case '\n':
      // The line is still at hand when its capitals were not judged.
      if (!bCapsKnown_)
        cLineLabel_ = LineLabel(
            std::string_view(buf_).substr(nLineStart_, nPos - nLineStart_));
      if (cLineLabel_ != 0) cLastEnumerator_ = cLineLabel_;
      cLineLabel_ = 0;
      nLineStart_ = nPos + 1;
      bCapsKnown_ = false;
      bCodeLine_ = false;
      break;
    case '(':
      // A bracket glued to the word before it, as in a call.
      if (WordBefore(nPos)) bCodeLine_ = true;
      break;
    case ')':
      // A single-byte word in brackets, "(h)", as TakeWord notes it.
      if (nPos > nCheck_ &&
          (Fast(buf_[nPos - 1]) & (kFastWord | kFastHigh)) != 0 &&
          (nPos - 1 > nCheck_ ? buf_[nPos - 2] == '(' : cGapLast_ == '('))
        cLastEnumerator_ = ToLower(buf_[nPos - 1]);
      break;
    default:
      // An assignment, a block, a variable. (Not < @ |, which chat logs
      // and signatures have.)
      bCodeLine_ = true;
  }
}

bool CTextNumerals::EndWord(std::size_t nStart, std::size_t& nPos, bool bOpen,
                            bool bCandidate, CTextSink& sink) {
  const std::string_view text(buf_);
  if (nPos - nStart > kMaxWord) {
    if (!bOpen) return true;
    // It goes on past the bytes at hand: remembered now, passed on as it
    // comes.
    CatchUp(nStart);
    Remember(text.substr(nStart, kMaxWord), false);
    bInLongWord_ = true;
    nCheck_ = nPos;
    return false;
  }
  if (!bOpen && !bCandidate) return true;
  // A candidate waits for its look-ahead: kLookAhead bytes, or the line's
  // end, or the text's; and for its line's capitals to be judged.
  if (bOpen ||
      (!bFinal_ && text.size() - nPos < kLookAhead &&
       text.find('\n', nPos) == std::string_view::npos) ||
      (eDirection_ == TextDirection::kToNumber && !bCapsKnown_ &&
       !DecideCaps())) {
    nPos = nStart;
    return false;
  }
  CatchUp(nStart);
  TakeWord(nStart, nPos, sink);
  nCheck_ = nPos;
  return true;
}

void CTextNumerals::Process(CTextSink& sink) {
  const std::string_view text(buf_);
  // The NUL after the last byte stops the scan's runs.
  const auto* pByte = reinterpret_cast<const unsigned char*>(buf_.c_str());
  const bool bToNumber = eDirection_ == TextDirection::kToNumber;
  const CSteps& steps = bToNumber ? kToNumberSteps : kToRomanSteps;
  std::size_t i = nScan_;
  std::uint8_t eState = kStateGap;
  for (;;) {
    if (bInLongWord_) {
      bool bOpen = false;
      i = WordRunEnd(text, i, bFinal_, bOpen);
      if (bOpen) break;
      // Nothing changed since its start was remembered.
      bInLongWord_ = false;
      nCheck_ = i;
    }
    if (eState == kStateGap) i = SkipPlain(pByte, i, text.size(), bToNumber);
    // A word that may be a candidate, or a byte that stops the scan: a
    // look-up a byte (bench/README.md, "In-text scan"), back to SkipPlain
    // once a word has ended in a gap without an event.
    std::size_t nRow = Row(eState);
    std::size_t nStep = 0;
    while ((nStep = steps[nRow + pByte[i]]) < Row(kStates)) {
      nRow = nStep;
      ++i;
      if (nStep == Row(kStateGap)) break;
    }
    if (nStep < Row(kStates)) {
      eState = kStateGap;
      continue;
    }
    eState = static_cast<std::uint8_t>(nRow >> 8);
    const auto eNext = static_cast<std::uint8_t>(nStep >> 8);
    if (eNext == kEventNote) {
      NoteGapStop(i);
      ++i;
      eState = kStateGap;
      continue;
    }
    if (eNext == kEventNul && i < text.size()) {
      ++i;  // a NUL of the text, in a gap
      eState = kStateGap;
      continue;
    }
    bool bCut = false;  // a character cut short ends the bytes at hand
    if (eNext == kEventHigh) {
      CChar c = CharAt(text, i);
      if (c.nSize == 0 && bFinal_) c = {0, 1, true};
      bCut = c.nSize == 0;
      if (!bCut && c.bWord) {
        if (eState == kStateGap && bToNumber && IsNumberFormsLetter(c.cCode)) {
          bool bOpen = false;
          std::size_t nEnd = WordRunEnd(text, i, bFinal_, bOpen);
          const bool bGoOn = EndWord(i, nEnd, bOpen, true, sink);
          i = nEnd;
          if (!bGoOn) break;
          continue;
        }
        eState = kStateWord;
        i += c.nSize;
        continue;
      }
      if (!bCut && !IsCandidateState(eState)) {
        eState = kStateGap;
        i += c.nSize;
        continue;
      }
    }
    // A word ends here, or the bytes at hand end.
    if (eState == kStateGap) break;
    const bool bOpen = bCut || (i == text.size() && !bFinal_);
    const bool bGoOn =
        EndWord(RunStart(i, true), i, bOpen, IsCandidateState(eState), sink);
    eState = kStateGap;
    if (!bGoOn || i == text.size()) break;
  }
  nScan_ = i;
  if (!bInLongWord_) CatchUp(nScan_);
  EmitUpTo(nScan_, sink);
  // Keep only what is not yet decided, and a line's start while its
  // capitals cannot be judged.
  if (!bCapsKnown_) static_cast<void>(DecideCaps());
  const std::size_t nKeep =
      bCapsKnown_ ? nScan_ : std::min(nScan_, nLineStart_);
  buf_.erase(0, nKeep);
  nScan_ -= nKeep;
  nEmit_ -= nKeep;
  nCheck_ -= nKeep;
  nLineStart_ -= std::min(nLineStart_, nKeep);
}

CTextNumerals::CWord CTextNumerals::Summary(std::string_view word,
                                            bool bConverted) {
  word = word.substr(0, kMaxWord);
  CWord entry;
  // One pass for the prefix, the case and the digits.
  bool bUpper = false;
  bool bLower = false;
  bool bDigits = true;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    bUpper |= IsAsciiUpper(c);
    bLower |= IsAsciiLower(c);
    bDigits &= IsAsciiDigit(c);
    if (i < kWordPrefix) entry.cLower[i] = ToLower(c);
  }
  entry.nSize = static_cast<std::uint8_t>(std::min(word.size(), kWordPrefix));
  entry.bCut = word.size() > kWordPrefix;
  entry.eShape = Shape(bUpper, bLower, IsAsciiUpper(word[0]));
  entry.bConverted = bConverted;
  entry.bDigits = bDigits;
  return entry;
}

void CTextNumerals::Remember(std::string_view word, bool bConverted) {
  history_[1] = history_[0];
  history_[0] = Summary(word, bConverted);
  nPrevGap_ = nGap_;
  nGap_ = 0;
  nGapCount_ = 0;
  cGapLast_ = 0;
  bLineHasWord_ = true;
  bLabelStart_ = false;
}

void CTextNumerals::TakeWord(std::size_t nStart, std::size_t nEnd,
                             CTextSink& sink) {
  const std::string_view word =
      std::string_view(buf_).substr(nStart, nEnd - nStart);
  CDecision decision;
  const bool bConvert = eDirection_ == TextDirection::kToNumber
                            ? DecideToNumber(word, nEnd, decision)
                            : DecideToRoman(word, nEnd, decision);
  // The single letter in brackets of a list, for the "(i)" after "(h)".
  if (word.size() == 1 && cGapLast_ == '(' && nEnd < buf_.size() &&
      buf_[nEnd] == ')')
    cLastEnumerator_ = ToLower(word[0]);
  if (bConvert) {
    EmitUpTo(nStart, sink);
    sink.Converted(word.substr(0, decision.nReplaced),
                   std::string_view(decision.cText, decision.nText));
    nEmit_ = nStart + decision.nReplaced;
  }
  Remember(word, bConvert);
}

namespace {

// The look-ahead after a word: the rest of its line within the bytes at
// hand.
class CAhead {
 public:
  CAhead(std::string_view text, std::size_t nEnd, bool bFinal)
      : text_(text.substr(nEnd, CTextNumerals::kLookAhead)) {
    const std::size_t nLine = text_.find('\n');
    bLineEnds_ = nLine != std::string_view::npos ||
                 (bFinal && text.size() - nEnd <= CTextNumerals::kLookAhead);
    if (nLine != std::string_view::npos) text_ = text_.substr(0, nLine);
  }

  // The character at `i`, none (size 0) past the end.
  [[nodiscard]] CChar At(std::size_t i) const {
    if (i >= text_.size()) return {};
    return CharAt(text_, i);
  }
  [[nodiscard]] char32_t Code(std::size_t i) const { return At(i).cCode; }
  [[nodiscard]] bool WordAt(std::size_t i) const { return At(i).bWord; }

  // The first position from `i` on that is not a blank.
  [[nodiscard]] std::size_t SkipBlanks(std::size_t i) const {
    while (i < text_.size() &&
           (text_[i] == ' ' || text_[i] == '\t' || text_[i] == '\r'))
      ++i;
    return i;
  }
  // The word starting at `i`: its bytes, ASCII word bytes and characters.
  [[nodiscard]] std::string_view WordFrom(std::size_t i) const {
    std::size_t j = i;
    while (j < text_.size()) {
      const CChar c = CharAt(text_, j);
      if (c.nSize == 0 || !c.bWord) break;
      j += c.nSize;
    }
    return text_.substr(i, j - i);
  }
  // True when no word follows on the line: the line ends within reach.
  [[nodiscard]] bool RestIsBlank(std::size_t i) const {
    if (!bLineEnds_) return false;
    for (; i < text_.size();) {
      const CChar c = CharAt(text_, i);
      if (c.nSize == 0 || c.bWord) return false;
      i += c.nSize;
    }
    return true;
  }
  // A blank, the line's end or the text's at `i`.
  [[nodiscard]] bool BreakAt(std::size_t i) const {
    if (i >= text_.size()) return bLineEnds_;
    const char c = text_[i];
    return c == ' ' || c == '\t' || c == '\r';
  }

 private:
  std::string_view text_;
  bool bLineEnds_ = false;
};

bool IsUpperCaseWord(std::string_view word) {
  return !word.empty() && IsAsciiUpper(word[0]);
}

// "S. Lewis", "M. Pei": a single letter and a full stop, or a capitalised
// word, after `i`: what follows an initial.
bool InitialFollows(const CAhead& ahead, std::size_t i) {
  if (ahead.Code(i) != '.') return false;
  const std::size_t j = ahead.SkipBlanks(i + 1);
  if (j == i + 1) return false;
  const std::string_view next = ahead.WordFrom(j);
  return IsUpperCaseWord(next);
}

// The value of a numeral that has passed, from its first letters; 0 when
// they are cut or spell none.
std::int32_t ValueOf(std::string_view lower, bool bCut) {
  const numeral::CReading reading = numeral::ReadNumeral(lower);
  return !bCut && reading.Ok() ? reading.nValue : 0;
}

// The next numeral of a list after `numeral`, past a comma, a dash or a
// joiner ("I, II", "i–ii", "i and ii"): in the same case and letters, worth
// one more.
bool NextOfListFollows(const CAhead& ahead, const CNumeralWord& numeral,
                       bool bCaps) {
  std::size_t i = ahead.SkipBlanks(0);
  const bool bMark = (GapFlag(ahead.Code(i)) & kGapJoins) != 0;
  if (bMark) i = ahead.SkipBlanks(i + ahead.At(i).nSize);
  std::string_view next = ahead.WordFrom(i);
  if (i > 0 && kJoiners.Has(next)) {
    // The pronoun is followed so in prose, "You and I and II were there":
    // a list it starts takes a comma or a dash, "I, II, III", "I–II".
    if (!bMark && numeral.letters == "I") return false;
    const std::size_t j = ahead.SkipBlanks(i + next.size());
    if (j == i + next.size()) return false;
    i = j;
    next = ahead.WordFrom(i);
  } else if (!bMark) {
    return false;
  }
  CNumeralWord other;
  return !next.empty() && ReadNumeralWord(next, bCaps, other) &&
         other.bUpper == numeral.bUpper &&
         other.bNumberForms == numeral.bNumberForms && other.ending.empty() &&
         other.nValue == numeral.nValue + 1;
}

// The integers that --to-roman writes as numerals: 1 to 3999 in decimal
// digits, without leading zeros. 0 for any other word.
std::int32_t RomanableInteger(std::string_view word) {
  if (word.empty() || word.size() > 4 || word[0] == '0' ||
      !std::all_of(word.begin(), word.end(), IsAsciiDigit))
    return 0;
  std::int32_t nValue = 0;
  std::from_chars(word.data(), word.data() + word.size(), nValue);
  return nValue <= 3999 ? nValue : 0;
}

// `nLater` as the later end of a span that starts at `nFirst`, for
// --to-roman: larger, by at most 99, as chapters run (14-15, 1-20), where
// a phone number (555-1234) or a count after a chapter runs further.
bool IsSpanEnd(std::int32_t nFirst, std::int32_t nLater) {
  return nFirst > 0 && nFirst < nLater && nLater - nFirst <= 99;
}

// A character at `i` that glues the word before it to the word after:
// a verse, a subsection or a range (3:16, 3.2, 3,5, 3-5, 3/4).
bool GlueAt(const CAhead& ahead, std::size_t i) {
  const CChar c = ahead.At(i);
  return (c.cCode == ':' || c.cCode == '.' || c.cCode == ',' ||
          c.cCode == '/' || GapFlag(c.cCode) == kGapHyphen) &&
         ahead.WordAt(i + c.nSize);
}

}  // namespace

const CTextNumerals::CWord* CTextNumerals::JoinedTo() const {
  const CWord& prev = history_[0];
  if (prev.nSize == 0 || prev.bCut) return nullptr;
  if (prev.bConverted && (nGap_ & ~(kGapBlanks | kGapJoins)) == 0) return &prev;
  const bool bOnlyBlanks = (nGap_ & ~kGapBlanks) == 0 && nGap_ != 0;
  if (kJoiners.Has(prev.Lower()) && bOnlyBlanks && history_[1].bConverted &&
      (nPrevGap_ & ~(kGapBlanks | kGapComma)) == 0)
    return &history_[1];
  return nullptr;
}

bool CTextNumerals::DecideToNumber(std::string_view word, std::size_t nEnd,
                                   CDecision& decision) {
  CNumeralWord numeral;
  if (!ReadNumeralWord(word, bCaps_, numeral)) return false;
  const CAhead ahead(buf_, nEnd, bFinal_);
  const CWord& prev = history_[0];
  const CWord& prev2 = history_[1];
  const bool bHavePrev = prev.nSize > 0;
  const bool bUpper = numeral.bUpper;
  const bool bLone = numeral.nLetters == 1;
  const bool bLoneI =
      bLone && (numeral.letters == "I" || numeral.letters == "i");
  const bool bOnlyBlanks = (nGap_ & ~kGapBlanks) == 0 && nGap_ != 0;
  const bool bAdjacent = nGapCount_ == 1;

  const auto accept = [&]() {
    decision.nReplaced = numeral.letters.size();
    decision.nText = static_cast<std::size_t>(
        std::to_chars(decision.cText, std::end(decision.cText), numeral.nValue)
            .ptr -
        decision.cText);
    return true;
  };

  // What glues the word to text around it.
  const char32_t cNext = ahead.Code(0);
  const bool bDateBefore =
      prev.bDigits && prev.nSize <= 2 && bHavePrev &&
      (nGap_ & ~(kGapBlank | kGapPeriod | kGapHyphen)) == 0 &&
      nGapCount_ <= 2 && nGap_ != 0;
  if (bDateBefore && numeral.nValue <= 12 && !numeral.bNumberForms &&
      !IsLoneHundredLetter(numeral) && numeral.ending.empty()) {
    // 12.IV.1999, 3 XII 2001, 1-ii-1990: a day, the month, a year.
    std::size_t i = 0;
    while (i < 2 && (ahead.Code(i) == '.' || ahead.Code(i) == ' ' ||
                     ahead.Code(i) == '-'))
      ++i;
    const std::string_view year = ahead.WordFrom(i);
    const bool bYear = i > 0 && (year.size() == 2 || year.size() == 4) &&
                       std::all_of(year.begin(), year.end(), IsAsciiDigit);
    std::uint32_t nDay = 0;
    std::from_chars(prev.cLower.data(), prev.cLower.data() + prev.nSize, nDay);
    if (bYear && nDay >= 1 && nDay <= 31) return accept();
  }
  if (cNext == '\'' || cNext == 0x2019) {
    const std::size_t nQuote = ahead.At(0).nSize;
    const char32_t cAfter = ahead.Code(nQuote);
    const bool bPossessive =
        (cAfter == 's' || cAfter == 'S') && !ahead.WordAt(nQuote + 1);
    if (!bPossessive && ahead.WordAt(nQuote)) return false;
  }
  if ((cNext == '.' || cNext == '/' || cNext == ':') && ahead.WordAt(1))
    return false;
  // Glued by a hyphen to a word, only a range of numerals or an ordinal
  // (XIV-XV, the XIXth-century house).
  const std::size_t nNextSize = ahead.At(0).nSize;
  if (GapFlag(cNext) == kGapHyphen && ahead.WordAt(nNextSize) &&
      numeral.ending.empty()) {
    CNumeralWord other;
    const std::string_view next = ahead.WordFrom(nNextSize);
    if (!ReadNumeralWord(next, bCaps_, other) || other.bUpper != bUpper)
      return false;
  }
  if (cNext == '(' || (cNext != '*' && cNext != '/' && IsCodeCharacter(cNext)))
    return false;
  const bool bAfterApostrophe =
      (cGapLast_ == '\'' || cGapLast_ == 0x2019) && bAdjacent && bHavePrev;
  if (bAfterApostrophe) return false;
  // A word of the list in any case worth more than 49 is no later end of
  // a range or list, whatever joins it: "Pentium II - MMX", "Chapter
  // VIII-MIX", "Parts II and DI".
  const bool bLargeWord =
      numeral.nValue > 49 && IsListedWord(numeral.letters, true);
  if (GapFlag(cGapLast_) == kGapHyphen && bAdjacent && bHavePrev) {
    // A range's second half, or a word of a compound (T-X, -I).
    return prev.bConverted && !bLargeWord && accept();
  }
  if ((cGapLast_ == '.' || cGapLast_ == '/') && bAdjacent && bHavePrev)
    return false;
  if (IsCodeCharacter(cGapLast_) && cGapLast_ != '*') return false;
  if (cGapLast_ == '-') return false;  // an option: -I, -v
  // A name of code: defined (#define MDCLXVI 1), declared (const int MMXX)
  // or assigned (MMXX = 5). A comparison, MMXX == 5, assigns nothing and
  // is left to the other rules.
  if (bHavePrev && !prev.bCut && bOnlyBlanks && prev.eShape == kShapeLower &&
      (kTypeKeywords.Has(prev.Lower()) ||
       (kDirectives.Has(prev.Lower()) && (nPrevGap_ & kGapCode) != 0)))
    return false;
  if (const std::size_t j = ahead.SkipBlanks(0);
      j > 0 && ahead.Code(j) == '=' && ahead.Code(j + 1) != '=')
    return false;

  if (numeral.bNumberForms) return accept();

  const bool bListed = IsListedWord(numeral.letters, bCaps_);
  const bool bListTaken = (!bListed || IsListNumeral(numeral.letters)) &&
                          !IsLoneHundredLetter(numeral);

  // "(i)" after "(h)", or "I." after "H.", is a letter of the list.
  const bool bLetterOfList =
      bLone && cLastEnumerator_ != 0 &&
      cLastEnumerator_ + 1 == ToLower(numeral.letters[0]);
  // A word of the list in any case alone on its line stays, whatever the
  // line before: a line holds it alone as a command or a reply (cd, MIX,
  // LI), and is no later end of a range or list ("x\ncd\n").
  const bool bAlone = bLabelStart_ && !bLineHasWord_ && ahead.RestIsBlank(0);
  if (bAlone && IsListedWord(numeral.letters, true) &&
      !IsListNumeral(numeral.letters))
    return false;
  // The line: a label or heading at its start, or the whole of it.
  if (!bLetterOfList && bLabelStart_ && !bLineHasWord_ &&
      numeral.ending.empty() && bListTaken) {
    // Alone on its line, a heading; but not the pronoun, which a line of
    // verse or a script's reply has alone ("Who wants cake?\nI\n").
    const bool bPronoun = bLoneI && bUpper;
    if (!bPronoun && bAlone) return accept();
    const bool bLabelEnd = (cNext == '.' || cNext == ')' || cNext == ']' ||
                            (cNext == ':' && bUpper)) &&
                           ahead.BreakAt(1);
    if (bLabelEnd) {
      // Not an initial: "C. S. Lewis" has been refused as a lone hundred;
      // "I. M. Pei" and "V. S. Naipaul" are initials before initials.
      const std::size_t j = ahead.SkipBlanks(1);
      const std::string_view next = ahead.WordFrom(j);
      const bool bInitials =
          bLone && cNext == '.' && next.size() == 1 && ahead.Code(j + 1) == '.';
      if (!bInitials) return accept();
    }
  }
  // An enumerator in brackets.
  // Not an argument, "e(x)", "px (x)": a lone v or x in lower case is an
  // enumerator only at the start of a line, and the bracket must not be
  // glued to a word.
  const bool bBracketFree = nGapCount_ >= 2 || !bLineHasWord_;
  const bool bLowerArgument = bLone && !bUpper && !bLoneI;
  if (cGapLast_ == '(' && cNext == ')' && numeral.ending.empty() &&
      bListTaken && !bLetterOfList && bBracketFree && !bLowerArgument)
    return accept();

  // The words before it.
  if (bHavePrev && !prev.bCut) {
    const std::string_view before = prev.Lower();
    const CSection* pSection = FindSection(before);
    if (pSection != nullptr) {
      const bool bGapFits = pSection->bAbbreviation
                                ? (nGap_ & kGapPeriod) != 0 &&
                                      (nGap_ & ~(kGapPeriod | kGapBlanks)) == 0
                                : bOnlyBlanks;
      bool bTaken =
          bGapFits && !IsLoneHundredLetter(numeral) && numeral.ending.empty();
      if (bLoneI && bUpper) {
        // The pronoun: "the book I read", "In part I think".
        bTaken = bTaken && prev.eShape != kShapeLower;
        if (before == "war") bTaken = bTaken && prev2.Lower() == "world";
      }
      if (bTaken) return accept();
    }
    const bool bName =
        kNames.Has(before) &&
        (prev.eShape == kShapeTitle || (bCaps_ && prev.eShape == kShapeUpper));
    if (bName && bOnlyBlanks && bUpper && numeral.nValue <= 49 &&
        numeral.ending.empty() && !IsLoneHundredLetter(numeral)) {
      const bool bTitled = kTitles.Has(prev2.Lower());
      bool bTaken = true;
      if (bLoneI) {
        const std::size_t j = ahead.SkipBlanks(0);
        const std::string_view next = ahead.WordFrom(j);
        const bool bPunctuated =
            cNext == ',' || cNext == ';' || cNext == ')' || cNext == 0x2019 ||
            cNext == '\'' ||
            ((cNext == '.' || cNext == ':') && ahead.BreakAt(1)) ||
            ahead.RestIsBlank(0);
        // Elizabeth I of England, Mary I (1516-1558), Charles I and
        // Charles II; not "told Mary I would".
        const bool bDates = ahead.Code(j) == '(' &&
                            IsAsciiDigit(static_cast<char>(ahead.Code(j + 1)));
        const std::size_t k = ahead.SkipBlanks(j + next.size());
        const bool bSameNameAfter =
            k > j + next.size() && kJoiners.Has(next) &&
            EqualIgnoringCase(ahead.WordFrom(k), before);
        bTaken =
            bTitled || bPunctuated || next == "of" || bDates || bSameNameAfter;
      } else if (bLone) {
        bTaken = bTitled || !InitialFollows(ahead, 0);
        if (numeral.letters == "X" && before == "malcolm") bTaken = false;
      }
      if (bTaken) return accept();
    }
    // Any other capitalised word, before a numeral of two letters or more.
    const bool bCapitalised =
        prev.eShape == kShapeTitle && !bCaps_ && !kFunctionWords.Has(before);
    if (bCapitalised && bOnlyBlanks && bUpper && numeral.nLetters >= 2 &&
        numeral.nValue >= 2 && numeral.nValue <= 49 &&
        numeral.letters != "XL" && numeral.letters != "XX" &&
        numeral.letters != "XXX" && numeral.ending.empty())
      return accept();
    // Joined to a numeral converted just before it, in the same case
    // ("Henry VIII, mix" keeps its mix). A word of the list, or a lone v or
    // x in lower case, only as a later end worth more, up to 49: "III–VI",
    // "pp. i–v", "Parts IV, VI and IX", but not "HENRY VIII, MIX WELL".
    const CWord* pJoined = JoinedTo();
    if (pJoined != nullptr &&
        pJoined->eShape == (bUpper ? kShapeUpper : kShapeLower) &&
        !IsLoneHundredLetter(numeral) && numeral.ending.empty()) {
      const std::int32_t nJoined = ValueOf(pJoined->Lower(), pJoined->bCut);
      const bool bLaterEnd =
          nJoined > 0 && nJoined < numeral.nValue && numeral.nValue <= 49;
      if (bLaterEnd ||
          (!bListed && !bLargeWord && !bLoneI && (bUpper || !bLone)))
        return accept();
    }
  }
  // The first of a list of successive numerals, "I, II, III", "i–ii": no
  // prose writes the pronoun or a word so. Not a lone v or x in lower case,
  // which are the letters of algebra.
  if (numeral.nValue <= 49 && numeral.ending.empty() && !bLowerArgument &&
      !bCodeLine_ && NextOfListFollows(ahead, numeral, bCaps_))
    return accept();

  // The word itself.
  if (!numeral.ending.empty() && bUpper && !bLoneI &&
      !IsListedWord(word, bCaps_) && !IsLoneHundredLetter(numeral))
    return accept();
  if (bUpper && numeral.nLetters >= 4 && numeral.nValue >= 1000 && !bListed)
    return accept();
  // Two letters or more in upper case, worth 2 to 49, in a line not in
  // capitals, that no word is: II, XIV, XLII, but not IV, XL, XX, XXX.
  // Not in code: "x = XI", "printf("%d", XI)".
  if (bUpper && !bCaps_ && !bCodeLine_ && numeral.nLetters >= 2 &&
      numeral.nValue <= 49 && !bListed && numeral.letters != "XX" &&
      numeral.letters != "XXX" && numeral.ending.empty())
    return accept();
  if (bUpper && numeral.nValue <= 4 && numeral.ending.empty() && cNext == ' ') {
    const CBook* pBook = FindBook(ahead.WordFrom(1));
    if (pBook != nullptr && !(bLoneI && pBook->bFirstName)) return accept();
  }
  if (bUpper && numeral.nValue <= 99 && bListTaken && !bLoneI) {
    const std::size_t j = ahead.SkipBlanks(0);
    if (j > 0) {
      char cLower[CTextNumerals::kWordPrefix];
      const std::string_view next = ahead.WordFrom(j);
      const std::size_t n = std::min(next.size(), sizeof cLower);
      for (std::size_t i = 0; i < n; ++i) cLower[i] = ToLower(next[i]);
      if (next.size() <= sizeof cLower &&
          kCounted.Has(std::string_view(cLower, n)))
        return accept();
    }
  }
  return false;
}

bool CTextNumerals::DecideToRoman(std::string_view word, std::size_t nEnd,
                                  CDecision& decision) const {
  const std::int32_t nValue = RomanableInteger(word);
  if (nValue == 0) return false;
  const CWord& prev = history_[0];
  if (prev.nSize == 0 || prev.bCut) return false;
  const CAhead ahead(buf_, nEnd, bFinal_);
  const char32_t cNext = ahead.Code(0);
  // A verse or a subsection: John 3:16, Chapter 3.2, Chapter 3-2. A hyphen
  // joins a range, Chapters 3-5, to an integer larger than this one and
  // glued to nothing more.
  if (GlueAt(ahead, 0)) {
    const std::size_t nMark = ahead.At(0).nSize;
    const std::string_view end = ahead.WordFrom(nMark);
    const bool bRange = GapFlag(cNext) == kGapHyphen &&
                        IsSpanEnd(nValue, RomanableInteger(end)) &&
                        !GlueAt(ahead, nMark + end.size());
    if (!bRange) return false;
  }
  const bool bOnlyBlanks = (nGap_ & ~kGapBlanks) == 0 && nGap_ != 0;
  const CSection* pSection = FindSection(prev.Lower());
  // The second of a range or a list whose first was converted, and larger
  // by at most 99: Chapters 14–15, 14-15, 14 to 15, 14 and 15. A comma joins
  // only in a list that a section word in the plural (which all end in s) or
  // two integers start, so that "Chapter 3, 12 people" keeps its 12.
  const CWord* pJoined = JoinedTo();
  if (pJoined == &prev && (nGap_ & kGapComma) != 0) {
    const CSection* pList = FindSection(history_[1].Lower());
    const bool bPlural = pList != nullptr && pList->bToRoman &&
                         history_[1].Lower().back() == 's';
    if (!bPlural && !history_[1].bConverted) pJoined = nullptr;
  }
  bool bTaken = false;
  if (pJoined != nullptr) {
    bTaken = pJoined->bDigits &&
             IsSpanEnd(RomanableInteger(pJoined->Lower()), nValue);
  } else if (pSection != nullptr && pSection->bToRoman) {
    bTaken = pSection->bAbbreviation
                 ? (nGap_ & kGapPeriod) != 0 &&
                       (nGap_ & ~(kGapPeriod | kGapBlanks)) == 0
                 : bOnlyBlanks;
  } else if (kNames.Has(prev.Lower()) && prev.eShape == kShapeTitle &&
             bOnlyBlanks && nValue <= 49) {
    const bool bPunctuated =
        cNext == ',' || cNext == ';' || cNext == ')' ||
        ((cNext == '.' || cNext == ':') && ahead.BreakAt(1)) ||
        ahead.RestIsBlank(0);
    bTaken = kTitles.Has(history_[1].Lower()) || bPunctuated;
  }
  if (!bTaken) return false;
  decision.nReplaced = word.size();
  const std::to_chars_result written = numeral::WriteNumeral(
      std::begin(decision.cText), std::end(decision.cText), nValue, notation_);
  if (written.ec != std::errc{}) return false;
  decision.nText = static_cast<std::size_t>(written.ptr - decision.cText);
  return true;
}

}  // namespace cli
