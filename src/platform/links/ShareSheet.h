#pragma once

#include <QString>

namespace wrenfall {

/// The device's way of passing a text on to someone.
class ShareSheet {
public:
    struct Content {
        QString Title;
        QString Subject;
        QString Text;
    };

    virtual ~ShareSheet() = default;
    virtual void Share(const Content& content) = 0;
};

void CopyToClipboard(const QString& text);

/// Stands in for the share sheet: the text goes to the clipboard.
class ClipboardShareSheet final : public ShareSheet {
public:
    void Share(const Content& content) override;
};

} // namespace wrenfall
