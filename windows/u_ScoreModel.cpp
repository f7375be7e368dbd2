// SPDX-License-Identifier: MIT
#include "windows/u_ScoreModel.h"

#include "catalogue/u_Const.h"
#include "catalogue/u_Function.h"
#include "ledger/u_TGame.h"
#include "windows/u_PlayerMenu.h"

#include <algorithm>

// No rows are held until Refresh runs; FGame is read by reference and must outlive the model.
TScoreModel::TScoreModel(const TGame& Game, QObject* Parent)
    : QAbstractTableModel(Parent)
    , FGame(Game)
{
}

// One row per player: Index is the player's position in Players(), and CardsOwned and Points are
// summed over each card from 1 to CardCount that the player has bought.
std::vector<TScoreModel::TRow> TScoreModel::Rows() const
{
    std::vector<TRow> Made;
    Made.reserve(FGame.Players().size());
    for (const auto& Player : FGame.Players()) {
        // Aggregate order follows TRow's members; CardsOwned and Points start at 0 and are counted
        // below.
        TRow Row{int(Made.size()), Player->Player(), Player->Name(), Player->Colour(), 0, 0, Player->Credits(), Player->CurrCost()};
        for (int Card = 1; Card <= CardCount; ++Card)
            if (Player->Card_bought(Card)) {
                ++Row.CardsOwned;
                Row.Points += CardVictoryPoints(Card);
            }
        Made.push_back(std::move(Row));
    }
    // Most points first, ties by ascending Number: players 1, 2, 3 with 5, 9, 5 points come out as
    // 2, 1, 3.
    std::stable_sort(Made.begin(), Made.end(), [](const TRow& One, const TRow& Two) {
        return One.Points != Two.Points ? One.Points > Two.Points : One.Number < Two.Number;
    });
    return Made;
}

// Views are told the smallest change that fits: a reset when the set of players changed, a layout
// change when only their order did, otherwise dataChanged for each row whose values differ.
void TScoreModel::Refresh()
{
    std::vector<TRow> Now = Rows();
    // Players are matched by Number alone, whatever their order.
    const bool SamePlayers = Now.size() == FRows.size() &&
                             std::is_permutation(Now.begin(), Now.end(), FRows.begin(), [](const TRow& One, const TRow& Two) { return One.Number == Two.Number; });
    if (!SamePlayers) {
        beginResetModel();
        FRows = std::move(Now);
        endResetModel();
        return;
    }
    const bool SameOrder = std::equal(Now.begin(), Now.end(), FRows.begin(), [](const TRow& One, const TRow& Two) { return One.Number == Two.Number; });
    if (!SameOrder) {
        // Each player's row moves with the player, and with it the view's current row.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // RowOf maps each old row to its new one: old order 1, 2, 3 becoming 2, 1, 3 gives RowOf =
        // {1, 0, 2}.
        std::vector<int> RowOf(FRows.size());
        for (std::size_t Old = 0; Old < FRows.size(); ++Old)
            RowOf[Old] = int(std::find_if(Now.begin(), Now.end(), [&](const TRow& Row) { return Row.Number == FRows[Old].Number; }) - Now.begin());
        // Persistent indexes, such as the view's current row, are moved before FRows is replaced,
        // between the two layout signals.
        const QModelIndexList Before = persistentIndexList();
        QModelIndexList After;
        for (const QModelIndex& Index : Before)
            After << index(RowOf[std::size_t(Index.row())], Index.column());
        changePersistentIndexList(Before, After);
        FRows = std::move(Now);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        return;
    }
    for (std::size_t Row = 0; Row < Now.size(); ++Row)
        if (!(Now[Row] == FRows[Row])) {
            FRows[Row] = std::move(Now[Row]);
            // The whole row is reported, from column 0 to the last.
            emit dataChanged(index(int(Row), 0), index(int(Row), ColumnCount - 1));
        }
}

int TScoreModel::PlayerIndex(int Row) const
{
    // Maps a view row back to the player's position in the game; -1 for any row outside the table.
    return Row >= 0 && Row < int(FRows.size()) ? FRows[std::size_t(Row)].Index : -1;
}

void TScoreModel::setSwatchEdge(const QColor& Edge)
{
    // A swatch is rebuilt for every table colour with the new edge; views learn that only the
    // Colour column's decoration changed.
    for (std::size_t k = 0; k < FSwatches.size(); ++k)
        FSwatches[k] = ColourSwatch(TableColour(k), Edge);
    if (!FRows.empty())
        emit dataChanged(index(0, Colour), index(int(FRows.size()) - 1, Colour), {Qt::DecorationRole});
}

int TScoreModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(FRows.size());
}

int TScoreModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : ColumnCount;
}

QVariant TScoreModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() >= int(FRows.size()))
        return {};
    const TRow& Row = FRows[std::size_t(Index.row())];
    const int Column = Index.column();
    if (Role == Qt::DecorationRole)
        return Column == Colour && Row.Colour != TableColour::None ? QVariant(FSwatches[std::size_t(Row.Colour)]) : QVariant();
    if (Role == Qt::TextAlignmentRole)
        return Column == Name || Column == Colour ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // Moving between cells, a screen reader hears the column's header with the value: "Points, 12".
    if (Role == Qt::AccessibleTextRole) {
        // The value is the display text; an empty one, such as a blank name, is read as "none".
        const QString Value = data(Index).toString();
        return headerData(Column, Qt::Horizontal).toString() + QStringLiteral(", ") + (Value.isEmpty() ? QStringLiteral("none") : Value);
    }
    if (Role != Qt::DisplayRole)
        return {};
    switch (Column) {
    case Number:
        return Row.Number;
    case Name:
        return Row.Name;
    case Colour:
        return TableColourWord(Row.Colour);
    case CardsOwned:
        return Row.CardsOwned;
    case Points:
        return Row.Points;
    case Basket:
        return Row.Basket;
    default:
        // Columns from FirstCredit on hold one credit each, in the order of Credits.
        return Row.Credits[std::size_t(Column - FirstCredit)];
    }
}

QVariant TScoreModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    // Vertical headers, other roles and sections out of range fall back to the base class.
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section >= ColumnCount)
        return QAbstractTableModel::headerData(Section, Orientation, Role);
    switch (Section) {
    case Number:
        return QStringLiteral("Player");
    case Name:
        return QStringLiteral("Name");
    case Colour:
        return QStringLiteral("Colour");
    case CardsOwned:
        return QStringLiteral("Cards");
    case Points:
        return QStringLiteral("Points");
    case Basket:
        return QStringLiteral("Basket");
    default:
        // A credit column takes the FullLabel of the group at the same offset from FirstCredit.
        return QLatin1String(Groups[std::size_t(Section - FirstCredit)].FullLabel);
    }
}
