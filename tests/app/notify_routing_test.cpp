// WM_NOTIFY routing: each source and code reaches its owner's handler, and nothing else does.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_ui.h"
#include "app/program.h"
#include "corvane_controls.h"
#include "support/stub_window.h"
#include "support/test_windows.h"

namespace corvane {
namespace {

using test::StubWindow;

// Sends hand-built notifications through RouteNotify and checks which registered handler ran. Each
// route has its own Record instance, which adds the route to g_routes and returns 77, so a case
// sees both the chosen handler and whether its answer came back. The list is shared by the
// handlers and the test, so it is cleared before each notification.
std::vector<NotifyRoute> g_routes;

// The route is a template argument because a handler gets only the window and the header, so the
// function itself must carry the route it was registered for. 77 differs from 0, the answer
// expected when nothing handles a notification.
template <NotifyRoute R>
LRESULT Record(HWND, NMHDR*) {
    g_routes.push_back(R);
    return 77;
}

// Used to unregister at the end, so a route registered in the test has to be listed here too.
constexpr NotifyRoute kAll[] = {
    NotifyRoute::EditorSelection, NotifyRoute::HexSelection,    NotifyRoute::PaneSwitch,
    NotifyRoute::RegistersTab,    NotifyRoute::FileBrowserOpen, NotifyRoute::PropertyPane,
    NotifyRoute::ProjectLabelEdit, NotifyRoute::OutputJump,
};

TEST(NotifyRouting, EachSourceReachesItsOwner) {
    test::HostWindow host;
    StubWindow output(host.hwnd(), 1007);
    StubWindow code(host.hwnd(), 1200);
    // Has the same control id as the code editor, so the window handle is what tells the two
    // apart.
    StubWindow other(host.hwnd(), 1200);
    StubWindow hex(host.hwnd(), 1300);
    RegisterNotifyHandler(NotifyRoute::EditorSelection, Record<NotifyRoute::EditorSelection>);
    RegisterNotifyHandler(NotifyRoute::HexSelection, Record<NotifyRoute::HexSelection>);
    RegisterNotifyHandler(NotifyRoute::PaneSwitch, Record<NotifyRoute::PaneSwitch>);
    RegisterNotifyHandler(NotifyRoute::RegistersTab, Record<NotifyRoute::RegistersTab>);
    RegisterNotifyHandler(NotifyRoute::FileBrowserOpen, Record<NotifyRoute::FileBrowserOpen>);
    RegisterNotifyHandler(NotifyRoute::PropertyPane, Record<NotifyRoute::PropertyPane>);
    RegisterNotifyHandler(NotifyRoute::ProjectLabelEdit, Record<NotifyRoute::ProjectLabelEdit>);
    RegisterNotifyHandler(NotifyRoute::OutputJump, Record<NotifyRoute::OutputJump>);

    constexpr int kNone = -1;
    // current goes into the program state before routing, the other inputs into the record. A
    // route of kNone means that no handler may run and the answer is 0.
    struct Case { const char* name; HWND from; UINT_PTR id; UINT code; uint16_t selType; HWND current; int route; };
    // With code as the current editor, 0x0702 from output reaches OutputJump for selType 2 and
    // nobody for selType 1, while the same code from the editor itself goes to EditorSelection.
    const Case cases[] = {
        {"current code editor", code.hwnd(), 1001, 0x0702, 0, code.hwnd(), int(NotifyRoute::EditorSelection)},
        {"an editor that is not current", other.hwnd(), 1001, 0x0702, 0, code.hwnd(), kNone},
        {"current hex editor", hex.hwnd(), 1300, 0x0702, 0, hex.hwnd(), int(NotifyRoute::HexSelection)},
        {"output pane, margin kind", output.hwnd(), 1001, 0x0702, 2, code.hwnd(), int(NotifyRoute::OutputJump)},
        {"output pane, plain selection", output.hwnd(), 1001, 0x0702, 1, code.hwnd(), kNone},
        {"pane switch", nullptr, 1011, static_cast<UINT>(TCN_SELCHANGE), 0, nullptr, int(NotifyRoute::PaneSwitch)},
        {"pane switch, other code", nullptr, 1011, static_cast<UINT>(TCN_SELCHANGING), 0, nullptr, kNone},
        {"registers tab", nullptr, 1022, static_cast<UINT>(TCN_SELCHANGE), 0, nullptr, int(NotifyRoute::RegistersTab)},
        {"file browser opens", nullptr, 1006, 2, 0, nullptr, int(NotifyRoute::FileBrowserOpen)},
        {"file browser, other code", nullptr, 1006, 1, 0, nullptr, kNone},
        {"property pane button", nullptr, 1008, 0, 0, nullptr, int(NotifyRoute::PropertyPane)},
        {"property pane go to", nullptr, 1008, 2, 0, nullptr, int(NotifyRoute::PropertyPane)},
        {"property pane, other code", nullptr, 1008, 3, 0, nullptr, kNone},
        {"project rename ends", nullptr, 1012, static_cast<UINT>(TVN_ENDLABELEDITA), 0, nullptr,
         int(NotifyRoute::ProjectLabelEdit)},
        {"project rename starts", nullptr, 1012, static_cast<UINT>(TVN_BEGINLABELEDITA), 0, nullptr,
         int(NotifyRoute::ProjectLabelEdit)},
        {"project pane, other code", nullptr, 1012, static_cast<UINT>(TVN_SELCHANGEDA), 0, nullptr, kNone},
    };
    for (const auto& c : cases) {
        g_routes.clear();
        Program().currentEditor = c.current;
        // The whole record is built although RouteNotify is given a header pointer, because
        // selType decides the output pane cases.
        controls::EditSelChange record{};
        record.hdr.hwndFrom = c.from;
        record.hdr.idFrom = c.id;
        record.hdr.code = c.code;
        record.selType = c.selType;
        const LRESULT answer = RouteNotify(host.hwnd(), &record.hdr);
        if (c.route == kNone) {
            EXPECT_TRUE(g_routes.empty()) << c.name;
            EXPECT_EQ(answer, 0) << c.name;
        } else {
            // Stops on a wrong count, since g_routes[0] below needs an entry.
            ASSERT_EQ(g_routes.size(), 1u) << c.name;
            EXPECT_EQ(int(g_routes[0]), c.route) << c.name;
            EXPECT_EQ(answer, 77) << c.name << ": the handler's answer goes back";
        }
    }
    // The program state outlives this test's stub windows, so no handle to them may stay in it.
    Program().currentEditor = nullptr;
    for (NotifyRoute r : kAll) RegisterNotifyHandler(r, nullptr);
    g_routes.clear();
    NMHDR header{nullptr, 1011, static_cast<UINT>(TCN_SELCHANGE)};
    EXPECT_EQ(RouteNotify(host.hwnd(), &header), 0);
    EXPECT_TRUE(g_routes.empty()) << "without a handler a notification does nothing";
}

}  // namespace
}  // namespace corvane
