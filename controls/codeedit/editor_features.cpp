// The code features of the editor: keyword colouring kept up to date line by line, and the per-line
// states, ids and marks the program sets and searches.
#include <algorithm>
#include <string>
#include <vector>

#include "codeedit/code_editor.h"
#include "codeedit/editor_library.h"
#include "codeedit/core/line_search.h"
#include "library/core/char_table.h"

namespace corvane::controls {
namespace {

// The tracker's view of the document: the state a line hands to the next lives in its colourState.
class DocStateStore final : public LineStateStore {
public:
    explicit DocStateStore(edit::Document& doc) : doc_(doc) {}
    // The text is copied into the caller's scratch string and the returned view points into it, so
    // the view holds only until scratch is changed or destroyed.
    std::string_view LineText(int32_t line, std::string& scratch) override {
        scratch = doc_.LineText(line);
        return scratch;
    }
    uint32_t OutState(int32_t line) override { return doc_.Line(line).data.colourState; }
    void SetOutState(int32_t line, uint32_t state) override {
        doc_.UpdateLine(line, [state](edit::LineData& d) { d.colourState = state; });
    }

private:
    edit::Document& doc_;
};

constexpr uint32_t kStyleHighlightComments = 0x4000;

// The wanted state is cut to its low byte before comparing, so 0x102 finds lines whose state is 2.
bool HasState(const edit::LineData& d, LPARAM state) { return d.state == static_cast<uint8_t>(state); }
// An errorId of 0 means no error on the line; the second argument exists only to fit FindLine's
// test signature.
bool HasErrorMark(const edit::LineData& d, LPARAM) { return d.errorId != 0; }
bool HasLineId(const edit::LineData& d, LPARAM id) { return d.lineId == static_cast<int32_t>(id); }

}  // namespace

// ---- colouring -----------------------------------------------------------------------------------

void CodeEditor::OnDocChange(const edit::DocChange& change) {
    tracker_.Replace(change.line, change.linesRemoved + 1, change.linesInserted + 1);
}

void CodeEditor::OnDocReset() { tracker_.Reset(doc_.LineCount()); }

const ScanConfig& CodeEditor::Colouring(int upTo) {
    const EditorLibrary& lib = SharedEditors();
    // The config is built again only when its inputs changed: block matching asks for it per line.
    const ScanLanguage language = Language();
    // The comment delimiters count only for FreeBasic, the one language whose config takes them
    // from the library.
    const bool stale = !scanReady_ || scan_.language != language ||
                       (language == ScanLanguage::FreeBasic &&
                        (scan_.lex.blockOpen != lib.blockOpen || scan_.lex.blockClose != lib.blockClose));
    scanReady_ = true;
    if (stale) {
        switch (language) {
            case ScanLanguage::FreeBasic:
                scan_ = FreeBasicScan(&lib.keywords, CharTable());
                scan_.lex.blockOpen = lib.blockOpen;
                scan_.lex.blockClose = lib.blockClose;
                break;
            case ScanLanguage::Resource: scan_ = ResourceScan(&lib.keywords, CharTable()); break;
            case ScanLanguage::Plain: scan_ = PlainScan(); break;
        }
    }
    // A tracker whose line count differs from the document's would pair states with the wrong
    // lines, so it starts over.
    if (tracker_.LineCount() != doc_.LineCount()) tracker_.Reset(doc_.LineCount());
    upTo = std::min(upTo, doc_.LineCount() - 1);
    // Lines above the first stale one already hold valid states; repeated calls for the same line
    // therefore do no scanning.
    if (upTo >= 0 && tracker_.FirstStale() <= upTo) {
        DocStateStore store(doc_);
        tracker_.Update(upTo, scan_, store);
    }
    return scan_;
}

ScanLanguage CodeEditor::Language() const {
    // A plain text file is never coloured, whatever kind of text it was told it holds.
    return (Style() & kEditStylePlainText) ? ScanLanguage::Plain : language_;
}

uint32_t CodeEditor::Style() const { return static_cast<uint32_t>(GetWindowLongPtrA(hwnd_, GWL_STYLE)); }

bool CodeEditor::readOnly() const { return readOnly_ || (Style() & kEditStyleGenerated) != 0; }

uint32_t CodeEditor::InState(int line) const {
    return line <= 0 ? 0 : doc_.Line(line - 1).data.colourState;
}

bool CodeEditor::highlightComments() const {
    return (static_cast<DWORD>(GetWindowLongPtrA(hwnd_, GWL_STYLE)) & kStyleHighlightComments) != 0;
}

// Falls back step by step when a font is missing: bold italic tries the bold italic font, then
// bold, then an italic one, and last the code font.
HFONT CodeEditor::FontFor(bool bold, bool italic) const {
    if (bold && italic && boldItalicFont_) return boldItalicFont_;
    if (bold && boldFont_) return boldFont_;
    if (italic) return italicFont_ ? italicFont_ : (madeItalic_ ? madeItalic_ : codeFont());
    return codeFont();
}

// Derives the style fonts from the current code font, so it has to run again when that font
// changes. The old handles are deleted and nulled first; italicFont_ is left alone.
void CodeEditor::MakeStyleFonts() {
    for (HFONT* f : {&boldFont_, &boldItalicFont_, &madeItalic_}) {
        if (*f) DeleteObject(*f);
        *f = nullptr;
    }
    LOGFONTA lf{};
    // On failure the three handles stay null and FontFor falls back to other fonts.
    if (!GetObjectA(codeFont(), sizeof lf, &lf)) return;
    LOGFONTA b = lf;
    b.lfWeight = FW_BOLD;
    boldFont_ = CreateFontIndirectA(&b);
    // b still carries the bold weight set above, which makes this font both bold and italic.
    b.lfItalic = TRUE;
    boldItalicFont_ = CreateFontIndirectA(&b);
    if (!italicFont_ || italicFont_ == codeFont_) {
        LOGFONTA i = lf;
        i.lfItalic = TRUE;
        madeItalic_ = CreateFontIndirectA(&i);
    }
}

// Nothing is scanned here: the states are worked out again when Colouring next asks for them.
void CodeEditor::RestartColouring() {
    tracker_.Reset(doc_.LineCount());
    RepaintAll();
}

void CodeEditor::RepaintAll() {
    for (EditSurface* s : surfaces_)
        if (s) s->Refresh(true);
}

// ---- line searches -------------------------------------------------------------------------------

// The first line from `from` on (step 1) or back (step -1) whose data passes the test, or -1.
int CodeEditor::FindLine(int from, int step, bool (*test)(const edit::LineData&, LPARAM), LPARAM arg) const {
    // Binds the argument so that the document searches see a test of the line data alone. Only the
    // sign of step matters, not its size.
    auto passes = [test, arg](const edit::LineData& d) { return test(d, arg); };
    return step > 0 ? edit::FindLineDown(doc_, from, passes) : edit::FindLineUp(doc_, from, passes);
}

// ---- messages ------------------------------------------------------------------------------------

LRESULT CodeEditor::FeatureMessage(EditSurface& s, UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
    *handled = true;
    EditorLibrary& lib = SharedEditors();
    const int lines = doc_.LineCount();
    // Going through LONG keeps a negative line number negative in a 64-bit WPARAM: 0xFFFFFFFF
    // becomes -1. For some messages wp is not a line at all, so each case decides whether lineOk
    // applies.
    const int line = static_cast<int>(static_cast<LONG>(wp));
    const bool lineOk = line >= 0 && line < lines;
    auto update = [&](auto fn) {
        if (!lineOk) return;
        doc_.UpdateLine(line, fn);
        RepaintAll();
    };
    // A line out of range reads as a default LineData, so the getters need no check of their own.
    auto read = [&]() { return lineOk ? doc_.Line(line).data : edit::LineData{}; };
    switch (msg) {
        case EDM_SETKEYWORDS:
            // Both arguments zero empty the keyword set; a group number with a null word list
            // changes nothing.
            if (wp == 0 && lp == 0)
                lib.keywords.Clear();
            else if (lp)
                lib.keywords.AddWords(static_cast<uint32_t>(wp), reinterpret_cast<const char*>(lp));
            for (CodeEditor* e : lib.editors) e->RepaintAll();
            return 0;
        case EDM_SETCHARCLASS: {
            uint8_t* table = CharTable();
            // Cutting to one byte keeps the table index within 0 to 255.
            const auto c = static_cast<unsigned char>(wp);
            const uint8_t before = table[c];
            table[c] = static_cast<uint8_t>(lp);
            // Only a comment character changes what lines hand on; other classes only recolour.
            const bool restart = (before == kLexClassLineComment) != (table[c] == kLexClassLineComment);
            for (CodeEditor* e : lib.editors) restart ? e->RestartColouring() : e->RepaintAll();
            return 0;
        }
        case EDM_SETCOMMENTBLOCK: {
            const char* open = reinterpret_cast<const char*>(wp);
            const char* close = reinterpret_cast<const char*>(lp);
            // Null or empty delimiters are ignored and the current pair stays.
            if (!open || !close || !*open || !*close) return 0;
            // The program sends the same pair after every change of the text: only a new pair costs.
            if (lib.blockOpen == open && lib.blockClose == close) return 0;
            lib.blockOpen = open;
            lib.blockClose = close;
            // The pair is shared, so every editor drops its line states; each rebuilds its config
            // when Colouring sees the delimiters differ.
            for (CodeEditor* e : lib.editors) e->RestartColouring();
            return 0;
        }
        case EDM_SETTEXTKIND:
            // Any value other than 2 and 15 selects FreeBasic. The plain text window style still
            // overrides the choice in Language().
            language_ = lp == 2 ? ScanLanguage::Resource : (lp == 15 ? ScanLanguage::Plain : ScanLanguage::FreeBasic);
            RestartColouring();
            return 0;
        case EDM_SETSELBARWIDTH:
            // Widths outside 8 to 64 are pulled to the nearer limit: 4 becomes 8 and 100 becomes
            // 64.
            selBarWidth_ = std::clamp(static_cast<int>(wp), 8, 64);
            for (EditSurface* each : surfaces_)
                if (each) each->Layout();
            RepaintAll();
            return 0;
        case EDM_RESCAN: RestartColouring(); return 0;
        case EDM_SETAUTOINDENT: autoIndent_ = lp != 0; return 0;
        case EDM_SETACTIVELINE:
            activeLine_ = lp != 0;
            RepaintAll();
            return 0;
        case EDM_LINEMARK:
            // lParam 0 takes the mark off the line and brings the selection into view (the find
            // sends it so, with no arguments); another value marks the line.
            if (lineOk) update([lp](edit::LineData& d) { d.spare = static_cast<uint8_t>(lp); });
            if (lp == 0) Commit(s, false, true);
            return 0;
        // ---- line states, ids and marks ----
        case EDM_SETLINESTATE: update([lp](edit::LineData& d) { d.state = static_cast<uint8_t>(lp); }); return 0;
        case EDM_GETLINESTATE: return read().state;
        case EDM_CLEARLINESTATE: {
            // An lParam of 0 stands for the bookmark state.
            const uint8_t state = lp ? static_cast<uint8_t>(lp) : uint8_t{kLineBookmark};
            // Each search ends before its line is changed, and the next begins one line further
            // down.
            for (int l = FindLine(0, 1, HasState, state); l >= 0; l = FindLine(l + 1, 1, HasState, state))
                doc_.UpdateLine(l, [](edit::LineData& d) { d.state = 0; });
            RepaintAll();
            return 0;
        }
        case EDM_NEXTLINESTATE: return FindLine(line < 0 ? 0 : line + 1, 1, HasState, lp);
        case EDM_PREVLINESTATE: return line <= 0 ? -1 : FindLine(line - 1, -1, HasState, lp);
        case EDM_SETLINEID: update([lp](edit::LineData& d) { d.lineId = static_cast<int32_t>(lp); }); return 0;
        case EDM_GETLINEID: return read().lineId;
        // Here wp carries the id to look for, not a line number.
        case EDM_FINDLINEID: return FindLine(0, 1, HasLineId, static_cast<LPARAM>(static_cast<int32_t>(wp)));
        case EDM_SETERRORID: update([lp](edit::LineData& d) { d.errorId = static_cast<int32_t>(lp); }); return 0;
        case EDM_GETERRORID: return read().errorId;
        case EDM_NEXTERRORLINE: return FindLine(line < 0 ? 0 : line + 1, 1, HasErrorMark, 0);
        case EDM_RESETCHANGES: {
            // With wp set, changed lines become saved and saved ones stay so; with wp 0, both
            // changed and saved lines become unchanged.
            const uint8_t to = wp ? uint8_t{edit::kSaved} : uint8_t{edit::kUnchanged};
            std::vector<int> marked;  // gathered first: the walk must not change the tree it reads
            doc_.ForEachLine(0, lines, [&](int l, const edit::LineRecord& r) {
                if (r.data.changed == edit::kChanged || (!wp && r.data.changed == edit::kSaved)) marked.push_back(l);
                return true;
            });
            for (int l : marked) doc_.UpdateLine(l, [to](edit::LineData& d) { d.changed = to; });
            RepaintAll();
            return 0;
        }
        // Unknown messages pass on to BlockMessage and from there to ToolMessage, with handled
        // going along so that a later handler can still alter it.
        default: return BlockMessage(s, msg, wp, lp, handled);
    }
}

int CodeEditor::FindLineState(int from, int step, uint8_t state) const {
    return FindLine(from, step, HasState, state);
}

}  // namespace corvane::controls
