/*
 * Turns a bound value into markup and reveals it in fading steps. A new value, a new language and
 * the end of QML creation lead to ForceUpdate, which drops a running reveal and starts over; a
 * style change only has the rich text converted again. What is to be seen passes through Show,
 * which alone sets and signals the shown and plain texts.
 */
#include "ui/text/PhraseTextSetter.h"

#include "engine/Numbers.h"
#include "engine/time/FrameLoop.h"
#include "loca/Localization.h"
#include "ui/text/InlineSprites.h"
#include "ui/text/Markup.h"

#include <QQmlEngine>

namespace wrenfall {

PhraseTextSetter::PhraseTextSetter()
    : languageChange(Localization::LanguageChanged.Subscribe([this] { ForceUpdate(); }))
{
    connect(this, &PhraseTextSetter::valueChanged, this, &PhraseTextSetter::ForceUpdate);
    connect(this, &PhraseTextSetter::styleChanged, this, &PhraseTextSetter::shownChanged);
}

QString PhraseTextSetter::RichText() const { return Markup::ToRichText(shown, {color, pixelSize, namedColors}); }

void PhraseTextSetter::ForceUpdate()
{
    // QML sets the properties one by one, so the text waits for componentComplete instead of
    // starting over at each.
    if (isBeingMade)
        return;
    reveal.reset();
    const QString text = isLocaKey ? PhraseOr(currentValue, currentValue) : currentValue;
    if (secondsPerCharacter <= 0 || text.isEmpty())
        return Show(text);

    units = Markup::RevealUnits(text);
    revealSeconds = 0;
    reveal = FrameLoop::Instance->EveryFrame([this](float elapsed) { StepReveal(elapsed); }, FramePhase::Animation);
    // Unseen, the text already takes its room.
    Show(u"<alpha=#00>"_s + text);
}

void PhraseTextSetter::classBegin()
{
    isBeingMade = true;
    InlineSprites::InstallIn(*qmlEngine(this));
}

void PhraseTextSetter::componentComplete()
{
    isBeingMade = false;
    ForceUpdate();
}

void PhraseTextSetter::StepReveal(float elapsed)
{
    // Two steps a unit: half visible, then whole.
    revealSeconds += elapsed;
    const int steps = Saturate(revealSeconds / (secondsPerCharacter / 2));
    if (steps >= 2 * units.size()) {
        // Reset before Show, whose shownChanged also announces `revealing`.
        reveal.reset();
        return Show(units.join(QString()));
    }
    if (steps == 0)
        return;

    // With three units, step 3 shows the first whole, step 4 adds the second at half, and step 6
    // has ended above.
    const int whole = (steps - 1) / 2;
    QStringList pieces = units;
    const bool isNextFading = steps % 2 == 0;
    pieces.insert(isNextFading ? whole + 1 : whole, u"<alpha=#00>"_s);
    if (isNextFading)
        pieces.insert(whole, u"<alpha=#80>"_s);
    if (const QString markup = pieces.join(QString()); markup != shown)
        Show(markup);
}

void PhraseTextSetter::Show(const QString& markup)
{
    shown = markup;
    emit shownChanged();
    // Alpha tags are not part of the plain text, so the steps of a reveal do not signal it again.
    if (QString text = Markup::ToPlainText(shown); text != plain) {
        plain = std::move(text);
        emit plainTextChanged();
    }
}

} // namespace wrenfall

#include "moc_PhraseTextSetter.cpp"
