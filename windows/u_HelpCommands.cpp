// SPDX-License-Identifier: MIT
#include "windows/u_HelpCommands.h"

#include "windows/u_WindowFrame.h"
#include "windows/u_Zoom.h"
#include "windows/u_frmAbout.h"
#include "windows/u_frmHelp.h"

#include <QAction>

// Each action is added to Window and tied to a lambda, and this object is parented to Window, so
// the handlers last as long as the window.
THelpCommands::THelpCommands(QWidget* Window, TZoom& Zoom)
    : QObject(Window)
    , FWindow(Window)
    , FZoom(Zoom)
{
    QAction* Guide = AddWindowAction(Window, "actHelp", QStringLiteral("Help"), {QKeySequence(Qt::Key_F1)});
    connect(Guide, &QAction::triggered, this, [this] { Help().ShowSection(); });
    QAction* Keys = AddWindowAction(Window, "actShortcuts", QStringLiteral("Keyboard shortcuts"), {QKeySequence(Qt::CTRL | Qt::Key_F1)});
    // Opens the guide at the section whose heading is ShortcutsHeading.
    connect(Keys, &QAction::triggered, this, [this] { Help().ShowSection(QLatin1String(ShortcutsHeading)); });
    QAction* About = AddWindowAction(Window, "actAbout", QStringLiteral("About Quorvane"));
    connect(About, &QAction::triggered, this, [this] {
        // A new modal box is made on each call and is destroyed when exec returns.
        TfrmAbout Box(FWindow);
        Box.exec();
    });
    FActions = {Guide, Keys, About};
}

TfrmHelp& THelpCommands::Help()
{
    // Made only on first use and kept after that, so FZoom.Follow runs once for the guide window.
    if (!frmHelp) {
        frmHelp = new TfrmHelp(FWindow);
        FZoom.Follow(frmHelp);
    }
    return *frmHelp;
}
