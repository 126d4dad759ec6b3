#include "cli/explain.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/answer.h"
#include "cli/messages.h"
#include "numeral/notation.h"

namespace cli {
namespace {

using numeral::CNotation;
using numeral::CReadingStep;
using numeral::CWritingStep;

constexpr std::string_view kTimes = "\u00d7";  // MULTIPLICATION SIGN
constexpr const char* kMinus = "minus sign: the value is negative";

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
    shown.append(" ").append(kTimes).append(std::to_string(nTimes));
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
// "5 = V", "Ⅻ = X I I", "ↂ = 10,000", "X̅ = 10 × 1000", "Ⅻ̅ = X I I, each ×
// 1000". Empty for a plain letter without bars. `letters` are the ASCII
// letters it stands for (none for ↁ ↂ ↇ ↈ), `nLetter` the value of each
// without its bars, and `nFactor` what the bars multiply it by.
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
    note.append(letters.size() > 1 ? ", each " : " ")
        .append(kTimes)
        .append(" ")
        .append(Grouped(nFactor));
  return note;
}

// The pieces of a writing.
//
// A piece's place, by the power of ten of its characters: for the
// vinculum a bar makes the place a thousand times larger. No value below
// 2^31 has a place beyond the billions.
std::string_view PlaceName(const CWritingStep& step) {
  static constexpr std::array<std::string_view, 10> kPlaces = {
      "ones",      "tens",          "hundreds",
      "thousands", "ten thousands", "hundred thousands",
      "millions",  "ten millions",  "hundred millions",
      "billions"};
  if (step.ePlace == numeral::Place::kSign) return "sign";
  return kPlaces[static_cast<std::size_t>(step.ePlace) -
                 static_cast<std::size_t>(numeral::Place::kOnes) +
                 3 * static_cast<std::size_t>(step.nBars)];
}

// What a piece needs said: a subtractive pair named as such ("C before M:
// 1000 - 100", whose values say what its characters stand for), or what
// each of its barred and apostrophus characters stands for, once.
std::string PieceNote(const CWritingStep& step) {
  std::vector<std::string_view> characters;
  for (std::string_view rest = step.text; !rest.empty();) {
    characters.push_back(CharacterWithBars(rest));
    rest.remove_prefix(characters.back().size());
  }
  if (step.bSubtractivePair && characters.size() == 2)
    return Escape(characters[0]) + " before " + Escape(characters[1]) + ": " +
           Grouped(ValueOf(characters[1])) + " - " +
           Grouped(ValueOf(characters[0]));
  std::string notes;
  for (auto it = characters.begin(); it != characters.end(); ++it) {
    if (std::find(characters.begin(), it, *it) != it) continue;
    const std::int64_t nLetter = ValueOf(WithoutBars(*it));
    const std::string note =
        StandsFor(*it, {}, nLetter, ValueOf(*it) / nLetter);
    if (!note.empty()) notes.append(notes.empty() ? "" : "; ").append(note);
  }
  return notes;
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
    table.Add(
        {"0", "", zero,
         "nulla: 0 has no Roman numeral, and " + zero + " stands for it"});
  }
  numeral::ExplainWriting(
      answer.nValue, notation, [&table](const CWritingStep& step) {
        if (step.ePlace == numeral::Place::kSign)
          table.Add({"", "sign", Escape(step.text), kMinus});
        else
          table.Add({Grouped(step.nValue), std::string(PlaceName(step)),
                     Repeated(step.text, step.nTimes), PieceNote(step)});
      });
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
          table.Add({Escape(step.text), "", kMinus});
        else
          table.Add({Repeated(step.text, step.nTimes), Grouped(step.nValue),
                     PieceNote(step)});
      });
  table.Add({"", Grouped(answer.nValue)});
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
// Why the reading rule added or subtracted the letters of a step, the
// first from the right by `step.eReason` and any others, each equal to its
// right-hand neighbour, as that one went; `right` names the letter to the
// right of the step.
std::string Why(const CReadingStep& step, const std::string& right) {
  const std::string role =
      step.eRole == numeral::Role::kSubtracted ? "subtracted" : "added";
  std::string why = role + ": ";
  switch (step.eReason) {
    case numeral::Reason::kRightmost: why += "rightmost"; break;
    case numeral::Reason::kLarger: why += "larger than " + right; break;
    case numeral::Reason::kSmaller: why += "smaller than " + right; break;
    case numeral::Reason::kEqual:
      return why + (step.nCount > 1 ? "each " : "") +
             "the same as its neighbour, which was " + role;
    case numeral::Reason::kSign: break;
  }
  if (step.nCount == 2) why += ", then the same as its neighbour";
  if (step.nCount > 2) why += ", then each the same as its neighbour";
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
  (void)numeral::ExplainReading(token, [&](const CReadingStep& step) {
    const std::string_view text = token.substr(step.nOffset, step.nSize);
    if (step.eReason == numeral::Reason::kSign) {
      table.Add({Escape(text), "",
                 step.eRole == numeral::Role::kMinusSign
                     ? kMinus
                     : "plus sign: the value is positive"});
      return;
    }
    const std::string_view character = CharacterWithBars(text);
    const std::string letter = Letter(step, character);
    std::string why = Why(step, right);
    const std::string note =
        StandsFor(character, step.letters, step.nLetter, step.nFactor);
    if (!note.empty()) why += " (" + note + ")";
    table.Add({Repeated(letter, step.nCount),
               Grouped(static_cast<std::int64_t>(step.nCount) * step.nValue),
               std::move(why)});
    right = letter;
  });
  table.Add({"", Grouped(answer.nValue)});
  table.AppendTo(block);
  const std::string value = std::to_string(answer.nValue);
  if (answer.nValue == numeral::kNoNumeral) {
    block += value + " has no numeral\n";
    return;
  }
  block += "the standard numeral for " + value + " is ";
  AppendAnswerLine({answer.nValue, true}, notation, block);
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
               "nulla: " + Escape(token) + " alone stands for 0"});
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
