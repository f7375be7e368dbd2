// SPDX-License-Identifier: MIT
#include "windows/u_ZoomCommands.h"

#include "windows/u_WindowFrame.h"
#include "windows/u_Zoom.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include <functional>

namespace {

// Gives the command alone when Percent is 0, which is what Larger and Smaller return when no level
// fits; otherwise, for example, ("Zoom in", 125) gives "Zoom in to 125 %".
QString ZoomText(const QString& Command, int Percent)
{
    return Percent > 0 ? Command + QStringLiteral(" to ") + QString::number(Percent) + QStringLiteral(" %") : Command;
}

} // namespace

// Parented to Window, so the commands live as long as it does; the actions are added to Window
// with their shortcuts, zoom in and out with no text until ShowZoom sets it.
TZoomCommands::TZoomCommands(QWidget* Window, TZoom& Zoom)
    : QObject(Window)
    , FZoom(Zoom)
{
    // "+" is a shifted key on many keyboards, so Ctrl+= zooms in too, as in browsers.
    actZoomIn = AddWindowAction(Window, "actZoomIn", QString(),
                                {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                                 QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)});
    actZoomOut = AddWindowAction(Window, "actZoomOut", QString(),
                                 {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    actZoomReset = AddWindowAction(Window, "actZoomReset", QStringLiteral("Actual size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    // Not under a modal window, whose layout the zoom would change under the user's hands.
    const auto ZoomWith = [this](QAction* Action, std::function<int()> Target) {
        // Target is called only when the action fires, so the level is the one next to the zoom at
        // that moment, not at construction.
        connect(Action, &QAction::triggered, this, [this, Target] {
            if (!QApplication::activeModalWidget())
                FZoom.ZoomTo(Target());
        });
    };
    ZoomWith(actZoomIn, [this] { return FZoom.Larger(); });
    ZoomWith(actZoomOut, [this] { return FZoom.Smaller(); });
    // Reset always asks for 100; ZoomTo does nothing when that level does not fit.
    ZoomWith(actZoomReset, [] { return 100; });
    // Texts and enabled states follow each change of the zoom, and are set once now for the zoom
    // as it stands.
    connect(&Zoom, &TZoom::Changed, this, &TZoomCommands::ShowZoom);
    ShowZoom();
}

void TZoomCommands::ShowZoom()
{
    actZoomIn->setText(ZoomText(QStringLiteral("Zoom in"), FZoom.Larger()));
    actZoomIn->setEnabled(FZoom.Larger() > 0);
    actZoomOut->setText(ZoomText(QStringLiteral("Zoom out"), FZoom.Smaller()));
    actZoomOut->setEnabled(FZoom.Smaller() > 0);
    // Reset is off at 100 % and while the main window's size decides the zoom.
    actZoomReset->setEnabled(FZoom.Percent() != 100 && !FZoom.SizedByWindow());
}
