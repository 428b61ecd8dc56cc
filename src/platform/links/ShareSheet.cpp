#include "platform/links/ShareSheet.h"

#include <QClipboard>
#include <QGuiApplication>

namespace wrenfall {

void ClipboardShareSheet::Share(const Content& content) { QGuiApplication::clipboard()->setText(content.Text); }

} // namespace wrenfall
