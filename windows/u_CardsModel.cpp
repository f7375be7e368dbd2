// SPDX-License-Identifier: MIT
#include "windows/u_CardsModel.h"

#include "catalogue/u_Const.h"
#include "catalogue/u_Function.h"
#include "ledger/u_TGame.h"
#include "ledger/u_TableSeat.h"

#include <algorithm>
#include <limits>

TCardsModel::TCardsModel(const TGame& Game, QObject* Parent)
    : QAbstractTableModel(Parent)
    , FGame(Game)
{
}

std::vector<TCardsModel::TColumn> TCardsModel::Columns() const
{
    // One column per player, in the game's order of players.
    std::vector<TColumn> Made;
    Made.reserve(FGame.Players().size());
    for (const auto& Player : FGame.Players()) {
        // Number identifies the player across refreshes; Refresh compares it to decide between a
        // reset and per-column updates.
        TColumn Column{Player->Player(), PlayerCalled(Player->Player(), Player->Name(), true), {}};
        Column.Cells.reserve(CardCount);
        for (int Card = 1; Card <= CardCount; ++Card)
            switch (Player->Card_state(Card)) {
            case CardState::Owned:
                Column.Cells.push_back(Owned);
                break;
            case CardState::Selected:
                Column.Cells.push_back(InBasket);
                break;
            case CardState::Available:
                Column.Cells.push_back(Player->Price(Card));
                break;
            }
        Made.push_back(std::move(Column));
    }
    return Made;
}

void TCardsModel::Refresh()
{
    std::vector<TColumn> Now = Columns();
    // Compared by player number only: a player added, removed or moved changes the column set, and
    // the view needs a reset. The four-iterator std::equal also returns false when the counts
    // differ.
    const bool SamePlayers = std::equal(Now.begin(), Now.end(), FColumns.begin(), FColumns.end(),
                                        [](const TColumn& One, const TColumn& Two) { return One.Number == Two.Number; });
    if (!SamePlayers) {
        beginResetModel();
        FColumns = std::move(Now);
        endResetModel();
        return;
    }
    for (std::size_t k = 0; k < Now.size(); ++k) {
        // Unchanged columns send no signal, so the view repaints only what moved.
        if (Now[k] == FColumns[k])
            continue;
        // Column 0 is the card column, so player k sits in column k + 1.
        const int Column = int(k) + 1;
        const bool Renamed = Now[k].Header != FColumns[k].Header;
        FColumns[k] = std::move(Now[k]);
        if (Renamed)
            emit headerDataChanged(Qt::Horizontal, Column, Column);
        // The whole column is reported, rows 0 to CardCount − 1, rather than each changed cell.
        emit dataChanged(index(0, Column), index(CardCount - 1, Column));
    }
}

int TCardsModel::rowCount(const QModelIndex& Parent) const
{
    // A flat table: a valid parent has no children.
    return Parent.isValid() ? 0 : CardCount;
}

int TCardsModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(FColumns.size()) + 1;
}

QVariant TCardsModel::data(const QModelIndex& Index, int Role) const
{
    // Rows past the cards or columns past the players give no data.
    if (!Index.isValid() || Index.row() >= CardCount || Index.column() > int(FColumns.size()))
        return {};
    // Row 0 is card 1.
    const int Card = CardOf(Index.row());
    if (Index.column() == CardColumn) {
        if (Role == Qt::DisplayRole || Role == SortRole)
            return CardName(Card);
        if (Role == Qt::AccessibleTextRole)
            return headerData(CardColumn, Qt::Horizontal).toString() + QStringLiteral(", ") + CardName(Card);
        return {};
    }
    // Minus one skips the card column.
    const int Cell = FColumns[std::size_t(Index.column() - 1)].Cells[std::size_t(Index.row())];
    switch (Role) {
    case Qt::DisplayRole:
        return Cell == Owned ? QStringLiteral("owned") : Cell == InBasket ? QStringLiteral("in basket") : QString::number(Cell);
    // Prices first, cheapest first; then the basket, then what is owned.
    case SortRole:
        // Ascending order. Example: prices 12 and 35, a basket card and an owned card sort as 12,
        // 35, max − 1, max.
        return Cell == Owned ? std::numeric_limits<int>::max() : Cell == InBasket ? std::numeric_limits<int>::max() - 1 : Cell;
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // Moving along a row, a screen reader hears whose cell it is: "1 Anna, 35".
    case Qt::AccessibleTextRole:
        // data(Index) is the DisplayRole text: a price, "owned" or "in basket".
        return headerData(Index.column(), Qt::Horizontal).toString() + QStringLiteral(", ") + data(Index).toString();
    default:
        return {};
    }
}

QVariant TCardsModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    // Vertical headers, other roles and sections out of range go to the base class.
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section > int(FColumns.size()))
        return QAbstractTableModel::headerData(Section, Orientation, Role);
    return Section == CardColumn ? QStringLiteral("Card") : FColumns[std::size_t(Section - 1)].Header;
}
