// SPDX-License-Identifier: MIT
#include "windows/u_GameFileCommands.h"

#include "ledger/u_TGame.h"
#include "state/u_GameFile.h"
#include "state/u_GameStore.h"
#include "windows/u_FolderLock.h"
#include "windows/u_WindowFrame.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

namespace {

// Qt's dialogs split filters at ";;": the game files first, then every file.
const QString GameFilter = QStringLiteral("Quorvane games (*.quorvane);;All files (*)");

// The user's documents folder, where the state folder is; empty without one.
QString DocumentsFolder()
{
    // An empty result later makes QDir treat the path as the current folder.
    const QString Folder = StateFolder();
    // absolutePath of the state folder is the folder that holds it.
    return Folder.isEmpty() ? QString() : QFileInfo(Folder).absolutePath();
}

// One of the files the running game lives in, or the lock that keeps a second copy off them: a copy
// saved there would replace the game under the running program, or let a second copy in.
bool IsRunningGamesFile(const QString& Path)
{
    const QString Folder = StateFolder();
    // Without a state folder there is no running game's file to protect.
    if (Folder.isEmpty())
        return false;
    const QFileInfo Target(Path);
    // canonicalFilePath resolves links and "..", so a path that reaches the state folder another
    // way is still caught. It is empty when the target's folder does not exist, and such a path is
    // let through.
    const QString TargetFolder = QFileInfo(Target.absolutePath()).canonicalFilePath();
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    // Their file systems ignore case by default.
    constexpr Qt::CaseSensitivity Case = Qt::CaseInsensitive;
#else
    // Elsewhere names differing only in case are different files.
    constexpr Qt::CaseSensitivity Case = Qt::CaseSensitive;
#endif
    if (TargetFolder.isEmpty() || TargetFolder.compare(QFileInfo(Folder).canonicalFilePath(), Case) != 0)
        return false;
    // Only the bare file name is compared once the folder matches. On case-ignoring systems a
    // differently cased spelling of the lock file's name is refused too.
    const QStringList Own = {TGameStore::StateFileName, TGameStore::RecoveryFileName, TFolderLock::FileName};
    return Own.contains(Target.fileName(), Case);
}

} // namespace

QString SuggestedFileName(const QString& Stem, const QString& Suffix)
{
    // Stem "Game" and suffix S give "Game ", today's date in ISO form, "." and S, in the documents
    // folder.
    return QDir(DocumentsFolder()).filePath(Stem + QLatin1Char(' ') + QDate::currentDate().toString(Qt::ISODate) + QLatin1Char('.') + Suffix);
}

TGameFileCommands::TGameFileCommands(QWidget* Window, TGame& Game)
    : QObject(Window)
    , FWindow(Window)
    , FGame(Game)
{
    // Both actions belong to Window, so their shortcuts work anywhere in it.
    actSaveCopy = AddWindowAction(Window, "actSaveCopy", QStringLiteral("Save a copy…"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    connect(actSaveCopy, &QAction::triggered, this, &TGameFileCommands::SaveCopy);
    actOpen = AddWindowAction(Window, "actOpenGame", QStringLiteral("Open game…"), {QKeySequence(Qt::CTRL | Qt::Key_O)});
    connect(actOpen, &QAction::triggered, this, &TGameFileCommands::ChooseAndOpen);
}

bool TGameFileCommands::SaveCopy()
{
    const QString Path = QFileDialog::getSaveFileName(FWindow, QStringLiteral("Save a copy"),
                                                      SuggestedFileName(QStringLiteral("Game"), QLatin1String(GameFileSuffix)), GameFilter);
    // A cancelled dialog returns an empty path: false, with no message.
    if (Path.isEmpty())
        return false;
    // Checked before anything is written, so the game's own files are never overwritten.
    if (IsRunningGamesFile(Path)) {
        QMessageBox::warning(FWindow, QStringLiteral("Save a copy"),
                             QStringLiteral("“%1” is one of the running game's own files. Save the copy under another name or in another folder.")
                                 .arg(QDir::toNativeSeparators(Path)));
        return false;
    }
    // What is written is the game's saved form, FGame.Saved(), not the state files.
    if (!WriteGameFile(Path, FGame.Saved())) {
        QMessageBox::warning(FWindow, QStringLiteral("Save a copy"),
                             QStringLiteral("The game could not be saved to “%1”.").arg(QDir::toNativeSeparators(Path)));
        return false;
    }
    // Only the file's name is sent, without its folder.
    emit CopySaved(QFileInfo(Path).fileName());
    return true;
}

void TGameFileCommands::ChooseAndOpen()
{
    // Opens in the documents folder, or in the current folder when there is none.
    const QString Path = QFileDialog::getOpenFileName(FWindow, QStringLiteral("Open game"), DocumentsFolder(), GameFilter);
    if (!Path.isEmpty())
        OpenGameFile(Path);
}

void TGameFileCommands::OpenGameFile(const QString& Path)
{
    const QString Title = QStringLiteral("Open game");
    const QString Shown = QDir::toNativeSeparators(Path);
    // A window open over the main one (the credit editor) works on a player the new game
    // would take away.
    if (QApplication::activeModalWidget()) {
        // The warning is parented to the modal window, so it shows above it.
        QMessageBox::warning(QApplication::activeModalWidget(), Title,
                             QStringLiteral("“%1” was not opened: close the open window first, then open it again.").arg(Shown));
        return;
    }
    const TGameFileRead Read = ReadGameFile(Path);
    // A file that cannot be read leaves the game as it was. The reader's Refusal follows the
    // file's name.
    if (!Read.Game) {
        QMessageBox::warning(FWindow, Title, QStringLiteral("“%1” cannot be opened. %2").arg(Shown, Read.Refusal));
        return;
    }
    // completeBaseName drops only the last suffix: "a.b.quorvane" names the game "a.b".
    FGame.OpenGame(*Read.Game, QFileInfo(Path).completeBaseName());
    // The game is already opened with its first MaxRestoredPlayers players. This message only
    // reports how many the file held.
    if (Read.Players > MaxRestoredPlayers)
        QMessageBox::information(FWindow, Title,
                                 QStringLiteral("“%1” holds %2 players; a game has at most %3, and only the first %3 were opened.")
                                     .arg(Shown, QString::number(Read.Players), QString::number(MaxRestoredPlayers)));
}
