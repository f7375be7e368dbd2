// SPDX-License-Identifier: MIT
#include "windows/u_CardsPrint.h"

#include <QAbstractItemModel>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// Lengths are in points (1/72 inch) and turned into the device's pixels where they are used.
constexpr double TitleHeight = 30;
// Rows never get taller than this, even on a table with few cards.
constexpr double MaxRowHeight = 14;
constexpr double FooterHeight = 16;

} // namespace

void PaintCardsTable(QPagedPaintDevice& Device, const QAbstractItemModel& Shown)
{
    QPainter Painter(&Device);
    // Points to device pixels. Example: 300 dpi gives 300 / 72 ≈ 4.17 pixels per point.
    const double Scale = Device.logicalDpiY() / 72.0;
    // The printable rectangle, in points.
    const QSizeF Page = QSizeF(Device.pageLayout().paintRectPixels(Device.logicalDpiY()).size()) / Scale;
    // Every model column but the card column is a player.
    const int Players = Shown.columnCount() - 1;
    // Division rounded up, with at least one page even with no players. Example: 9 players give (9
    // + 7) / 8 = 2 pages.
    const int Pages = std::max(1, (Players + PlayersPerPage - 1) / PlayersPerPage);
    // The header row and the card rows share what the title and footer leave. Example: 770 points
    // of page and 60 cards give (770 − 46) / 61 ≈ 11.9 points a row.
    const double Row = std::min(MaxRowHeight, (Page.height() - TitleHeight - FooterHeight) / (Shown.rowCount() + 1));
    const auto Text = [&](QRectF Box, const QString& Words, double Size, bool Bold, Qt::Alignment Align) {
        QFont Font;
        // Points to pixels, never below one pixel.
        Font.setPixelSize(std::max(1, qRound(Size * Scale)));
        Font.setBold(Bold);
        Painter.setFont(Font);
        Painter.drawText(QRectF(Box.topLeft() * Scale, Box.size() * Scale), int(Align | Qt::AlignVCenter) | Qt::TextSingleLine, Words);
    };
    const double CardWidth = Page.width() * 0.28;
    // The width is always that of PlayersPerPage columns, so a last page with fewer players leaves
    // space on the right rather than widening its columns.
    const double PlayerWidth = (Page.width() - CardWidth) / PlayersPerPage;
    for (int Sheet = 0; Sheet < Pages; ++Sheet) {
        if (Sheet > 0)
            Device.newPage();
        Painter.setPen(Qt::black);
        Text({0, 0, Page.width(), 22}, QStringLiteral("Cards and players"), 16, true, Qt::AlignLeft);
        // Player columns start at model column 1.
        const int First = 1 + Sheet * PlayersPerPage;
        const int Last = std::min(Players, First + PlayersPerPage - 1);
        // The header row, then a row per card; every other row shaded, so that the eye keeps to a
        // row across the page.
        for (int Line = -1; Line < Shown.rowCount(); ++Line) {
            const double Top = TitleHeight + (Line + 1) * Row;
            // The header row (Line −1) is never shaded; odd card rows are.
            if (Line >= 0 && Line % 2 == 1)
                Painter.fillRect(QRectF(0, Top * Scale, Page.width() * Scale, Row * Scale), QColor(0xEE, 0xEE, 0xEE));
            const auto Cell = [&](int Column) {
                return Line < 0 ? Shown.headerData(Column, Qt::Horizontal).toString() : Shown.index(Line, Column).data().toString();
            };
            Text({2, Top, CardWidth - 4, Row}, Cell(0), Row * 0.62, Line < 0, Qt::AlignLeft);
            for (int Column = First; Column <= Last; ++Column)
                Text({CardWidth + (Column - First) * PlayerWidth + 2, Top, PlayerWidth - 8, Row}, Cell(Column), Row * 0.62, Line < 0,
                     Qt::AlignRight);
        }
        // A rule under the header row.
        Painter.drawLine(QPointF(0, (TitleHeight + Row) * Scale), QPointF(Page.width() * Scale, (TitleHeight + Row) * Scale));
        // The footer sits in the bottom FooterHeight points of every page.
        Text({0, Page.height() - FooterHeight + 4, Page.width(), 12}, QStringLiteral("Page %1 of %2").arg(Sheet + 1).arg(Pages), 8, false,
             Qt::AlignRight);
    }
}
