// SPDX-License-Identifier: MIT
#include "windows/u_PrintCommands.h"

#include "state/u_SaveFile.h"
#include "windows/u_GameFileCommands.h"
#include "windows/u_PriceLists.h"
#include "windows/u_WindowFrame.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

// The object is parented to Window and is deleted with it; FGame is held by reference, so the game
// must outlive this object.
TPrintCommands::TPrintCommands(QWidget* Window, const TGame& Game)
    : QObject(Window)
    , FWindow(Window)
    , FGame(Game)
{
    // AddWindowAction adds the action to Window itself, so Ctrl+P fires wherever the focus is
    // inside that window.
    actPrint = AddWindowAction(Window, "actPrint", QStringLiteral("Print price lists…"), {QKeySequence(Qt::CTRL | Qt::Key_P)});
    connect(actPrint, &QAction::triggered, this, &TPrintCommands::Print);
    actExport = AddWindowAction(Window, "actExportPdf", QStringLiteral("Export as PDF…"));
    connect(actExport, &QAction::triggered, this, &TPrintCommands::ExportPdf);
}

void ShowPrintPreview(QWidget* Parent, const QString& DocName, const std::function<void(QPagedPaintDevice&)>& Paint)
{
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setPageSize(LocalPageSize());
    Printer.setDocName(DocName);
    QPrintPreviewDialog Preview(&Printer, Parent);
    Preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    // Paint is captured by reference, which holds only because Preview and its connection are
    // destroyed before this function returns; the preview may ask for pages more than once, so
    // Paint must paint every page each time.
    QObject::connect(&Preview, &QPrintPreviewDialog::paintRequested, &Preview, [&Paint](QPrinter* Target) { Paint(*Target); });
    Preview.exec();
}

void TPrintCommands::Print()
{
    ShowPrintPreview(FWindow, QStringLiteral("Price lists"), [this](QPagedPaintDevice& Device) { PaintPriceLists(Device, FGame); });
}

void TPrintCommands::ExportPdf()
{
    const QString Path = QFileDialog::getSaveFileName(FWindow, QStringLiteral("Export as PDF"),
                                                      SuggestedFileName(QStringLiteral("Price lists"), QStringLiteral("pdf")),
                                                      QStringLiteral("PDF documents (*.pdf);;All files (*)"));
    // An empty path means the user cancelled: nothing is written and no message is shown.
    if (Path.isEmpty())
        return;
    // The whole PDF is built in memory for the local page size before any file is touched; when
    // the save reports failure, the warning names the path in the platform's own separators.
    if (!SaveFileWhole(Path, PriceListsPdf(FGame, LocalPageSize())))
        QMessageBox::warning(FWindow, QStringLiteral("Export as PDF"),
                             QStringLiteral("The price lists could not be saved to “%1”.").arg(QDir::toNativeSeparators(Path)));
}
