// How much faster the indexed table answers numbered texts and dialog controls than the plain search,
// on a language file of realistic size (every lookup of a start-up and of opening each dialog once).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "lang/core/text_block.h"
#include "lang/core/text_table.h"

namespace {

// Builds the text in memory, so no file is needed. Inside a numbered section the keys run without
// a gap: section(6300, 40, 1001) writes 1001 to 1040, the same range main asks for. Change the
// counts here and the loops in main together.
std::string MakeLanguageText() {
    std::string text = "; a translation\r\n[Lang]\r\nLang=Benchmark\r\n";
    auto section = [&](int id, int keys, int firstKey) {
        text += "[" + std::to_string(id) + "]\r\n";
        for (int k = 0; k < keys; ++k)
            text += std::to_string(firstKey + k) + "=translated text number " + std::to_string(k) + "\r\n";
    };
    section(10000, 240, 10002);
    section(20000, 90, 10002);
    for (int dialog : {1100, 1200, 2000, 2100, 2200, 2300, 2400, 2410, 2500, 3000, 3200, 4000, 4100, 5000, 5100,
                       5200, 5300, 5360, 5380, 5400, 5500, 5600, 6000, 6100, 6200, 6300})
        section(dialog, 40, 1001);
    text += "[Internal]\r\n";
    // Ids go up by 7 while main asks for every third one, so they meet at every 21st: 1, 22, 43 up
    // to 5020. Of the 1675 ids asked for here, 240 exist, and the timing covers misses as well as
    // hits.
    for (int id = 1; id <= 5023; id += 7) text += std::to_string(id) + "=numbered text " + std::to_string(id) + "\r\n";
    text += "[Strings]\r\n";
    for (int id = 10002; id < 10232; ++id) text += std::to_string(id) + "=tip " + std::to_string(id) + "\r\n";
    return text;
}

// Returns the time of all rounds together; main divides by the number of rounds.
template <typename Lookup>
double Seconds(int rounds, Lookup&& lookup) {
    const auto start = std::chrono::steady_clock::now();
    size_t sink = 0;
    for (int r = 0; r < rounds; ++r) sink += lookup();
    const auto end = std::chrono::steady_clock::now();
    // Using the sum keeps the compiler from dropping lookups whose result nobody reads. At worst
    // this prints one blank line.
    if (sink == 42) std::puts("");
    return std::chrono::duration<double>(end - start).count();
}

}  // namespace

int main() {
    using namespace corvane;
    const std::string text = MakeLanguageText();
    const TextTable table(text);
    std::vector<std::pair<std::string, std::string>> lookups;
    for (int id = 1; id <= 5023; id += 3) lookups.push_back({"Internal", std::to_string(id)});
    for (int key = 1001; key < 1041; ++key) lookups.push_back({"6300", std::to_string(key)});
    for (int key = 10002; key < 10242; ++key) lookups.push_back({"10000", std::to_string(key)});

    auto plain = [&] {
        size_t n = 0;
        for (const auto& [s, k] : lookups) n += FindBlockText(text, s, k).size();
        return n;
    };
    auto indexed = [&] {
        size_t n = 0;
        for (const auto& [s, k] : lookups) n += table.Find(s, k).size();
        return n;
    };
    // Makes a new table on each call, so the figure holds the indexing, one lookup and the table's
    // destruction.
    auto build = [&] { return TextTable(text).Find("Internal", "1").size(); };

    const int rounds = 20;
    const double tPlain = Seconds(rounds, plain);
    const double tIndexed = Seconds(rounds, indexed);
    const double tBuild = Seconds(rounds, build);
    std::printf("language text %zu bytes, %zu lookups per round\n", text.size(), lookups.size());
    // Seconds over all rounds become milliseconds per round: 0.2 s over 20 rounds prints as 10 ms.
    std::printf("plain search   %.3f ms per round (baseline 1.00)\n", tPlain / rounds * 1e3);
    std::printf("indexed table  %.3f ms per round (%.2f of baseline)\n", tIndexed / rounds * 1e3, tIndexed / tPlain);
    std::printf("building index %.3f ms (%.2f of baseline)\n", tBuild / rounds * 1e3, tBuild / tPlain);
    return 0;
}
