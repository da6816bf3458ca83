#pragma once
// String encryption of stored values: 8-bit text in, Base64 text out, and back. Deterministic;
// any failure gives the empty text.

#include <cstdint>
#include <string>
#include <string_view>

std::string EncryptString(std::string_view plain);
std::string DecryptString(std::string_view encrypted);
