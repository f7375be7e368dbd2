// SPDX-License-Identifier: MIT
#include "windows/u_BoardFit.h"

#include <algorithm>

TBoardFit FitBoard(QSize Window, QSize Board, QSize Panel)
{
    TBoardFit Fit;
    // An empty board or window leaves the fit as constructed: factor 1 and empty rectangles.
    if (Board.isEmpty() || Window.isEmpty())
        return Fit;
    const bool WithPanel = !Panel.isEmpty();
    // A square window counts as landscape, so its panel goes beside the board.
    const bool Below = Window.height() > Window.width();
    const double Width = Board.width() + (WithPanel && !Below ? Panel.width() : 0);
    const double Height = Board.height() + (WithPanel && Below ? Panel.height() : 0);
    // The tighter of the two ratios wins, over board plus panel. Example: window 1200×600, board
    // 800×600, panel 200 wide: Width 1000, Height 600, factor min(1.2, 1.0) = 1.0.
    Fit.Factor = std::min(Window.width() / Width, Window.height() / Height);
    const QSize Grown(qRound(Board.width() * Fit.Factor), qRound(Board.height() * Fit.Factor));
    if (!WithPanel) {
        Fit.Board = QRect(QPoint((Window.width() - Grown.width()) / 2, (Window.height() - Grown.height()) / 2), Grown);
    } else if (Below) {
        const int PanelHeight = qRound(Panel.height() * Fit.Factor);
        // Board and scaled panel are centred together; the panel then takes everything from the
        // board's bottom edge down, so rounding leftovers go to it.
        const int Top = (Window.height() - Grown.height() - PanelHeight) / 2;
        Fit.Board = QRect(QPoint((Window.width() - Grown.width()) / 2, Top), Grown);
        Fit.Panel = QRect(0, Fit.Board.bottom() + 1, Window.width(), Window.height() - Fit.Board.bottom() - 1);
    } else {
        const int PanelWidth = qRound(Panel.width() * Fit.Factor);
        const int Left = (Window.width() - Grown.width() - PanelWidth) / 2;
        Fit.Board = QRect(QPoint(Left, (Window.height() - Grown.height()) / 2), Grown);
        // The panel runs from the board's right edge to the window's, at full height.
        Fit.Panel = QRect(Fit.Board.right() + 1, 0, Window.width() - Fit.Board.right() - 1, Window.height());
    }
    return Fit;
}

double LargestFactor(QSize Size, QSize Frame, QSize Area)
{
    if (Size.isEmpty())
        return 1;
    // The room left inside the frame, divided by the size, per side; the smaller quotient is the
    // factor.
    return std::min(double(Area.width() - Frame.width()) / Size.width(), double(Area.height() - Frame.height()) / Size.height());
}
