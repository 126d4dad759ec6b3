// --in-text's rules, a table for each kind of numeral and of trap, the
// other way (integers to numerals), and the bytes around the numerals: fed
// in any pieces, unchanged but for the numerals converted.
#include "cli/in_text/text_numerals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "numeral/notation.h"

namespace {

struct CCase {
  const char* szIn;
  const char* szOut;
};

std::string ToNumbers(std::string_view text) {
  return cli::CTextNumerals::ConvertText(text, cli::TextDirection::kToNumber);
}

void ExpectTable(std::initializer_list<CCase> cases) {
  for (const CCase& row : cases) {
    SCOPED_TRACE(row.szIn);
    EXPECT_EQ(ToNumbers(row.szIn), row.szOut);
  }
}

TEST(TextNumerals, RegnalNumbers) {
  ExpectTable({
      {"Louis XIV built Versailles.", "Louis 14 built Versailles."},
      {"Henry VIII's wives", "Henry 8's wives"},
      {"Pope John Paul II", "Pope John Paul 2"},
      {"Elizabeth I of England", "Elizabeth 1 of England"},
      {"King Charles I was executed", "King Charles 1 was executed"},
      {"under Elizabeth I, the fleet", "under Elizabeth 1, the fleet"},
      {"George V. He reigned", "George V. He reigned"},  // or an initial
      {"LOUIS XIV ET SA COUR", "LOUIS 14 ET SA COUR"},
      {"Edwin Meese III explained", "Edwin Meese 3 explained"},
      {"Mary I (1516-1558) reigned", "Mary 1 (1516-1558) reigned"},
      {"Charles I and Charles II", "Charles 1 and Charles 2"},
      {"told Mary I would come", "told Mary I would come"},
      {"Mary I (sic) and Anne", "Mary I (sic) and Anne"},
      {"Charles I and Anne agreed", "Charles I and Anne agreed"},
  });
}

TEST(TextNumerals, Sections) {
  ExpectTable({
      {"Chapter XIV", "Chapter 14"},
      {"CHAPTER I", "CHAPTER 1"},
      {"read chapter xiv", "read chapter 14"},
      {"Vol. XII, No. 2", "Vol. 12, No. 2"},
      {"World War II and World War I", "World War 2 and World War 1"},
      {"Act III, Scene ii", "Act 3, Scene 2"},
      {"Chapters XIV–XV", "Chapters 14–15"},
      {"Chapters XIV and XV", "Chapters 14 and 15"},
      {"Chapters XIV-XV", "Chapters 14-15"},
      // A list takes even the words of the list, when each is the next.
      {"Acts I, II and III", "Acts 1, 2 and 3"},
      {"Parts IV, V, and VI", "Parts 4, 5, and 6"},
      // A later end that is a word, worth more than the converted one it
      // is joined to, by any dash, a comma, "and", "to" or "&".
      {"Parts IV, X and VI", "Parts 4, 10 and VI"},
      {"Chapters III–VI", "Chapters 3–6"},
      {"Chapters V–X", "Chapters 5–10"},
      {"Chapters I–V", "Chapters 1–5"},
      {"Chapter IV—VI; Chapters III – VI", "Chapter 4—6; Chapters 3 – 6"},
      {"Chapters III - VI and III−VI", "Chapters 3 - 6 and 3−6"},
      {"Chapters II and IV, III to VI", "Chapters 2 and 4, 3 to 6"},
      {"Chapters III‑VI and II & IV", "Chapters 3‑6 and 2 & 4"},
      {"Parts IV, VI and IX", "Parts 4, 6 and 9"},
      {"Acts I, III and V", "Acts 1, 3 and 5"},
      {"pp. i–v and pp. ii–x", "pp. 1–5 and pp. 2–10"},
      {"Psalm CXIX", "Psalm 119"},
      {"the book I read", "the book I read"},
      {"the war I fought", "the war I fought"},
      {"Appendix C and Part D", "Appendix C and Part D"},
      {"I Kings and II Corinthians", "1 Kings and 2 Corinthians"},
      {"III John", "3 John"},
      {"I John Smith, being of sound mind",
       "I John Smith, being of sound mind"},
  });
}

TEST(TextNumerals, EventsAndTitles) {
  ExpectTable({
      {"Super Bowl LVIII", "Super Bowl 58"},
      {"Rocky III", "Rocky 3"},
      {"an Apple II", "an Apple 2"},
      {"the XXXII Olympiad", "the 32 Olympiad"},
  });
}

TEST(TextNumerals, YearsAndDates) {
  ExpectTable({
      {"Copyright MCMXCIX", "Copyright 1999"},
      {"printed MDCCCXII.", "printed 1812."},
      {"born 12.IV.1901", "born 12.4.1901"},
      {"died 3 XII 1980", "died 3 12 1980"},
      {"on 1-ii-1990", "on 1-2-1990"},
      {"Intel MMX and MCM", "Intel MMX and MCM"},
  });
}

TEST(TextNumerals, PagesAndOutlines) {
  ExpectTable({
      {"see p. xiv", "see p. 14"},
      {"pp. xi-xiii", "pp. 11-13"},
      {"(iv) the fourth", "(4) the fourth"},
      {"or (ii) ownership", "or (2) ownership"},
      {"XIV. The Return", "14. The Return"},
      {"  iii) third", "  3) third"},
      {"I. Introduction", "1. Introduction"},
      {"II: Methods", "2: Methods"},
      {"XIV", "14"},
      // The pronoun alone on a line stays, but for a stronger context.
      {"Who wants cake?\nI\n", "Who wants cake?\nI\n"},
      {"I", "I"},
      {"Chapter\nI\n", "Chapter\n1\n"},
      {"i\n", "1\n"},
      {"— XIV —", "— 14 —"},
      {"\"XIV\"", "\"14\""},
      {"XIV.", "14."},
      {"(h) eight\n(i) ninth", "(h) eight\n(i) ninth"},
      {"G. Golf\nH. Hotel\nI. India", "G. Golf\nH. Hotel\nI. India"},
      {"  h. hotel\n  i. india", "  h. hotel\n  i. india"},
      {"A. Intro\nI. The Start", "A. Intro\n1. The Start"},
      {"c) the third", "c) the third"},
      // I after H is the letter in each form of label.
      {"H) x\nI) y", "H) x\nI) y"},
      {"H: x\nI: y", "H: x\nI: y"},
      {"H.\nI.\n", "H.\nI.\n"},
      {"A) x\nI) y", "A) x\n1) y"},
      // Alone on a line a word of the list in any case stays: a command,
      // a reply. The numerals a list starts with are headings.
      {"cd\n", "cd\n"},
      {"dc\ncl\ndl\ndi\nli\nMIX\nLI\nCD\nmm\n",
       "dc\ncl\ndl\ndi\nli\nMIX\nLI\nCD\nmm\n"},
      {"IV\nVI\nX\nx\nXIV\n", "4\n6\n10\n10\n14\n"},
      // Whatever the line before: it is no range's later end.
      {"x\ncd\ni\ncd\nX\nMIX\nX\nXL\n", "10\ncd\n1\ncd\n10\nMIX\n10\nXL\n"},
      {"x\n\ncd\n\n", "10\n\ncd\n\n"},
      // A list of successive numerals, the first taken for the next.
      {"I, II, III", "1, 2, 3"},
      {"i, ii and iii", "1, 2 and 3"},
      {"see I–II and iv, v", "see 1–2 and 4, 5"},
      {"I, II, AND III", "1, 2, AND 3"},
      {"Copyright (C) 1991", "Copyright (C) 1991"},
  });
}

TEST(TextNumerals, Ordinals) {
  ExpectTable({
      {"the XIVth century", "the 14th century"},
      {"the XXIst century", "the 21st century"},
      {"the XXIInd time", "the 22nd time"},
      {"the XXIth", "the XXIth"},  // the ending must fit
      {"xivth", "xivth"},          // only after upper case
      {"list mist did mid", "list mist did mid"},
      {"a XIXth-century house", "a 19th-century house"},
      {"XIV-fold", "XIV-fold"},  // no ordinal: glued to a word
      {"XIV‑fold", "XIV‑fold"},  // a non-breaking hyphen glues as well
  });
}

TEST(TextNumerals, Unicode) {
  ExpectTable({
      {"Ⅻ and ⅳ", "12 and 4"},
      {"ⅩⅠⅤ", "14"},
      // A ligature stands for its letters, as East Asian text writes them.
      {"Chapter ⅩⅡ, ⅩⅣ and ⅹⅱ", "Chapter 12, 14 and 12"},
      {"ⅠⅫ ⅣⅠ", "ⅠⅫ ⅣⅠ"},  // spelling IXII, IVI: not standard
      {"Ⅹⅳ", "Ⅹⅳ"},        // two cases
  });
}

// Only the standard form is read, as the library's check says: every text
// of up to five letters of one case, and every value's own text to 5000,
// after a section word (which takes any numeral but a lone C, D, L or M;
// after Chapter a lone L or C too).
TEST(TextNumerals, OnlyTheStandardFormIsRead) {
  const auto expectRead = [](const std::string& letters) {
    const numeral::CReading reading = numeral::ReadNumeral(letters);
    const bool bLoneHundred = letters.size() == 1 && reading.nValue >= 50 &&
                              letters != "L" && letters != "C";
    const bool bStandard = reading.Ok() && reading.nValue > 0 &&
                           !bLoneHundred &&
                           numeral::IsStandardNumeral(letters, reading.nValue);
    SCOPED_TRACE(letters);
    EXPECT_EQ(ToNumbers("Chapter " + letters + " begins"),
              "Chapter " +
                  (bStandard ? std::to_string(reading.nValue) : letters) +
                  " begins");
  };
  for (const std::string_view alphabet : {"IVXLCDM", "ivxlcdm"}) {
    std::vector<std::string> texts = {""};
    for (int nLetters = 1; nLetters <= 5; ++nLetters) {
      std::vector<std::string> longer;
      for (const std::string& text : texts)
        std::transform(alphabet.begin(), alphabet.end(),
                       std::back_inserter(longer),
                       [&text](char c) { return text + c; });
      for (const std::string& text : longer) expectRead(text);
      texts = std::move(longer);
    }
  }
  for (std::int32_t nValue = 1; nValue <= 5000; ++nValue)
    for (const numeral::LetterCase eCase :
         {numeral::LetterCase::kUpper, numeral::LetterCase::kLower})
      expectRead(
          numeral::NumeralText(nValue, {numeral::Letters::kAscii, eCase}));
}

TEST(TextNumerals, Traps) {
  ExpectTable({
      {"I am here. I'm sure I'd know.", "I am here. I'm sure I'd know."},
      {"I GUESS I WILL NEVER FORGET HER", "I GUESS I WILL NEVER FORGET HER"},
      {"As Henry and I walked, I told Mary I would come.",
       "As Henry and I walked, I told Mary I would come."},
      {"C. S. Lewis and I. M. Pei", "C. S. Lewis and I. M. Pei"},
      {"John V. Smith", "John V. Smith"},
      {"vitamin C, Malcolm X", "vitamin C, Malcolm X"},
      {"DC, CD-ROM, M.D., XL shirt", "DC, CD-ROM, M.D., XL shirt"},
      {"mix, did, civil, the vi editor", "mix, did, civil, the vi editor"},
      // A word after a converted numeral is not joined to it.
      {"Henry VIII, mix it; Louis XIV and mi",
       "Henry 8, mix it; Louis 14 and mi"},
      {"MIX WELL AND SERVE", "MIX WELL AND SERVE"},
      {"HENRY VIII, MIX WELL", "HENRY 8, MIX WELL"},  // a word worth > 49
      // A later end that is a word worth more than 49, whatever the joiner.
      {"Pentium II - MMX; Chapter VIII - MIX",
       "Pentium 2 - MMX; Chapter 8 - MIX"},
      {"Chapters III–MIX, II – MIX, II-MIX", "Chapters 3–MIX, 2 – MIX, 2-MIX"},
      {"Parts II and DI, II or LI, II to DC, II & DC, II, CD",
       "Parts 2 and DI, 2 or LI, 2 to DC, 2 & DC, 2, CD"},
      {"HENRY VIII and MIX WELL", "HENRY 8 and MIX WELL"},
      // A lone L, C, D or M is a word of the list too: it stays as an end.
      {"Chapters II–DI; Chapters XL–L", "Chapters 2–DI; Chapters 40–L"},
      {"Chapters XL-L; Volumes I–L", "Chapters 40-L; Volumes 1–L"},
      {"5 mm, 10 cc, 20 cm", "5 mm, 10 cc, 20 cm"},
      {"XXX marks it", "XXX marks it"},
      {"the IV drip", "the IV drip"},
      {"Xiv IIX IIII", "Xiv IIX IIII"},  // not standard, or two cases
      {"XIVa 2XIV XIV2 X_II", "XIVa 2XIV XIV2 X_II"},
      {"Chapter N", "Chapter N"},
      // A list needs the next numeral: not the pronoun, letters, a word.
      {"I, for one, agree; I, II", "I, for one, agree; 1, 2"},
      {"You and I and II were there; I or II; I–II; i and ii",
       "You and I and 2 were there; I or 2; 1–2; 1 and 2"},
      {"Let I, V and W be; the I-V curve", "Let I, V and W be; the I-V curve"},
      {"x, xi and eta; CD and CDI", "x, xi and eta; CD and CDI"},
  });
}

TEST(TextNumerals, Code) {
  ExpectTable({
      {"gcc -I dir -D X=1 x.c", "gcc -I dir -D X=1 x.c"},
      {"See vi(1) and cc(1).", "See vi(1) and cc(1)."},
      {"define e(x) {", "define e(x) {"},
      {"$IV = 3; x = XI; f(XII)", "$IV = 3; x = XI; f(XII)"},
      {"CXX_STANDARD and EVP_MD", "CXX_STANDARD and EVP_MD"},
      {"I/O and X.Org", "I/O and X.Org"},
      // Names defined, declared or assigned; a directive needs its #.
      {"#define MDCLXVI 1\n# ifdef MMXX", "#define MDCLXVI 1\n# ifdef MMXX"},
      {"const int MMXX = 5;", "const int MMXX = 5;"},
      {"unsigned XIV;\nMCM = 2;", "unsigned XIV;\nMCM = 2;"},
      {"we define MMXX as", "we define 2020 as"},
      {"if (MMXX == 5)", "if (2020 == 5)"},
  });
}

TEST(TextNumerals, IntegersToNumerals) {
  const struct {
    const char* szIn;
    const char* szOut;
  } kCases[] = {
      {"Chapter 14", "Chapter XIV"},
      {"Super Bowl 58 and World War 2", "Super Bowl LVIII and World War II"},
      {"King Louis 14 was", "King Louis XIV was"},
      {"Louis 14, the Sun King", "Louis XIV, the Sun King"},
      {"Louis 14 was", "Louis 14 was"},  // a name and a count, perhaps
      {"John 3:16 and Chapter 3.2", "John 3:16 and Chapter 3.2"},
      {"p. 14 and 1999", "p. 14 and 1999"},
      {"Chapter 014 and Chapter 4000", "Chapter 014 and Chapter 4000"},
      {"Chapter 14th", "Chapter 14th"},
      // Both ends of a range, and a list after a plural or two integers.
      {"Chapter 14–15", "Chapter XIV–XV"},
      {"Chapters 14-15 and 16 to 17", "Chapters XIV-XV and XVI to XVII"},
      {"Chapters 3, 4, and 5", "Chapters III, IV, and V"},
      {"In Chapter 3, 12 people", "In Chapter III, 12 people"},
      {"Chapter 3-2, Chapter 3-5-7", "Chapter 3-2, Chapter 3-5-7"},
      {"Chapters 5–4 and 3-0", "Chapters V–4 and 3-0"},
      // A span of chapters runs at most 99 on; a phone number further.
      {"Book 555-1234, Book 5-1234, Chapter 12-1234",
       "Book 555-1234, Book 5-1234, Chapter 12-1234"},
      {"Chapters 1-20; Chapters 1-100; Chapter 12–1234; Chapter 12 to 200",
       "Chapters I-XX; Chapters I-C; Chapter XII–1234; Chapter XII to 200"},
      // The same marks join as the other way: any dash, and "&".
      {"Chapters 14−15", "Chapters XIV−XV"},
      {"Chapters 14‑15", "Chapters XIV‑XV"},
      {"Chapters 14‐15", "Chapters XIV‐XV"},
      {"Chapters 14―15", "Chapters XIV―XV"},
      {"Chapters 13, 14 & 15", "Chapters XIII, XIV & XV"},
      {"Chapter 3‑2 and 3‐2", "Chapter 3‑2 and 3‐2"},  // hyphens beyond ASCII
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.szIn);
    EXPECT_EQ(
        cli::CTextNumerals::ConvertText(row.szIn, cli::TextDirection::kToRoman),
        row.szOut);
  }
  numeral::CNotation lower;
  lower.eCase = numeral::LetterCase::kLower;
  EXPECT_EQ(cli::CTextNumerals::ConvertText(
                "Part 3", cli::TextDirection::kToRoman, lower),
            "Part iii");
}

// Random text of words, numerals in and out of context, punctuation,
// blanks, line ends and bytes beyond ASCII, valid or not: fed whole and in
// random pieces it comes out the same, and with each converted numeral put
// back as it was, it is the input byte for byte.
class CRestoringSink final : public cli::CTextSink {
 public:
  void Write(std::string_view bytes) override {
    restored.append(bytes);
    converted.append(bytes);
  }
  void Converted(std::string_view original,
                 std::string_view replacement) override {
    restored.append(original);
    converted.append(replacement);
    ++nConverted;
  }
  std::string restored;
  std::string converted;
  int nConverted = 0;
};

TEST(TextNumerals, BytesOutsideNumeralsComeOutUnchanged) {
  static constexpr const char* kPieces[] = {
      "Chapter", "XIV",      "Louis", "I",       "mix",   "p.",   "xiv",
      "(",       ")",        "iv",    ".",       ",",     "'s",   "–",
      "-",       "\n",       "  ",    " ",       "\r\n",  "Ⅻ",    "é",
      "\xC3",    "\xE2\x80", "XIVth", "DC",      "12",    "1999", "M.D.",
      "\t",      "CHAPTER",  "I'm",   "\"",      "World", "War",  "II",
      "x",       "$",        "\nH.",  "#define", "int",   "=",    "MMXX"};
  std::mt19937 random(28);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  int nConverted = 0;
  for (int nText = 0; nText < 300; ++nText) {
    std::string text;
    const std::size_t nWords = random() % 400;
    for (std::size_t i = 0; i < nWords; ++i) {
      text += kPieces[piece(random)];
      if (random() % 3 != 0) text += ' ';
    }
    SCOPED_TRACE(text);
    cli::CTextNumerals whole(cli::TextDirection::kToNumber);
    CRestoringSink wholeSink;
    whole.Feed(text, wholeSink);
    whole.Finish(wholeSink);
    EXPECT_EQ(wholeSink.restored, text);
    nConverted += wholeSink.nConverted;

    cli::CTextNumerals pieces(cli::TextDirection::kToNumber);
    CRestoringSink piecesSink;
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t n = 1 + random() % 90;
      pieces.Feed(std::string_view(text).substr(i, n), piecesSink);
      i += n;
    }
    pieces.Finish(piecesSink);
    EXPECT_EQ(piecesSink.converted, wholeSink.converted);
  }
  EXPECT_GT(nConverted, 300);  // the texts do hold numerals to convert
}

TEST(TextNumerals, LongWordsAndLinesPassThrough) {
  // A word far beyond kMaxWord and a line far beyond the look-ahead and
  // the prefix that judges capitals, fed in small pieces.
  const std::string word(1 << 20, 'X');
  const std::string text = word + " Chapter XIV " + std::string(1 << 20, ' ') +
                           "Louis XIV\n" + "CHAPTER II";
  cli::CTextNumerals converter(cli::TextDirection::kToNumber);
  cli::CStringSink sink;
  for (std::size_t i = 0; i < text.size(); i += 4093)
    converter.Feed(std::string_view(text).substr(i, 4093), sink);
  converter.Finish(sink);
  EXPECT_EQ(sink.text, word + " Chapter 14 " + std::string(1 << 20, ' ') +
                           "Louis 14\n" + "CHAPTER 2");
}

}  // namespace
