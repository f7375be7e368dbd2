// SPDX-License-Identifier: MIT
#pragma once
// The "Cards and players" table: one row per card (in card order), a column with the card's name
// and one per player (in tab order, headed "1 Anna" or "player 2"), each cell reading "owned",
// "in basket" or the card's price for that player now. SortRole orders a player's column by
// price, the cards in the basket after the priced ones and the owned cards last. It follows the
// game through Refresh, which tells the view only what changed.

#include <QAbstractTableModel>

#include <vector>

class TGame;

class TCardsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int CardColumn = 0;
    static constexpr int SortRole = Qt::UserRole;

    explicit TCardsModel(const TGame& Game, QObject* Parent = nullptr);

    // The cells and headers as the game now stands.
    void Refresh();
    // The card of a row.
    static int CardOf(int Row) { return Row + 1; }

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;

private:
    // A player's column: the header, and per card its price, or one of the two marks below.
    struct TColumn {
        int Number = 0;
        QString Header;
        std::vector<int> Cells;
        bool operator==(const TColumn&) const = default;
    };
    static constexpr int InBasket = -1;
    static constexpr int Owned = -2;
    std::vector<TColumn> Columns() const;

    const TGame& FGame;
    std::vector<TColumn> FColumns;
};
