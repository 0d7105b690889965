/*
 * Reads a leading decimal integer from a sized, unterminated buffer, accumulating in a long long
 * and clamping at the end.
 */
#include "game/decimal_text.h"

#include <cctype>
#include <climits>

int DecimalText_LeadingInt(const char* text, std::size_t size) {
  std::size_t i = 0;
  while (i < size && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < size && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < size && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // The cap at INT_MAX + 1 stops overflow yet lets negatives reach INT_MIN exactly.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  return static_cast<int>(value);
}
