// SPDX-License-Identifier: MIT
#include "windows/u_GrowingWindow.h"

#include "windows/u_BoardFit.h"
#include "windows/u_WindowFrame.h"
#include "windows/u_Zoom.h"
#include "windows/u_frmScoreboard.h"

#include <QAction>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

TGrowingWindow::TGrowingWindow(QWidget* Window, QWidget* Board, TZoom& Zoom)
    : QObject(Window)
    , FWindow(Window)
    , FBoard(Board)
    , FZoom(Zoom)
{
    actFullScreen = AddWindowAction(Window, "actFullScreen", QStringLiteral("Full screen"), {QKeySequence(Qt::Key_F11)});
    actFullScreen->setCheckable(true);
    connect(actFullScreen, &QAction::triggered, this, [this](bool On) {
        FWindow->setWindowState(On ? FWindow->windowState() | Qt::WindowFullScreen : FWindow->windowState() & ~Qt::WindowFullScreen);
    });
    connect(&Zoom, &TZoom::Changed, this, [this] {
        if (!FFitting)
            SizeToZoom();
    });
    Window->installEventFilter(this);
}

bool TGrowingWindow::FillsScreen() const
{
    return FWindow->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void TGrowingWindow::UsePanel(TfrmScoreboard* Panel)
{
    FPanel = Panel;
    Panel->installEventFilter(this);
    // Docked or not before it shows, so that it never shows where it would cover the board.
    connect(Panel, &TfrmScoreboard::Showing, this, &TGrowingWindow::Arrange);
}

bool TGrowingWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    const bool Panel = FPanel && Watched == FPanel && !FPanel->isWindow();
    if ((Watched == FWindow && Event->type() == QEvent::Resize) || (Panel && (Event->type() == QEvent::Show || Event->type() == QEvent::Hide))) {
        // A drag resizes many times over: the board follows once the events have been read.
        if (!FFitPending) {
            FFitPending = true;
            QMetaObject::invokeMethod(this, &TGrowingWindow::Flush, Qt::QueuedConnection);
        }
    } else if (Watched == FWindow && Event->type() == QEvent::WindowStateChange) {
        actFullScreen->setChecked(FWindow->isFullScreen());
        // Given back its size, the window has the zoom it had before it filled the screen.
        FFitting = true;
        FZoom.SetSizedByWindow(FillsScreen());
        if (!FillsScreen())
            FZoom.ZoomBy(FKeptFactor);
        FFitting = false;
        Arrange();
        emit StateChanged();
    }
    return false;
}

void TGrowingWindow::Flush()
{
    if (FFitPending) {
        FFitPending = false;
        Fit(FWindow->size());
    }
}

void TGrowingWindow::Arrange()
{
    if (FPanel) {
        // Beside the window it may scroll, but not down to a sliver.
        const QSize Frame = FWindow->frameGeometry().size() - FWindow->size();
        const int Room = FWindow->screen()->availableGeometry().width() - FBoard->width() - 2 * Frame.width();
        Dock(FillsScreen() || Room < FPanel->TableSize().width() / 3);
    }
    if (FillsScreen())
        Fit(FWindow->size());
    else
        SizeToZoom();
}

void TGrowingWindow::Dock(bool Docked)
{
    if (Docked == !FPanel->isWindow())
        return;
    const bool Shown = FPanel->isVisible();
    FPanel->setParent(FWindow, Docked ? Qt::Widget : Qt::Window);
    // A new parent hides it.
    FPanel->setVisible(Shown);
    if (Shown && !Docked)
        FPanel->PlaceBeside();
}

QSize TGrowingWindow::PanelAtFull() const
{
    const QSize Board = FZoom.BoardSize();
    const QSizeF Table = QSizeF(FPanel->TableSize()) / FZoom.Factor();
    // Below the board on a portrait screen, it leaves the board most of the height.
    return QSize(std::min(qRound(Table.width()), 2 * Board.width()), std::min(qRound(Table.height()), Board.height() / 2));
}

void TGrowingWindow::Fit(QSize Size)
{
    const bool WithPanel = FPanel && !FPanel->isWindow() && FPanel->isVisibleTo(FWindow);
    const QSize Board = FZoom.BoardSize();
    const TBoardFit Fitted = FitBoard(Size, Board, WithPanel ? PanelAtFull() : QSize());
    // Less than a pixel of the board is no reason to zoom every widget again.
    if (qAbs(Fitted.Factor - FZoom.Factor()) * Board.height() >= 1) {
        FFitting = true;
        FZoom.ZoomBy(Fitted.Factor);
        FFitting = false;
    }
    if (!FillsScreen())
        FKeptFactor = FZoom.Factor();
    FBoard->move(Fitted.Board.topLeft());
    if (WithPanel)
        FPanel->setGeometry(Fitted.Panel);
}

void TGrowingWindow::SizeToZoom()
{
    if (FillsScreen()) {
        Fit(FWindow->size());
        return;
    }
    QSize Wanted = FBoard->size();
    if (FPanel && !FPanel->isWindow() && FPanel->isVisibleTo(FWindow))
        Wanted.rwidth() += qRound(PanelAtFull().width() * FZoom.Factor());
    const QSize Frame = FWindow->frameGeometry().size() - FWindow->size();
    const QSize Area = FWindow->screen()->availableGeometry().size() - Frame;
    const QPoint Centre = FWindow->frameGeometry().center();
    FWindow->resize(Wanted.boundedTo(Area));
    KeepOnScreen(FWindow, Centre);
    // The window system may tell of the new size later: the board stands in it as asked for now.
    Fit(Wanted.boundedTo(Area));
    if (FPanel && FPanel->isWindow() && FPanel->isVisible())
        FPanel->PlaceBeside();
}
