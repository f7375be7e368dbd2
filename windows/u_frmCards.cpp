// SPDX-License-Identifier: MIT
#include "windows/u_frmCards.h"

#include "ledger/u_TGame.h"
#include "windows/u_CardsModel.h"
#include "windows/u_CardsPrint.h"
#include "windows/u_PrintCommands.h"
#include "windows/u_WindowFrame.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

TfrmCards::TfrmCards(QWidget* Main, const TGame& Game)
    : QWidget(Main, Qt::Window)
    , FMain(Main)
    , FGame(Game)
{
    setObjectName(QStringLiteral("frmCards"));
    setWindowTitle(QStringLiteral("Cards and players - Quorvane"));
    FModel = new TCardsModel(Game, this);
    FSorted = new QSortFilterProxyModel(this);
    FSorted->setSortRole(TCardsModel::SortRole);
    FSorted->setSourceModel(FModel);

    tblCards = new QTableView(this);
    tblCards->setObjectName(QStringLiteral("tblCards"));
    tblCards->setAccessibleName(QStringLiteral("Cards and players"));
    tblCards->setModel(FSorted);
    tblCards->setSelectionMode(QAbstractItemView::SingleSelection);
    tblCards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table rather than walking its cells.
    tblCards->setTabKeyNavigation(false);
    tblCards->setWordWrap(false);
    tblCards->verticalHeader()->hide();
    // In card order until a header is clicked.
    tblCards->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    tblCards->setSortingEnabled(true);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(tblCards);

    // Another player, or a new name, may need wider columns.
    connect(FModel, &QAbstractItemModel::modelReset, this, &TfrmCards::FitToTable);
    connect(FModel, &QAbstractItemModel::headerDataChanged, this, &TfrmCards::FitToTable);
    connect(&Game, &TGame::Changed, this, &TfrmCards::GameChanged);
    QAction* actPrint = AddWindowAction(this, "actPrintCards", QStringLiteral("Print…"), {QKeySequence(Qt::CTRL | Qt::Key_P)});
    connect(actPrint, &QAction::triggered, this, &TfrmCards::Print);
    auto* Escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Escape, &QShortcut::activated, this, &QWidget::close);
}

// While it is closed it has nobody to show the game to; ShowTable catches up.
void TfrmCards::GameChanged()
{
    if (isVisible())
        Refresh();
}

// A change of the cells keeps the current cell on its card, wherever the sort puts it; a change
// of the players makes the table anew, and the current cell goes back to its card by hand.
void TfrmCards::Refresh()
{
    const QModelIndex Current = FSorted->mapToSource(tblCards->currentIndex());
    FModel->Refresh();
    if (Current.isValid() && !tblCards->currentIndex().isValid())
        tblCards->setCurrentIndex(FSorted->mapFromSource(FModel->index(Current.row(), std::min(Current.column(), FModel->columnCount() - 1))));
}

void TfrmCards::ShowTable()
{
    const bool First = !isVisible();
    Refresh();
    if (First) {
        show();
        FitToTable();
        QRect Frame(QPoint(), frameGeometry().size());
        Frame.moveCenter(FMain->frameGeometry().center());
        move(Frame.topLeft());
    }
    if (!tblCards->currentIndex().isValid())
        tblCards->setCurrentIndex(FSorted->index(0, 0));
    raise();
    activateWindow();
    tblCards->setFocus();
}

void TfrmCards::FitToTable()
{
    tblCards->resizeColumnsToContents();
    // Rows as high as the font needs: the style's default leaves half a line between them.
    tblCards->verticalHeader()->setDefaultSectionSize(static_cast<const QAbstractItemView*>(tblCards)->sizeHintForRow(0));
    if (!isVisible())
        return;
    const int Frame = 2 * tblCards->frameWidth();
    const int Height = std::min(tblCards->horizontalHeader()->height() + tblCards->verticalHeader()->length() + Frame, FMain->height());
    resize(tblCards->horizontalHeader()->length() + Frame + tblCards->verticalScrollBar()->sizeHint().width(), Height);
}

void TfrmCards::Print()
{
    ShowPrintPreview(this, QStringLiteral("Cards and players"), [this](QPagedPaintDevice& Device) { PaintCardsTable(Device, *FSorted); });
}

void TfrmCards::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    // Zoomed with the main window.
    if (Event->type() == QEvent::FontChange)
        FitToTable();
}
