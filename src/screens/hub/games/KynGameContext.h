#pragma once

#include "engine/binding/UpdatedContext.h"
#include "model/hub/KynUser.h"

namespace wrenfall {

/// One of the maker's other games: its picture and texts, and the ways to see more of it. Nothing changes once made.
class KynGameContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, ImageUrl)
    BOUND(QString, Title)
    BOUND(QString, Description)
    BOUND(QString, VideoUrl)
    BOUND(QString, PlayableUrl)
    BOUND(QString, StoreUrl)
    BOUND(bool, VideoAvailable, false)
    BOUND(bool, PlayableAvailable, false)
    BOUND(bool, StoreAvailable, false)

public:
    explicit KynGameContext(KynCrossPromoGameDefinition game);

    void Update(float) override {}

    Q_INVOKABLE void OpenStorePage();
    Q_INVOKABLE void OpenPlayable();
    Q_INVOKABLE void OpenVideo();

    /// The entry for the current language, else the English one, else the empty text.
    static QString InLanguage(const Dictionary<QString>& texts, const QString& language);

private:
    void OpenPage(bool video, bool playable) const;
    void Track(const char* eventName) const;

    KynCrossPromoGameDefinition game;
};

} // namespace wrenfall
