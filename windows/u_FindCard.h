// SPDX-License-Identifier: MIT
#pragma once
// "Find a card…" (Ctrl+F): a field over the top of the shown page in which typing a part of a
// card's name offers the names that hold it; Enter, or a name chosen from the list, moves the
// keyboard focus to that card on the board, in sight. Esc, or a click elsewhere, puts the field
// away. It does what typing on the board does, for players who do not know that typing works.

#include <QObject>
#include <QPointer>

class QAction;
class QLineEdit;
class QTabWidget;
class QWidget;

class TFindCard : public QObject {
    Q_OBJECT
public:
    TFindCard(QWidget* Window, QTabWidget* Tabs);

    QAction* Action() const { return actFind; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Open();
    // The card named, or the first whose name holds Text; 0 where none does.
    static int CardFor(const QString& Text);
    void Go(const QString& Text);
    void Close();

    QTabWidget* FTabs;
    QLineEdit* edtFind;
    // Where the focus was when the field opened, for Esc to take it back to.
    QPointer<QWidget> FBefore;
    QAction* actFind;
};
