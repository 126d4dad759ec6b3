// The rules, and what they take as a numeral and why.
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
//     lone C, D, L or M, which after Appendix, Part or Type are letters,
//     but L and C after Chapter (kNumberOnly), nor for "number x";
//     the pronoun I only after a section word in capitals and War only
//     after World ("the book I read", "the war I fought");
//   * a royal, papal or first name before it (kNames), in upper case and
//     worth 1 to 49: Louis XIV, John Paul II. A lone I only after a title
//     (King, Pope), before punctuation or "of" (Elizabeth I of England,
//     Edward I., not "told Mary I would"), or at a sentence's start or
//     after "and" or "of" before a verb (Peter I founded); a lone V or X
//     not as an initial (John V. Smith) and X not after Malcolm; and a
//     name with the number the text gave it before (kNamedKept);
//   * a product's or a language's name glued by a hyphen or in braces:
//     Prolog-III, {dBASE II};
//   * a citation's chapter in lower case with its full stop after its
//     work: --Rom. xiii., Ps. li. 10;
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
//   * the whole line: the numeral alone on it, a heading up to 39 or the
//     next after the heading before it, but for the pronoun I and a word
//     of the word list in any case (cd, MIX);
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
// Code keeps its names: roff requests, a class's name, brackets of code,
// a quoted string in a line of code, and an acronym in capitals in
// brackets after the words it abbreviates (CV), where an enumerator in
// capitals starts its line or follows the one before it.
//
// Integers, the other way (kToRoman): 1 to 3999 without leading zeros after
// a section word for which a numeral is usual (not a page, figure or
// number), or 1 to 49 after a royal name with a title, punctuation or a
// verb after it, as the lone I the other way; not the bankruptcy code's
// chapters, "Chapter 11 bankruptcy".
#include "cli/in_text/rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace cli::in_text {
namespace {

constexpr Verdict Accept(bool bAccept) {
  return bAccept ? Verdict::kAccept : Verdict::kAbstain;
}
constexpr Verdict Veto(bool bVeto) {
  return bVeto ? Verdict::kVeto : Verdict::kAbstain;
}

// --- Fragments that both directions use.

// A section word's gap: a full stop and blanks after an abbreviation (Vol.
// II, pp. 3), blanks after a word.
bool SectionGapFits(const CContext& c, const CSection& section) {
  const std::uint32_t nGap = c.memory.nGap;
  return section.eForm == CSection::Form::kAbbreviation
             ? (nGap & kGapPeriod) != 0 &&
                   (nGap & ~(kGapPeriod | kGapBlanks)) == 0
             : c.bOnlyBlanks;
}

// Punctuation after a regnal number that ends the name: Charles I, Mary
// I; Charles I's head; Henry I. He...; the full stop of older texts'
// lists, Edward I., Edward III.; or the line's end.
bool PunctuatedAfterName(const CContext& c) {
  const char32_t cNext = c.cNext;
  const char32_t cAfter = c.ahead.Code(1);
  return cNext == ',' || cNext == ';' || cNext == ')' || IsApostrophe(cNext) ||
         ((cNext == '.' || cNext == ':') && c.ahead.BreakAt(1)) ||
         (cNext == '.' && (cAfter == ',' || cAfter == ';' || cAfter == ')')) ||
         c.ahead.RestIsBlank(0);
}

// The name before it starts a sentence, and a verb of the third person
// or the past follows: "Peter I founded", "Charles I was executed". The
// pronoun takes no such place: "told Mary I would". After "and" or "of"
// it does ("because of John I missed", "Mark and Peter I called"), so a
// name there is not enough. Shared by both directions; the way back takes
// no auxiliary (`bAuxiliaries`), as "Louis 14 was" may tell an age.
bool NameBeforeVerb(const CContext& c, std::size_t nAfter, bool bAuxiliaries) {
  const CWord& before = c.prev2;
  const bool bStart = before.nSize == 0 ||
                      (c.memory.nPrevGap & (kGapPeriod | kGapNewline)) != 0;
  if (!bStart) return false;
  const std::size_t j = c.ahead.SkipBlanks(nAfter);
  if (j == nAfter) return false;
  const std::string_view verb = c.ahead.WordFrom(j);
  if (verb.size() < 3 || ShapeOf(verb) != kShapeLower) return false;
  const bool bAuxiliary = verb == "was" || verb == "had" || verb == "has";
  return (bAuxiliaries && bAuxiliary) || verb.ends_with("ed") ||
         (verb.size() >= 4 && verb.ends_with('s') && !verb.ends_with("ss"));
}

// A title before the name: King Charles I, Pope John Paul II's.
bool TitledName(const CContext& c) {
  return (c.prev2.Facts().nLists & kListTitles) != 0;
}

// The word before is whole: known, and not cut short by the memory.
bool WholeWordBefore(const CContext& c) { return c.bHavePrev && !c.prev.bCut; }

// --- The rules of --in-text, numerals to integers, in their order.

// 12.IV.1999, 3 XII 2001, 1-ii-1990: a day, the month, a year.
Verdict DateMonth(const CContext& c) {
  const CNumeralWord& n = c.numeral;
  const CMemory& m = c.memory;
  const bool bDateBefore =
      c.prev.bDigits && c.prev.nSize <= 2 && c.bHavePrev &&
      (m.nGap & ~(kGapBlank | kGapPeriod | kGapHyphen)) == 0 &&
      m.nGapCount <= 2 && m.nGap != 0;
  if (!bDateBefore || n.nValue > 12 || n.bNumberForms ||
      IsLoneHundredLetter(n) || !n.ending.empty())
    return Verdict::kAbstain;
  std::size_t i = 0;
  while (i < 2 && (c.ahead.Code(i) == '.' || c.ahead.Code(i) == ' ' ||
                   c.ahead.Code(i) == '-'))
    ++i;
  const std::string_view year = c.ahead.WordFrom(i);
  const bool bYear = i > 0 && (year.size() == 2 || year.size() == 4) &&
                     std::all_of(year.begin(), year.end(), IsAsciiDigit);
  std::uint32_t nDay = 0;
  std::from_chars(c.prev.cLower.data(), c.prev.cLower.data() + c.prev.nSize,
                  nDay);
  return Accept(bYear && nDay >= 1 && nDay <= 31);
}

// An apostrophe glues it to a word, but for a possessive 's: I'm, d'Arc.
Verdict GluedApostrophe(const CContext& c) {
  if (!IsApostrophe(c.cNext)) return Verdict::kAbstain;
  const std::size_t nQuote = c.ahead.At(0).nSize;
  const char32_t cAfter = c.ahead.Code(nQuote);
  const bool bPossessive =
      (cAfter == 's' || cAfter == 'S') && !c.ahead.WordAt(nQuote + 1);
  return Veto(!bPossessive && c.ahead.WordAt(nQuote));
}

// A full stop, slash or colon glues it to the word after: M.D., I/O, X:Y.
Verdict GluedAfter(const CContext& c) {
  return Veto((c.cNext == '.' || c.cNext == '/' || c.cNext == ':') &&
              c.ahead.WordAt(1));
}

// Glued by a hyphen to a word, only a range of numerals or an ordinal
// (XIV-XV, the XIXth-century house): CD-ROM, X-ray.
Verdict HyphenCompound(const CContext& c) {
  if (GapFlag(c.cNext) != kGapHyphen || !c.numeral.ending.empty())
    return Verdict::kAbstain;
  const std::size_t nNextSize = c.ahead.At(0).nSize;
  if (!c.ahead.WordAt(nNextSize)) return Verdict::kAbstain;
  CNumeralWord other;
  const std::string_view next = c.ahead.WordFrom(nNextSize);
  return Veto(!ReadNumeralWord(next, c.line.bCaps, other) ||
              other.bUpper != c.numeral.bUpper);
}

// A call or a character of code after it: vi(1), X=, IV$.
Verdict CodeAfter(const CContext& c) {
  return Veto(c.cNext == '(' ||
              (c.cNext != '*' && c.cNext != '/' && IsCodeCharacter(c.cNext)));
}

// Right after an apostrophe: rock 'n' roll's 'd, O'Dell's parts.
Verdict AfterApostrophe(const CContext& c) {
  return Veto(IsApostrophe(c.memory.cGapLast) && c.bAdjacent && c.bHavePrev);
}

// Right after a hyphen: a range's second half when the first was
// converted (XIV-XV), else a word of a compound (T-X). A word of the list
// worth more than 49 is no later end: "Pentium II-MMX".
Verdict HyphenRange(const CContext& c) {
  if (GapFlag(c.memory.cGapLast) != kGapHyphen || !c.bAdjacent || !c.bHavePrev)
    return Verdict::kAbstain;
  return c.prev.bConverted && !c.LargeWord() ? Verdict::kAccept
                                             : Verdict::kVeto;
}

// Right after a full stop or a slash: X.Org's X, and/or, I/O.
Verdict GluedBefore(const CContext& c) {
  return Veto((c.memory.cGapLast == '.' || c.memory.cGapLast == '/') &&
              c.bAdjacent && c.bHavePrev);
}

// After a character of code: $IV, %d, x=IV; or an option's dash: -I, -v.
Verdict CodeBefore(const CContext& c) {
  const char32_t cLast = c.memory.cGapLast;
  return Veto((IsCodeCharacter(cLast) && cLast != '*') || cLast == '-');
}

// A name of code: defined (#define MDCLXVI 1), declared (const int MMXX)
// or assigned (MMXX = 5). A comparison, MMXX == 5, assigns nothing and is
// left to the other rules.
Verdict CodeName(const CContext& c) {
  const CWord& prev = c.prev;
  if (c.bHavePrev && !prev.bCut && c.bOnlyBlanks &&
      prev.eShape == kShapeLower &&
      (c.PrevIn(kListTypeKeywords) ||
       (c.PrevIn(kListDirectives) && (c.memory.nPrevGap & kGapCode) != 0)))
    return Verdict::kVeto;
  // No blank after it, no assignment: checked before the blanks are
  // skipped (bench/README.md, "In-text candidates", "rules that return
  // early").
  if (!IsBlank(c.cNext)) return Verdict::kAbstain;
  const std::size_t j = c.ahead.SkipBlanks(0);
  return Veto(c.ahead.Code(j) == '=' && c.ahead.Code(j + 1) != '=');
}

// The gap before a line's first word is a roff request's dot or quote
// alone: ".IX", "'br" (only line ends before it).
bool RoffDotGap(std::uint32_t nGap, bool bLineStart) {
  return bLineStart && (nGap & (kGapPeriod | kGapQuote)) != 0 &&
         (nGap & ~(kGapNewline | kGapPeriod | kGapQuote)) == 0;
}

// The word before is a roff request of the list `nRequests`, the line's
// first word.
bool AfterRoffRequest(const CContext& c, std::uint32_t nRequests) {
  return c.bHavePrev && c.bOnlyBlanks && c.prev.eShape != kShapeOther &&
         c.PrevIn(nRequests) &&
         RoffDotGap(
             c.memory.nPrevGap,
             c.prev2.nSize == 0 || (c.memory.nPrevGap & kGapNewline) != 0);
}

// A roff request at a line's start is a name, ".IX Item", and so is the
// macro, string or register that ".de", ".ds" or ".nr" names: ".de IX".
Verdict RoffRequest(const CContext& c) {
  const CMemory& m = c.memory;
  const bool bRequest = (m.cGapLast == '.' || m.cGapLast == '\'') &&
                        m.nGapCount <= 3 && c.ahead.BreakAt(0) &&
                        RoffDotGap(m.nGap, !m.bLineHasWord);
  return Veto(bRequest || AfterRoffRequest(c, kListRoffDefining));
}

// A heading's number: up to 39, as books' chapters and parts run, but
// the placeholders XX and XXX; or the next after the last heading or
// label converted. A dictionary's headword alone on its line (MML, MXI,
// CLV) is an acronym.
bool HeadingNumber(const CContext& c) {
  const CNumeralWord& n = c.numeral;
  const bool bSmall = n.nValue <= 39 && n.letters != "XX" && n.letters != "XXX";
  return bSmall || c.memory.nLastInSequence + 1 == n.nValue;
}

// A roff heading's label: ".SH VI. Modifying", ".SS II".
Verdict RoffHeading(const CContext& c) {
  if (!AfterRoffRequest(c, kListRoffHeading)) return Verdict::kAbstain;
  const char32_t cNext = c.cNext;
  const bool bLabel =
      ((cNext == '.' || cNext == ')' || cNext == ':') && c.ahead.BreakAt(1)) ||
      c.ahead.RestIsBlank(0);
  return Accept(bLabel && c.numeral.ending.empty() && c.ListTaken() &&
                !c.bLone && HeadingNumber(c));
}

// A name before it that may carry a product's or a language's number:
// whole, of two characters or more, with a capital (Fortran, SCSI,
// dBASE), no function word.
bool ProductNameBefore(const CContext& c) {
  return WholeWordBefore(c) && c.prev.nSize >= 2 && !c.prev.bDigits &&
         c.prev.eShape != kShapeLower && !c.prev.bConverted &&
         !c.PrevIn(kListFunctionWords);
}

// A product's number as such names have it: upper case, 1 to 49, no
// ending; not a lone X, C, D, L or M, which name a variant (PCI-X,
// USB-C), nor XX or XXX.
bool ProductNumber(const CContext& c) {
  const CNumeralWord& n = c.numeral;
  return n.bUpper && n.nValue <= 49 && n.ending.empty() &&
         !IsLoneHundredLetter(n) && n.letters != "X" && n.letters != "XX" &&
         n.letters != "XXX";
}

// A product's or a language's number glued to its name by a hyphen:
// Prolog-III, SCSI-II, {Meta-II}, Andorra-I, Oberon-V; not before a
// call or a character of code but a link's closing brace.
Verdict ProductHyphen(const CContext& c) {
  const char32_t cNext = c.cNext;
  const bool bCodeAfter =
      cNext == '(' || (cNext != '}' && IsCodeCharacter(cNext));
  return Accept(GapFlag(c.memory.cGapLast) == kGapHyphen && c.bAdjacent &&
                !bCodeAfter && ProductNameBefore(c) && ProductNumber(c));
}

// A product's or a language's name and its number in braces or brackets,
// as a dictionary marks its links: {dBASE II}, {Fortran IV}, {System V}.
Verdict BracedName(const CContext& c) {
  return Accept((c.cNext == '}' || c.cNext == ']') && c.bOnlyBlanks &&
                ProductNameBefore(c) && ProductNumber(c));
}

// In brackets: "(CV)", "(iv)".
bool InBrackets(const CContext& c) {
  return c.memory.cGapLast == '(' && c.cNext == ')';
}

// Code follows the bracket that closes at `i`: a block or a statement,
// "while (i) i--;", "if (x) {".
bool StatementAfter(const CAhead& ahead, std::size_t i) {
  std::size_t j = ahead.SkipBlanks(i);
  if (ahead.Code(j) == '{' || ahead.Code(j) == ';') return true;
  j += ahead.WordFrom(j).size();
  const char32_t cGlued = ahead.Code(j);
  return j > i &&
         (cGlued == ';' || cGlued == '(' || cGlued == '[' ||
          (cGlued != '.' && cGlued != ',' && IsCodeCharacter(cGlued)) ||
          (cGlued == '-' && ahead.Code(j + 1) == '-'));
}

// Brackets of code: touching other brackets or a character of code
// ("((ii)(ii))", $(CC)), in quotes ("(ii)"), or a C condition or operand
// with code after it (while (i) i--;).
Verdict CodeBrackets(const CContext& c) {
  if (!InBrackets(c)) return Verdict::kAbstain;
  const char32_t cAfter = c.ahead.Code(1);
  const bool bKeyword = WholeWordBefore(c) && c.prev.eShape == kShapeLower &&
                        c.PrevIn(kListControlKeywords) &&
                        StatementAfter(c.ahead, 1);
  return Veto((c.memory.nGap & (kGapClose | kGapCode | kGapQuote)) != 0 ||
              cAfter == '(' || cAfter == ')' || bKeyword);
}

// An acronym or a symbol in brackets after the words it abbreviates:
// curriculum vitae (CV), passwords (CLI), Carbon (C), volt (V). An
// enumerator in capitals starts the line, or is the first, "(I) ", or
// follows the one before it, "(III)" after "(II)".
Verdict BracketedAcronym(const CContext& c) {
  const CNumeralWord& n = c.numeral;
  if (!InBrackets(c) || !n.bUpper || !c.memory.bLineHasWord)
    return Verdict::kAbstain;
  const bool bFirst = n.nValue == 1 && c.ahead.BreakAt(1);
  const bool bNext = c.memory.nLastInSequence + 1 == n.nValue;
  return Veto(!bFirst && !bNext);
}

// A Unicode character's name: GREEK CAPITAL LETTER XI, small letter v.
Verdict CharacterName(const CContext& c) {
  return Veto(WholeWordBefore(c) && c.prev.Lower() == "letter" &&
              (c.prev2.Lower() == "capital" || c.prev2.Lower() == "small"));
}

// A class's name in code: Python's "class CV:", C++'s "template <class
// V, class T>", "class X {". Not "class II, III".
Verdict CodeClass(const CContext& c) {
  if (!WholeWordBefore(c) || c.prev.Lower() != "class" ||
      c.prev.eShape != kShapeLower || !c.bOnlyBlanks)
    return Verdict::kAbstain;
  const char32_t cNext = c.cNext;
  return Veto(cNext == ':' || cNext == '{' || cNext == ';' || cNext == '>' ||
              (cNext == ',' && (c.memory.nPrevGap & kGapCode) != 0));
}

// In a quoted string of a line of code: x = 'TYPE I', f("Part II").
Verdict QuotedInCode(const CContext& c) {
  const bool bQuoted = (GapFlag(c.cNext) == kGapQuote) ||
                       (c.memory.nGap & kGapQuote) != 0 ||
                       (c.memory.nPrevGap & kGapQuote) != 0;
  return Veto(c.line.bCodeLine && bQuoted);
}

// The Number Forms letters: no word is written with them.
Verdict NumberForms(const CContext& c) {
  return Accept(c.numeral.bNumberForms);
}

// Alone on its line (the line's start and end within reach).
bool AloneOnLine(const CContext& c) {
  return c.memory.bLabelStart && !c.memory.bLineHasWord &&
         c.ahead.RestIsBlank(0);
}

// A word of the list in any case alone on its line stays, whatever the
// line before: a line holds it alone as a command or a reply (cd, MIX,
// LI), and is no later end of a range or list ("x\ncd\n").
Verdict AloneWord(const CContext& c) {
  return Veto(AloneOnLine(c) && c.ListedInAnyCase() &&
              !IsListNumeral(c.numeral.letters));
}

// "(i)" after "(h)", or "I." after "H.", is a letter of the list.
bool LetterOfList(const CContext& c) {
  const char cLast = c.memory.cLastEnumerator;
  return c.bLone && cLast != 0 && cLast + 1 == ToLower(c.numeral.letters[0]);
}

// At the line's start, where a heading or a label stands.
bool AtLineStart(const CContext& c) {
  return c.memory.bLabelStart && !c.memory.bLineHasWord &&
         c.numeral.ending.empty() && !LetterOfList(c) && c.ListTaken();
}

// A lone v or x in lower case: the letters of algebra.
bool LowerLetter(const CContext& c) {
  return c.bLone && !c.numeral.bUpper && !c.bLoneI;
}

// Alone on its line, a heading; but not the pronoun, which a line of
// verse or a script's reply has alone ("Who wants cake?\nI\n"), nor a
// word in quotes ('dvi'), a string of code, nor a lone v in lower case
// after a hyphen, a dash or code (the v of an arrow drawn in ASCII).
Verdict LineAlone(const CContext& c) {
  const bool bPronoun = c.bLoneI && c.numeral.bUpper;
  const bool bArrow = c.numeral.letters == "v" &&
                      (c.memory.nGap & (kGapCode | kGapHyphen | kGapDash)) != 0;
  return Accept(AtLineStart(c) && !bPronoun && !bArrow && AloneOnLine(c) &&
                (c.memory.nGap & kGapQuote) == 0 && HeadingNumber(c));
}

// A lone letter and a full stop before a name, where no label of a
// sequence came before it: the initial of "V. Coen wrote it", "(X. Li
// and Y. Wang)" (the name, then a word in lower case, a comma or a
// bracket), the versus of a case wrapped to its line, "v. Wade". After
// "IV." the label "V. Results and discussion" is the next one.
bool InitialBeforeName(const CContext& c, std::size_t j,
                       std::string_view next) {
  if (!c.bLone || c.cNext != '.' || next.empty() ||
      ShapeOf(next) != kShapeTitle ||
      c.memory.nLastInSequence + 1 == c.numeral.nValue)
    return false;
  if (!c.numeral.bUpper) return true;
  const std::size_t k = j + next.size();
  const char32_t cAfter = c.ahead.Code(k);
  const std::size_t m = c.ahead.SkipBlanks(k);
  const std::string_view after = c.ahead.WordFrom(m);
  return cAfter == ',' || cAfter == ')' ||
         (m > k && !after.empty() && ShapeOf(after) == kShapeLower);
}

// A label at the line's start: "XIV. The Return", "iv) the fourth",
// "II: Results". Not initials: "C. S. Lewis" has been refused as a lone
// hundred; "I. M. Pei" and "V. S. Naipaul" are initials before initials,
// "V. Coen wrote" one before a name.
Verdict LineLabelEnd(const CContext& c) {
  if (!AtLineStart(c)) return Verdict::kAbstain;
  const char32_t cNext = c.cNext;
  // "XXX:" is the programmer's mark, "I:" a speaker's label.
  const bool bColon = cNext == ':' && c.numeral.bUpper && !c.bLoneI &&
                      c.numeral.letters != "XXX";
  const bool bLabelEnd =
      (cNext == '.' || cNext == ')' || cNext == ']' || bColon) &&
      c.ahead.BreakAt(1);
  if (!bLabelEnd) return Verdict::kAbstain;
  const std::size_t j = c.ahead.SkipBlanks(1);
  const std::string_view next = c.ahead.WordFrom(j);
  const bool bInitials = (c.bLone && cNext == '.' && next.size() == 1 &&
                          c.ahead.Code(j + 1) == '.') ||
                         InitialBeforeName(c, j, next);
  return Accept(!bInitials);
}

// An enumerator in brackets, "(iv)". Not an argument, "e(x)", "px (x)": a
// lone v or x in lower case is one only at the start of a line, and the
// bracket must not be glued to a word.
Verdict Enumerator(const CContext& c) {
  const bool bBracketFree = c.memory.nGapCount >= 2 || !c.memory.bLineHasWord;
  return Accept(c.memory.cGapLast == '(' && c.cNext == ')' &&
                c.numeral.ending.empty() && c.ListTaken() && !LetterOfList(c) &&
                bBracketFree && !LowerLetter(c));
}

// After the section word `pSection`, with its gap. Not a lone C, D, L or
// M, which after Appendix, Part or Type are letters; the pronoun I only
// after a section word in capitals and War only after World ("the book I
// read", "the war I fought").
bool SectionTakes(const CContext& c, const CSection& section) {
  if (!WholeWordBefore(c)) return false;
  // A lone L or C after a word whose number is never a letter: Chapter L.
  const bool bHundredTaken =
      c.numeral.bUpper &&
      (c.numeral.letters == "L" || c.numeral.letters == "C") &&
      c.PrevIn(kListNumberOnly);
  // A lone v or x after "number", "real number x", is algebra's letter.
  const bool bAlgebra = LowerLetter(c) && c.prev.Lower() == "number";
  bool bTaken = SectionGapFits(c, section) &&
                (!IsLoneHundredLetter(c.numeral) || bHundredTaken) &&
                c.numeral.ending.empty() && !bAlgebra;
  if (c.bLoneI && c.numeral.bUpper) {
    bTaken = bTaken && c.prev.eShape != kShapeLower;
    if (c.prev.Lower() == "war") bTaken = bTaken && c.prev2.Lower() == "world";
  }
  return bTaken;
}
// The section word before it, when of `eKind`: checked in line, as most
// candidates follow none (bench/README.md, "In-text candidates", "rules
// that return early").
bool SectionOfKindTakes(const CContext& c, Kind eKind) {
  const CSection* pSection = c.PrevSection();
  return pSection != nullptr && pSection->eKind == eKind &&
         SectionTakes(c, *pSection);
}
Verdict SectionWord(const CContext& c) {
  return Accept(SectionOfKindTakes(c, Kind::kSection));
}
Verdict PageWord(const CContext& c) {
  return Accept(SectionOfKindTakes(c, Kind::kPage));
}
Verdict TitleWord(const CContext& c) {
  return Accept(SectionOfKindTakes(c, Kind::kTitle));
}

// "S. Lewis", "M. Pei": a single letter and a full stop, or a capitalised
// word, after `i`: what follows an initial.
bool InitialFollows(const CAhead& ahead, std::size_t i) {
  if (ahead.Code(i) != '.') return false;
  const std::size_t j = ahead.SkipBlanks(i + 1);
  if (j == i + 1) return false;
  const std::string_view next = ahead.WordFrom(j);
  return !next.empty() && IsAsciiUpper(next[0]);
}

// A royal, papal or first name before it, in upper case and worth 1 to
// 49: Louis XIV, John Paul II. A lone I only after a title or before
// punctuation, "of", dates or the same name (Elizabeth I of England, Mary
// I (1516-1558), Charles I and Charles II; not "told Mary I would"); a
// lone V or X not as an initial (John V. Smith), and X not after Malcolm.
Verdict RegnalName(const CContext& c) {
  const CNumeralWord& n = c.numeral;
  const std::string_view before = c.prev.Lower();
  const bool bName = WholeWordBefore(c) && c.PrevIn(kListNames) &&
                     (c.prev.eShape == kShapeTitle ||
                      (c.line.bCaps && c.prev.eShape == kShapeUpper));
  if (!bName || !c.bOnlyBlanks || !n.bUpper || n.nValue > 49 ||
      !n.ending.empty() || IsLoneHundredLetter(n))
    return Verdict::kAbstain;
  const bool bTitled = TitledName(c);
  if (c.bLoneI) {
    const CAhead& ahead = c.ahead;
    const std::size_t j = ahead.SkipBlanks(0);
    const std::string_view next = ahead.WordFrom(j);
    const bool bDates = ahead.Code(j) == '(' &&
                        IsAsciiDigit(static_cast<char>(ahead.Code(j + 1)));
    const std::size_t k = ahead.SkipBlanks(j + next.size());
    const bool bSameNameAfter = k > j + next.size() && kJoiners.Has(next) &&
                                EqualIgnoringCase(ahead.WordFrom(k), before);
    return Accept(bTitled || PunctuatedAfterName(c) || next == "of" || bDates ||
                  bSameNameAfter || NameBeforeVerb(c, 0, true));
  }
  if (c.bLone) {
    if (n.letters == "X" && before == "malcolm") return Verdict::kAbstain;
    return Accept(bTitled || !InitialFollows(c.ahead, 0));
  }
  return Verdict::kAccept;
}

// The same name with the same number as one the text converted before:
// "Queen Elizabeth I ... Elizabeth I died". One text, one answer; but not
// a lone I before a verb that the pronoun takes: "told Elizabeth I would
// come".
Verdict NamedAgain(const CContext& c) {
  if (!WholeWordBefore(c) || !c.bOnlyBlanks || !c.numeral.bUpper ||
      !c.numeral.ending.empty() || c.prev.eShape != kShapeTitle)
    return Verdict::kAbstain;
  const bool bPronoun =
      c.bLoneI && kPronounVerbs.Has(c.ahead.WordFrom(c.ahead.SkipBlanks(0)));
  return Accept(!bPronoun && c.memory.NamedBefore(c.prev, c.numeral.nValue));
}

// A citation's dash or bracket before its work: --John, (Ps.
bool CitationMark(const CContext& c) {
  return (c.memory.nPrevGap & (kGapHyphen | kGapDash | kGapOpen)) != 0;
}

// A citation's work before it: an abbreviation with its full stop (Rom.,
// 1 Sam.), or a capitalised word after a citation's dash or bracket or a
// book's number (--John, (Ps., 1 Kings).
bool CitedWorkBefore(const CContext& c) {
  if (!WholeWordBefore(c) || c.prev.eShape != kShapeTitle) return false;
  const std::uint32_t nGap = c.memory.nGap;
  const bool bAbbreviated = (nGap & kGapPeriod) != 0 &&
                            (nGap & ~(kGapPeriod | kGapBlanks)) == 0 &&
                            c.memory.nGapCount <= 3;
  const bool bLineStart =
      c.prev2.nSize == 0 || (c.memory.nPrevGap & kGapNewline) != 0;
  const bool bMarked =
      CitationMark(c) || (c.prev2.bDigits && c.prev2.nSize == 1) || bLineStart;
  return (bAbbreviated || bMarked) && (c.bOnlyBlanks || bAbbreviated);
}

// A verse or a line in digits after the chapter's full stop: "iii. 8",
// "li. 10".
bool VerseAfter(const CAhead& ahead) {
  if (ahead.Code(0) != '.') return false;
  const std::size_t j = ahead.SkipBlanks(1);
  const std::string_view verse = ahead.WordFrom(j);
  return j > 1 && !verse.empty() && verse.size() <= 3 &&
         std::all_of(verse.begin(), verse.end(), IsAsciiDigit);
}

// A scholarly or a dictionary's citation: a work, then its chapter or act
// in lower-case numerals with a full stop, then perhaps a verse or a line
// in digits: --Rom. xiii., Ps. li. 10, --1 Kings xi., --John iii. 8.
// A word of the word list (vi, li, mix) only with the verse or the
// citation's mark; in a line of code (a dictionary's braces make one) only
// with one of them; the wrapped rest of one alone, "li. 11.", with its
// verse.
Verdict Citation(const CContext& c) {
  const CNumeralWord& n = c.numeral;
  if (n.bUpper || !n.ending.empty() || c.cNext != '.' || c.ahead.WordAt(1))
    return Verdict::kAbstain;
  const bool bVerse = VerseAfter(c.ahead);
  const bool bSure = bVerse || CitationMark(c);
  if (CitedWorkBefore(c))
    return Accept(bSure || (!c.Listed() && !c.line.bCodeLine));
  return Accept(bVerse && !c.bLone && c.memory.bLabelStart &&
                !c.memory.bLineHasWord);
}

// Any other capitalised word before it, not a function word, when it is
// in upper case, of two letters or more and worth 2 to 49, but XL, XX and
// XXX (the shirt, the chromosomes, the placeholder): Meese III, Fantasy
// VII, Pentium IV. In a line in capitals it cannot be told.
Verdict CapitalisedWord(const CContext& c) {
  const CNumeralWord& n = c.numeral;
  const bool bCapitalised = WholeWordBefore(c) &&
                            c.prev.eShape == kShapeTitle && !c.line.bCaps &&
                            !c.PrevIn(kListFunctionWords);
  return Accept(bCapitalised && c.bOnlyBlanks && n.bUpper && n.nLetters >= 2 &&
                n.nValue >= 2 && n.nValue <= 49 && n.letters != "XL" &&
                n.letters != "XX" && n.letters != "XXX" && n.ending.empty());
}

// Joined to a numeral converted just before it, in the same case ("Henry
// VIII, mix" keeps its mix). A word of the list, or a lone v or x in lower
// case, only as a later end worth more, up to 49: "III–VI", "pp. i–v",
// "Parts IV, VI and IX", but not "HENRY VIII, MIX WELL".
Verdict JoinedNumeral(const CContext& c) {
  const CNumeralWord& n = c.numeral;
  const CWord* pJoined = c.memory.JoinedTo();
  if (!WholeWordBefore(c) || pJoined == nullptr ||
      pJoined->eShape != (n.bUpper ? kShapeUpper : kShapeLower) ||
      IsLoneHundredLetter(n) || !n.ending.empty())
    return Verdict::kAbstain;
  const std::int32_t nJoined = ValueOf(pJoined->Lower(), pJoined->bCut);
  const bool bLaterEnd = nJoined > 0 && nJoined < n.nValue && n.nValue <= 49;
  return Accept(bLaterEnd || (!c.Listed() && !c.LargeWord() && !c.bLoneI &&
                              (n.bUpper || !c.bLone)));
}

// The next numeral of a list after it, past a comma, a dash or a joiner
// ("I, II", "i–ii", "i and ii"): in the same case and letters, worth one
// more.
bool NextOfListFollows(const CContext& c) {
  const CAhead& ahead = c.ahead;
  const CNumeralWord& numeral = c.numeral;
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
  return !next.empty() && ReadNumeralWord(next, c.line.bCaps, other) &&
         other.bUpper == numeral.bUpper &&
         other.bNumberForms == numeral.bNumberForms && other.ending.empty() &&
         other.nValue == numeral.nValue + 1;
}

// The first of a list of successive numerals, "I, II, III", "i–ii": no
// prose writes the pronoun or a word so. Not a lone v or x in lower case,
// which are the letters of algebra, nor in code.
Verdict ListStart(const CContext& c) {
  return Accept(c.numeral.nValue <= 49 && c.numeral.ending.empty() &&
                !LowerLetter(c) && !c.line.bCodeLine && NextOfListFollows(c));
}

// An ordinal ending on an upper-case numeral that no word is: the XIVth
// century.
Verdict OrdinalEnding(const CContext& c) {
  const CNumeralWord& n = c.numeral;
  return Accept(!n.ending.empty() && n.bUpper && !c.bLoneI &&
                !IsListedWord(c.word, c.line.bCaps) && !IsLoneHundredLetter(n));
}

// A year: four letters or more in upper case and worth 1000 or more
// (MCMXCIX), which no word is.
Verdict YearLetters(const CContext& c) {
  const CNumeralWord& n = c.numeral;
  return Accept(n.bUpper && n.nLetters >= 4 && n.nValue >= 1000 && !c.Listed());
}

// Two letters or more in upper case, worth 2 to 49, in a line not in
// capitals, that no word is: II, XIV, XLII, but not IV, XL, XX, XXX. Not
// in code: "x = XI", "printf("%d", XI)".
Verdict UpperLetters(const CContext& c) {
  const CNumeralWord& n = c.numeral;
  return Accept(n.bUpper && !c.line.bCaps && !c.line.bCodeLine &&
                n.nLetters >= 2 && n.nValue <= 49 && !c.Listed() &&
                n.letters != "XX" && n.letters != "XXX" && n.ending.empty());
}

// The number of a book of the Bible, 1 to 4 before it: I Kings, II
// Corinthians; a lone I only before those that are no first name.
Verdict NumberedBook(const CContext& c) {
  const CNumeralWord& n = c.numeral;
  if (!n.bUpper || n.nValue > 4 || !n.ending.empty() || c.cNext != ' ')
    return Verdict::kAbstain;
  const CBook* pBook = FindBook(c.ahead.WordFrom(1));
  return Accept(pBook != nullptr &&
                !(c.bLoneI && pBook->eName == CBook::Name::kFirstName));
}

// A word after it that counts: XIV century, IV Corps.
Verdict CountedWord(const CContext& c) {
  const CNumeralWord& n = c.numeral;
  if (!n.bUpper || n.nValue > 99 || c.bLoneI || !c.ListTaken())
    return Verdict::kAbstain;
  const std::size_t j = c.ahead.SkipBlanks(0);
  if (j == 0) return Verdict::kAbstain;
  const std::string_view next = c.ahead.WordFrom(j);
  if (next.size() > kWordPrefix) return Verdict::kAbstain;
  const CWordFacts facts = kWordLists.Find(CWordKey::Of(next, true));
  return Accept((facts.nLists & kListCounted) != 0);
}

constexpr auto kToNumber = std::to_array<CRule>({
    {"date-month", Kind::kYear, DateMonth},
    {"glued-apostrophe", Kind::kGuard, GluedApostrophe},
    {"glued-after", Kind::kGuard, GluedAfter},
    {"hyphen-compound", Kind::kGuard, HyphenCompound},
    {"braced-name", Kind::kTitle, BracedName},
    {"product-hyphen", Kind::kTitle, ProductHyphen},
    {"code-after", Kind::kGuard, CodeAfter},
    {"after-apostrophe", Kind::kGuard, AfterApostrophe},
    {"hyphen-range", Kind::kJoined, HyphenRange},
    {"glued-before", Kind::kGuard, GluedBefore},
    {"code-before", Kind::kGuard, CodeBefore},
    {"code-name", Kind::kGuard, CodeName},
    {"quoted-in-code", Kind::kGuard, QuotedInCode},
    {"roff-request", Kind::kGuard, RoffRequest},
    {"roff-heading", Kind::kSection, RoffHeading},
    {"code-class", Kind::kGuard, CodeClass},
    {"character-name", Kind::kGuard, CharacterName},
    {"number-forms", Kind::kSection, NumberForms},
    {"alone-word", Kind::kGuard, AloneWord},
    {"line-alone", Kind::kPage, LineAlone},
    {"line-label", Kind::kPage, LineLabelEnd},
    {"code-brackets", Kind::kGuard, CodeBrackets},
    {"bracketed-acronym", Kind::kGuard, BracketedAcronym},
    {"enumerator", Kind::kPage, Enumerator},
    {"section-word", Kind::kSection, SectionWord},
    {"page-word", Kind::kPage, PageWord},
    {"title-word", Kind::kTitle, TitleWord},
    {"citation", Kind::kSection, Citation},
    {"regnal-name", Kind::kRegnal, RegnalName},
    {"named-again", Kind::kRegnal, NamedAgain},
    {"capitalised-word", Kind::kTitle, CapitalisedWord},
    {"joined", Kind::kJoined, JoinedNumeral},
    {"list-start", Kind::kSection, ListStart},
    {"ordinal-ending", Kind::kOrdinal, OrdinalEnding},
    {"counted-word", Kind::kOrdinal, CountedWord},
    {"year-letters", Kind::kYear, YearLetters},
    {"upper-letters", Kind::kTitle, UpperLetters},
    {"numbered-book", Kind::kTitle, NumberedBook},
});

// --- The rules of --to-roman, integers to numerals, in their order.

// No word before it, or one the memory cut: nothing can make it a number.
Verdict NoWordBefore(const CContext& c) { return Veto(!WholeWordBefore(c)); }

// A character at `i` that glues the word before it to the word after:
// a verse, a subsection or a range (3:16, 3.2, 3,5, 3-5, 3/4).
bool GlueAt(const CAhead& ahead, std::size_t i) {
  const CChar c = ahead.At(i);
  return (c.cCode == ':' || c.cCode == '.' || c.cCode == ',' ||
          c.cCode == '/' || GapFlag(c.cCode) == kGapHyphen) &&
         ahead.WordAt(i + c.nSize);
}

// `nLater` as the later end of a span that starts at `nFirst`: larger, by
// at most 99, as chapters run (14-15, 1-20), where a phone number
// (555-1234) or a count after a chapter runs further.
bool IsSpanEnd(std::int32_t nFirst, std::int32_t nLater) {
  return nFirst > 0 && nFirst < nLater && nLater - nFirst <= 99;
}

// A verse or a subsection: John 3:16, Chapter 3.2, Chapter 3-2. A hyphen
// joins a range, Chapters 3-5, to an integer larger than this one and
// glued to nothing more.
Verdict VerseOrSubsection(const CContext& c) {
  if (!GlueAt(c.ahead, 0)) return Verdict::kAbstain;
  const std::size_t nMark = c.ahead.At(0).nSize;
  const std::string_view end = c.ahead.WordFrom(nMark);
  const bool bRange = GapFlag(c.cNext) == kGapHyphen &&
                      IsSpanEnd(c.nInteger, RomanableInteger(end)) &&
                      !GlueAt(c.ahead, nMark + end.size());
  return Veto(!bRange);
}

// The second of a range or a list whose first was converted, and larger
// by at most 99: Chapters 14–15, 14-15, 14 to 15, 14 and 15. A comma joins
// only in a list that a section word in the plural (which all end in s) or
// two integers start, so that "Chapter 3, 12 people" keeps its 12.
Verdict JoinedInteger(const CContext& c) {
  const CWord* pJoined = c.memory.JoinedTo();
  if (pJoined == &c.prev && (c.memory.nGap & kGapComma) != 0) {
    const CSection* pList = SectionOf(c.prev2.Facts());
    const bool bPlural = pList != nullptr &&
                         pList->eToRoman == CSection::ToRoman::kYes &&
                         c.prev2.Lower().back() == 's';
    if (!bPlural && !c.prev2.bConverted) pJoined = nullptr;
  }
  if (pJoined == nullptr) return Verdict::kAbstain;
  return pJoined->bDigits &&
                 IsSpanEnd(RomanableInteger(pJoined->Lower()), c.nInteger)
             ? Verdict::kAccept
             : Verdict::kVeto;
}

// After a section word of `eKind` for which a numeral is usual (not a
// page, figure or number), with its gap: Chapter 14, Vol. 2, World War 2.
bool SectionIntegerTakes(const CContext& c, Kind eKind) {
  const CSection* pSection = c.PrevSection();
  return pSection != nullptr && pSection->eKind == eKind &&
         pSection->eToRoman == CSection::ToRoman::kYes &&
         SectionGapFits(c, *pSection);
}
Verdict SectionInteger(const CContext& c) {
  return Accept(SectionIntegerTakes(c, Kind::kSection));
}
Verdict TitleInteger(const CContext& c) {
  return Accept(SectionIntegerTakes(c, Kind::kTitle));
}

// "Chapter 11 bankruptcy", "Chapter 7 liquidation": the bankruptcy
// code's chapters, written in digits.
Verdict LegalChapter(const CContext& c) {
  if (c.prev.Lower() != "chapter") return Verdict::kAbstain;
  const std::size_t j = c.ahead.SkipBlanks(0);
  const std::string_view next = c.ahead.WordFrom(j);
  return Veto(j > 0 && kLegalIdioms.Has(next));
}

// 1 to 49 after a royal name with a title, punctuation or a verb after
// it, as the lone I the other way: King Louis 14, Charles 1's head, Louis
// 14 ruled France.
Verdict RegnalInteger(const CContext& c) {
  return Accept(
      c.PrevIn(kListNames) && c.prev.eShape == kShapeTitle && c.bOnlyBlanks &&
      c.nInteger <= 49 &&
      (TitledName(c) || PunctuatedAfterName(c) || NameBeforeVerb(c, 0, false)));
}

constexpr auto kToRoman = std::to_array<CRule>({
    {"no-word-before", Kind::kGuard, NoWordBefore},
    {"glued-apostrophe", Kind::kGuard, GluedApostrophe},
    {"verse-or-subsection", Kind::kGuard, VerseOrSubsection},
    {"joined", Kind::kJoined, JoinedInteger},
    {"legal-chapter", Kind::kGuard, LegalChapter},
    {"section-word", Kind::kSection, SectionInteger},
    {"title-word", Kind::kTitle, TitleInteger},
    {"regnal-name", Kind::kRegnal, RegnalInteger},
});

// The rules of `kRules` in turn until one decides, each called by its
// constant address, a direct call the compiler may inline, where a loop
// over the table's pointers cost 3 in 100 more instructions over the
// corpus lines (bench/README.md, "In-text rooms").
template <const auto& kRules, std::size_t kIndex>
bool Tried(const CContext& context, CRuling& ruling) {
  // A constant, so that the call is a direct one, and inlined.
  constexpr Verdict (*pDecide)(const CContext&) = kRules[kIndex].pDecide;
  const Verdict eVerdict = pDecide(context);
  if (eVerdict == Verdict::kAbstain) return false;
  ruling = {&kRules[kIndex], eVerdict == Verdict::kAccept};
  return true;
}

template <const auto& kRules, std::size_t... kIndex>
CRuling DecideBy(const CContext& context,
                 std::index_sequence<kIndex...> /*rules*/) {
  CRuling ruling;
  static_cast<void>((Tried<kRules, kIndex>(context, ruling) || ...));
  return ruling;
}

}  // namespace

std::span<const CRule> ToNumberRules() { return kToNumber; }

bool IsSequenceRule(const CRule& rule) {
  return rule.name == "line-alone" || rule.name == "line-label" ||
         rule.name == "enumerator" || rule.name == "roff-heading";
}
std::span<const CRule> ToRomanRules() { return kToRoman; }

// Each table's rules, and what they call in line, inlined into one
// function, where the compiler left most of them calls: the rules then
// share their loads of the context's facts, and a candidate that most
// rules pass by costs no call and return for each (bench/README.md,
// "In-text candidates", "the rules flattened"). The attribute is GCC's
// and Clang's, the compilers this builds with.
[[gnu::flatten]] CRuling DecideToNumber(const CContext& context) {
  return DecideBy<kToNumber>(context,
                             std::make_index_sequence<kToNumber.size()>());
}
[[gnu::flatten]] CRuling DecideToRoman(const CContext& context) {
  return DecideBy<kToRoman>(context,
                            std::make_index_sequence<kToRoman.size()>());
}

}  // namespace cli::in_text
