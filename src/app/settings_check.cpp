// The settings-file check of start-up: create from the defaults, replace when too old, upgrade, or
// leave alone.
//
// An upgrade never edits the user's file in place: the profile functions rewrite the whole file on every
// write, so a failure half-way (a full disk, a locked file) could leave it cut short, and the next start
// would then copy the broken file over the good backup. Instead the backup is made first, the changes
// go into a working copy beside the file, and only a complete, checked copy replaces the file. When any
// step fails the file stays exactly as it was and the backup holds it too.
#include "app/settings_check.h"

#include <windows.h>

#include <array>
#include <string>

#include "app/core/default_settings.h"
#include "app/core/settings_upgrade.h"
#include "app/core/upgrade_texts.h"
#include "app/settings_file.h"
#include "build/path_options.h"

namespace corvane {
namespace {

constexpr char kMessageCaption[] = "Corvane+";
constexpr char kCreateFailed[] = "Error while creating configuration file Corvane.ini\rCorvane+ will now terminate";
constexpr char kTooOld[] = "Your Corvane.ini file was too old to be updated.\rA backup is saved as CorvaneOld.ini";
constexpr char kUpdated[] = "The Corvane.ini file has been updated.\rA backup is saved as CorvaneOld.ini";
constexpr char kNotUpdated[] = "The Corvane.ini file could not be updated and is left as it was.";

constexpr int kThemeCount = 15;
constexpr size_t kThemeNameMax = 31;  // the theme record's name field holds 32 bytes
constexpr int kToolsSearchLimit = 1000;

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The profile functions keep files in a cache of their own; after a file was replaced behind their back
// they must read it afresh.
void ForgetCachedProfile(const std::string& path) { WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()); }

// Creates the file (never over an existing one) and writes the default text; a file that could not be
// written whole is removed again, so that no half file is taken for a settings file later.
bool WriteDefaultSettings(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const std::string_view text = DefaultSettingsText();
    DWORD written = 0;
    const bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                    written == text.size();
    CloseHandle(file);
    if (!ok) DeleteFileA(path.c_str());
    return ok;
}

SettingsCheck CreateSettingsFile(const SettingsLocation& location) {
    if (!WriteDefaultSettings(location.settingsFile)) {
        MessageBoxA(nullptr, kCreateFailed, kMessageCaption, MB_ICONERROR);
        return SettingsCheck::End;
    }
    ForgetCachedProfile(location.settingsFile);
    ShowPathOptions(nullptr);
    return SettingsCheck::Ready;
}

// A key's whole value, however long: a cut value written back would lose the rest of the list.
std::string ReadValue(const std::string& section, const std::string& key, const std::string& file) {
    std::string buffer(4096, '\0');
    for (;;) {
        const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(),
                                                      static_cast<DWORD>(buffer.size()), file.c_str());
        if (length + 2 < buffer.size() || buffer.size() >= (1u << 24)) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool WriteValue(std::string_view section, std::string_view key, std::string_view value, const std::string& file) {
    return WritePrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(), std::string(value).c_str(),
                                      file.c_str()) != FALSE;
}

// While the upgrade runs, the record routines must read and write the working copy.
class SettingsFileRedirect {
public:
    explicit SettingsFileRedirect(const std::string& file) : saved_(SettingsFilePath()) {
        SetSettingsFilePath(file.c_str());
    }
    ~SettingsFileRedirect() { SetSettingsFilePath(saved_.c_str()); }
    SettingsFileRedirect(const SettingsFileRedirect&) = delete;
    SettingsFileRedirect& operator=(const SettingsFileRedirect&) = delete;

private:
    std::string saved_;
};

std::string Numbers(size_t count) { return std::string(count, '4'); }

// A theme record as LoadSettingsArray fills it: the name buffer's address, then the numbers.
template <size_t N>
struct ThemeRecord {
    char* name;
    std::array<int32_t, N> numbers;
};
static_assert(sizeof(ThemeRecord<50>) == 4 + 50 * 4, "theme records are read as packed 4-byte fields");
static_assert(sizeof(ThemeRecord<52>) == 4 + 52 * 4, "theme records are read as packed 4-byte fields");

// Applies `move` to every named theme, reading N numbers after the name and writing M.
template <size_t N, size_t M, typename Move>
bool MoveThemeColours(Move move) {
    const std::string readAs = "0" + Numbers(N);
    const std::string writeAs = "0" + Numbers(M);
    bool ok = true;
    for (int i = 1; i <= kThemeCount; ++i) {
        const std::string key = std::to_string(i);
        char name[256] = {};
        ThemeRecord<N> theme{name, {}};
        if (!LoadSettingsArray("Theme", key.c_str(), readAs.c_str(), &theme, 0) || name[0] == '\0') continue;
        name[kThemeNameMax] = '\0';
        ThemeRecord<M> moved{name, move(theme.numbers)};
        ok &= SaveSettingsArray("Theme", key.c_str(), writeAs.c_str(), &moved, 0) != FALSE;
    }
    return ok;
}

// A missing colour record stays missing: moving an all-zero record into the file would paint every
// editor black on black.
bool ColoursStepAOnFile() {
    bool ok = true;
    std::array<int32_t, 33> colours{};
    if (LoadSettingsArray("Win", "Colors", Numbers(33).c_str(), colours.data(), 0)) {
        const std::array<int32_t, 33> moved = ColoursStepA(colours);
        ok &= SaveSettingsArray("Win", "Colors", Numbers(33).c_str(), moved.data(), 0) != FALSE;
    }
    return MoveThemeColours<50, 50>(ThemeColoursStepA) && ok;
}

bool ColoursStepBOnFile() {
    bool ok = true;
    std::array<int32_t, 29> colours{};
    if (LoadSettingsArray("Win", "Colors", Numbers(29).c_str(), colours.data(), 0)) {
        const std::array<int32_t, 31> moved = ColoursStepB(colours);
        ok &= SaveSettingsArray("Win", "Colors", Numbers(31).c_str(), moved.data(), 0) != FALSE;
    }
    return MoveThemeColours<50, 52>(ThemeColoursStepB) && ok;
}

bool ReplaceSection(const char* section, const std::string& file) {
    const std::string block = DefaultSectionBlock(section);
    if (block.empty()) return false;
    return WritePrivateProfileSectionA(section, block.data(), file.c_str()) != FALSE;
}

bool AppendAll(std::span<const SettingsEdit> edits, const std::string& file) {
    bool ok = true;
    for (const SettingsEdit& edit : edits) {
        const std::string current = ReadValue(std::string(edit.section), std::string(edit.key), file);
        ok &= WriteValue(edit.section, edit.key, AppendSettingsListValue(current, edit.value), file);
    }
    return ok;
}

bool WriteAll(std::span<const SettingsEdit> edits, const std::string& file) {
    bool ok = true;
    for (const SettingsEdit& edit : edits) ok &= WriteValue(edit.section, edit.key, edit.value, file);
    return ok;
}

bool AddApiFileCreatorTool(const std::string& file) {
    for (int n = 1; n <= kToolsSearchLimit; ++n) {
        const std::string key = std::to_string(n);
        if (ReadValue("Tools", key, file).empty()) return WriteValue("Tools", key, kUpgradeApiTool, file);
    }
    return true;  // no free number: the tool is simply not offered
}

// Applies one row of the upgrade table to `file` and stamps it with the current version; answers
// whether every write landed.
bool ApplyUpgrade(const SettingsUpgradePlan& plan, const std::string& file) {
    SettingsFileRedirect redirect(file);
    bool ok = true;
    if (plan.coloursStepA) ok &= ColoursStepAOnFile();
    if (plan.coloursStepB) ok &= ColoursStepBOnFile();
    if (plan.replaceBlock) ok &= ReplaceSection("Block", file);
    if (plan.replaceAutoFormat) ok &= ReplaceSection("AutoFormat", file);
    if (plan.setQuickRun) ok &= WriteValue("Make", "QuickRun", kUpgradeQuickRun, file);
    if (plan.apiLists) ok &= AppendAll(UpgradeApiListAppends(), file) && AddApiFileCreatorTool(file);
    if (plan.additions) ok &= AppendAll(UpgradeAdditionAppends(), file) && WriteAll(UpgradeAdditionWrites(), file);
    ok &= WriteValue("Win", "Version", std::to_string(kSettingsVersion), file);
    ForgetCachedProfile(file);
    return ok && GetPrivateProfileIntA("Win", "Version", 0, file.c_str()) == kSettingsVersion;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool IsReadOnly(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

void RemoveWorkingCopy(const std::string& path) {
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path.c_str());
}

bool UpgradeSettingsFile(const SettingsLocation& location, const SettingsUpgradePlan& plan) {
    const std::string& settings = location.settingsFile;
    if (!CopyFileA(settings.c_str(), location.backupFile.c_str(), FALSE)) return false;
    char working[MAX_PATH] = {};
    if (!GetTempFileNameA(FolderOf(settings).c_str(), "cvn", 0, working)) return false;
    const std::string workingCopy = working;
    // A file the user made read-only is not replaced, whatever the file system would allow.
    const bool done = CopyFileA(settings.c_str(), working, FALSE) && ApplyUpgrade(plan, workingCopy) &&
                      !IsReadOnly(settings) &&
                      MoveFileExA(working, settings.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!done) RemoveWorkingCopy(workingCopy);
    ForgetCachedProfile(settings);
    return done;
}

// The file is too old to upgrade: it becomes the backup and a fresh default file takes its place.
SettingsCheck ReplaceSettingsFile(const SettingsLocation& location) {
    DeleteFileA(location.backupFile.c_str());
    if (!MoveFileA(location.settingsFile.c_str(), location.backupFile.c_str())) {
        // Still in place and still too old: writing the defaults over it would lose it, and checking it
        // again would only come back here.
        MessageBoxA(nullptr, kCreateFailed, kMessageCaption, MB_ICONERROR);
        return SettingsCheck::End;
    }
    ForgetCachedProfile(location.settingsFile);
    if (CreateSettingsFile(location) == SettingsCheck::End) return SettingsCheck::End;
    MessageBoxA(nullptr, kTooOld, kMessageCaption, MB_ICONINFORMATION);
    return SettingsCheck::Ready;
}

}  // namespace

SettingsCheck CheckSettingsFile(const SettingsLocation& location) {
    if (!FileExists(location.settingsFile)) return CreateSettingsFile(location);
    const int version =
        static_cast<int>(GetPrivateProfileIntA("Win", "Version", 0, location.settingsFile.c_str()));
    const SettingsUpgradePlan plan = PlanSettingsUpgrade(version);
    switch (plan.action) {
        case SettingsFileAction::Keep:
            return SettingsCheck::Ready;
        case SettingsFileAction::Replace:
            return ReplaceSettingsFile(location);
        case SettingsFileAction::Upgrade:
            if (UpgradeSettingsFile(location, plan))
                MessageBoxA(nullptr, kUpdated, kMessageCaption, MB_ICONINFORMATION);
            else
                MessageBoxA(nullptr, kNotUpdated, kMessageCaption, MB_ICONWARNING);
            return SettingsCheck::Ready;
    }
    return SettingsCheck::Ready;
}

}  // namespace corvane
