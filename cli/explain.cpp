#include "cli/explain.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/answer.h"
#include "cli/messages.h"
#include "cli/texts.h"
#include "numeral/notation.h"

namespace cli {
namespace {

using numeral::CNotation;
using numeral::CReadingStep;
using numeral::CWritingStep;

constexpr std::string_view kTimes = "\u00d7";  // MULTIPLICATION SIGN

// A value as a block shows it: from five digits up in groups of three,
// 10,000, as the manual page and the README write values.
std::string Grouped(std::int64_t nValue) {
  std::string digits = std::to_string(nValue < 0 ? -nValue : nValue);
  if (digits.size() >= 5)
    for (auto n = static_cast<std::ptrdiff_t>(digits.size()) - 3; n > 0; n -= 3)
      digits.insert(static_cast<std::size_t>(n), 1, ',');
  return nValue < 0 ? "-" + digits : digits;
}

// "I ×2": a text as shown and how many times it stands in a row, when more
// than once.
std::string Repeated(std::string_view text, std::size_t nTimes) {
  std::string shown(text);
  if (nTimes > 1)
    shown.append(" ").append(kTimes).append(
        Grouped(static_cast<std::int64_t>(nTimes)));
  return shown;
}

// The columns that `text` takes on a terminal: one a character, none for
// a combining mark (U+0300 to U+036F), which the bars are.
std::size_t Width(std::string_view text) {
  std::size_t nWidth = 0;
  while (!text.empty()) {
    const numeral::CCharacter character = numeral::FirstCharacter(text);
    if (!character.bValid || character.cCodePoint < 0x300 ||
        character.cCodePoint > 0x36F)
      ++nWidth;
    text.remove_prefix(character.nSize);
  }
  return nWidth;
}

// Rows of cells, written with each column as wide as its widest cell, two
// spaces between columns, a column of empty cells left out and no space
// at the end of a line. A last cell that would take a line beyond
// kColumns is wrapped at its spaces, each further line indented to its
// column. The rows are held, or, for a reading of any length, given twice
// by the caller: once to measure the columns, once to write each row to
// the block, which the caller spills as it grows, so that memory stays
// bounded whatever the number of rows.
class CTable {
 public:
  enum class Align { kLeft, kRight };
  explicit CTable(std::vector<Align> columns)
      : columns_(std::move(columns)), widths_(columns_.size(), 0) {}

  void Add(std::vector<std::string> cells) {
    Measure(cells);
    cells.resize(columns_.size());
    rows_.push_back(std::move(cells));
  }
  void Measure(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i)
      widths_[i] = std::max(widths_[i], Width(cells[i]));
  }
  // Writes one row now, with the widths measured.
  void Write(std::vector<std::string> cells, std::string& block) const {
    cells.resize(columns_.size());
    // Every cell but the last that is not empty, padded, and the last.
    std::string head;
    std::string_view last;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (widths_[i] == 0) continue;
      const bool bLast = i + 1 == cells.size();
      if (!head.empty()) head += "  ";
      if (bLast) {
        last = cells[i];
        break;
      }
      const std::string padding(widths_[i] - Width(cells[i]), ' ');
      head += columns_[i] == Align::kRight ? padding + cells[i]
                                           : cells[i] + padding;
    }
    AppendWrapped(head, last, block);
  }
  void AppendTo(std::string& block) const {
    for (const std::vector<std::string>& row : rows_) Write(row, block);
  }

 private:
  // `head` and then `last`, with no space at the end of a line; where they
  // pass kColumns, `last` is wrapped at its spaces, each further line
  // indented to its start. A word wider than its room stands alone.
  static void AppendWrapped(std::string head, std::string_view last,
                            std::string& block) {
    std::size_t nIndent = Width(head);
    // A column that starts too far right for its words to wrap well: it
    // goes below the rest of its row, indented a little.
    if (nIndent + kMinRoom > kColumns && nIndent + Width(last) > kColumns) {
      head.erase(head.find_last_not_of(' ') + 1);
      head.append("\n").append(kShortIndent, ' ');
      nIndent = kShortIndent;
    }
    std::size_t nColumns = nIndent;
    bool bStart = true;  // nothing of `last` on this line yet
    while (!last.empty()) {
      const std::size_t nSpace = last.find(' ');
      const std::string_view word = last.substr(0, nSpace);
      last.remove_prefix(nSpace == std::string_view::npos ? last.size()
                                                          : nSpace + 1);
      const std::size_t nWidth = Width(word);
      if (!bStart && nColumns + 1 + nWidth > kColumns) {
        head.append("\n").append(nIndent, ' ');
        nColumns = nIndent;
        bStart = true;
      }
      if (!bStart) {
        head.push_back(' ');
        ++nColumns;
      }
      head.append(word);
      nColumns += nWidth;
      bStart = false;
    }
    head.erase(head.find_last_not_of(' ') + 1);
    block.append(head).push_back('\n');
  }

  static constexpr std::size_t kColumns = 80;
  static constexpr std::size_t kMinRoom = 32;
  static constexpr std::size_t kShortIndent = 4;
  std::vector<Align> columns_;
  std::vector<std::size_t> widths_;
  std::vector<std::vector<std::string>> rows_;
};

// The answer's line, exactly as numeral writes it without --explain.
void AppendAnswerLine(const CAnswer& answer, const CNotation& notation,
                      std::string& block) {
  const std::size_t nStart = block.size();
  block.resize(nStart + AnswerRoom(answer, notation));
  const char* const pEnd = WriteAnswer(answer, notation, block.data() + nStart);
  block.resize(static_cast<std::size_t>(pEnd - block.data()));
}

// Single characters, as the library's reader takes them.
//
// The character at the front of `text` and the bars after it: the reader
// refuses a bar alone, and nothing else that may follow a character.
std::string_view CharacterWithBars(std::string_view text) {
  std::size_t nSize = numeral::FirstCharacter(text).nSize;
  for (;;) {
    const std::size_t nNext = numeral::FirstCharacter(text.substr(nSize)).nSize;
    if (nNext == 0 || numeral::ReadNumeral(text.substr(nSize, nNext)).eError !=
                          numeral::ReadError::kMarkWithoutCharacter)
      return text.substr(0, nSize);
    nSize += nNext;
  }
}
std::string_view WithoutBars(std::string_view character) {
  return character.substr(0, numeral::FirstCharacter(character).nSize);
}
std::int64_t ValueOf(std::string_view character) {
  return numeral::ReadNumeral(character).nValue;
}

// True when `character`, without bars, is what the writer writes for the
// one letter `nLetter` in some letter set (X, x, Ⅹ or ⅹ for 10), so that it
// needs no word on what it stands for; false for 5, Ⅻ, ↀ or ↂ. The letter
// sets are those of the notations with repeated M, whose thousands are
// letters (with the apostrophus 5000 would be ↁ).
bool IsPlainLetter(std::string_view character, std::int64_t nLetter) {
  const auto notations = numeral::Notations();
  return std::any_of(
      notations.begin(), notations.end(), [&](const CNotation& notation) {
        return notation.eLarge == numeral::LargeValues::kRepeatedM &&
               numeral::NumeralText(static_cast<std::int32_t>(nLetter),
                                    notation) == character;
      });
}

// What a character with its bars stands for, where a person cannot see it:
// "5 = V", "Ⅻ = X I I", "ↂ = 10,000", "X̅ = 10 × 1000", "Ⅻ̅ = X I I, each
// × 1000"; with bars, BarRule() says why. Empty for a plain letter without
// bars.
// `letters` are the ASCII letters it stands for (none for ↁ ↂ ↇ ↈ),
// `nLetter` the value of each without its bars, and `nFactor` what the
// bars multiply it by.
std::string StandsFor(std::string_view character, std::string_view letters,
                      std::int64_t nLetter, std::int64_t nFactor) {
  const bool bPlain = IsPlainLetter(WithoutBars(character), nLetter);
  if (bPlain && nFactor == 1) return {};
  std::string note = Escape(character) + " = ";
  if (bPlain || letters.empty()) {
    note += Grouped(nLetter);
  } else {
    for (const char cLetter : letters) note.append(1, cLetter).push_back(' ');
    note.pop_back();
  }
  if (nFactor > 1)
    note.append(letters.size() > 1 ? texts::kEach : " ")
        .append(kTimes)
        .append(" ")
        .append(Grouped(nFactor));
  return note;
}

// Why a barred character is worth more, said once where a step or a piece
// has one: by the bars' factor `nFactor`.
std::string_view BarRule(std::int64_t nFactor) {
  return nFactor == 1000 ? texts::kOneBar : texts::kEachBar;
}

// The pieces of a writing.
//
// A piece's place, by the power of ten of its characters: for the
// vinculum a bar makes the place a thousand times larger. A pair of the
// spreadsheets' forms takes from the places below its own (LD is 450, IM
// 999), down to the lowest digit of its value that is not 0: its place
// names both ends. No value below 2^31 has a place beyond the billions.
std::string PlaceName(const CWritingStep& step) {
  if (step.ePlace == numeral::Place::kSign)
    return std::string(texts::kPlaceOfSign);
  const std::size_t nHigh = static_cast<std::size_t>(step.ePlace) -
                            static_cast<std::size_t>(numeral::Place::kOnes) +
                            3 * static_cast<std::size_t>(step.nBars);
  std::size_t nLow = 0;
  for (std::int32_t n = step.nValue; n % 10 == 0 && nLow < nHigh; n /= 10)
    ++nLow;
  std::string name(texts::kPlaces[nHigh]);
  if (nLow + 1 < nHigh)
    name += texts::kPlaceToPlace;
  else if (nLow < nHigh)
    name += texts::kPlaceAndPlace;
  if (nLow < nHigh) name += texts::kPlaces[nLow];
  return name;
}

// What a piece needs said: a subtractive pair named as such ("C before M:
// 1000 - 100", whose values say what its characters stand for); for any
// other piece of more than one letter, the values that it adds ("50 + 10
// + 10", "4 × 1000" for a character written many times), and what each of
// its barred and apostrophus characters stands for, once.
std::string PieceNote(const CWritingStep& step) {
  std::vector<std::string_view> characters;
  for (std::string_view rest = step.text; !rest.empty();) {
    characters.push_back(CharacterWithBars(rest));
    rest.remove_prefix(characters.back().size());
  }
  if (step.bSubtractivePair && characters.size() == 2)
    return Escape(characters[0]) + std::string(texts::kBefore) +
           Escape(characters[1]) + ": " + Grouped(ValueOf(characters[1])) +
           " - " + Grouped(ValueOf(characters[0]));
  std::vector<std::string> notes;
  if (step.nTimes > 1) {
    notes.push_back(Grouped(static_cast<std::int64_t>(step.nTimes)) + " " +
                    std::string(kTimes) + " " + Grouped(ValueOf(step.text)));
  } else if (characters.size() > 1) {
    std::string sum;
    for (const std::string_view character : characters)
      sum.append(sum.empty() ? "" : " + ").append(Grouped(ValueOf(character)));
    notes.push_back(std::move(sum));
  }
  std::int64_t nFactor = 1;
  for (auto it = characters.begin(); it != characters.end(); ++it) {
    if (std::find(characters.begin(), it, *it) != it) continue;
    const std::int64_t nLetter = ValueOf(WithoutBars(*it));
    nFactor = ValueOf(*it) / nLetter;
    std::string note = StandsFor(*it, {}, nLetter, nFactor);
    if (!note.empty()) notes.push_back(std::move(note));
  }
  // A piece's characters all carry the same bars.
  if (nFactor > 1) notes.emplace_back(BarRule(nFactor));
  std::string joined;
  for (const std::string& note : notes)
    joined.append(joined.empty() ? "" : "; ").append(note);
  return joined;
}

// The last line of the steps, which names the value they add up to.
std::string Total(std::int64_t nValue) {
  return std::string(texts::kTotal) + Grouped(nValue);
}

// An integer: its value place by place, each with its piece.
void AppendPlaces(const CAnswer& answer, const CNotation& notation,
                  std::string& block) {
  using enum CTable::Align;
  CTable table({kRight, kLeft, kLeft, kLeft});
  if (answer.nValue == 0) {
    std::string zero;
    AppendAnswerLine(answer, notation, zero);
    zero.pop_back();
    table.Add({"0", "", zero,
               std::string(texts::kZeroIntegerHasNone) + zero +
                   std::string(texts::kZeroStandsForIt) + ": " + zero +
                   std::string(texts::kAsInNulla)});
  }
  numeral::ExplainWriting(
      answer.nValue, notation, [&table](const CWritingStep& step) {
        if (step.ePlace == numeral::Place::kSign)
          table.Add({"", PlaceName(step), Escape(step.text),
                     std::string(texts::kMinusSign)});
        else
          table.Add({Grouped(step.nValue), PlaceName(step),
                     Repeated(step.text, step.nTimes), PieceNote(step)});
      });
  if (answer.nValue != 0) table.Add({Total(answer.nValue)});
  table.AppendTo(block);
}

// A standard numeral: its pieces from the left, as `notation` writes them.
void AppendPieces(const CAnswer& answer, const CNotation& notation,
                  std::string& block) {
  using enum CTable::Align;
  CTable table({kLeft, kRight, kLeft});
  numeral::ExplainWriting(
      answer.nValue, notation, [&table](const CWritingStep& step) {
        if (step.ePlace == numeral::Place::kSign)
          table.Add({Escape(step.text), "", std::string(texts::kMinusSign)});
        else
          table.Add({Repeated(step.text, step.nTimes), Grouped(step.nValue),
                     PieceNote(step)});
      });
  table.Add({"", Total(answer.nValue)});
  table.AppendTo(block);
}

// The notation of the form `eForm` in which the writer writes exactly
// `token` for `nValue`, when there is one: the library's notations of that
// form, as IsStandardNumeral() compares with them, walked piece by piece.
std::optional<CNotation> WritingNotation(std::string_view token,
                                         std::int32_t nValue,
                                         numeral::Form eForm) {
  for (const CNotation& notation : numeral::Notations()) {
    if (notation.eForm != eForm) continue;
    std::string_view rest = token;
    bool bSame = true;
    numeral::ExplainWriting(
        nValue, notation, [&rest, &bSame](const CWritingStep& step) {
          for (std::size_t i = 0; bSame && i < step.nTimes; ++i) {
            bSame = rest.starts_with(step.text);
            if (bSame) rest.remove_prefix(step.text.size());
          }
        });
    if (bSame && rest.empty()) return notation;
  }
  return std::nullopt;
}

// The steps of a reading.
//
// Why the reading rule added or subtracted the letters of a step, in words
// for a person who has never read a numeral. The rule reads from the
// right: the last letter is added, a letter larger than the one to its
// right is added, a smaller one subtracted, and an equal one goes the way
// of the one to its right. The first letter of the step from the right is
// decided by `step.eReason`; each letter before it in the step equals the
// one to its right and goes its way, which a run says in a clause of its
// own, so that each of its letters is told the letter that decides it.
// `letter` names the step's letter and `right` the letter to the right of
// the step.
std::string Why(const CReadingStep& step, const std::string& letter,
                const std::string& right) {
  const std::string role(step.eRole == numeral::Role::kSubtracted
                             ? texts::kSubtracted
                             : texts::kAdded);
  // The first letter from the right is "it", and the letter it is compared
  // with "the X to its right"; in a run, "the I next to the X" and "that
  // X", since "it" would not say which of the run's letters.
  const bool bRun = step.nCount > 1;
  std::string why = role + ": ";
  if (step.eReason == numeral::Reason::kRightmost && !bRun) {
    why += texts::kRightmostAdded;
  } else if (step.eReason == numeral::Reason::kRightmost) {
    why.append(texts::kThe).append(letter).append(texts::kAtTheRightEnd);
    why += texts::kIsAlwaysAdded;
  } else {
    if (bRun)
      why.append(texts::kThe).append(letter).append(texts::kNextToThe) += right;
    else
      why += texts::kIt;
    why += step.eReason == numeral::Reason::kLarger    ? texts::kIsLarger
           : step.eReason == numeral::Reason::kSmaller ? texts::kIsSmaller
                                                       : texts::kEquals;
    if (bRun)
      why.append(texts::kThat).append(right);
    else
      why.append(texts::kThe).append(right).append(texts::kToItsRight);
    if (step.eReason == numeral::Reason::kEqual)
      why.append(texts::kWhichWas).append(role);
  }
  if (bRun) {
    why.append(step.nCount > 2 ? texts::kEachOneBefore : texts::kTheOneBefore)
        .append(letter)
        .append(texts::kBeforeItEquals);
    if (step.nCount > 2)
      why.append(texts::kThe).append(letter).append(texts::kToItsRight);
    else
      why.append(texts::kThat).append(letter);
    why.append(texts::kSoItIs).append(role).append(texts::kToo);
  }
  return why;
}

// The letter that a step counts, as its line shows it: the character as
// the text has it, or, where that is a ligature or a character that stands
// for one letter (5, ↀ), the letter with the character's bars.
std::string Letter(const CReadingStep& step, std::string_view character) {
  const std::string_view base = WithoutBars(character);
  if (step.letters.empty() || IsPlainLetter(base, step.nLetter))
    return Escape(character);
  std::string_view letter = step.letters;
  for (std::size_t i = 0; i < step.letters.size(); ++i)
    if (ValueOf(step.letters.substr(i, 1)) == step.nLetter)
      letter = step.letters.substr(i, 1);
  return std::string(letter) + Escape(character.substr(base.size()));
}

// The rules of a form that a reading can be held to, in the order in which
// a block names the first that the word breaks. Each looks at one run of
// the reading, from the right, with the runs to its right in `walk`.
struct CRun {
  std::int64_t nValue = 0;  // of each letter, bars included
  std::size_t nCount = 0;
  bool bSubtracted = false;
};
// An element of a written numeral: a pair (IX), a five (V) or a run of a
// power of ten (III); its place is the power of ten of its letters.
enum class Kind { kNone, kPair, kFive, kOnes };
struct CElement {
  Kind eKind = Kind::kNone;
  int nPlace = 0;
};
struct CWalk {
  bool bAdditive = false;  // the form's runs go to four, and nothing subtracts
  CRun right;              // the run to the right; nCount 0 for none
  CElement last;           // the element right of `right`, or of the run
  bool bPlacesBroken = false;
};

bool IsPowerOfTen(std::int64_t nValue) {
  while (nValue >= 10 && nValue % 10 == 0) nValue /= 10;
  return nValue == 1;
}
int PlaceOf(std::int64_t nValue) {
  int nPlace = 0;
  for (; nValue >= 10; nValue /= 10) ++nPlace;
  return nPlace;
}
CElement ElementOf(const CRun& run) {
  return {IsPowerOfTen(run.nValue) ? Kind::kOnes : Kind::kFive,
          PlaceOf(run.nValue)};
}
// An element may stand left of `right` when its place is larger, or when
// it is the five of the place whose ones follow it (VIII).
bool MayPrecede(const CElement& element, const CElement& right) {
  return right.eKind == Kind::kNone || element.nPlace > right.nPlace ||
         (element.nPlace == right.nPlace && element.eKind == Kind::kFive &&
          right.eKind == Kind::kOnes);
}

bool SubtractsInAdditive(const CRun& run, const CWalk& walk) {
  return walk.bAdditive && run.bSubtracted;
}
bool SubtractsTwice(const CRun& run, const CWalk& /*walk*/) {
  return run.bSubtracted && run.nCount > 1;
}
bool SubtractsAFive(const CRun& run, const CWalk& /*walk*/) {
  return run.bSubtracted && !IsPowerOfTen(run.nValue);
}
bool SubtractsFromTooLarge(const CRun& run, const CWalk& walk) {
  return run.bSubtracted && walk.right.nValue > 10 * run.nValue;
}
// A thousand is one M however many, without bars.
bool RepeatsMoreThan(const CRun& run, std::size_t nTimes) {
  return !run.bSubtracted && IsPowerOfTen(run.nValue) && run.nValue != 1000 &&
         run.nCount > nTimes;
}
bool RepeatsTooOften(const CRun& run, const CWalk& walk) {
  return !walk.bAdditive && RepeatsMoreThan(run, 3);
}
bool RepeatsTooOftenInAdditive(const CRun& run, const CWalk& walk) {
  return walk.bAdditive && RepeatsMoreThan(run, 4);
}
bool RepeatsAFive(const CRun& run, const CWalk& /*walk*/) {
  return !IsPowerOfTen(run.nValue) && run.nCount > 1;
}
bool WritesAPlaceTwice(const CRun& /*run*/, const CWalk& walk) {
  return walk.bPlacesBroken;
}

struct CRule {
  bool (*pBroken)(const CRun& run, const CWalk& walk);
  std::string_view text;
};
constexpr std::array<CRule, 8> kRules = {{
    {SubtractsInAdditive, texts::kRuleAdditive},
    {SubtractsTwice, texts::kRuleSubtractOnce},
    {SubtractsAFive, texts::kRuleSubtractOnly},
    {SubtractsFromTooLarge, texts::kRuleNextTwo},
    {RepeatsTooOften, texts::kRuleThreeTimes},
    {RepeatsTooOftenInAdditive, texts::kRuleFourTimes},
    {RepeatsAFive, texts::kRuleFiveOnce},
    {WritesAPlaceTwice, texts::kRulePlaces},
}};

// The rules that a reading breaks, one run at a time from the right.
class CRuleCheck {
 public:
  explicit CRuleCheck(bool bAdditive) { walk_.bAdditive = bAdditive; }

  // Letters of one value in a row are one run of the rules, whatever the
  // characters that hold them: the Ⅱ and Ⅰ of ⅩⅡⅠ are the run III.
  void Take(const CRun& run) {
    if (held_.nCount > 0 && held_.nValue == run.nValue &&
        held_.bSubtracted == run.bSubtracted) {
      held_.nCount += run.nCount;
      return;
    }
    if (held_.nCount > 0) Judge(held_);
    held_ = run;
  }
  // The first rule broken, once every run is taken; empty for none.
  std::string_view Broken() {
    if (held_.nCount > 0) Judge(held_);
    held_ = {};
    if (bPending_) Place(ElementOf(walk_.right));
    bPending_ = false;
    if (walk_.bPlacesBroken) broken_[kRules.size() - 1] = true;
    for (std::size_t i = 0; i < kRules.size(); ++i)
      if (broken_[i]) return kRules[i].text;
    return {};
  }

 private:
  void Judge(const CRun& run) {
    // A subtracted run makes a pair with one letter of the run to its
    // right, whose other letters stand right of the pair as an element of
    // their own (the XX of IXXX); an added run ends the element of the run
    // to its right, if that was not taken.
    if (run.bSubtracted) {
      if (bPending_ && walk_.right.nCount > 1) Place(ElementOf(walk_.right));
      Place({Kind::kPair, PlaceOf(run.nValue)});
      bPending_ = false;
    } else {
      if (bPending_) Place(ElementOf(walk_.right));
      bPending_ = true;
    }
    for (std::size_t i = 0; i < kRules.size(); ++i)
      if (kRules[i].pBroken(run, walk_)) broken_[i] = true;
    walk_.right = run;
  }
  void Place(const CElement& element) {
    if (!MayPrecede(element, walk_.last)) walk_.bPlacesBroken = true;
    walk_.last = element;
  }

  CWalk walk_;
  CRun held_;  // the run being taken, judged once a run of another value comes
  bool bPending_ = false;  // walk_.right is an added run of no element yet
  std::array<bool, kRules.size()> broken_{};
};

// Any other numeral: first that it is not written in the form and the
// first rule of the form that it breaks, then its characters from the
// right, then the numeral for its value. The reading is walked twice,
// once to measure the columns and check the rules, once to write, so that
// a word of any length takes bounded memory.
void AppendReading(std::string_view token, const CAnswer& answer,
                   const CNotation& notation, std::string& block,
                   const CSpill& spill) {
  using enum CTable::Align;
  CTable table({kLeft, kRight, kLeft});
  std::string right;
  // What a character stands for is said once, on the first line that
  // counts it: the letters of a ligature are steps of the same bytes.
  std::vector<std::string_view> noted;
  const auto Row = [&](const CReadingStep& step) -> std::vector<std::string> {
    const std::string_view text = token.substr(step.nOffset, step.nSize);
    if (step.eReason == numeral::Reason::kSign)
      return {Escape(text), "",
              std::string(step.eRole == numeral::Role::kMinusSign
                              ? texts::kMinusSign
                              : texts::kPlusSign)};
    const std::string_view character = CharacterWithBars(text);
    const std::string letter = Letter(step, character);
    std::string why = Why(step, letter, right);
    const bool bNoted =
        std::find(noted.begin(), noted.end(), character) != noted.end();
    if (!bNoted) noted.push_back(character);
    const std::string note =
        bNoted ? std::string()
               : StandsFor(character, step.letters, step.nLetter, step.nFactor);
    if (!note.empty())
      why += " (" + note +
             (step.nFactor > 1 ? "; " + std::string(BarRule(step.nFactor))
                               : std::string()) +
             ")";
    // Signed, so that the column adds up to the total.
    std::string value(step.eRole == numeral::Role::kSubtracted ? "-" : "+");
    value += Grouped(static_cast<std::int64_t>(step.nCount) * step.nValue);
    right = letter;
    return {Repeated(letter, step.nCount), std::move(value), std::move(why)};
  };
  const bool bRules = notation.eForm == numeral::Form::kSubtractive ||
                      notation.eForm == numeral::Form::kAdditive;
  CRuleCheck rules(notation.eForm == numeral::Form::kAdditive);
  (void)numeral::ExplainReading(token, [&](const CReadingStep& step) {
    table.Measure(Row(step));
    if (step.eReason != numeral::Reason::kSign)
      rules.Take(
          {step.nValue, step.nCount, step.eRole == numeral::Role::kSubtracted});
  });
  const std::string total = Total(answer.nValue);
  table.Measure({"", total});
  const std::string_view rule = answer.nValue == numeral::kNoNumeral
                                    ? texts::kRuleNoNumeral
                                : bRules ? rules.Broken()
                                         : std::string_view();
  block.append(texts::kNot).append(FormName(notation.eForm));
  if (bRules || !rule.empty())
    block.append(": ").append(rule.empty() ? texts::kRuleLetters : rule);
  block.push_back('\n');
  right.clear();
  noted.clear();
  (void)numeral::ExplainReading(token, [&](const CReadingStep& step) {
    table.Write(Row(step), block);
    spill(block);
  });
  table.Write({"", total}, block);
  const std::string value = Grouped(answer.nValue);
  if (answer.nValue == numeral::kNoNumeral) {
    block.append(value).append(texts::kNoNumeral).push_back('\n');
    return;
  }
  // "the standard numeral for 8", "the numeral of form 4 for 499".
  block.append(texts::kThe);
  if (notation.eForm == numeral::Form::kSubtractive ||
      notation.eForm == numeral::Form::kAdditive)
    block.append(FormName(notation.eForm)).append(texts::kNumeralFor);
  else
    block.append(texts::kNumeralOfForm.substr(2))
        .append(FormName(notation.eForm))
        .append(texts::kFor);
  block.append(value).append(texts::kIs);
  block.append(ShownNumeral(answer.nValue, notation)).push_back('\n');
}

}  // namespace

void AppendExplanation(std::string_view token, const CConversion& conversion,
                       const CAnswer& answer, std::string& block,
                       char cTerminator, const CSpill& spill) {
  const CNotation& notation = conversion.notation;
  if (answer.bNumeral) {
    AppendPlaces(answer, notation, block);
  } else if (IsZeroNumeral(token)) {
    CTable table(
        {CTable::Align::kLeft, CTable::Align::kRight, CTable::Align::kLeft});
    table.Add({Escape(token), "0",
               Escape(token) + std::string(texts::kZeroAlone) + ": " +
                   Escape(token) + std::string(texts::kAsInNulla)});
    table.AppendTo(block);
  } else if (const std::optional<CNotation> writing =
                 numeral::IsStandardNumeral(token, answer.nValue,
                                            notation.eForm)
                     ? WritingNotation(token, answer.nValue, notation.eForm)
                     : std::nullopt) {
    block.append(FormName(notation.eForm)).append(texts::kWrittenAs);
    block.append(Grouped(answer.nValue)).push_back('\n');
    AppendPieces(answer, *writing, block);
  } else {
    AppendReading(token, answer, notation, block, spill);
  }
  AppendAnswerLine(answer, notation, block);
  // The answer's line ends as it would without --explain; with LF, an
  // empty line follows it, so that a script can split the blocks, and with
  // -z its NUL ends the block.
  block.back() = cTerminator;
  if (cTerminator == '\n') block.push_back('\n');
  spill(block);
}

}  // namespace cli
