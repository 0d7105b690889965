#pragma once
#include <cstddef>

// The decimal number at the start of a text as the C library's atol reads it
// (white space, an optional sign, digits), held to the int range instead of
// overflowing. Reads at most `size` bytes; no digits give 0.
int DecimalText_LeadingInt(const char* text, std::size_t size);
