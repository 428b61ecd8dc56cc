#pragma once

#include "engine/Event.h"
#include "engine/binding/Collection.h"
#include "engine/binding/UpdatedContext.h"

#include <vector>

Q_MOC_INCLUDE("screens/hub/saves/KynSaveMetaContext.h")

namespace wrenfall {

class KynContext;
class KynSaveMetaContext;
struct KynGame;

/// One save of the hub account: when it was played, what it holds, and whether this device plays it.
class KynSaveContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, SaveTime, u""_s)
    BOUND_LIST(KynSaveMetaContext, Meta)
    BOUND(bool, IsCurrentSavegame, false)

public:
    static inline const QString DELETE_TITLE = u"KynDeleteSavegameTitle"_s;
    static inline const QString DELETE_TEXT = u"KynDeleteSavegameText"_s;

    KynSaveContext(const KynGame& save, KynContext& parent);
    ~KynSaveContext() override;

    const QString& Id() const { return id; }
    void Update(float) override {}

    /// Goes on with this save, once the current one is safe.
    Q_INVOKABLE void OnLoad();
    /// Asks first, and removes the save from the hub account; the game server keeps it.
    Q_INVOKABLE void OnDelete();
    Q_INVOKABLE void OnSave();

    /// `lastlogin` as a date and time in UTC; empty when it is no whole number.
    static QString FormatSaveTime(const QString& lastlogin);

private:
    /// Its time and summary in the language of the moment.
    void WriteTexts(const QString& lastlogin);

    KynContext& parent;
    QString id;
    QString authToken;
    /// The summary as the save wrote it, in the language of the moment it was saved.
    std::vector<std::pair<QString, QString>> summary;
    Subscription languageChanges;
};

} // namespace wrenfall
