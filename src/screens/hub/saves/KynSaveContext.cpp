#include "screens/hub/saves/KynSaveContext.h"

#include "engine/Log.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "loca/LocaHelper.h"
#include "loca/LocaSetup.h"
#include "loca/Localization.h"
#include "model/hub/KynUser.h"
#include "screens/hub/KynContext.h"
#include "screens/hub/saves/KynSaveMetaContext.h"
#include "shell/DataManager.h"
#include "shell/MarlMain.h"
#include "ui/popups/GenericPopupContext.h"

#include <QDateTime>

namespace wrenfall {
namespace {

struct SummaryLabel {
    QString Text;
    QString Key;
    QString Code;
};

/// The labels of the save summary in every language, as a save may have written them.
const std::vector<SummaryLabel>& SummaryLabels()
{
    static const std::vector<SummaryLabel> labels = [] {
        std::vector<SummaryLabel> all;
        for (const QString& code : LocaSetup::SUPPORTED_LANGUAGES) {
            const Localization::Table table = Localization::LoadTable(code.toLower());
            for (const QString& key : {MarlMain::PREMIUM_LABEL, MarlMain::LAST_PLAYED_LABEL}) {
                if (table.contains(key))
                    all.push_back({table.value(key), key, code});
            }
        }
        return all;
    }();
    return labels;
}

/// The short date and time of the language of now, in UTC.
QString ShortDateAndTime(qint64 unixSeconds)
{
    const QLocale& culture = LocaHelper::Culture();
    const QDateTime time = QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC);
    // A line may break between the date and the time, not inside "8:00 AM".
    QString clock = culture.toString(time.time(), QLocale::ShortFormat);
    clock.replace(u' ', QChar::Nbsp);
    return culture.toString(time.date(), QLocale::ShortFormat) + u' ' + clock;
}

/// A save's summary is written in the language of the moment it was saved; it is shown in the language of now. The
/// time it names is stored in full, with the weekday and the seconds, and shown in the same form as the save's own
/// time above it, so that the card holds one form of a date.
std::pair<QString, QString> InCurrentLanguage(const QString& label, const QString& value)
{
    const auto& labels = SummaryLabels();
    const auto known = std::ranges::find(labels, label, &SummaryLabel::Text);
    if (known == labels.end())
        return {label, value};
    if (known->Key != MarlMain::LAST_PLAYED_LABEL)
        return {Phrase(known->Key), value};
    const std::optional<qint64> moment = KynUser::ReadFullDateAndTime(value, QLocale(known->Code.toLower()));
    return {Phrase(known->Key), moment ? ShortDateAndTime(*moment) : value};
}

} // namespace

KynSaveContext::KynSaveContext(const KynGame& save, KynContext& parent)
    : parent(parent), id(save.id), authToken(save.authToken)
{
    for (const auto& [key, value] : save.meta)
        summary.emplace_back(key, value);
    WriteTexts(save.lastlogin);
    IsCurrentSavegame = id == PlatformManager::Instance->UserId();
    // The account's saves are listed once for the account, and may be on show under a change of language.
    languageChanges =
        Localization::LanguageChanged.Subscribe([this, lastlogin = save.lastlogin] { WriteTexts(lastlogin); });
}

void KynSaveContext::WriteTexts(const QString& lastlogin)
{
    SaveTime = FormatSaveTime(lastlogin);
    for (qsizetype i = 0; i < std::ssize(summary); ++i) {
        const auto [label, text] = InCurrentLanguage(summary[i].first, summary[i].second);
        if (i < Meta.Count()) {
            Meta[i]->Key = label;
            Meta[i]->Value = text;
        } else {
            Meta.Emplace(label, text);
        }
    }
}

KynSaveContext::~KynSaveContext() = default;

QString KynSaveContext::FormatSaveTime(const QString& lastlogin)
{
    bool isNumber = false;
    const qint64 seconds = lastlogin.toLongLong(&isNumber);
    return isNumber ? ShortDateAndTime(seconds) : u""_s;
}

void KynSaveContext::OnLoad()
{
    Log::Error(u"Loading savegame for id "_s + id);
    if (id == PlatformManager::Instance->UserId())
        return;
    parent.SaveBeforeLeaving([id = id, authToken = authToken] {
        PlatformManager::Instance->ForceNewUser(id, authToken);
        MarlMain::Instance->PopupManager.CloseAllPopups();
    });
}

void KynSaveContext::OnDelete()
{
    GenericConfirmPopupContext::Open(parent.Popups(), DELETE_TITLE, DELETE_TEXT, [&parent = parent, id = id](bool yes) {
        if (!yes)
            return;
        KynManager::Instance->DeleteGame(id, [popups = QPointer(&parent)](const KynUserPtr& user) {
            if (!user && popups)
                GenericPopupContext::Open(popups->Popups(), u"KynError"_s, u"KynDeleteSavegameFail"_s);
        });
    });
}

void KynSaveContext::OnSave()
{
    parent.SaveInProgress = true;
    MarlMain::Instance->DataManager.SaveToCloud([parent = QPointer(&parent)](bool localSuccess, bool cloudSuccess) {
        if (!parent)
            return;
        parent->SaveInProgress = false;
        parent->ShowSaveResult(localSuccess && cloudSuccess);
    });
}

} // namespace wrenfall

#include "moc_KynSaveContext.cpp"
