/*
 * Holds the player's settings and records whether they need saving. Each setter goes through one
 * of two helpers: a setting of this device raises one flag, and a setting that the server also
 * keeps raises both. Nothing in the class lowers the flags. The usage counters stand apart from
 * this and raise neither.
 */
#pragma once

#include "engine/data/JsonFwd.h"
#include "engine/data/Record.h"

#include <QString>

namespace wrenfall {

/// The player's settings. Every setter marks the record as changed, also for an equal value.
class Options {
public:
    // The values count up from the first: Postponed is -1, NeverSeen is 0, the stars are 1 to 5,
    // and Star5AndRated is 6.
    enum class RatingValue { Rejected = -2, Postponed, NeverSeen, Star1, Star2, Star3, Star4, Star5, Star5AndRated };

    // Kept on the server too.
    RatingValue BetaRating() const { return betaRating; }
    void SetBetaRating(RatingValue value) { SetRemote(betaRating, value); }
    bool Music() const { return music; }
    void SetMusic(bool value) { SetRemote(music, value); }
    bool Sound() const { return sound; }
    void SetSound(bool value) { SetRemote(sound, value); }
    /// -1 until one is chosen.
    int Portrait() const { return portrait; }
    void SetPortrait(int value) { SetRemote(portrait, value); }
    int DynastyRank() const { return dynastyRank; }
    void SetDynastyRank(int value) { SetRemote(dynastyRank, value); }
    /// When the player agreed to tailored ads; empty without consent.
    const QString& ConsentTime() const { return consentTime; }
    void SetConsentTime(const QString& value) { SetRemote(consentTime, value); }

    // Of this device.
    bool Tooltips() const { return tooltips; }
    void SetTooltips(bool value) { SetLocal(tooltips, value); }
    bool ShowDependencies() const { return showDependencies; }
    void SetShowDependencies(bool value) { SetLocal(showDependencies, value); }
    bool ShowAnimations() const { return showAnimations; }
    void SetShowAnimations(bool value) { SetLocal(showAnimations, value); }
    bool SaveEnergy() const { return saveEnergy; }
    void SetSaveEnergy(bool value) { SetLocal(saveEnergy, value); }
    bool OneClickBuy() const { return oneClickBuy; }
    void SetOneClickBuy(bool value) { SetLocal(oneClickBuy, value); }
    /// A board view is "x;y;size".
    const QString& WorkshopViewPos() const { return workshopViewPos; }
    void SetWorkshopViewPos(const QString& value) { SetLocal(workshopViewPos, value); }
    const QString& EventViewPos() const { return eventViewPos; }
    void SetEventViewPos(const QString& value) { SetLocal(eventViewPos, value); }

    // Raised by every setter, whichever side keeps the setting.
    bool ChangedSinceSave = false;
    // Raised for the six settings that go through SetRemote. A new portrait raises both flags,
    // while a change to the tooltips raises only the one above.
    bool ChangedSinceSaveRemote = false;

    // Usage counters of this run; they are not saved.
    int SpeedUps = 0;
    int Sells = 0;
    int Buys = 0;
    void SpeedUp() { ++SpeedUps; }
    void Sell() { ++Sells; }
    void Buy() { ++Buys; }

    // The fields are bound to the private members and not to the setters, so visiting them raises
    // no flag by itself. ReadJson repeats the keys of the settings kept on the server, so a
    // renamed key must change there too.
    JSON_FIELDS(field("BetaRating", self.betaRating), field("Music", self.music), field("Sound", self.sound),
                field("Tooltips", self.tooltips), field("ShowDependencies", self.showDependencies),
                field("ShowAnimations", self.showAnimations), field("SaveEnergy", self.saveEnergy),
                field("OneClickBuy", self.oneClickBuy), field("WorkshopViewPos", self.workshopViewPos),
                field("EventViewPos", self.eventViewPos), field("Portrait", self.portrait),
                field("DynastyRank", self.dynastyRank), field("ConsentTime", self.consentTime))

private:
    // T is deduced from both arguments, so a setter's parameter must have exactly the type of its
    // member.
    template <class T>
    void SetLocal(T& setting, const T& value)
    {
        setting = value;
        ChangedSinceSave = true;
    }

    template <class T>
    void SetRemote(T& setting, const T& value)
    {
        // Goes through the local helper so that a setting kept on the server is also marked for
        // the local save.
        SetLocal(setting, value);
        ChangedSinceSaveRemote = true;
    }

    // These defaults bypass the setters, so a new record starts out unchanged.
    RatingValue betaRating = RatingValue::NeverSeen;
    bool music = false;
    bool sound = false;
    bool tooltips = true;
    bool showDependencies = true;
    bool showAnimations = true;
    bool saveEnergy = false;
    bool oneClickBuy = false;
    QString workshopViewPos;
    QString eventViewPos;
    int portrait = -1;
    int dynastyRank = 0;
    QString consentTime;
};

/// Each setting that is read marks the record as its setter would.
void ReadJson(const Json& json, Options& options);

} // namespace wrenfall
