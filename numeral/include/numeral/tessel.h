// CTessel: a signed 32-bit integer whose text form is a Roman numeral.
//
// A CTessel holds one value, any signed 32-bit integer (0 and negatives
// included), and can be read from and written as numeral text, compared and
// used in simple arithmetic against another CTessel, a plain integer or a
// numeral text.
//
// Reading is lenient. Upper and lower case are the same; the digits 1 and 5
// stand for I and V; a leading '+' or '-' is a sign; and any sequence of
// numeral characters has a value, worked out right to left: a character
// smaller than the one to its right is subtracted, a larger one added, and an
// equal one is treated as its right-hand neighbour was. So IIX is 8, IM is 999
// and 15 is 4. The empty text and the null text are 0.
//
// Writing gives the usual subtractive numeral from 1 to 3999 (IV, XC, CM),
// one M per thousand above that with no upper limit, a leading '-' for
// negative values and the empty text for 0. Reading a written text gives back
// the value that was written.
//
// Where a CTessel differs from a built-in integer:
//   * Arithmetic wraps as two's complement: INT32_MAX + 1 is INT32_MIN.
//   * INT32_MIN has no numeral (its magnitude does not fit); writing it throws.
//   * A text whose value lies outside the 32-bit range (more than about two
//     million M) is rejected rather than wrapped: reading it throws.
//
// Ownership of the numeral text: the object owns the text it last wrote and
// frees it exactly once, when it writes the next one or is destroyed. A
// pointer returned by GetRoman() or ArabicToRoman() is therefore valid only
// until the next GetRoman(), ArabicToRoman() or stream insertion on the same
// object, or until the object is destroyed. Nothing but writing touches that
// text: constructors, assignments and arithmetic change the value only, and
// copies never share a text (a copy starts without one).
//
// Failures: every member that reads numeral text (the text constructor,
// SetRoman(), RomanToArabic(), RomanCharToArabic(), the operators taking a
// text, and stream extraction) throws EBadRomanInputException for a character
// outside the notation or a value outside the 32-bit range; the text is read
// in full before anything changes, so the object is left as it was. Writing
// INT32_MIN throws EBadRomanInputException and keeps the previous text. Out of
// memory propagates as std::bad_alloc; see ArabicToRoman() for what is left.
#ifndef NUMERAL_TESSEL_H
#define NUMERAL_TESSEL_H

#include <cstdint>
#include <iosfwd>

class CTessel {
 public:
  // Thrown, by value, for one of three causes: a text holds a character
  // outside the notation; a text's value lies outside the 32-bit range; or a
  // value has no numeral form (INT32_MIN as a whole numeral, anything but
  // the seven numeral values as one character). The type is the message.
  class EBadRomanInputException {};

  // Construction. No constructor makes a numeral text; the text form reads
  // `szText` (null gives 0) and throws EBadRomanInputException, making no
  // object, when it is not a numeral.
  CTessel() noexcept = default;
  explicit CTessel(std::int32_t nInitial) noexcept : nValue(nInitial) {}
  explicit CTessel(const char* szText);
  // Copies the value only; the copy has no numeral text of its own yet.
  CTessel(const CTessel& other) noexcept : nValue(other.nValue) {}
  ~CTessel();

  // Accessors. GetRoman() writes the current value afresh on every call (see
  // ArabicToRoman() for what it throws and for the lifetime of the result).
  // SetRoman() reads `szText` and leaves the value unchanged when it throws.
  [[nodiscard]] std::int32_t GetArabic() const noexcept { return nValue; }
  void SetArabic(std::int32_t nNew) noexcept { nValue = nNew; }
  const char* GetRoman();
  void SetRoman(const char* szText);

  // The value of one numeral character (I i 1, V v 5, X x, L l, C c, D d,
  // M m); throws EBadRomanInputException for any other character.
  [[nodiscard]] static std::int32_t RomanCharToArabic(char cRomanChar);
  // The upper-case character for 1, 5, 10, 50, 100, 500 or 1000; throws
  // EBadRomanInputException for any other value.
  [[nodiscard]] static char ArabicToRomanChar(std::int32_t nArabic);
  // The one of the seven numeral values nearest to `nArabic`, the larger one
  // on a tie: 1 for 1 and 2, 5 for 3 to 7, 10 for 8 to 29, 50 for 30 to 74,
  // 100 for 75 to 299, 500 for 300 to 749, and 1000 from 750 up.
  [[nodiscard]] static std::int32_t NearestRomanValue(
      std::int32_t nArabic) noexcept;
  // The value of a whole text, read by the rule above; null gives 0. Throws
  // EBadRomanInputException for a character outside the notation or a value
  // outside the 32-bit range.
  [[nodiscard]] static std::int32_t RomanToArabic(const char* szText);

  // Writes `nArabic` as numeral text, makes it this object's text and returns
  // it; the previous text is freed. Throws EBadRomanInputException for
  // INT32_MIN, keeping the previous text. If memory runs out while the text is
  // built, std::bad_alloc propagates and the previous text is kept; if it runs
  // out after the previous text was freed, the object holds no text until the
  // next successful write. A freed text is never read or freed again.
  const char* ArabicToRoman(std::int32_t nArabic);

  // Assignment: the value only; this object's numeral text is kept as it was.
  // The text form throws before anything changes.
  CTessel& operator=(const CTessel& other) noexcept;
  CTessel& operator=(const std::int32_t& nRight) noexcept;
  CTessel& operator=(const char* szRight);

  // Arithmetic operators, wrapping as two's complement. + and - return a new
  // object without numeral text and leave this one unchanged.
  CTessel& operator+=(const CTessel& other) noexcept;
  CTessel& operator+=(const std::int32_t& nRight) noexcept;
  CTessel& operator+=(const char* szRight);
  CTessel& operator-=(const CTessel& other) noexcept;
  CTessel& operator-=(const std::int32_t& nRight) noexcept;
  CTessel& operator-=(const char* szRight);
  [[nodiscard]] CTessel operator+(const CTessel& other) const noexcept;
  [[nodiscard]] CTessel operator+(const std::int32_t& nRight) const noexcept;
  [[nodiscard]] CTessel operator+(const char* szRight) const;
  [[nodiscard]] CTessel operator-(const CTessel& other) const noexcept;
  [[nodiscard]] CTessel operator-(const std::int32_t& nRight) const noexcept;
  [[nodiscard]] CTessel operator-(const char* szRight) const;

  // Increment and decrement, wrapping. The postfix forms return a copy of the
  // object as it was (without numeral text).
  CTessel& operator++() noexcept;
  CTessel& operator--() noexcept;
  CTessel operator++(int) noexcept;
  CTessel operator--(int) noexcept;

  // Comparison operators, on the values.
  [[nodiscard]] bool operator==(const CTessel& other) const noexcept;
  [[nodiscard]] bool operator==(std::int32_t nRight) const noexcept;
  [[nodiscard]] bool operator==(const char* szRight) const;
  [[nodiscard]] bool operator!=(const CTessel& other) const noexcept;
  [[nodiscard]] bool operator!=(std::int32_t nRight) const noexcept;
  [[nodiscard]] bool operator!=(const char* szRight) const;
  [[nodiscard]] bool operator<(const CTessel& other) const noexcept;
  [[nodiscard]] bool operator<(std::int32_t nRight) const noexcept;
  [[nodiscard]] bool operator<(const char* szRight) const;
  [[nodiscard]] bool operator>(const CTessel& other) const noexcept;
  [[nodiscard]] bool operator>(std::int32_t nRight) const noexcept;
  [[nodiscard]] bool operator>(const char* szRight) const;
  [[nodiscard]] bool operator<=(const CTessel& other) const noexcept;
  [[nodiscard]] bool operator<=(std::int32_t nRight) const noexcept;
  [[nodiscard]] bool operator<=(const char* szRight) const;
  [[nodiscard]] bool operator>=(const CTessel& other) const noexcept;
  [[nodiscard]] bool operator>=(std::int32_t nRight) const noexcept;
  [[nodiscard]] bool operator>=(const char* szRight) const;

 private:
  std::int32_t nValue = 0;
  char* szRoman = nullptr;  // Owned; null until the first write.
};

// Writes the numeral text of `tessel` and nothing else: no spaces, no line
// end. The stream's width and fill apply. The reference is not const because
// writing rebuilds the object's text through GetRoman(), which frees the one
// a previous GetRoman() returned. Throws EBadRomanInputException for
// INT32_MIN, writing nothing.
std::ostream& operator<<(std::ostream& os, CTessel& tessel);

// Reads one whitespace-delimited token and assigns it to `tessel` as numeral
// text. At most 2047 characters are taken (fewer if the stream's width is
// set); the rest of a longer token stays in the stream for the next read. A
// NUL byte ends the text that is read; the rest of its token is taken and
// dropped. When no character can be taken (end of input, or the stream was
// already failed) `tessel` becomes 0 and the stream is left failed. A token
// that is not a numeral throws EBadRomanInputException: the token is gone
// from the stream and `tessel` keeps its value.
std::istream& operator>>(std::istream& is, CTessel& tessel);

#endif  // NUMERAL_TESSEL_H
