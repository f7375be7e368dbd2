// SPDX-License-Identifier: MIT
#pragma once
// The main window's size, which the table chooses: dragged, maximised or full screen (F11, or
// "Full screen" in the menu), the board grows with it and keeps its proportions, for every
// control and font is zoomed with it. The zoom commands step the window's size. Where the
// scoreboard cannot stand beside the window on its screen, and always while the window is
// maximised or full screen, it is a panel of the window beside the board (below it on a portrait
// screen), which shows and hides as the scoreboard window does.

#include <QObject>
#include <QPointer>
#include <QtGlobal>

class QAction;
class QWidget;
class TZoom;
class TfrmScoreboard;

class TGrowingWindow : public QObject {
    Q_OBJECT
public:
    // Board: the part of Window that holds the board and its buttons, at 100 %.
    TGrowingWindow(QWidget* Window, QWidget* Board, TZoom& Zoom);

    QAction* FullScreenAction() const { return actFullScreen; }
    // The scoreboard, which docks into the window where it has no room beside it.
    void UsePanel(TfrmScoreboard* Panel);
    // Whether the window fills the screen, maximised or full screen.
    bool FillsScreen() const;
    // The board's zoom to keep: the one it has in a window that the user sizes.
    int KeptPercent() const { return qRound(FKeptFactor * 100); }

    // Makes the board fit the window's size now, rather than at the next turn of the event loop.
    void Flush();

signals:
    // The window was maximised, made full screen or given back its size.
    void StateChanged();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Docks or undocks the scoreboard as the window and its screen now have room.
    void Arrange();
    void Dock(bool Docked);
    // The zoom follows the window's size, and the board and panel stand in a window of Size.
    void Fit(QSize Size);
    // After a zoom command: the window takes the size of the zoomed board and panel.
    void SizeToZoom();
    QSize PanelAtFull() const;

    QWidget* FWindow;
    QWidget* FBoard;
    TZoom& FZoom;
    QPointer<TfrmScoreboard> FPanel;
    QAction* actFullScreen = nullptr;
    bool FFitPending = false;
    bool FFitting = false;
    double FKeptFactor = 1;
};
