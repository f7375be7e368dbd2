// SPDX-License-Identifier: MIT
#include "windows/u_CloseGuard.h"

#include "state/u_GameStore.h"
#include "windows/u_Shutdown.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

bool CloseGameStore(QWidget* Window, TGameStore& Store, const TSavedGame& Game, const std::function<bool()>& SaveCopy)
{
    // An end the system asked for shows no box: the store keeps trying, and the window closes
    // whatever that gives.
    if (EndRequestedBySystem()) {
        Store.CloseTrying(Game);
        return true;
    }
    // The box returns after every failed Close, until a save succeeds or the user picks a way out.
    while (!Store.Close(Game)) {
        QMessageBox Box(QMessageBox::Warning, Window->windowTitle(),
                        QStringLiteral("The game cannot be saved in %1 (the disk may be full or the folder read-only). "
                                       "Closing now loses the changes since it was last saved.")
                            .arg(QDir::toNativeSeparators(QFileInfo(TGameStore::StatePath()).path())),
                        QMessageBox::NoButton, Window);
        Box.setObjectName(QStringLiteral("boxCloseTrouble"));
        QPushButton* Copy = Box.addButton(QStringLiteral("Save a copy elsewhere…"), QMessageBox::AcceptRole);
        QPushButton* Again = Box.addButton(QStringLiteral("Try again"), QMessageBox::AcceptRole);
        QPushButton* Lose = Box.addButton(QStringLiteral("Close and lose the changes"), QMessageBox::DestructiveRole);
        QPushButton* Stay = Box.addButton(QStringLiteral("Keep playing"), QMessageBox::RejectRole);
        Copy->setObjectName(QStringLiteral("btnSaveElsewhere"));
        Again->setObjectName(QStringLiteral("btnTryAgain"));
        Lose->setObjectName(QStringLiteral("btnLoseChanges"));
        Stay->setObjectName(QStringLiteral("btnKeepPlaying"));
        // Enter tries again; Escape keeps playing.
        Box.setDefaultButton(Again);
        Box.setEscapeButton(Stay);
        Box.exec();
        // The system may have asked the program to end while the box was open.
        if (EndRequestedBySystem())
            return Store.CloseTrying(Game), true;
        // Losing closes at once; a copy closes only once SaveCopy reports it written.
        if (Box.clickedButton() == Lose || (Box.clickedButton() == Copy && SaveCopy()))
            return true;
        // Try again, or a copy not written, goes round the loop to Close once more; any other
        // answer keeps the window open.
        if (Box.clickedButton() != Again && Box.clickedButton() != Copy)
            return false;
    }
    return true;
}
