#pragma once

#include <QLocale>
#include <QStringList>

namespace wrenfall {

/// Chooses the language when the game starts: the player's own choice, or else the system's, or else English.
class LocaSetup {
public:
    /// The codes and the English names of the game's languages, in the same order.
    static inline const QStringList SUPPORTED_LANGUAGES{"EN", "DE", "RU", "FR", "ES", "PT", "IT"};
    static inline const QStringList LANGUAGES{"English", "German",     "Russian", "French",
                                              "Spanish", "Portuguese", "Italian"};
    /// Holds the name of the language that the player chose.
    static inline const QString LANGUAGE_PREFERENCE{"Language"};

    explicit LocaSetup(const QLocale& system = QLocale());
};

} // namespace wrenfall
