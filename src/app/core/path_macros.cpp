// Folder macro expansion for paths and command lines.
#include "app/core/path_macros.h"

namespace corvane {

// Turns a folder setting or command line with $ macros into literal text, using the folders the
// caller already holds. CompleteFolder puts a drive in front where needed and passes the text on
// to ExpandPathMacros, so the application folder must be set first.
std::string ExpandPathMacros(std::string_view text, const ProgramFolders& folders) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '$' && i + 1 < text.size()) {
            const std::string* folder = nullptr;
            switch (text[i + 1]) {
                case 'A': folder = &folders.app; break;
                case 'C': folder = &folders.compiler; break;
                case 'H': folder = &folders.help; break;
                case 'P': folder = &folders.projects; break;
                default: break;
            }
            if (folder) {
                out += *folder;
                ++i;
                continue;
            }
        }
        // A "$" with no known letter after it stays as it is: "$X" comes out unchanged, and "$$A"
        // gives "$" and then the application folder.
        out.push_back(text[i]);
    }
    if (out.size() > kPathMax) out.resize(kPathMax);
    return out;
}

std::string CompleteFolder(std::string_view setting, const ProgramFolders& folders) {
    std::string text(setting);
    // With the application folder "D:\Ide", "\Work" becomes "D:\Work".
    if (!text.empty() && text[0] == '\\') text.insert(0, folders.app.substr(0, 2));
    return ExpandPathMacros(text, folders);
}

}  // namespace corvane
