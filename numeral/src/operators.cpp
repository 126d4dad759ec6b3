// Assignment, arithmetic, increment and comparison operators. In each family
// the integer form does the work; the CTessel and text forms reduce their
// operand to a value first and call it. A text operand is read in full before
// anything changes, so a bad text leaves the object as it was.
#include "numeral/tessel.h"

#include <cstdint>

namespace {

// Signed overflow is undefined in C++, so sums and differences are taken in
// unsigned arithmetic, which wraps, and converted back (modular since C++20).
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                   static_cast<std::uint32_t>(b));
}

std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) -
                                   static_cast<std::uint32_t>(b));
}

}  // namespace

CTessel& CTessel::operator=(const std::int32_t& nRight) noexcept {
  nValue = nRight;
  return *this;
}
// Copies the value only and never touches szRoman, so assigning an object
// to itself is harmless.
// NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
CTessel& CTessel::operator=(const CTessel& other) noexcept {
  return *this = other.nValue;
}
CTessel& CTessel::operator=(const char* szRight) {
  return *this = RomanToArabic(szRight);
}

CTessel& CTessel::operator+=(const std::int32_t& nRight) noexcept {
  nValue = WrappingAdd(nValue, nRight);
  return *this;
}
CTessel& CTessel::operator+=(const CTessel& other) noexcept {
  return *this += other.nValue;
}
CTessel& CTessel::operator+=(const char* szRight) {
  return *this += RomanToArabic(szRight);
}

CTessel& CTessel::operator-=(const std::int32_t& nRight) noexcept {
  nValue = WrappingSubtract(nValue, nRight);
  return *this;
}
CTessel& CTessel::operator-=(const CTessel& other) noexcept {
  return *this -= other.nValue;
}
CTessel& CTessel::operator-=(const char* szRight) {
  return *this -= RomanToArabic(szRight);
}

CTessel CTessel::operator+(const std::int32_t& nRight) const noexcept {
  return CTessel(WrappingAdd(nValue, nRight));
}
CTessel CTessel::operator+(const CTessel& other) const noexcept {
  return *this + other.nValue;
}
CTessel CTessel::operator+(const char* szRight) const {
  return *this + RomanToArabic(szRight);
}

CTessel CTessel::operator-(const std::int32_t& nRight) const noexcept {
  return CTessel(WrappingSubtract(nValue, nRight));
}
CTessel CTessel::operator-(const CTessel& other) const noexcept {
  return *this - other.nValue;
}
CTessel CTessel::operator-(const char* szRight) const {
  return *this - RomanToArabic(szRight);
}

CTessel& CTessel::operator++() noexcept { return *this += 1; }
CTessel& CTessel::operator--() noexcept { return *this -= 1; }

CTessel CTessel::operator++(int) noexcept {
  CTessel old(*this);
  ++*this;
  return old;
}
CTessel CTessel::operator--(int) noexcept {
  CTessel old(*this);
  --*this;
  return old;
}

bool CTessel::operator==(std::int32_t nRight) const noexcept {
  return nValue == nRight;
}
bool CTessel::operator==(const CTessel& other) const noexcept {
  return *this == other.nValue;
}
bool CTessel::operator==(const char* szRight) const {
  return *this == RomanToArabic(szRight);
}

bool CTessel::operator!=(std::int32_t nRight) const noexcept {
  return nValue != nRight;
}
bool CTessel::operator!=(const CTessel& other) const noexcept {
  return *this != other.nValue;
}
bool CTessel::operator!=(const char* szRight) const {
  return *this != RomanToArabic(szRight);
}

bool CTessel::operator<(std::int32_t nRight) const noexcept {
  return nValue < nRight;
}
bool CTessel::operator<(const CTessel& other) const noexcept {
  return *this < other.nValue;
}
bool CTessel::operator<(const char* szRight) const {
  return *this < RomanToArabic(szRight);
}

bool CTessel::operator>(std::int32_t nRight) const noexcept {
  return nValue > nRight;
}
bool CTessel::operator>(const CTessel& other) const noexcept {
  return *this > other.nValue;
}
bool CTessel::operator>(const char* szRight) const {
  return *this > RomanToArabic(szRight);
}

bool CTessel::operator<=(std::int32_t nRight) const noexcept {
  return nValue <= nRight;
}
bool CTessel::operator<=(const CTessel& other) const noexcept {
  return *this <= other.nValue;
}
bool CTessel::operator<=(const char* szRight) const {
  return *this <= RomanToArabic(szRight);
}

bool CTessel::operator>=(std::int32_t nRight) const noexcept {
  return nValue >= nRight;
}
bool CTessel::operator>=(const CTessel& other) const noexcept {
  return *this >= other.nValue;
}
bool CTessel::operator>=(const char* szRight) const {
  return *this >= RomanToArabic(szRight);
}
