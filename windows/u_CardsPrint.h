// SPDX-License-Identifier: MIT
#pragma once
// The "Cards and players" table on paper, in the order the window shows it: the card column on
// every page, and beside it the players' columns, PlayersPerPage of them to a page, so that a
// table of many players goes on over more pages rather than shrinking out of reading.

class QAbstractItemModel;
class QPagedPaintDevice;

inline constexpr int PlayersPerPage = 8;

// Paints the table of Shown (a card column, then one column per player) on Device, from its first
// page on; its page layout sets the page size.
void PaintCardsTable(QPagedPaintDevice& Device, const QAbstractItemModel& Shown);
