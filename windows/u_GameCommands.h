// SPDX-License-Identifier: MIT
#pragma once
// The game's commands that have no button of their own: both basket fills, undo and redo, finding
// a card, the scoreboard, the cards-and-players table, the zoom and full screen, the game files
// (save a copy, open), the price lists (print, PDF) and help. Each is an action of the main
// window, so its shortcut works wherever the focus is in the window, and an entry of the game's
// menu, which the board's context menu and the menu button beside the tabs open. Undo and redo
// name the step they would take back or do again.

#include "ledger/u_BasketPlan.h"
#include "windows/u_frmScoreboard.h"

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QTabWidget;
class QWidget;
class TGame;
class TGameFileCommands;
class TZoom;
class TfrmCards;


class TGameCommands : public QObject {
    Q_OBJECT
public:
    // Window: where the shortcuts work; Tabs: whose boards carry the menu. CardClicksSelect
    // says whether a card click would select now (not in Info mode, no modal window open): the
    // commands do nothing otherwise. The menu begins with Buttons, the window's commands that
    // have buttons.
    // The zoom entries come with Zoom's commands and View, the window's other commands of size.
    TGameCommands(QWidget* Window, QTabWidget* Tabs, TGame& Game, TZoom& Zoom, std::function<bool()> CardClicksSelect,
                  const QList<QAction*>& Buttons, const QList<QAction*>& View);

    // The undo commands' texts and states as the game's history now has them.
    void ShowHistory();

    // The menu button beside the tabs.
    QWidget* MenuButton() const { return btnMenu; }
    // Undo, which names the step it takes back.
    QAction* UndoAction() const { return actUndo; }
    // Opens the game in the file at Path as a step, or says why it cannot.
    void OpenGameFile(const QString& Path);
    // Asks for a file and saves a copy of the game there; true once written.
    bool SaveCopy();

signals:
    // "Save a copy…" wrote the game to a file of this name.
    void CopySaved(const QString& FileName);
    // The scoreboard was made, when it was first asked for.
    void ScoreboardMade(TfrmScoreboard* Scoreboard);

private:
    TBasketPlan BasketPlan(PlanGoal Goal) const;
    void FillBasket(PlanGoal Goal);
    void UndoStep();
    void RedoStep();
    void ShowScoreboard(QWidget* Window, QTabWidget* Tabs);
    void ShowCardsTable(QWidget* Window);

    TGame& FGame;
    std::function<bool()> FCardClicksSelect;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;
    QWidget* btnMenu = nullptr;
    TGameFileCommands* FFiles = nullptr;
    TZoom& FZoom;
    TfrmScoreboard* FScoreboard = nullptr;
    QAction* actCards = nullptr;
    TfrmCards* FCards = nullptr;
};
