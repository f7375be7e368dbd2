// SPDX-License-Identifier: MIT
#pragma once
// The surface the card buttons of one page sit on. Keyboard focus and screen readers walk the
// cards the way the eye does, column by column and each column from top to bottom, however far
// the cards have moved since they were made. The greyed cards of the available column, which
// cannot take the focus, are reached through one stop after that column (TGreyedStop).
// Keys move the focus as they do in a list: letters to the next card whose name starts with
// them, Home and End to the first and last card of the column, Page Up and Page Down a page up
// or down it, so that the focus and its tooltip never stay behind where the board scrolls.

#include "board/u_TypeAhead.h"

#include <QList>
#include <QWidget>

#include <functional>

class TGreyedStop;

class TBoard : public QWidget {
    Q_OBJECT
public:
    explicit TBoard(QWidget* Parent = nullptr);

    // The card buttons in screen order.
    QList<QWidget*> ScreenOrder() const;
    // What a screen reader walks: the cards in screen order, and the greyed cards' stop after
    // the available column while it is there.
    QList<QWidget*> ReadingOrder() const;

    // Chains the keyboard focus through the cards in screen order; run after every redraw.
    void FollowScreenOrder();

    // Moves the focus to the next card whose name starts with Word, from the card with the
    // focus on (that card itself too unless StepOn); false where no card's name does.
    bool FindCard(const QString& Word, bool StepOn);
    // Moves the focus to the card of that id, in sight.
    void FocusCardOf(int Id);
    // The clock that tells typing from a pause, in milliseconds; for tests.
    void UseClock(std::function<qint64()> Now) { FNow = std::move(Now); }

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    // The card with the focus, or the greyed card the greyed cards' stop stands on.
    QWidget* FocusedCard() const;
    // The focus on Card, or on the greyed cards' stop standing on it, and Card in sight.
    void FocusCard(QWidget* Card);
    // The card Page Up (Step -1) or Page Down (1) goes to from Card: a page further in its column.
    QWidget* PageFrom(QWidget* Card, int Step) const;

    QList<QWidget*> FFocusOrder;
    TGreyedStop* FGreyedStop;
    TTypeAhead FTyped;
    std::function<qint64()> FNow;
};
