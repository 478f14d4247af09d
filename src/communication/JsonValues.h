#pragma once
#include <cstdint>
#include <string>

#include "communication/Json.h"

namespace communication {

// The server and the page send loosely typed values; these read them the way the web runtime does.

// Nothing, false, 0, NaN or an empty text.
bool isEmpty(const Json& value);
// A number cut to a whole number and wrapped into 32 bits; a text read as a number; anything else 0.
int32_t toInt32(const Json& value);
uint32_t toUint32(const Json& value);
// Texts as they are, numbers in their shortest form, true/false, "null"; lists and records as JSON.
std::string textOf(const Json& value);
// The member of that name, or nullptr (also when `value` is no record).
const Json* member(const Json& value, const char* name);

}  // namespace communication
