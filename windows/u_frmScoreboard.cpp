// SPDX-License-Identifier: MIT
#include "windows/u_frmScoreboard.h"

#include "ledger/u_TGame.h"
#include "windows/u_BoardMenu.h"
#include "windows/u_PlayerMenu.h"
#include "windows/u_ScoreModel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

TfrmScoreboard::TfrmScoreboard(QWidget* Main, TGame& Game)
    : QWidget(Main, Qt::Window)
    , FMain(Main)
    , FGame(Game)
{
    setObjectName(QStringLiteral("frmScoreboard"));
    setWindowTitle(QStringLiteral("Scoreboard - Quorvane"));
    FModel = new TScoreModel(Game, this);
    FModel->setSwatchEdge(palette().color(QPalette::Text));

    tblScore = new QTableView(this);
    tblScore->setObjectName(QStringLiteral("tblScore"));
    tblScore->setAccessibleName(QStringLiteral("Scoreboard"));
    tblScore->setModel(FModel);
    tblScore->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblScore->setSelectionMode(QAbstractItemView::SingleSelection);
    tblScore->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table rather than walking its cells.
    tblScore->setTabKeyNavigation(false);
    tblScore->setWordWrap(false);
    tblScore->verticalHeader()->hide();
    tblScore->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblScore->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblScore->horizontalHeader()->setMinimumSectionSize(1);
    // As small as a table of one player, which is smaller than a scroll area's usual least size.
    tblScore->setMinimumSize(1, 1);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(tblScore);

    // Enter and a double click both activate a row.
    connect(tblScore, &QAbstractItemView::activated, this, [this](const QModelIndex& Index) { RowActivated(Index.row()); });
    connect(&Game, &TGame::Changed, this, &TfrmScoreboard::GameChanged);
    tblScore->installEventFilter(this);
    tblScore->viewport()->installEventFilter(this);
    auto* Escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Escape, &QShortcut::activated, this, &QWidget::close);
    FModel->Refresh();
}

// While it is closed it has nobody to show the game to; ShowBeside catches up.
void TfrmScoreboard::GameChanged()
{
    if (isVisible())
        Refresh();
}

void TfrmScoreboard::Refresh()
{
    const int Rows = FModel->rowCount();
    FModel->Refresh();
    if (FitCells() || FModel->rowCount() != Rows)
        FitToTable();
}

void TfrmScoreboard::ShowBeside()
{
    Refresh();
    FitCells();
    const bool First = !isVisible();
    emit Showing();
    show();
    FitCells();
    FitToTable();
    if (First && isWindow())
        PlaceBeside();
    for (int Row = 0; Row < FModel->rowCount(); ++Row)
        if (FModel->PlayerIndex(Row) == FGame.CurrentIndex())
            tblScore->setCurrentIndex(FModel->index(Row, 0));
    raise();
    activateWindow();
    tblScore->setFocus();
}

void TfrmScoreboard::PlaceBeside()
{
    FitToTable();
    QRect Main = FMain->frameGeometry();
    const QRect Screen = FMain->screen()->availableGeometry();
    // Narrower than its table where the screen has no more room beside the main window: it scrolls.
    // A window not yet on the screen has no frame yet: it will have the main window's.
    const int Frame = std::max(frameGeometry().width() - width(), Main.width() - FMain->width());
    if (frameGeometry().width() > Screen.width() - Main.width())
        resize(std::max(1, Screen.width() - Main.width() - Frame), height());
    const int Width = width() + Frame;
    const bool Right = Screen.right() - Main.right() >= Main.left() - Screen.left();
    // Where the side has too little room, the main window moves over, as far as the screen lets it.
    if (Right)
        Main.moveRight(std::max(Main.right() - std::max(0, Main.right() + Width - Screen.right()), Screen.left() + Main.width() - 1));
    else
        Main.moveLeft(std::min(Main.left() + std::max(0, Screen.left() + Width - Main.left()), Screen.right() + 1 - Main.width()));
    if (Main.topLeft() != FMain->frameGeometry().topLeft())
        FMain->move(Main.topLeft());
    move(Right ? Main.right() + 1 : Main.left() - Width, Main.top());
}

void TfrmScoreboard::RowActivated(int Row)
{
    const int Index = FModel->PlayerIndex(Row);
    if (Index >= 0)
        emit PlayerChosen(Index);
}

// Each column as wide as its widest text and its header, and every row as high as the first needs.
// Measured from the texts alone: asking the table to size its columns to their contents costs
// about three times a whole update.
bool TfrmScoreboard::FitCells()
{
    // Rows as high as the font and the swatches need.
    if (FModel->rowCount() > 0)
        tblScore->verticalHeader()->setDefaultSectionSize(static_cast<const QAbstractItemView*>(tblScore)->sizeHintForRow(0));
    bool Changed = false;
    // Fractional widths, as the table lays its texts out.
    const QFontMetricsF Metrics(tblScore->font());
    // The item views of the style keep text this far from a cell's edges, and an icon as far; the
    // grid takes a line of each cell.
    const int TextMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tblScore) + 1);
    const int Grid = tblScore->showGrid() ? 1 : 0;
    const int Icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tblScore) + TextMargin;
    QHeaderView* Header = tblScore->horizontalHeader();
    for (int Column = 0; Column < FModel->columnCount(); ++Column) {
        int Width = Header->sectionSizeHint(Column);
        for (int Row = 0; Row < FModel->rowCount(); ++Row) {
            const QModelIndex Cell = FModel->index(Row, Column);
            const int Swatch = Cell.data(Qt::DecorationRole).isNull() ? 0 : Icon;
            Width = std::max(Width, int(std::ceil(Metrics.horizontalAdvance(Cell.data().toString()))) + TextMargin + Grid + Swatch);
        }
        if (Header->sectionSize(Column) != Width) {
            Header->resizeSection(Column, Width);
            Changed = true;
        }
    }
    return Changed;
}

QSize TfrmScoreboard::TableSize() const
{
    const int Frame = 2 * tblScore->frameWidth();
    // A header never shown has no height of its own yet.
    const int Header = tblScore->horizontalHeader()->isVisible() ? tblScore->horizontalHeader()->height() : tblScore->horizontalHeader()->sizeHint().height();
    return {tblScore->horizontalHeader()->length() + Frame, Header + tblScore->verticalHeader()->length() + Frame};
}

// Docked, it has the size the main window gives it.
void TfrmScoreboard::FitToTable()
{
    if (!isVisible() || !isWindow())
        return;
    const QSize Table = TableSize();
    const int Height = std::min(Table.height(), FMain->height());
    // A vertical scroll bar, where the rows do not all fit, takes its width beside the columns.
    const int Bar = Height < Table.height() ? tblScore->verticalScrollBar()->sizeHint().width() : 0;
    resize(Table.width() + Bar, Height);
}

bool TfrmScoreboard::eventFilter(QObject*, QEvent* Event)
{
    QPoint Pointer;
    const MenuAsked Asked = MenuRequest(*Event, &Pointer);
    if (Asked == MenuAsked::Nothing)
        return false;
    const QModelIndex Index = Asked == MenuAsked::ForPointer ? tblScore->indexAt(Pointer) : tblScore->currentIndex();
    if (!Index.isValid())
        return false;
    const QRect Cell = tblScore->visualRect(Index);
    PopupPlayerMenu(tblScore, FGame, FModel->PlayerIndex(Index.row()),
                    tblScore->viewport()->mapToGlobal(Asked == MenuAsked::ForPointer ? Pointer : Cell.bottomLeft()));
    return true;
}

void TfrmScoreboard::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::PaletteChange)
        FModel->setSwatchEdge(palette().color(QPalette::Text));
    else if (Event->type() == QEvent::FontChange && isVisible()) {
        // Zoomed with the main window, which has grown or shrunk beside it or around it.
        FitCells();
        if (isWindow())
            PlaceBeside();
    }
}
