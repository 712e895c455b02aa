// Message boxes of the documents, through one replaceable function.
#include "documents/message_box.h"

#include "app/main_window.h"

namespace corvane {
namespace {

int SystemMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    return MessageBoxA(owner, text, caption, type);
}

// Never null: it starts as the system box, and SetDocumentMessageHandler puts that back for null,
// so ShowDocumentMessage calls it unchecked.
MessageHandler g_handler = SystemMessageBox;

}  // namespace

int ShowDocumentMessage(const std::string& text, UINT type, const char* caption) {
    // The default argument does not cover an explicit null caption, so that is replaced here.
    return g_handler(GetDialogOwner(), text.c_str(), caption ? caption : kMessageCaption, type);
}

MessageHandler SetDocumentMessageHandler(MessageHandler handler) {
    MessageHandler previous = g_handler;
    g_handler = handler ? handler : SystemMessageBox;
    return previous;
}

}  // namespace corvane
