// WM_NOTIFY of the main window: which subsystem a notification belongs to. Every code editor reports
// with the same control id, so the sending window tells the output pane from the current editor.
#include "app/command_ui.h"

#include <array>
#include <cstring>

#include "app/program.h"
#include "corvane_controls.h"

namespace corvane {
namespace {

namespace ctl = controls;

// Sorts each notification by its code and its sender and passes it to the handler registered for
// that route. Tool tip requests are answered first, then selection changes of the editors, which
// are told apart by window; the rest goes by control id and code. The handlers sit in one table
// with a slot per route, filled through RegisterNotifyHandler. A route without a handler, and a
// notification that fits no route, answers 0.
constexpr UINT_PTR kFileBrowserId = 1006;
constexpr UINT_PTR kPropertyPaneId = 1008;
constexpr UINT_PTR kPaneSwitchId = 1011;
constexpr UINT_PTR kProjectPaneId = 1012;
constexpr UINT_PTR kRegistersTabId = 1022;
constexpr int kOutputPaneId = 1007;
constexpr int kHexEditorId = 1300;

// The table's size comes from OutputJump, so that must stay the highest route. A route numbered
// above it would be ignored on registration, and Deliver would index past the table.
constexpr size_t kRouteCount = static_cast<size_t>(NotifyRoute::OutputJump) + 1;

// Built on the first call, so registration works at any point of start-up. The empty braces leave
// every slot without a handler.
std::array<NotifyHandler, kRouteCount>& Handlers() {
    static std::array<NotifyHandler, kRouteCount> handlers{};
    return handlers;
}

// The index is not checked here, so callers must pass one of the named routes.
LRESULT Deliver(NotifyRoute route, HWND mainWindow, NMHDR* header) {
    NotifyHandler handler = Handlers()[static_cast<size_t>(route)];
    return handler ? handler(mainWindow, header) : 0;
}

// The wide form comes when a tool tip asks in Unicode; the text is the same.
LRESULT AnswerWideToolTip(NMHDR* header) {
    auto* wide = reinterpret_cast<NMTTDISPINFOW*>(header);
    NMTTDISPINFOA narrow{};
    narrow.hdr = wide->hdr;
    narrow.uFlags = wide->uFlags;
    narrow.lParam = wide->lParam;
    // Without a text the wide record is left as it came.
    if (!HandleToolTipText(&narrow) || !narrow.lpszText) return 0;
    // The length -1 converts the terminator as well. szText holds 80 characters, so a text of 79
    // fits; one of 80 makes the call return 0, and the tip is then blanked instead of shown cut.
    const int written = MultiByteToWideChar(CP_ACP, 0, narrow.lpszText, -1, wide->szText,
                                            static_cast<int>(std::size(wide->szText)));
    wide->szText[std::size(wide->szText) - 1] = L'\0';
    if (written <= 0) wide->szText[0] = L'\0';
    // The text must outlive this function, so it points into the caller's own record and not at
    // anything local. The null hinst marks it as a string and not a resource id.
    wide->lpszText = wide->szText;
    wide->hinst = nullptr;
    return 0;
}

}  // namespace

// A second registration for the same route replaces the first.
void RegisterNotifyHandler(NotifyRoute route, NotifyHandler handler) {
    const auto index = static_cast<size_t>(route);
    if (index < kRouteCount) Handlers()[index] = handler;
}

LRESULT RouteNotify(HWND mainWindow, NMHDR* header) {
    if (!header) return 0;
    const UINT code = header->code;
    // This comes before the switch on idFrom because a tool tip puts the id of its tool there,
    // which could equal the number of a pane.
    if (code == TTN_NEEDTEXTA) {
        HandleToolTipText(reinterpret_cast<NMTTDISPINFOA*>(header));
        return 0;
    }
    if (code == TTN_NEEDTEXTW) return AnswerWideToolTip(header);

    if (code == ctl::EDN_SELCHANGE) {
        // The output pane's margin clicks (selection type 2) jump to a message's source line.
        HWND output = GetDlgItem(mainWindow, kOutputPaneId);
        if (output && header->hwndFrom == output) {
            const auto* change = reinterpret_cast<const ctl::EditSelChange*>(header);
            // Other selection changes in the output pane end here with 0 and do not reach the
            // tests for the current editor.
            return change->selType == ctl::kSelMarginClick ? Deliver(NotifyRoute::OutputJump, mainWindow, header) : 0;
        }
        HWND editor = Program().currentEditor;
        // Only the current editor is heard; a selection change in any other editor is dropped.
        if (!editor || header->hwndFrom != editor) return 0;
        // Both the id in the notification and the window's own id must be 1300 before the header
        // is handed on as one from a hex editor.
        if (header->idFrom == static_cast<UINT_PTR>(kHexEditorId) && GetWindowLongA(editor, GWL_ID) == kHexEditorId)
            return Deliver(NotifyRoute::HexSelection, mainWindow, header);
        if (header->idFrom == static_cast<UINT_PTR>(ctl::kEditNotifyId))
            return Deliver(NotifyRoute::EditorSelection, mainWindow, header);
        return 0;
    }

    switch (header->idFrom) {
        case kPaneSwitchId:
            return code == TCN_SELCHANGE ? Deliver(NotifyRoute::PaneSwitch, mainWindow, header) : 0;
        case kRegistersTabId:
            return code == TCN_SELCHANGE ? Deliver(NotifyRoute::RegistersTab, mainWindow, header) : 0;
        case kFileBrowserId:
            return code == ctl::FBN_OPENFILE ? Deliver(NotifyRoute::FileBrowserOpen, mainWindow, header) : 0;
        case kPropertyPaneId:
            // The three codes share one handler, which gets the whole header and can tell them
            // apart by its code.
            return code == ctl::PRN_BUTTON || code == ctl::PRN_SELCHANGE || code == ctl::PRN_GOTO
                       ? Deliver(NotifyRoute::PropertyPane, mainWindow, header)
                       : 0;
        case kProjectPaneId:
            // The answer goes back to the tree control: nonzero at the start forbids the edit, and
            // zero at the end rejects the new label. Without a handler, then, an edit can begin
            // but its text is not kept.
            return code == TVN_BEGINLABELEDITA || code == TVN_ENDLABELEDITA
                       ? Deliver(NotifyRoute::ProjectLabelEdit, mainWindow, header)
                       : 0;
        default:
            return 0;
    }
}

}  // namespace corvane
