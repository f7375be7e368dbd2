// SPDX-License-Identifier: MIT
#pragma once
// Where the board and a panel beside it (the scoreboard) stand in a window of a given size. The
// board keeps its proportions and grows as far as the window lets it: its layout is one picture,
// and a card's name is fitted to its button, so a wider board would not show longer names whole.
// A panel stands beside the board on a landscape window, below it on a portrait one, and takes
// the rest of that side.

#include <QRect>
#include <QSize>

struct TBoardFit {
    double Factor = 1; // of the board's size at 100 %
    QRect Board;
    QRect Panel; // empty without a panel
};

// Board: the board at 100 %. Panel: the panel's size at 100 %, or an empty size for none; on a
// landscape window only its width counts, on a portrait one its height. The board is centred in
// what the panel leaves.
TBoardFit FitBoard(QSize Window, QSize Board, QSize Panel = {});

// The largest factor at which a window of Size (at 100 %, with Frame around it) fits Area.
double LargestFactor(QSize Size, QSize Frame, QSize Area);
