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
// at the end of a line.
class CTable {
 public:
  enum class Align { kLeft, kRight };
  explicit CTable(std::vector<Align> columns) : columns_(std::move(columns)) {}

  void Add(std::vector<std::string> cells) {
    cells.resize(columns_.size());
    rows_.push_back(std::move(cells));
  }

  void AppendTo(std::string& block) const {
    std::vector<std::size_t> widths(columns_.size(), 0);
    for (const std::vector<std::string>& row : rows_)
      for (std::size_t i = 0; i < row.size(); ++i)
        widths[i] = std::max(widths[i], Width(row[i]));
    for (const std::vector<std::string>& row : rows_) {
      std::string line;
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (widths[i] == 0) continue;
        if (!line.empty()) line += "  ";
        const std::string padding(widths[i] - Width(row[i]), ' ');
        line +=
            columns_[i] == Align::kRight ? padding + row[i] : row[i] + padding;
      }
      line.erase(line.find_last_not_of(' ') + 1);
      block.append(line).push_back('\n');
    }
  }

 private:
  std::vector<Align> columns_;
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

// Any other numeral: its characters from the right, then the standard
// numeral for its value.
void AppendReading(std::string_view token, const CAnswer& answer,
                   const CNotation& notation, std::string& block) {
  using enum CTable::Align;
  CTable table({kLeft, kRight, kLeft});
  std::string right;
  // What a character stands for is said once, on the first line that
  // counts it: the letters of a ligature are steps of the same bytes.
  std::vector<std::string_view> noted;
  (void)numeral::ExplainReading(token, [&](const CReadingStep& step) {
    const std::string_view text = token.substr(step.nOffset, step.nSize);
    if (step.eReason == numeral::Reason::kSign) {
      table.Add({Escape(text), "",
                 std::string(step.eRole == numeral::Role::kMinusSign
                                 ? texts::kMinusSign
                                 : texts::kPlusSign)});
      return;
    }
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
    table.Add(
        {Repeated(letter, step.nCount), std::move(value), std::move(why)});
    right = letter;
  });
  table.Add({"", Total(answer.nValue)});
  table.AppendTo(block);
  const std::string value = Grouped(answer.nValue);
  if (answer.nValue == numeral::kNoNumeral) {
    block.append(value).append(texts::kNoNumeral).push_back('\n');
    return;
  }
  block.append(texts::kStandardNumeralFor).append(value).append(texts::kIs);
  block.append(ShownNumeral(answer.nValue, notation)).push_back('\n');
}

}  // namespace

void AppendExplanation(std::string_view token, const CConversion& conversion,
                       const CAnswer& answer, std::string& block) {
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
    AppendPieces(answer, *writing, block);
  } else {
    AppendReading(token, answer, notation, block);
  }
  AppendAnswerLine(answer, notation, block);
  block.push_back('\n');
}

}  // namespace cli
