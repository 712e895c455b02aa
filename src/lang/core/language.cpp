// The run's one language text. The program has one user-interface thread; only it loads, frees and reads.
#include "lang/core/language.h"

#include <utility>

namespace corvane {
namespace {

TextTable& Current() {
    static TextTable table;
    return table;
}

}  // namespace

void LoadLanguageText(std::string text) { Current() = TextTable(std::move(text)); }

void FreeLanguage() { Current() = TextTable(); }

const TextTable& CurrentLanguage() { return Current(); }

std::string GetInternalString(int number) { return Current().GetInternalString(number); }

}  // namespace corvane
