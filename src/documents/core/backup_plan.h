// Rotating backups in the project's Bak folder: the generation names and the order of the file moves.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The Backups option's range; other values in the settings file are brought into it.
inline constexpr int kMaxBackups = 9;
int ClampBackupCount(int backups);

// Generation n of a file name: "(n)" before the name's first dot, or at its end when it has none
// ("a.bas" -> "a(2).bas", "a.tar.gz" -> "a(2).tar.gz", "Makefile" -> "Makefile(2)"). Built directly
// from the name, so a name that has parentheses of its own ("x(1).bas") keeps generations apart.
std::string BackupFileName(std::string_view fileName, int generation);

// The backup target of generation n: project folder + "\Bak\" + BackupFileName.
std::string BackupPath(std::string_view projectFolder, std::string_view filePath, int generation);

struct BackupStep {
    enum Kind { Shift, Copy } kind;  // Shift: an older generation moves one down (replacing the target);
                                     // Copy: the file on disk becomes generation 1
    std::string from;
    std::string to;
};

// The steps in the order they run, deepest generation first. Generation n moves to n + 1 only when it
// exists, n is below the count and generation n - 1 (or the file) moves onto it; so the oldest
// generation is overwritten and gaps end the rotation. Nothing is planned when the count is 0 or the
// file itself does not exist: a backup without a source would only push the older ones down.
std::vector<BackupStep> PlanBackups(std::string_view filePath, std::string_view projectFolder, int backups,
                                    const std::function<bool(const std::string& path)>& exists);

}  // namespace corvane
