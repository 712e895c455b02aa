// The documents' questions and reports to the user. Every one goes through ShowDocumentMessage, which
// tests replace to answer them.
#pragma once

#include <windows.h>

#include <string>

namespace corvane {

inline constexpr char kMessageCaption[] = "Corvane";

// Shows a message box owned by the dialog owner (GetDialogOwner) and answers the button pressed.
int ShowDocumentMessage(const std::string& text, UINT type, const char* caption = kMessageCaption);

// Replaces the message box (null restores it); answers the handler that was in place.
using MessageHandler = int (*)(HWND owner, const char* text, const char* caption, UINT type);
MessageHandler SetDocumentMessageHandler(MessageHandler handler);

}  // namespace corvane
