/*
 * Places the shared text on the clipboard, replacing its contents; title and subject are dropped.
 */
#include "platform/links/ShareSheet.h"

#include <QClipboard>
#include <QGuiApplication>

namespace wrenfall {

void CopyToClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void ClipboardShareSheet::Share(const Content& content) { CopyToClipboard(content.Text); }

} // namespace wrenfall
