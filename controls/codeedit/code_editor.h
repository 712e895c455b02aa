// The code editor window (class QZEDIT) and its inner text windows. The editor is a container that
// owns the document, the settings (fonts, colours, tabs), the buttons and the horizontal scroll bar;
// each inner window shows one view of the document, takes the keyboard focus and draws its rows.
#pragma once

#include <windows.h>
#include <richedit.h>

#include <memory>
#include <string>
#include <vector>

#include "codeedit/core/document.h"
#include "codeedit/core/highlighter.h"
#include "codeedit/core/line_pattern.h"
#include "codeedit/core/text_stream.h"
#include "codeedit/core/view.h"
#include "corvane_controls.h"

namespace corvane::controls {

class CodeEditor;

// The line mark of EDM_LINEMARK that draws a line in the active-line colour.
inline constexpr uint8_t kActiveLineMark = 2;

// The DLL's instance, where the inner window class lives.
HINSTANCE CodeEditInstance();
extern const char kClassCodeEditText[];

// The system's ANSI code page, for UTF-16 files.
const edit::CodePage& SystemCodePage();

class EditSurface {
public:
    explicit EditSurface(HWND hwnd) : hwnd_(hwnd) {}
    ~EditSurface();
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);

    HWND hwnd() const { return hwnd_; }
    edit::View& view() { return *view_; }
    // After a change: repaint, scroll bar and caret.
    void Refresh(bool repaint);
    void UpdateCaret();
    void Sync();    // scroll bars and caret brought up to the view
    void Layout();  // text area from the client size and the margin
    static constexpr UINT kSyncMessage = WM_APP + 0x2A7;

private:
    LRESULT OnCreate(LPARAM lp);
    void Paint(HDC dc, const RECT& area);
    void PaintMark(HDC dc, const edit::LineData& data, int left, int y);
    void OnPaint();
    void OnKeyDown(WPARAM vk);
    void OnChar(WPARAM ch);
    void OnButtonDown(int x, int y, WPARAM keys, bool dbl);
    void ExtendDrag(int x, int y);
    void OnVScroll(int code);
    void OnWheel(int delta);
    void StopDrag();
    int LineAtY(int y) const;

    HWND hwnd_;
    CodeEditor* editor_ = nullptr;
    std::unique_ptr<edit::View> view_;
    std::vector<ColourRun> colourRuns_;  // of the row being painted, reused
    HBITMAP back_ = nullptr;
    int backWidth_ = 0;
    int backHeight_ = 0;
    bool hasFocus_ = false;
    // Mouse selection.
    enum class DragUnit { kNone, kChar, kWord, kLine, kColumn };
    DragUnit drag_ = DragUnit::kNone;
    edit::ColumnBlock columnAnchor_;  // where a column drag started
    bool altUsed_ = false;            // Alt served a column selection: its release opens no menu
    bool ColumnKey(WPARAM vk);
    edit::Pos wordFrom_ = 0;
    edit::Pos wordTo_ = 0;
    int anchorLine_ = 0;
    DWORD lastDblTime_ = 0;
    POINT lastDblPoint_{-100, -100};
    int wheelRest_ = 0;
    int paintedWidth_ = 0;  // the scroll width the editor last heard of
    struct ScrollState {
        int max = -1;
        int page = -1;
        int pos = -1;
        bool operator==(const ScrollState& o) const { return max == o.max && page == o.page && pos == o.pos; }
    };
    ScrollState scroll_;  // what the scroll bar was last given
    bool syncPosted_ = false;
    int caretWidth_ = 0;  // the caret made, 0 for none
    int caretHeight_ = 0;
    bool caretShown_ = false;
};

class CodeEditor final : private edit::DocumentObserver {
public:
    explicit CodeEditor(HWND hwnd);
    ~CodeEditor();
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);

    // ---- for the inner windows ----
    edit::Document& doc() { return doc_; }
    HWND hwnd() const { return hwnd_; }
    const edit::TextMetrics& metrics() const { return metrics_; }
    const EditColors& colors() const { return colors_; }
    HFONT codeFont() const { return codeFont_ ? codeFont_ : defaultFont_; }
    HFONT lineNumberFont() const { return lineFont_ ? lineFont_ : codeFont(); }
    int MarginWidth() const;
    int TextLeft() const { return MarginWidth() + kTextGap; }  // where column 0 of the text stands
    static constexpr int kTextGap = 4;
    int LineNumberWidth() const;
    bool lineNumbers() const { return lineNumbers_; }
    bool showChanged() const { return showChanged_; }
    bool overwrite() const { return (mode_ & kModeOverwrite) != 0; }
    bool blockMode() const { return (mode_ & kModeBlock) != 0; }
    bool expandTabs() const { return expandTabs_; }
    // Read-only by EM_SETREADONLY, or as the editor of a file the program writes itself (style 0x100).
    bool readOnly() const;
    bool redraw() const { return redraw_; }
    void ToggleOverwrite();
    void SetActive(EditSurface* surface) { active_ = surface; }
    void ForgetSurface(EditSurface* surface);  // the inner window is going away
    // Painting measures lines; the horizontal scroll range follows what the active view has met.
    void UpdateHScroll();
    EditSurface* active() { return active_; }
    WNDPROC subclass() const { return subclass_; }
    // ---- colouring and marks, for painting ----
    // Brings the stored colouring states up to date down to `upTo`; answers the config to scan with.
    const ScanConfig& Colouring(int upTo);
    uint32_t InState(int line) const;  // the colouring state a line starts in
    HFONT FontFor(bool bold, bool italic) const;
    bool highlightComments() const;  // style bit 0x4000: comments get their background colour
    ScanLanguage Language() const;    // how the text is coloured (none for a plain text file)
    uint32_t Style() const;
    int SelBarWidth() const;          // the margin's column for the line marks
    bool highlightActiveLine() const { return activeLine_; }
    bool autoIndent() const { return autoIndent_; }
    edit::Pos bracketA() const { return bracketA_; }
    edit::Pos bracketB() const { return bracketB_; }
    // Library-wide settings changed: colours are worked out again from the top, or only repainted.
    void RestartColouring();
    void RepaintAll();
    // The last step of every command: scrolls the caret into view when asked, repaints the views,
    // updates scroll bars and caret, and tells the parent about the new selection.
    void Commit(EditSurface& origin, bool textChanged, bool scroll, bool marginClick = false);
    // Messages that the editor and its inner windows answer alike; `*handled` is false for others.
    LRESULT EditMessage(EditSurface& s, UINT msg, WPARAM wp, LPARAM lp, bool* handled);
    void Copy(EditSurface& s);
    void Cut(EditSurface& s);
    void Paste(EditSurface& s);

private:
    void OnDocChange(const edit::DocChange& change) override;
    void OnDocReset() override;
    LRESULT FeatureMessage(EditSurface& s, UINT msg, WPARAM wp, LPARAM lp, bool* handled);
    LRESULT BlockMessage(EditSurface& s, UINT msg, WPARAM wp, LPARAM lp, bool* handled);
    LRESULT ToolMessage(EditSurface& s, UINT msg, WPARAM wp, LPARAM lp, bool* handled);
    void ReplaceRange(EditSurface& s, edit::Pos from, edit::Pos to, const std::string& text);
    int TabColumns(const std::string& blanks) const;
    std::string WordAround(edit::Pos pos, edit::Pos* start) const;
    std::string WordEndingAt(edit::Pos pos, edit::Pos* start) const;
    void MatchBrackets(EditSurface& s);
    const LexRules& RulesFor(int line);  // the rules a line is read with, its start state made right
    int MatchingRow(int line);           // the first block row whose start the line matches, or -1
    int BlockEnd(int line);
    void SetLineFlag(int line, uint8_t flag, bool on);
    bool Collapse(int line);
    bool Expand(int line);
    void AfterFold(int line);
    void KeepFoldsSound(int line);
    int KindAt(edit::Pos pos);
    int FindLineState(int from, int step, uint8_t state) const;
    static constexpr int kClaimReach = 5000;  // lines looked back for the start of a claiming block
    void MakeStyleFonts();
    int FindLine(int from, int step, bool (*test)(const edit::LineData&, LPARAM), LPARAM arg) const;
    LRESULT OnCreate();
    void Layout();
    void ApplyFonts();
    void SetSplit(int thousandths);
    EditSurface* CreateSurface();
    void OnHScroll(int code);
    void OnCommand(int id, HWND from);
    void Notify(EditSurface& s, bool textChanged, bool marginClick);
    void SetButtonTip(int index, const char* text);
    LRESULT StreamIn(EditSurface& s, WPARAM format, EDITSTREAM* es);
    LRESULT StreamOut(EditSurface& s, WPARAM format, EDITSTREAM* es);
    LRESULT FormatRange(bool render, const FORMATRANGE* fr);
    LRESULT Find(EditSurface& s, WPARAM flags, const CHARRANGE& range, const char* text, CHARRANGE* found);
    void SplitterDrag(int y);
    RECT SurfaceArea() const;

    HWND hwnd_;
    edit::Document doc_;
    EditSurface* surfaces_[2] = {nullptr, nullptr};
    EditSurface* active_ = nullptr;
    HWND buttons_[6] = {};
    HWND hscroll_ = nullptr;
    HWND tooltip_ = nullptr;
    HFONT buttonFont_ = nullptr;
    HFONT defaultFont_ = nullptr;
    HFONT codeFont_ = nullptr;
    HFONT italicFont_ = nullptr;
    HFONT lineFont_ = nullptr;
    EditColors colors_{};
    edit::TextMetrics metrics_;
    int digitWidth_ = 8;
    int marginDigits_ = 3;
    bool lineNumbers_ = false;
    bool showChanged_ = false;
    bool expandTabs_ = false;
    bool readOnly_ = false;
    bool redraw_ = true;
    uint32_t mode_ = 0;
    int split_ = 0;  // thousandths of the editor's height for the upper view; 0 = one view
    bool splitterDrag_ = false;
    WNDPROC subclass_ = nullptr;
    // What the parent was last told, and what the horizontal scroll bar was last given.
    edit::Selection notified_{-1, -1};
    bool notifiedColumn_ = false;
    edit::ColumnBlock notifiedBlock_;
    uint32_t notifiedMode_ = 0;
    int hscrollMax_ = -1;
    int hscrollPage_ = -1;
    int hscrollPos_ = -1;
    // Colouring: the language, the tracker of lines whose stored state may be stale, the fonts for
    // bold and italic keywords made from the code font.
    ScanLanguage language_ = ScanLanguage::FreeBasic;
    ScanConfig scan_;
    RescanTracker tracker_;
    HFONT boldFont_ = nullptr;
    HFONT boldItalicFont_ = nullptr;
    HFONT madeItalic_ = nullptr;  // made here when the program gave no italic form
    bool scanReady_ = false;
    LineCode lineCode_;                 // reused by block matching
    std::vector<ColourRun> kindRuns_;   // reused by KindAt
    edit::Pos bracketA_ = -1;  // the matched pair at the caret, -1 for none
    edit::Pos bracketB_ = -1;
    bool activeLine_ = false;
    bool autoIndent_ = true;
    int selBarWidth_ = 0;  // EDM_SETSELBARWIDTH's width in pixels; 0 until it is sent
};

}  // namespace corvane::controls
