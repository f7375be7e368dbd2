// SPDX-License-Identifier: MIT
#pragma once
// "Cards and players": a window beside the main window, not modal, with a table of the 51 cards
// by every player, each cell "owned", "in basket" or the card's price for that player now. A click
// on a header sorts by that column (a player's column by price, the basket and the owned cards
// after), the current cell stays on its card as the game changes, Ctrl+P shows the table's print
// preview, and Escape closes it. A screen reader reads it as a table with column headers.

#include <QWidget>

class QSortFilterProxyModel;
class QTableView;
class TCardsModel;
class TGame;

class TfrmCards : public QWidget {
    Q_OBJECT
public:
    // Main: the window it stands over, and whose window it is.
    TfrmCards(QWidget* Main, const TGame& Game);

    // Shows it as the game now stands, the table as large as the main window's height allows,
    // over the main window's middle the first time, and gives the table the keyboard focus.
    void ShowTable();

protected:
    void changeEvent(QEvent* Event) override;

private:
    void GameChanged();
    void Refresh();
    void Print();
    // Columns as wide as their texts, rows as high, the window as wide as the columns.
    void FitToTable();

    QWidget* FMain;
    const TGame& FGame;
    TCardsModel* FModel = nullptr;
    QSortFilterProxyModel* FSorted = nullptr;
    QTableView* tblCards = nullptr;
};
