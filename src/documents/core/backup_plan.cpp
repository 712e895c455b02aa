// Backup generation names and their rotation order.
#include "documents/core/backup_plan.h"

#include <algorithm>

#include "documents/core/file_kind.h"

namespace corvane {

int ClampBackupCount(int backups) { return std::clamp(backups, 0, kMaxBackups); }

// The name is split at its first dot, so a name that starts with one gets the mark in front:
// ".cfg" becomes "(2).cfg".
std::string BackupFileName(std::string_view fileName, int generation) {
    const std::string mark = "(" + std::to_string(generation) + ")";
    const size_t dot = fileName.find('.');
    if (dot == std::string_view::npos) return std::string(fileName) + mark;
    return std::string(fileName.substr(0, dot)) + mark + std::string(fileName.substr(dot));
}

std::string BackupPath(std::string_view projectFolder, std::string_view filePath, int generation) {
    std::string folder(projectFolder);
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    // Trailing separators are gone by now, so "C:\Proj" and "C:\Proj\" both lead to
    // "C:\Proj\Bak\".
    return folder + "\\Bak\\" + BackupFileName(FileNameOf(filePath), generation);
}

// Collects the steps from the newest generation down, then reverses them. With a count of 3 and
// generations 1 and 2 present, the result is 2 to 3, 1 to 2, then the file to 1.
std::vector<BackupStep> PlanBackups(std::string_view filePath, std::string_view projectFolder, int backups,
                                    const std::function<bool(const std::string& path)>& exists) {
    std::vector<BackupStep> steps;
    const int count = ClampBackupCount(backups);
    if (count == 0 || FileNameOf(filePath).empty() || !exists(std::string(filePath))) return steps;
    steps.push_back({BackupStep::Copy, std::string(filePath), BackupPath(projectFolder, filePath, 1)});
    for (int n = 1; n < count; ++n) {
        const std::string target = BackupPath(projectFolder, filePath, n);
        if (!exists(target)) break;
        steps.push_back({BackupStep::Shift, target, BackupPath(projectFolder, filePath, n + 1)});
    }
    // Run in the order collected, the copy would overwrite generation 1 before it had moved on.
    std::reverse(steps.begin(), steps.end());
    return steps;
}

}  // namespace corvane
