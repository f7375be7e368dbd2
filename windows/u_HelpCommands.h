// SPDX-License-Identifier: MIT
#pragma once
// Help, as actions of the main window and entries of the game's menu: "Help" (F1) opens the user
// guide, "Keyboard shortcuts" (Ctrl+F1) opens it at its list of every key, "About Quorvane" shows
// the version, the licence and Qt's about box. The guide's window is made when first asked for,
// and follows the zoom from then on.

#include <QList>
#include <QObject>

class QAction;
class QWidget;
class TZoom;
class TfrmHelp;

// The heading of the guide's section that lists every key.
inline constexpr char ShortcutsHeading[] = "Keyboard shortcuts";

class THelpCommands : public QObject {
    Q_OBJECT
public:
    THelpCommands(QWidget* Window, TZoom& Zoom);

    QList<QAction*> Actions() const { return FActions; }

private:
    TfrmHelp& Help();

    QWidget* FWindow;
    TZoom& FZoom;
    TfrmHelp* frmHelp = nullptr;
    QList<QAction*> FActions;
};
