#pragma once

#include "engine/data/Dictionary.h"
#include "engine/time/Routine.h"
#include "save/StorageCallbacks.h"

namespace wrenfall {

class StorageHost;
class Options;

/// The player's four files: the save, the options, and copies of the server's inventory and meta data.
/// It reads them in the frame after it is made, and shares the records with whoever uses them.
class LocalStorage {
public:
    /// The error of a save that came while writing was blocked.
    static inline const QString LOCAL_DATA_CLEARED = u"localDataCleared"_s;
    /// About a millisecond of work.
    static constexpr qsizetype PACKED_BYTES_PER_FRAME = 64 * 1024;

    explicit LocalStorage(const StorageHost& host);

    bool LoadInProgress() const { return loadInProgress; }

    /// What was last read or written; none when there is nothing.
    std::shared_ptr<GameModel> CoreGame;
    std::shared_ptr<GameModel> EventGame;
    std::shared_ptr<Options> LocalOptions;
    std::shared_ptr<PremiumInventory> LocalInventoryData;
    std::shared_ptr<MetaData> LocalMetaData;
    float SecondsSinceLastSave = 0;

    /// When a save took its copy of the workshops, and the core workshop's play time then.
    struct Copy {
        qint64 TakenAtMs = 0;
        double Playtime = 0;
    };

    /// Writes the JSON of a wrapper that holds the two workshops. Returns the error, or none. The file is dated when
    /// the copy was taken: the time away is counted from then, and the game played on while the copy was packed.
    QString DoSaveFromWrappedSave(std::shared_ptr<GameModel> coreGame, std::shared_ptr<GameModel> eventGame,
                                  const QString& wrappedSave, Copy copy);
    void DoSaveOptions(std::shared_ptr<Options> options);
    /// These two are packed and written over the next frames.
    void DoSaveInventory(std::shared_ptr<PremiumInventory> inventory);
    void DoSaveMeta(std::shared_ptr<MetaData> meta);
    /// Writes at once what is still being packed.
    void Flush();

    /// The part of `SecondsSinceLastSave` that `CoreGame` has not played. It is the running workshop once the game has
    /// run, which has played the time away and every frame since.
    float SecondsUnplayedSinceLastSave() const;
    /// The seconds that the save file is older than the running game accounts for, and at least `assumedElapsed`.
    float GetTimeSinceLastSave(float assumedElapsed) const;

    /// Deletes the files and blocks all writing until `EnableLocalData`. The options stay in memory.
    void ClearLocalData();
    void EnableLocalData() { localDataCleared = false; }
    /// For a user whom the server no longer knows: keeps the server's records aside, and reads the workshop again,
    /// which a new user takes along.
    void SetServerRecordsAside();
    /// A new user has taken the place of the one whose records were kept aside.
    void DropServerRecordsSetAside();
    /// Tells a save that spans frames whether its game has been thrown away meanwhile.
    int TimesCleared() const { return timesCleared; }
    /// How often the save file has been written in this run.
    int TimesSaved() const { return timesSaved; }

private:
    Routine LoadAll();
    void DoLoad();
    /// True when the file held a sound save.
    bool LoadSaveFile(const QString& name);
    void DoLoadOptions();
    void DoLoadInventory();
    void DoLoadMeta();

    Routine PackAndWrite(QString name, QString json);

    const StorageHost& host;
    bool loadInProgress = true;
    bool localDataCleared = false;
    int timesCleared = 0;
    int timesSaved = 0;
    /// The core workshop's play time when the save file was written, in seconds.
    double playtimeOfLastSave = 0;
    /// The core workshop's play time as the save file holds it, in seconds.
    double playtimeInFile = 0;
    /// By file name, the newest JSON that has not reached its file yet.
    Dictionary<QString> unwritten;

    Subscription everyFrame;
    Routines routines;
};

} // namespace wrenfall
