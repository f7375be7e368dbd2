// SPDX-License-Identifier: MIT
#pragma once
// The user guide in a window of its own, beside the game and not modal: docs/guide.md as the
// program carries it in its resources, shown by Qt's rich-text browser, so that the guide in the
// repository and the one the program shows are the same text. A find field above it searches the
// guide (Enter or F3 the next match, Shift+Enter or Shift+F3 the one before, round from the end
// to the start). It follows the program's zoom: its text through the window's font, its pictures
// scaled to the zoom; Escape closes it.

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

class TfrmHelp : public QWidget {
    Q_OBJECT
public:
    // Main: the window whose window it is.
    explicit TfrmHelp(QWidget* Main);

    // Shows the window and raises it, at the section whose heading reads Heading, or where the
    // reader left it when Heading is empty.
    void ShowSection(const QString& Heading = {});

protected:
    void changeEvent(QEvent* Event) override;

private:
    // The next match of the find field's text after the selection, or before it; true when found.
    bool Find(bool Backward);

    QLineEdit* edtFind = nullptr;
    QLabel* labFound = nullptr;
    QTextBrowser* txtGuide = nullptr;
    double FZoomShown = 1; // the zoom the guide's pictures were scaled to
};
