/*
 * Writes the game's lines to two Qt logging categories, both silent below warnings by default;
 * defects have their own, which tells them from ordinary errors.
 */
#include "engine/Log.h"

#include <QLoggingCategory>

namespace wrenfall::Log {
namespace {

Q_LOGGING_CATEGORY(game, GAME_CATEGORY, QtWarningMsg)
Q_LOGGING_CATEGORY(defects, DEFECT_CATEGORY, QtWarningMsg)

} // namespace

void Info(const QString& line) { qCInfo(game).noquote() << line; }

void Warning(const QString& line) { qCWarning(game).noquote() << line; }

void Error(const QString& line) { qCCritical(game).noquote() << line; }

void Defect(const QString& line) { qCCritical(defects).noquote() << line; }

} // namespace wrenfall::Log
