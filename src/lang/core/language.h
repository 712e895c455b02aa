// The language the program runs in: loaded once at start-up, fixed until the main window is destroyed.
#pragma once

#include <string>

#include "lang/core/text_table.h"

namespace corvane {

// Keeps a language file's whole text for the rest of the run (replacing any earlier one).
void LoadLanguageText(std::string text);

// Forgets the language text; lookups give the built-in English texts again.
void FreeLanguage();

// The loaded language text, or an empty table when none is loaded.
const TextTable& CurrentLanguage();

// The numbered text `number` in the current language, falling back to English, else empty.
std::string GetInternalString(int number);

}  // namespace corvane
