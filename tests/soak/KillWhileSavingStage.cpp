// The real program, killed at every step of a save and run on a disk that fills: the next start always has the old
// game or the new one.

#include "config/Settings.h"
#include "engine/data/Json.h"
#include "model/GameModel.h"
#include "model/SaveWrapping.h"
#include "soak/Soak.h"
#include "support/ProgramRun.h"
#include "support/TestGame.h"

#include <QDateTime>
#include <QDir>

#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <sys/resource.h>

namespace wrenfall::soak {
namespace {

constexpr int FULL_KILLS = 200;
/// The kills are dealt in parts of this share, each a test of its own on a folder and with a seed of its own, so that
/// the parts run side by side in processes of their own.
constexpr double KILLS_PART = 0.25;
constexpr int FULL_DISKS = 20;
/// Milliseconds; a sanitized start takes a few seconds.
constexpr int START_LIMIT = 120'000;
constexpr int QUIT_LIMIT = 60'000;
constexpr int STEP_LIMIT = 60'000;

const QString SAVE = u"save.dat"_s;
const QString BACKUP = u"save.bak"_s;
const QString RUNNING = u"-> Running"_s;
/// What the program says of a file that it cannot use, or of itself when a sanitizer finds a fault.
const QString WORRYING[] = {u"Error loading local game"_s, u"Error loading file"_s, u"Invalid savegame"_s, u"damaged"_s,
                            u"SavegameIntegrityError"_s,   u"Sanitizer"_s,          u"runtime error:"_s};

/// Where the program is killed, counted from the quit that saves: at once or on a step of the save, and then after
/// a moment of up to a couple of milliseconds.
struct KillPoint {
    const char* Name;
    ProgramRun::FileChange Change;
};

const KillPoint KILL_POINTS[] = {
    {"as the quit begins", nullptr},
    {"as the draft is made",
     [](const QString& name, bool isCreated) { return isCreated && name == SAVE + u".next.new"_s; }},
    {"once the draft is whole",
     [](const QString& name, bool isCreated) { return !isCreated && name == SAVE + u".next"_s; }},
    {"once the old save is the backup",
     [](const QString& name, bool isCreated) { return !isCreated && name == BACKUP; }},
    {"once the new save is in place", [](const QString& name, bool isCreated) { return !isCreated && name == SAVE; }},
};

struct Save {
    QString Text;
    UnwrappedSave Content;

    double Playtime() const { return Content.CoreGame ? Content.CoreGame->Score.SecondsAfterFirstStart : -1; }
};

class KillWhileSaving : public testing::Test {
protected:
    KillWhileSaving()
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        chance.seed(Seed() ^ std::hash<std::string>()(test->name()));
        PrepareFolder();
    }

    /// A player past the consent and into the tutorial, on the date of today, without a server.
    void PrepareFolder()
    {
        TestGame game;
        // On a disk, unlike in memory, a save takes long enough to be cut in its middle.
        game.Folder = QTemporaryDir(QDir::tempPath() + u"/wrenfall-XXXXXX"_s);
        game.Settings.Offline = true;
        game.Clock.SetNowMs(QDateTime::currentMSecsSinceEpoch());
        game.Play();
        game.Pass(30);
        game.Quit();
        folder = std::move(game.Folder);
        logs.emplace();
    }

    ProgramRun::Options Run(std::function<void()> inChild = {}) const
    {
        return {.DataPath = folder.path(),
                .LogPath = logs->filePath(u"wrenfall.log"_s),
                .Arguments = {u"--offline"_s},
                .InChild = std::move(inChild)};
    }

    /// The file that a start loads: the save, or its backup when the save is missing or empty.
    Save Loadable() const
    {
        QString text = Read(SAVE);
        if (text.isEmpty())
            text = Read(BACKUP);
        Save save{.Text = text, .Content = {.Error = u"no save"_s}};
        if (text.isEmpty())
            return save;
        try {
            save.Content = UnwrapSave(FromJsonText<SaveWrapper>(text), HashForm::Local, Settings().HashSeed);
        } catch (const Error& error) {
            save.Content.Error = error.Message();
        }
        return save;
    }

    QString Read(const QString& name) const
    {
        QFile file(QDir(folder.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    /// Starts the program and waits until the game is played, unhurt.
    void ExpectStartsWell(ProgramRun& program, const std::string& after)
    {
        const bool isRunning = program.WaitForLine(RUNNING, START_LIMIT);
        const QString log = program.Log();
        ASSERT_TRUE(isRunning) << "The game does not run " << after << "\n"
                               << program.LogTail().toStdString() << "\n"
                               << (program.HasEnded() ? Format(u"The program ended with {0}, killed: {1}",
                                                               program.ExitCode(), program.WasKilled())
                                                      : u"The program still runs"_s)
                                      .toStdString();
        for (const QString& worry : WORRYING)
            EXPECT_FALSE(log.contains(worry)) << after << "\n" << program.LogTail().toStdString();
        EXPECT_TRUE(QDir(folder.path()).entryList({u"*.damaged"_s}).isEmpty()) << after;
    }

    void ExpectOldOrNew(const Save& before, const std::string& after)
    {
        const Save now = Loadable();
        ASSERT_TRUE(now.Content.Error.isNull()) << now.Content.Error.toStdString() << " " << after;
        ASSERT_TRUE(now.Content.CoreGame) << after;
        if (now.Text != before.Text) {
            EXPECT_GE(now.Playtime(), before.Playtime()) << "An older game came back " << after;
        }
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(chance); }

    /// Starts, plays, quits and kills the program at a step of the save, again and again, for a part of the kills.
    void KillAtEveryStep();

    std::mt19937_64 chance;
    QTemporaryDir folder;
    std::optional<QTemporaryDir> logs;
};

void KillWhileSaving::KillAtEveryStep()
{
    const int kills = std::max(1, qRound(FULL_KILLS * KILLS_PART * Scale()));
    std::map<std::string, int> killedAt;
    int midSave = 0;
    int ended = 0;
    std::string after = "the first start";
    for (int kill = 1; kill <= kills && !HasFatalFailure(); ++kill) {
        const Save before = Loadable();
        const KillPoint& point = KILL_POINTS[Uniform(0, std::size(KILL_POINTS) - 1)];
        const int lingerMicroseconds = Uniform(0, 2000);

        ProgramRun program(Run());
        ExpectStartsWell(program, after);
        if (HasFatalFailure())
            break;
        // Some play, so that each save differs from the one before.
        program.Linger(Uniform(0, 1500) * 1000);
        program.ForgetChanges();
        program.Terminate();
        // A quit right after a save needs no other, and ends without one.
        if (point.Change && !program.WaitForChange(point.Change, STEP_LIMIT) && !program.HasEnded())
            ADD_FAILURE() << "The quit never came " << point.Name << "\n" << program.LogTail().toStdString();
        program.Linger(point.Change ? lingerMicroseconds : lingerMicroseconds * 20);
        ended += program.HasEnded();
        program.Kill();
        ++killedAt[point.Name];

        midSave += QFile::exists(QDir(folder.path()).filePath(SAVE + u".next"_s))
            || QFile::exists(QDir(folder.path()).filePath(SAVE + u".next.new"_s))
            || !QFile::exists(folder.path() + u"/"_s + SAVE);
        after = Format(u"after kill {0} {1}, {2} µs later", kill, point.Name, lingerMicroseconds).toStdString();
        ExpectOldOrNew(before, after);
    }
    ProgramRun last(Run());
    ExpectStartsWell(last, after);
    last.Terminate();
    EXPECT_TRUE(last.WaitForEnd(QUIT_LIMIT)) << "The program does not end after " << after;

    std::cout << "KillWhileSaving." << testing::UnitTest::GetInstance()->current_test_info()->name() << ": seed "
              << Seed() << ", " << kills << " kills, " << midSave << " of them in the middle of a save and " << ended
              << " after the program had ended";
    for (const auto& [name, count] : killedAt)
        std::cout << "; " << count << " " << name;
    std::cout << std::endl;
}

// Four parts of the kills: all of them.
TEST_F(KillWhileSaving, AtEveryStepOfTheSave1) { KillAtEveryStep(); }
TEST_F(KillWhileSaving, AtEveryStepOfTheSave2) { KillAtEveryStep(); }
TEST_F(KillWhileSaving, AtEveryStepOfTheSave3) { KillAtEveryStep(); }
TEST_F(KillWhileSaving, AtEveryStepOfTheSave4) { KillAtEveryStep(); }

/// A limit on the size of any file that the program writes, as a disk that is full beyond that size. Past it a write
/// fails, and the signal that would otherwise end the program is ignored, as the disk's own refusal would be.
void LimitFileSize(rlim_t bytes)
{
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
}

TEST_F(KillWhileSaving, OnAFullDisk)
{
    const int disks = std::max(1, qRound(FULL_DISKS * Scale()));
    for (int disk = 1; disk <= disks && !HasFatalFailure(); ++disk) {
        const Save good = Loadable();
        ASSERT_TRUE(good.Content.Error.isNull()) << good.Content.Error.toStdString();
        const auto limit = static_cast<rlim_t>(Uniform(1, static_cast<int>(good.Text.toUtf8().size()) - 1));
        const std::string where =
            Format(u"on a disk that is full at {0} bytes, run {1}", qint64(limit), disk).toStdString();
        {
            ProgramRun program(Run([limit] { LimitFileSize(limit); }));
            program.WaitForLine(RUNNING, START_LIMIT);
            program.Linger(Uniform(0, 1000) * 1000);
            program.Terminate();
            EXPECT_TRUE(program.WaitForEnd(QUIT_LIMIT)) << "The program does not end " << where << "\n"
                                                        << program.LogTail().toStdString();
            EXPECT_FALSE(program.WasKilled()) << "The program crashes " << where << "\n"
                                              << program.LogTail().toStdString();
            EXPECT_FALSE(program.Log().contains(u"Sanitizer"_s)) << where << "\n" << program.LogTail().toStdString();
        }
        const Save after = Loadable();
        EXPECT_EQ(after.Text, good.Text) << "A failed save replaced the good one " << where;

        ProgramRun next(Run());
        ExpectStartsWell(next, "after a run " + where);
        next.Terminate();
        EXPECT_TRUE(next.WaitForEnd(QUIT_LIMIT));
    }
    std::cout << "KillWhileSaving: seed " << Seed() << ", " << disks << " runs on a full disk" << std::endl;
}

} // namespace
} // namespace wrenfall::soak
