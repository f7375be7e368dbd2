// SPDX-License-Identifier: MIT
#include "state/u_GameStore.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <thread>

const QString TGameStore::StateFileName = QStringLiteral("state.ini");
// Beside the state file, in the same form, while the program runs.
const QString TGameStore::RecoveryFileName = QStringLiteral("recovery.ini");

TGameStore::TGameStore(TRecoveryDisk Disk)
    : FDisk(std::move(Disk))
{
}

TGameStore::~TGameStore() = default;

QString TGameStore::StatePath()
{
    return StateFilePath(StateFileName);
}

QString TGameStore::RecoveryPath()
{
    return StateFilePath(RecoveryFileName);
}

// The newer of the two games wins, however each file came to be: an orderly close, a killed
// run, a copy saved over the state file by hand. The other, when it holds another game, is kept
// aside under a name that says so, and so is a file that holds no game (it would otherwise be
// consumed by this start, or win over a newer game at a later one) and one with more players
// than a game can have. All of it is told in one notice. Without a game in either file, a start
// makes of them what it always made.
std::optional<TSavedGame> TGameStore::Load()
{
    const QString StateFile = StatePath();
    const QString RecoveryFile = RecoveryPath();
    const TStateFileRead State = InspectStateFile(StateFile);
    const TStateFileRead Recovery = InspectStateFile(RecoveryFile);
    QStringList Told;
    for (const auto& [Read, Path] : {std::pair{&State, StateFile}, std::pair{&Recovery, RecoveryFile}})
        if (Read->Kind == StateFileKind::Unreadable || Read->Kind == StateFileKind::NoGame)
            KeepAside(Path, QStringLiteral("unreadable"), QStringLiteral(" held no game that could be read. ") + Read->Refusal, Told);
    const TStateFileRead* Chosen = nullptr;
    if (State.Kind == StateFileKind::Game && Recovery.Kind == StateFileKind::Game) {
        // The same game in both: a close cut short between saving and removing the copy. On a
        // tie of the clocks (a file system that keeps whole seconds) the copy wins: only the
        // running program writes it, with its newest game.
        const bool StateWins = State.Game == Recovery.Game || State.Modified > Recovery.Modified;
        Chosen = StateWins ? &State : &Recovery;
        if (State.Game != Recovery.Game) {
            const QString& Newer = StateWins ? StateFileName : RecoveryFileName;
            KeepAside(StateWins ? RecoveryFile : StateFile, QStringLiteral("older"),
                      QStringLiteral(" held an older game than ") + Newer + QStringLiteral(", which is the one opened."), Told);
        }
    } else if (State.Kind == StateFileKind::Game) {
        Chosen = &State;
    } else if (Recovery.Kind == StateFileKind::Game) {
        Chosen = &Recovery;
    }
    const QString ChosenPath = Chosen == &State ? StateFile : RecoveryFile;
    // The players left out stay in the file, which would otherwise be consumed or overwritten.
    if (Chosen && Chosen->Players > MaxRestoredPlayers)
        KeepAside(ChosenPath, QStringLiteral("too-many-players"),
                  QStringLiteral(" holds ") + QString::number(Chosen->Players) + QStringLiteral(" players; a game has at most ") +
                      QString::number(MaxRestoredPlayers) + QStringLiteral(", and only the first ") +
                      QString::number(MaxRestoredPlayers) + QStringLiteral(" are opened."),
                  Told);
    // The recovery writer removes the state file read once the copy holds the game.
    FFromStateFile = Chosen == &State && QFileInfo::exists(StateFile);
    if (!Told.isEmpty())
        emit Trouble(Told.join(QStringLiteral("\n\n")));
    if (Chosen)
        return Chosen->Game;
    if (State.Kind == StateFileKind::NoGame)
        return State.Game;
    if (Recovery.Kind == StateFileKind::NoGame)
        return Recovery.Game;
    return std::nullopt;
}

void TGameStore::KeepAside(const QString& Path, const QString& Why, const QString& What, QStringList& Told)
{
    const QString Stem = Path + QLatin1Char('.') + Why + QLatin1Char('-') + QDate::currentDate().toString(Qt::ISODate);
    QString Aside = Stem;
    for (int n = 2; QFileInfo::exists(Aside) || QFileInfo(Aside).isSymLink(); ++n)
        Aside = Stem + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(Path, Aside))
        Told << QFileInfo(Path).fileName() + What + QStringLiteral(" It is kept as ") + QFileInfo(Aside).fileName() +
                    QStringLiteral(" in ") + QDir::toNativeSeparators(QFileInfo(Path).path()) + QLatin1Char('.');
}

void TGameStore::Started(const TSavedGame& Game)
{
    const QString Path = RecoveryPath();
    if (Path.isEmpty())
        return;
    const QString Folder = QDir::toNativeSeparators(QFileInfo(Path).path());
    // Told on the writer's thread; the signal goes out on the store's.
    FRecovery = std::make_unique<TRecoveryWriter>(Path, FDisk, [this, Folder](bool Written) {
        const QString Message = Written ? QString()
                                        : QStringLiteral("The game cannot be saved in ") + Folder +
                                              QStringLiteral(" (the disk may be full or the folder read-only). It is kept while "
                                                             "the program runs, and saved as soon as the disk allows.");
        QMetaObject::invokeMethod(this, [this, Message] { emit WriteTrouble(Message); }, Qt::QueuedConnection);
    });
    // On the writer's thread: a start never waits for the disk.
    FRecovery->Submit(Game, FFromStateFile ? StatePath() : QString());
}

void TGameStore::Changed(const TSavedGame& Game)
{
    // A state file saved for the session manager holds an older game from now on: it goes once
    // the recovery copy has caught up, so that a killed run does not come back older.
    const bool StateFileOlder = std::exchange(FSaved, false);
    if (FRecovery)
        FRecovery->Submit(Game, StateFileOlder ? StatePath() : QString());
}

void TGameStore::Save(const TSavedGame& Game)
{
    if (FSaved)
        return;
    // An older state file that the recovery writer was to remove must not take this one with it.
    if (FRecovery)
        FRecovery->KeepToRemove();
    // A save the system refuses is not reported: the recovery copy still holds the game.
    FSaved = WriteStateFile(StatePath(), Game);
}

bool TGameStore::Close(const TSavedGame& Game)
{
    Save(Game);
    if (!FRecovery)
        return FSaved || RecoveryPath().isEmpty();
    if (FSaved) {
        FRecovery->Discard();
        return true;
    }
    // Whether the copy's latest write of this game got through decides.
    FRecovery->Submit(Game);
    FRecovery->RetryNow();
    FRecovery->Flush();
    return FRecovery->HoldsNewest();
}

bool TGameStore::CloseTrying(const TSavedGame& Game)
{
    // About 1.5 s in all: the system expects the program gone within a few seconds.
    constexpr int Tries = 10;
    for (int Try = 1;; ++Try) {
        if (Close(Game))
            return true;
        if (Try >= Tries)
            return false;
        if (FClosePause)
            FClosePause();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
}

void TGameStore::Flush()
{
    if (!FRecovery)
        return;
    FRecovery->RetryNow();
    FRecovery->Flush();
}
